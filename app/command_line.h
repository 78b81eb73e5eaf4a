// The game's answers on the command line that need no window: --help and --version.
#pragma once

#include <iosfwd>
#include <optional>

namespace corvantis::app {

// Prints the usage or the version when the arguments ask for either and returns the exit
// status; nothing otherwise. Runs before the QApplication is made, so it needs no display.
std::optional<int> AnswerWithoutWindow(int argc, const char* const* argv, std::ostream& out);

}  // namespace corvantis::app
