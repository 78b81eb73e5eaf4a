// corvantis-cli: the rules and both computer players without a window.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return corvantis::cli::RunCli(args, std::cout, std::cerr);
}
