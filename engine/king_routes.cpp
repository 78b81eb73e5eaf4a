// How close the King is to a Home corner: a run along its edge, two straight moves, or any path
// of empty cells; and the base weights that follow from it.
#include "engine/game.h"

namespace corvantis {

std::string Game::KingEdgeRun(int& status) const {
    status = -1;
    return {};
}
std::string Game::EdgeRun(int, int, char) const { return {}; }
std::string Game::StraightSpan(int, int, int, int) const { return {}; }
std::string Game::KingTwoMoveRoute() const { return {}; }
std::string Game::KingIndirectRoute() const { return {}; }
std::string Game::KingRouteStatus(int& status) const {
    status = -1;
    return {};
}
void Game::SetBaseWeights(int) {}
void Game::KingRouteTactic() {}

}  // namespace corvantis
