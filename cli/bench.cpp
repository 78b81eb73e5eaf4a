#include "cli/bench.h"

#include <ostream>

namespace corvantis::cli {

int RunBench(std::uint64_t /*seed*/, const std::string& /*appPath*/, std::ostream& out) {
    out << "[Bench]\n";
    return 0;
}

}  // namespace corvantis::cli
