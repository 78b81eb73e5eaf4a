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

void Game::EndGame(const std::string& prompt, const std::string& style, bool kingCaptured) {
    HideMoveOverlay();
    SetGameOver(true, kingCaptured);
    host_->MsgboxA(prompt, style);
    host_->ProcessEvents();
    SetBoardEnabled(false);
}

bool Game::StartComputerMove() {
    lastAutoMoveMade_ = false;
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

void Game::CompleteUserMove(int row, int col) {
    if (!overlay_.lineVisible || gameOver_) return;
    const int fromRow = DragFromRow, fromCol = DragFromCol;
    if (!board_.IsPlayingCell(fromRow, fromCol) || (row == fromRow && col == fromCol)) return;
    BusyScope busy(*this);
    const bool kingMoves = board_.IsKingCell(fromRow, fromCol);

    if (board_.at(row, col) == CellHome && kingMoves) {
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
    if (board_.at(row, col) != CellEmpty) return;
    if (board_.IsCentreCell(row, col) && !kingMoves) {
        HideMoveOverlay();
        return;
    }
    if (board_.at(fromRow, fromCol) == CellAttacker) {
        HideMoveOverlay();
        PlaySideMove(CellAttacker, fromRow, fromCol, row, col, false);
        if (autoReply_ && computerSide_ == ComputerSide::Defenders) AnswerMove(CellDefender);
        return;
    }
    SaveUndoState();
    MakeMove(fromRow, fromCol, row, col);
    if (board_.KingOnCorner() == 99) {
        RefreshAnalysis();
        EndGameKingAtHome();
        return;
    }
    ResolveCaptures(row, col);
    RefreshAnalysis();
    HideMoveOverlay();
    if (autoReply_ && computerSide_ == ComputerSide::Attackers) AnswerMove(CellAttacker);
}

void Game::AnswerMove(CellCode side) {
    if (gameOver_ || host_->AnswerMove(side)) return;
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
    MakeRecordedMove(fromRow, fromCol, toRow, toCol, showArrow);
    // An attacker's move can trap the King, a defender's bring it beside a corner.
    const bool attacker = side == CellAttacker;
    if (attacker ? IsKingCaptured() == 99 : board_.IsBesideCorner(board_.KingRow, board_.KingCol)) {
        RefreshAnalysis();
        if (attacker) {
            EndGame("King Captured !\nClick Reset to start a new game", "vbcritical+vbok", true);
        } else {
            EndGame("King Home !\nClick Reset to start a new game", "vbcritical+vbok");
        }
        return;
    }
    ResolveCaptures(toRow, toCol);
    RefreshAnalysis();
}

void Game::PlayKingHomeMove(int fromRow, int fromCol, int toRow, int toCol) {
    BusyScope busy(*this);
    MakeRecordedMove(fromRow, fromCol, toRow, toCol);
    RefreshAnalysis();
    EndGameKingAtHome();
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
