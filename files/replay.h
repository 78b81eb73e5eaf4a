// Replaying a recorded moves log step by step: every recorded position is shown in turn, and
// after each the player stops there (Yes), goes on (No) or abandons the replay (Cancel).
#pragma once

#include <string>

#include "engine/game.h"
#include "files/program_paths.h"
#include "files/settings.h"

namespace corvantis::files {

// `ReplayMovesLog` after the log has been chosen. The position on the board is kept in
// "templayout.txt" and comes back unless the player stops at a step.
void ReplayMovesLog(Game& game, Settings& settings, const ProgramPaths& paths,
                    const std::string& logPath);

}  // namespace corvantis::files
