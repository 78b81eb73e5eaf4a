// The history that every move saves first, the moves log it writes when recording, undo, a
// history click and Redo, by one move or by turns, and how often a position has stood.
#include "engine/game.h"

namespace corvantis {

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

}  // namespace corvantis
