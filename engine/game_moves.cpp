// Moves, captures, the end of the game, and the history that every move saves first. The rules
// core judges each move; what is left here is showing it.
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
    return {p.end(), undo.captured, undo.capturedAt};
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

void Game::EndGame(const std::string& prompt, const std::string& style, bool kingCaptured) {
    HideMoveOverlay();
    SetGameOver(true, kingCaptured);
    host_->MsgboxA(prompt, style);
    host_->ProcessEvents();
    SetBoardEnabled(false);
}

bool Game::StartComputerMove() {
    if (gameOver_) return false;
    host_->SetBusy(true);
    SetBoardEnabled(false);
    return true;
}

void Game::EndComputerMove() {
    host_->SetBusy(false);
    // A move that ended the game leaves the board disabled.
    if (!gameOver_) SetBoardEnabled(true);
}

void Game::EndGameKingAtHome() {
    EndGame("King at Home !\nClick Reset to start a new game", "vbhappy+vbok");
}

void Game::EndGameBy(rules::End end) {
    switch (end) {
        case rules::End::None:
            return;
        case rules::End::KingCaptured:
            EndGame("King Captured !\nClick Reset to start a new game", "vbcritical+vbok", true);
            return;
        case rules::End::KingBesideCorner:
            EndGame("King Home !\nClick Reset to start a new game", "vbcritical+vbok");
            return;
        case rules::End::KingEnteredHome:
        case rules::End::KingOnCorner:
            EndGameKingAtHome();
            return;
    }
}

void Game::CompleteUserMove(int row, int col) {
    if (!overlay_.lineVisible || gameOver_) return;
    const int fromRow = DragFromRow, fromCol = DragFromCol;
    if (!board_.IsPlayingCell(fromRow, fromCol) || !board_.IsPlayingCell(row, col) ||
        (row == fromRow && col == fromCol)) {
        return;
    }
    BusyScope busy(*this);
    const CellCode piece = board_.at(fromRow, fromCol);
    // A drop the rules refuse moves nothing: onto a piece, the centre for any piece but the King,
    // a cell off the piece's lines.
    if ((piece != CellAttacker && piece != CellDefender) ||
        !RulesPosition(SideOf(piece)).IsLegal(MoveOf(fromRow, fromCol, row, col))) {
        HideMoveOverlay();
        return;
    }
    if (piece == CellAttacker) {
        HideMoveOverlay();
        PlaySideMove(CellAttacker, fromRow, fromCol, row, col, false);
        if (autoReply_ && computerSide_ == ComputerSide::Defenders) AnswerMove(CellDefender);
        return;
    }
    // The person's King must go into Home itself.
    const Judgement judged = Judge(CellDefender, fromRow, fromCol, row, col, rules_.ForPerson());
    if (judged.end == rules::End::KingEnteredHome) {
        board_.MovePiece(fromRow, fromCol, row, col);
        HideHint();
        SetToMove(CellAttacker);
        // A move without a history line: what could be redone no longer follows.
        redo_.clear();
        host_->HistoryChanged();
        host_->BoardChanged();
        // The game is over, but the analysis still has to show the true position.
        RefreshAnalysis();
        EndGameKingAtHome();
        return;
    }
    SaveUndoState();
    MakeMove(fromRow, fromCol, row, col);
    if (judged.end != rules::End::None) {
        RefreshAnalysis();
        EndGameBy(judged.end);
        return;
    }
    ShowCaptures(CellDefender, judged);
    RefreshAnalysis();
    HideMoveOverlay();
    if (autoReply_ && computerSide_ == ComputerSide::Attackers) AnswerMove(CellAttacker);
}

void Game::AnswerMove(CellCode side) {
    if (gameOver_ || host_->AnswerMove(side)) return;
    PlayRuleBasedMove(side);
}

void Game::PlayRuleBasedMove(CellCode side) {
    if (ruleBased_) ruleBased_->PlayMove(side);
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
    if (gameOver_ || !autoReply_ || editorShowing) return false;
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
                        bool showArrow) {
    if (gameOver_) return;
    BusyScope busy(*this);
    const Judgement judged = Judge(side, fromRow, fromCol, toRow, toCol, rules_);
    MakeRecordedMove(fromRow, fromCol, toRow, toCol, showArrow);
    if (judged.end != rules::End::None) {
        RefreshAnalysis();
        EndGameBy(judged.end);
        return;
    }
    ShowCaptures(side, judged);
    RefreshAnalysis();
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

void Game::ShiftPiece(int fromRow, int fromCol, int toRow, int toCol) {
    board_.MovePiece(fromRow, fromCol, toRow, toCol);
    RefreshAnalysis();
    host_->BoardChanged();
}

// ---- History -------------------------------------------------------------------------

void Game::SaveUndoStateOnly() {
    undo_.InsertFirst({EncodeBoardState(), {gameOver_, kingCaptured_}, toMove_});
    redo_.clear();
    host_->HistoryChanged();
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
    return {EncodeBoardState(), std::nullopt, {gameOver_, kingCaptured_}, boardEnabled_, toMove_};
}

void Game::ResumeAt(GameEnd end) {
    SetGameOver(end.over, end.kingCaptured);
    SetBoardEnabled(!end.over);
}

void Game::UndoLastMove() {
    if (editorShowing || undo_.empty()) return;
    RedoStep step = RedoStepHere();
    step.historyLine = undo_.front();
    DecodeBoardState(step.historyLine->position);
    undo_.RemoveAt(0);
    ResumeAt(step.historyLine->end);
    SetToMove(step.historyLine->toMove);
    redo_.push_back(std::move(step));
    host_->HistoryChanged();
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
    RedoStep step = std::move(redo_.back());
    redo_.pop_back();
    if (step.historyLine) {
        // The move is made again: its history line comes back, and a recording gets the line
        // the move itself wrote, the position it was made from (on the board now).
        undo_.InsertFirst(std::move(*step.historyLine));
        AppendToMovesLog();
    }
    DecodeBoardState(step.position);
    SetGameOver(step.end.over, step.end.kingCaptured);
    SetBoardEnabled(step.boardEnabled);
    SetToMove(step.toMove);
    host_->HistoryChanged();
}

}  // namespace corvantis
