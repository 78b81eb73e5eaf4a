// The console's commands: load a layout, act on it, print the result as plain text sections.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace corvantis::cli {

// Runs the console with its arguments (without the program name). Output goes to `out`;
// an error prints one "corvantis-cli: " line to `err` and answers 2, with nothing on `out`.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace corvantis::cli
