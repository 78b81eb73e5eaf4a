// The console run in-process on the shipped files, for the console's tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace corvantis::cli {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun Cli(std::vector<std::string> args) {
    args.insert(args.begin(), {"--app-path", CORVANTIS_TEST_DATA_DIR});
    std::ostringstream out, err;
    const int status = RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace corvantis::cli
