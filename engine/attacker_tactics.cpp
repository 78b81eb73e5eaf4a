// The attacker's tactic pass: geometric patterns around the King, the corners and the defenders
// that credit the cells an attacker should move to.
#include "engine/game.h"

namespace corvantis {

void Game::RankAttackerTactics() {}
void Game::CheckKingCapture() {}
std::string Game::PathAroundKing(CellCode, int, int) { return {}; }

}  // namespace corvantis
