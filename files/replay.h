// Replaying a recorded moves log step by step: every recorded position is shown in turn, and
// after each the player stops there (Yes), goes on (No) or abandons the replay (Cancel).
#pragma once

#include <cstddef>
#include <string>

#include "engine/game.h"
#include "files/program_paths.h"
#include "files/settings.h"

namespace corvantis::files {

// The most steps a replay shows; a longer log is replayed that far, and the player is told.
inline constexpr std::size_t kMostReplaySteps = 1'000'000;

// How a log line fits the board the replay shows: every step is a whole line of that board,
// neither cut short nor longer (a line cut on a full disk and glued to the next one is longer).
enum class StepFit { Whole, Short, Long };
StepFit FitOfStep(const std::string& line, int rows, int cols);

// `ReplayMovesLog` after the log has been chosen. The position on the board is kept in
// "templayout.txt" and comes back unless the player stops at a step, named in the event log
// `shownBefore` when given (the name the player knows the layout by). The log is read a step at
// a time; a step that does not fit the board is reported and ends the replay there, as Cancel
// does.
void ReplayMovesLog(Game& game, Settings& settings, const ProgramPaths& paths,
                    const std::string& logPath, const std::string& shownBefore = {});

}  // namespace corvantis::files
