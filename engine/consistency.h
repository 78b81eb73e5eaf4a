// The position's own check: the King on a defender cell, Home on the corners and the guard ring,
// the outer rings empty, the piece counters true, and every reach list naming only empty cells.
// Debug and sanitizer builds run it after every refresh and stop at the first failure.
#pragma once

#include <string>

namespace corvantis {

class Game;

// "" when the position is consistent, otherwise what is wrong.
std::string PositionProblem(const Game& game);

}  // namespace corvantis
