// The game's command line: --help and --version, answered without a window, and the game's own
// options among those Qt leaves.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace corvantis::app {

// Prints the usage or the version when the arguments ask for either and returns the exit
// status; nothing otherwise. Runs before the QApplication is made, so it needs no display.
std::optional<int> AnswerWithoutWindow(int argc, const char* const* argv, std::ostream& out);

struct GameOptions {
    std::string screenshot;  // --screenshot FILE; empty without it
    bool quitAfterPaint = false;
};

// Reads the arguments that Qt has not taken as its own (without the program's name). An unknown
// option, a stray argument or a missing value is named on `err` with the usage: nothing then.
std::optional<GameOptions> ReadGameOptions(const std::vector<std::string>& args, std::ostream& err);

// The exit status after ReadGameOptions refused the arguments.
inline constexpr int kUsageStatus = 2;

}  // namespace corvantis::app
