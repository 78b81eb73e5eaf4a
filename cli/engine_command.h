// `corvantis-cli engine`: OpenTafl's engine protocol on standard input and output, with the
// searcher behind it. A reader thread brings the host's lines to the conversation, which answers
// each at once and sends the searcher's moves as they are found.
#pragma once

#include <iosfwd>
#include <optional>

#include "engine/search/level.h"

namespace corvantis::cli {

struct EngineOptions {
    // Given: a move's time without a clock and the most it takes with one. Not given: the
    // clock decides, Strong's second a move without one.
    std::optional<search::Level> level;
    int threads = 0;  // 0: as the level has it
};

// Talks with the host on `input` (a file descriptor) and `out` until goodbye or the end of
// input; 0 once it is over.
int RunEngine(const EngineOptions& options, int input, std::ostream& out);

}  // namespace corvantis::cli
