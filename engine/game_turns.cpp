// Turns and sides: how strictly the game keeps its turns, whose move it is, who the computer
// plays, and the computer's answer to a person's move (the King's step into a corner, the host's
// player at a searching level, the rule-based players at Classic).
#include "engine/game.h"

namespace corvantis {

void Game::SetPlayMode(PlayMode mode) {
    playMode_ = mode;
    rules_ = mode == PlayMode::PersonAtBoard ? ruleSet_.AtBoard() : ruleSet_;
    // The King's entries are the rules' own: the reach and the drag follow them at once.
    position_ =
        RulesPosition(toMove_ == CellAttacker ? rules::Side::Attackers : rules::Side::Defenders);
    reach_.ComputeReach(position_);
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
    PlayRuleBasedMove(side);
}

void Game::PlayRuleBasedMove(CellCode side) {
    if (ruleBased_) ruleBased_->PlayMove(side);
}

std::optional<Move> Game::KingCornerEntry() const {
    if (playMode_ != PlayMode::PersonAtBoard || GameOver() || toMove_ != CellDefender)
        return std::nullopt;
    return KingCornerLine();
}

std::optional<Move> Game::KingCornerLine() const {
    const int kr = board_.KingRow, kc = board_.KingCol;
    if (board_.IsKingOnCorner()) return std::nullopt;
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

bool Game::StartComputerMove() {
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

}  // namespace corvantis
