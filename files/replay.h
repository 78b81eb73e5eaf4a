// Replaying a recorded moves log step by step: every recorded position is shown in turn, and
// after each the player stops there (Yes), goes on (No) or abandons the replay (Cancel).
#pragma once

#include <string>

#include "engine/game.h"
#include "files/program_paths.h"
#include "files/settings.h"

namespace corvantis::files {

// The length of a whole log line on a board of that size: rows, columns, the King, every cell.
long long WholeStepLength(int rows, int cols);
// Whether a log line covers every cell of the board the replay shows.
bool IsWholeStep(const std::string& line, int rows, int cols);

// `ReplayMovesLog` after the log has been chosen. The position on the board is kept in
// "templayout.txt" and comes back unless the player stops at a step, named in the event log
// `shownBefore` when given (the name the player knows the layout by). A step shorter than the
// board is reported and ends the replay there, as Cancel does.
void ReplayMovesLog(Game& game, Settings& settings, const ProgramPaths& paths,
                    const std::string& logPath, const std::string& shownBefore = {});

}  // namespace corvantis::files
