// The random movers and the automatic game, in which the computer plays both sides in turn.
#include "engine/game.h"

namespace corvantis {

void Game::RandomMove(CellCode) {}
void Game::RedGreenRandom() {}
AutoGameResult Game::AutoGame(int) { return AutoGameResult::NoMove; }

}  // namespace corvantis
