// Moves, captures, the end of the game, and the history that every move saves first.
#include "engine/game.h"

namespace corvantis {

namespace {

struct Offset {
    int dRow;
    int dCol;
};
// Captures are looked for left, right, down, up.
constexpr Offset kCaptureOrder[4] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};

}  // namespace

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

void Game::CompleteUserMove(int row, int col) {
    if (!overlay_.lineVisible || GameOver()) return;
    const int fromRow = DragFromRow, fromCol = DragFromCol;
    if (!board_.IsPlayingCell(fromRow, fromCol) || (row == fromRow && col == fromCol)) return;
    const CellCode mover = board_.at(fromRow, fromCol);
    // A person at the board moves only when it is the turn of the piece's side.
    if (playMode_ == PlayMode::PersonAtBoard && mover != toMove_) return;
    BusyScope busy(*this);
    const bool kingMoves = board_.IsKingCell(fromRow, fromCol);

    if (board_.at(row, col) == CellHome && kingMoves) {
        // The winning move is a move like any other: in the history, the moves log and the
        // event log, so that Undo takes back exactly this move.
        HideMoveOverlay();
        MakeRecordedMove(fromRow, fromCol, row, col, false);
        // The game is over, but the analysis still has to show the true position.
        RefreshAnalysis();
        EndGameKingAtHome();
        return;
    }
    if (board_.at(row, col) != CellEmpty) return;
    if (board_.IsCentreCell(row, col) && !kingMoves) {
        HideMoveOverlay();
        return;
    }
    const CellCode side = mover == CellAttacker ? CellAttacker : CellDefender;
    HideMoveOverlay();
    PlaySideMove(side, fromRow, fromCol, row, col, true);
    const ComputerSide answering =
        side == CellAttacker ? ComputerSide::Defenders : ComputerSide::Attackers;
    if (autoReply_ && computerSide_ == answering) {
        AnswerMove(side == CellAttacker ? CellDefender : CellAttacker);
    }
}

void Game::AnswerMove(CellCode side) {
    if (GameOver()) return;
    // The King that can step into a corner does so, at every level, as a move the person sees.
    if (side == CellDefender) {
        if (const auto entry = KingCornerEntry()) {
            PlayKingHomeMove(entry->from.row, entry->from.col, entry->to.row, entry->to.col);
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
    MakeRecordedMove(fromRow, fromCol, toRow, toCol, !byPerson);
    if (side == CellAttacker && IsKingCaptured() == 99) {
        RefreshAnalysis();
        EndGame("King Captured !\nClick Reset to start a new game", "vbcritical+vbok",
                GameEnding::KingCaptured);
        return;
    }
    if (side == CellDefender && board_.KingOnCorner() == 99) {
        // The King already stood on a corner, which only a hand-made layout can cause.
        RefreshAnalysis();
        EndGameKingAtHome();
        return;
    }
    // Among computer players a defender's move that leaves the King beside a corner wins; with a
    // person at the board the King must step into the corner, as a person's King must.
    if (side == CellDefender && !byPerson && playMode_ == PlayMode::Steps &&
        board_.IsBesideCorner(board_.KingRow, board_.KingCol)) {
        RefreshAnalysis();
        EndGame("King Home !\nClick Reset to start a new game", "vbcritical+vbok",
                GameEnding::KingHome);
        return;
    }
    ResolveCaptures(toRow, toCol);
    RefreshAnalysis();
    EndIfRepeated();
}

void Game::PlayKingHomeMove(int fromRow, int fromCol, int toRow, int toCol) {
    if (GameOver()) return;
    BusyScope busy(*this);
    MakeRecordedMove(fromRow, fromCol, toRow, toCol);
    RefreshAnalysis();
    EndGameKingAtHome();
}

void Game::EndIfRepeated() {
    if (playMode_ != PlayMode::PersonAtBoard || GameOver() || TimesPositionStood() < 3) return;
    HideMoveOverlay();
    SetEnding(GameEnding::Repetition);
    SetBoardEnabled(false);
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
    constexpr Offset kLines[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const Offset o : kLines) {
        int r = kr + o.dRow, c = kc + o.dCol;
        while (board_.IsPlayingCell(r, c) && board_.at(r, c) == CellEmpty) {
            r += o.dRow;
            c += o.dCol;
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

void Game::ResolveCaptures(int row, int col) {
    HideMoveOverlay();
    while (true) {
        const CellCode mover = board_.at(row, col);
        if (mover != CellAttacker && mover != CellDefender) return;
        const CellCode enemy = mover == CellAttacker ? CellDefender : CellAttacker;
        // The corners enclose for the side that moved, for the length of the test only.
        SetCorners(mover);
        int capturedRow = 0, capturedCol = 0;
        bool found = false;
        for (const Offset o : kCaptureOrder) {
            if (board_.at(row + o.dRow, col + o.dCol) == enemy &&
                board_.at(row + 2 * o.dRow, col + 2 * o.dCol) == mover) {
                capturedRow = row + o.dRow;
                capturedCol = col + o.dCol;
                found = true;
                break;
            }
        }
        SetCorners(CellHome);
        // The King is never taken by enclosing; nothing further is looked for then.
        if (!found || board_.IsKingCell(capturedRow, capturedCol)) return;

        MarkCaptured(capturedRow, capturedCol);
        host_->Pause(1000);
        board_.at(capturedRow, capturedCol) = CellEmpty;
        AddEventLine("  Player" + SignedText(PieceNumber(mover)) + " captures " +
                         CellName(capturedRow, capturedCol),
                     0, PieceNumber(mover));
        host_->CellChanged(capturedRow, capturedCol);
    }
}

int Game::IsKingCaptured() {
    SetCorners(CellAttacker);
    const Board& b = board_;
    const int kr = b.KingRow, kc = b.KingCol;
    auto attacker = [&](int r, int c) { return b.at(r, c) == CellAttacker; };
    const bool up = attacker(kr - 1, kc), down = attacker(kr + 1, kc);
    const bool left = attacker(kr, kc - 1), right = attacker(kr, kc + 1);
    // On an edge the missing outside neighbour counts for the attackers.
    const bool captured =
        (kc == 1 && up && down && right) || (kc == b.BoardCols && up && down && left) ||
        (kr == 1 && left && right && down) || (kr == b.BoardRows && left && right && up) ||
        (up && down && left && right);
    SetCorners(CellHome);
    return captured ? 99 : 0;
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
