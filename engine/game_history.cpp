// The history that every move saves first, the moves log it writes when recording, and undo, a
// history click and Redo.
#include "engine/game.h"

namespace corvantis {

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
