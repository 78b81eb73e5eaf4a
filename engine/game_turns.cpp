// Turns and sides: whose move it is, who the computer plays, and the computer's answer to a
// person's move (the host's player at a searching level, the rule-based players at Classic).
#include "engine/game.h"

namespace corvantis {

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

void Game::AnswerMove(CellCode side) {
    if (gameOver_ || host_->AnswerMove(side)) return;
    PlayRuleBasedMove(side);
}

void Game::PlayRuleBasedMove(CellCode side) {
    if (ruleBased_) ruleBased_->PlayMove(side);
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

}  // namespace corvantis
