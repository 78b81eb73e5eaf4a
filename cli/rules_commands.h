// The console's commands of the rule sets: `legal` (one side's legal moves) and `record` (a game
// of moves played on a layout, with their captures, the position, the side to move, the result
// and the legal moves then), both on the rules core's position under the game's rule set.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"

namespace corvantis::cli {

// Takes `--side attackers|defenders` out of `args`; nothing when it is not there.
std::optional<rules::Side> TakeSide(std::vector<std::string>& args, const std::string& command);

// `legal`: `game` holds the loaded layout under its rules; `args` the command's own.
void CommandLegal(const Game& game, std::vector<std::string> args, std::ostream& out);
void CommandRecord(const Game& game, std::vector<std::string> args, std::ostream& out);

}  // namespace corvantis::cli
