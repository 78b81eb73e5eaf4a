// Moves, captures, the end of the game, and the history that every move saves first. The rules
// core judges each move; what is left here is showing it.
#include <algorithm>

#include "engine/game.h"

namespace corvantis {

namespace {

rules::Side SideOf(CellCode code) {
    return code == CellAttacker ? rules::Side::Attackers : rules::Side::Defenders;
}

rules::Move MoveOf(int fromRow, int fromCol, int toRow, int toCol) {
    return rules::MakeMoveOf(Board::Index(fromRow, fromCol), Board::Index(toRow, toCol));
}

}  // namespace

rules::Position Game::RulesPosition(rules::Side toMove) const {
    return rules::Position::FromBoard(board_, toMove, rules_);
}

Game::Judgement Game::Judge(CellCode side, int fromRow, int fromCol, int toRow, int toCol,
                            const rules::RuleSet& rules) const {
    rules::Position p = rules::Position::FromBoard(board_, SideOf(side), rules);
    rules::Undo undo;
    p.Make(MoveOf(fromRow, fromCol, toRow, toCol), undo);
    Judgement judged{p.end(), undo.captured, {}};
    std::copy_n(undo.capturedAt.begin(), undo.captured, judged.capturedAt.begin());
    return judged;
}

rules::GameResult ResultOf(GameEnding ending) {
    using rules::Reason;
    using rules::Winner;
    switch (ending) {
        case GameEnding::None:
            return {};
        case GameEnding::KingCaptured:
            return {Winner::Attackers, Reason::KingCaptured};
        case GameEnding::KingHome:
            return {Winner::Defenders, Reason::KingEscaped};
        case GameEnding::Repetition:
            return {Winner::Draw, Reason::Repetition};
        case GameEnding::DefendersResigned:
            return {Winner::Attackers, Reason::Resigned};
        case GameEnding::AttackersResigned:
            return {Winner::Defenders, Reason::Resigned};
        case GameEnding::EdgeFort:
            return {Winner::Defenders, Reason::EdgeFort};
        case GameEnding::Encircled:
            return {Winner::Attackers, Reason::Encircled};
        case GameEnding::AttackersWithoutMove:
            return {Winner::Defenders, Reason::NoLegalMove};
        case GameEnding::DefendersWithoutMove:
            return {Winner::Attackers, Reason::NoLegalMove};
        case GameEnding::RepetitionLost:
            return {Winner::Attackers, Reason::Repetition};
        case GameEnding::RepetitionLostByAttackers:
            return {Winner::Defenders, Reason::Repetition};
    }
    return {};
}

GameEnding EndingOf(const rules::GameResult& result) {
    for (const GameEnding ending :
         {GameEnding::KingCaptured, GameEnding::KingHome, GameEnding::Repetition,
          GameEnding::DefendersResigned, GameEnding::AttackersResigned, GameEnding::EdgeFort,
          GameEnding::Encircled, GameEnding::AttackersWithoutMove, GameEnding::DefendersWithoutMove,
          GameEnding::RepetitionLost, GameEnding::RepetitionLostByAttackers}) {
        if (ResultOf(ending) == result) return ending;
    }
    return GameEnding::None;
}

void Game::MakeMove(int fromRow, int fromCol, int toRow, int toCol) {
    const bool kingMoves = board_.IsKingCell(fromRow, fromCol);
    board_.MovePiece(fromRow, fromCol, toRow, toCol);
    HideHint();
    host_->CellChanged(fromRow, fromCol);
    host_->CellChanged(toRow, toCol);

    const CellCode code = board_.at(toRow, toCol);
    SetToMove(code == CellAttacker ? CellDefender : CellAttacker);
    const std::string mover = kingMoves ? "King " : "Player" + SignedText(PieceNumber(code)) + " ";
    AddEventLine(
        "  " + mover + "Move " + CellName(fromRow, fromCol) + " > " + CellName(toRow, toCol), 0,
        kingMoves ? 0 : PieceNumber(code));
}

void Game::EndGame(const std::string& prompt, const std::string& style, GameEnding ending) {
    HideMoveOverlay();
    SetEnding(ending);
    host_->MsgboxA(prompt, style);
    host_->ProcessEvents();
    SetBoardEnabled(false);
}

bool Game::StartComputerMove() {
    lastAutoMoveMade_ = false;
    if (GameOver()) return false;
    host_->SetBusy(true);
    SetBoardEnabled(false);
    return true;
}

void Game::EndComputerMove() {
    host_->SetBusy(false);
    // A move that ended the game leaves the board disabled.
    if (!GameOver()) SetBoardEnabled(true);
}

void Game::EndGameKingAtHome() {
    EndGame("King at Home !\nClick Reset to start a new game", "vbhappy+vbok",
            GameEnding::KingHome);
}

void Game::EndGameBy(rules::End end) {
    if (end != rules::End::None && !rules_.house) {
        EndGameWith(EndingOf(rules::ResultOf(end)));
        return;
    }
    switch (end) {
        case rules::End::None:
            return;
        case rules::End::KingCaptured:
            EndGame("King Captured !\nClick Reset to start a new game", "vbcritical+vbok",
                    GameEnding::KingCaptured);
            return;
        case rules::End::KingBesideCorner:
            EndGame("King Home !\nClick Reset to start a new game", "vbcritical+vbok",
                    GameEnding::KingHome);
            return;
        case rules::End::KingEnteredHome:
        case rules::End::KingOnCorner:
            EndGameKingAtHome();
            return;
        case rules::End::KingOnEdge:
        case rules::End::EdgeFort:
        case rules::End::Encircled:
            EndGameWith(EndingOf(rules::ResultOf(end)));
            return;
    }
}

void Game::EndGameWith(GameEnding ending) {
    const rules::GameResult result = ResultOf(ending);
    const std::string won = result.winner == rules::Winner::Draw ? ""
                            : result.winner == rules::Winner::Attackers
                                ? ": the attackers have won"
                                : ": the defenders have won";
    EndGame(rules::EndText(rules_, result) + won + "\nClick Reset to start a new game",
            result.winner == rules::Winner::Defenders ? "vbhappy+vbok" : "vbcritical+vbok", ending);
}

void Game::CompleteUserMove(int row, int col) {
    if (!overlay_.lineVisible || GameOver()) return;
    const int fromRow = DragFromRow, fromCol = DragFromCol;
    if (!board_.IsPlayingCell(fromRow, fromCol) || !board_.IsPlayingCell(row, col) ||
        (row == fromRow && col == fromCol)) {
        return;
    }
    BusyScope busy(*this);
    const CellCode piece = board_.at(fromRow, fromCol);
    // A drop the rules refuse moves nothing: onto a piece, the centre for any piece but the King,
    // a cell off the piece's lines; nor, with a person at the board, a piece whose side is not
    // to move.
    if ((piece != CellAttacker && piece != CellDefender) ||
        !RulesPosition(SideOf(piece)).IsLegal(MoveOf(fromRow, fromCol, row, col)) ||
        (playMode_ == PlayMode::PersonAtBoard && piece != toMove_)) {
        HideMoveOverlay();
        return;
    }
    HideMoveOverlay();
    // The King's entry into Home is a move like any other: in the history, the moves log and the
    // event log, so that Undo takes back exactly this move.
    PlaySideMove(piece, fromRow, fromCol, row, col, true);
    const ComputerSide answering =
        piece == CellAttacker ? ComputerSide::Defenders : ComputerSide::Attackers;
    if (autoReply_ && computerSide_ == answering) {
        AnswerMove(piece == CellAttacker ? CellDefender : CellAttacker);
    }
}

void Game::AnswerMove(CellCode side) {
    if (GameOver()) return;
    // The King that can step into a corner does so, at every level, as a move the person sees.
    if (side == CellDefender) {
        if (const auto entry = KingCornerEntry()) {
            PlayDefenderMove(entry->from.row, entry->from.col, entry->to.row, entry->to.col);
            return;
        }
    }
    if (host_->AnswerMove(side)) return;
    if (side == CellAttacker) {
        MakeRedAutoMove();
    } else {
        MakeGreenAutoMove();
    }
}

void Game::SetToMove(CellCode side) {
    if (toMove_ == side) return;
    toMove_ = side;
    host_->TurnChanged();
}

void Game::SetComputerSide(ComputerSide side) {
    if (computerSide_ == side) return;
    computerSide_ = side;
    CancelDrag();
    host_->TurnChanged();
}

CellCode Game::PersonSide() const {
    switch (computerSide_) {
        case ComputerSide::Attackers:
            return CellDefender;
        case ComputerSide::Defenders:
            return CellAttacker;
        case ComputerSide::Nobody:
            break;
    }
    return toMove_;
}

bool Game::ComputerIsDue() const {
    if (GameOver() || !autoReply_ || editorShowing) return false;
    return (computerSide_ == ComputerSide::Attackers && toMove_ == CellAttacker) ||
           (computerSide_ == ComputerSide::Defenders && toMove_ == CellDefender);
}

void Game::PlayAttackerMove(int fromRow, int fromCol, int toRow, int toCol) {
    PlaySideMove(CellAttacker, fromRow, fromCol, toRow, toCol);
}

void Game::PlayDefenderMove(int fromRow, int fromCol, int toRow, int toCol) {
    PlaySideMove(CellDefender, fromRow, fromCol, toRow, toCol);
}

void Game::MakeRecordedMove(int fromRow, int fromCol, int toRow, int toCol, bool showArrow) {
    SaveUndoState();
    if (showArrow) ShowMoveArrow(fromRow, fromCol, toRow, toCol);
    MakeMove(fromRow, fromCol, toRow, toCol);
}

void Game::PlaySideMove(CellCode side, int fromRow, int fromCol, int toRow, int toCol,
                        bool byPerson) {
    if (GameOver()) return;
    BusyScope busy(*this);
    // Among the computer players a defender's move that leaves the King beside a corner wins; a
    // person's King must go into the corner.
    const Judgement judged =
        Judge(side, fromRow, fromCol, toRow, toCol, byPerson ? rules_.ForPerson() : rules_);
    MakeRecordedMove(fromRow, fromCol, toRow, toCol, !byPerson);
    SettleMove(side, judged);
}

void Game::SettleMove(CellCode side, const Judgement& judged) {
    // A move that ends the game takes what it encloses too (nothing under the game's own rules).
    if (judged.end == rules::End::None || judged.captured > 0) ShowCaptures(side, judged);
    RefreshAnalysis();
    if (judged.end != rules::End::None) {
        EndGameBy(judged.end);
        return;
    }
    EndIfRepeated();
}

void Game::EndIfRepeated() {
    if (GameOver()) return;
    const bool standard = !rules_.house;
    if (!standard && playMode_ != PlayMode::PersonAtBoard) return;
    const rules::Side toMove =
        toMove_ == CellAttacker ? rules::Side::Attackers : rules::Side::Defenders;
    const rules::GameResult repeated = rules::RepetitionResult(rules_, toMove);
    if (repeated.over() && TimesPositionStood() >= 3) {
        const GameEnding ending = EndingOf(repeated);
        if (standard) {
            EndGameWith(ending);
        } else {
            // The game's own rules end it quietly: the line over the board says so.
            HideMoveOverlay();
            SetEnding(ending);
            SetBoardEnabled(false);
        }
        return;
    }
    if (!standard) return;
    rules::MoveList moves;
    const bool attackers = toMove_ == CellAttacker;
    RulesPosition(toMove).GenerateMoves(moves);
    if (moves.size == 0) {
        switch (rules_.noMove) {
            case rules::NoMove::Loses:
                EndGameWith(attackers ? GameEnding::AttackersWithoutMove
                                      : GameEnding::DefendersWithoutMove);
                break;
        }
    }
}

int Game::TimesPositionStood() const {
    const std::string here = EncodeBoardState();
    int times = 1;
    // Oldest first, ending with the position on the board; a line that repeats the one after it
    // moved nothing (stopping a recording saves the board as it stands) and is not counted.
    const std::string* newer = &here;
    CellCode newerToMove = toMove_;
    for (const HistoryLine& line : undo_) {
        const bool same = line.toMove == toMove_ && line.position == here;
        const bool standsStill = line.toMove == newerToMove && line.position == *newer;
        if (same && !standsStill) ++times;
        newer = &line.position;
        newerToMove = line.toMove;
    }
    return times;
}

std::optional<Move> Game::KingCornerEntry() const {
    if (playMode_ != PlayMode::PersonAtBoard || GameOver() || toMove_ != CellDefender)
        return std::nullopt;
    return KingCornerLine();
}

std::optional<Move> Game::KingCornerLine() const {
    const int kr = board_.KingRow, kc = board_.KingCol;
    if (board_.KingOnCorner() == 99) return std::nullopt;
    constexpr int kLines[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& [dRow, dCol] : kLines) {
        int r = kr + dRow, c = kc + dCol;
        while (board_.IsPlayingCell(r, c) && board_.at(r, c) == CellEmpty) {
            r += dRow;
            c += dCol;
        }
        if (board_.IsCorner(r, c) && board_.at(r, c) == CellHome) return Move{{kr, kc}, {r, c}};
    }
    return std::nullopt;
}

void Game::Resign() {
    if (GameOver()) return;
    const CellCode resigning = computerSide_ == ComputerSide::Nobody ? toMove_ : PersonSide();
    HideMoveOverlay();
    HideHint();
    SetEnding(resigning == CellAttacker ? GameEnding::AttackersResigned
                                        : GameEnding::DefendersResigned);
    SetBoardEnabled(false);
}

void Game::ShowCaptures(CellCode mover, const Judgement& judged) {
    HideMoveOverlay();
    for (int n = 0; n < judged.captured; ++n) {
        const int at = judged.capturedAt[static_cast<std::size_t>(n)];
        const int row = Board::RowOfIndex(at), col = Board::ColOfIndex(at);
        MarkCaptured(row, col);
        host_->Pause(1000);
        board_.atIndex(at) = CellEmpty;
        AddEventLine(
            "  Player" + SignedText(PieceNumber(mover)) + " captures " + CellName(row, col), 0,
            PieceNumber(mover));
        host_->CellChanged(row, col);
    }
}

void Game::ShowMoveArrow(int fromRow, int fromCol, int toRow, int toCol) {
    overlay_.lineFromRow = fromRow;
    overlay_.lineFromCol = fromCol;
    overlay_.lineToRow = toRow;
    overlay_.lineToCol = toCol;
    overlay_.markerRow = fromRow;
    overlay_.markerCol = fromCol;
    overlay_.lineVisible = true;
    overlay_.markerVisible = true;
    host_->OverlayChanged();
    host_->Pause(1000);
    HideMoveOverlay();
}

void Game::MarkCaptured(int row, int col) {
    host_->MarkCaptured(row, col);
}

// ---- History -------------------------------------------------------------------------

void Game::SaveUndoStateOnly() {
    undo_.InsertFirst({EncodeBoardState(), {ending_}, toMove_});
    redo_.clear();
    host_->HistoryChanged();
}

void Game::StopRecording() {
    if (!recorder_) return;
    undo_.InsertFirst({EncodeBoardState(), {ending_}, toMove_});
    host_->HistoryChanged();
    AppendToMovesLog();
    recorder_ = nullptr;
}

void Game::SaveUndoState() {
    SaveUndoStateOnly();
    AppendToMovesLog();
}

void Game::AppendToMovesLog() {
    if (!recorder_) return;
    if (recorder_->AppendLine(LayoutLine())) return;
    // Losing the record silently would be worse than stopping it: say so once and stop.
    const std::string name = recorder_->FileName();
    recorder_ = nullptr;
    host_->RecordingStopped();
    host_->MsgboxA("Moves log could not be written:\n" + name + "\nRecording stopped",
                   "vbok+vbcritical");
}

Game::RedoStep Game::RedoStepHere() const {
    return {EncodeBoardState(), std::nullopt, {ending_}, boardEnabled_, toMove_};
}

void Game::ResumeAt(GameEnd end) {
    SetEnding(end.ending);
    SetBoardEnabled(!end.over());
}

void Game::UndoOneMove(bool withPrevious) {
    RedoStep step = RedoStepHere();
    step.historyLine = undo_.front();
    step.withPrevious = withPrevious;
    DecodeBoardState(step.historyLine->position);
    undo_.RemoveAt(0);
    ResumeAt(step.historyLine->end);
    SetToMove(step.historyLine->toMove);
    redo_.push_back(std::move(step));
    host_->HistoryChanged();
}

void Game::UndoLastMove() {
    if (editorShowing || undo_.empty()) return;
    UndoOneMove(false);
}

void Game::UndoTurn() {
    if (editorShowing || undo_.empty()) return;
    UndoOneMove(false);
    if (computerSide_ == ComputerSide::Nobody) return;
    // Back past the computer's moves to the person's turn, or to the start of the game.
    while (toMove_ != PersonSide() && !undo_.empty()) UndoOneMove(true);
}

void Game::RedoTurn() {
    if (editorShowing || redo_.empty()) return;
    // What one press of Undo took back comes back with one press of Redo.
    bool more = true;
    while (more && !redo_.empty()) {
        more = redo_.back().withPrevious;
        RedoOneStep();
    }
}

void Game::RestoreHistoryLine(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= undo_.size()) return;
    const HistoryLine line = undo_[static_cast<std::size_t>(index)];
    redo_.push_back(RedoStepHere());
    DecodeBoardState(line.position);
    ResumeAt(line.end);
    SetToMove(line.toMove);
    host_->HistoryChanged();
}

void Game::Redo() {
    if (editorShowing || redo_.empty()) return;
    RedoOneStep();
}

void Game::RedoOneStep() {
    RedoStep step = std::move(redo_.back());
    redo_.pop_back();
    if (step.historyLine) {
        // The move is made again: its history line comes back, and a recording gets the line
        // the move itself wrote, the position it was made from (on the board now).
        undo_.InsertFirst(std::move(*step.historyLine));
        AppendToMovesLog();
    }
    DecodeBoardState(step.position);
    SetEnding(step.end.ending);
    SetBoardEnabled(step.boardEnabled);
    SetToMove(step.toMove);
    host_->HistoryChanged();
}

}  // namespace corvantis
