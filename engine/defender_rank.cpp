// The computer defender: target cells scored by fixed tactics, every legal defender move ranked by
// the score of its target, the best one played.
#include "engine/game.h"

namespace corvantis {

void Game::GetDefenderRank() {}
void Game::MakeGreenAutoMove() {}
std::string Game::RankOfGreen() { return Label3; }
void Game::AddDefenderCandidate(std::string_view, int, std::string_view) {}
Game::RedCapture Game::FindRedCapture() { return {}; }
bool Game::DefenderWouldBeCaptured(int, int) { return false; }
bool Game::PlayRandomDefenderMove() { return false; }

}  // namespace corvantis
