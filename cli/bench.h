// `corvantis-cli bench`: the computer players timed on fixed positions that ship with the game.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace corvantis::cli {

int RunBench(std::uint64_t seed, const std::string& appPath, std::ostream& out);

}  // namespace corvantis::cli
