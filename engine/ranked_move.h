// The computer players' ranked list lines read back: the scored moves, the random mover's
// candidates and the attacker's tie group.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/cell.h"

namespace corvantis {

struct RankedMove {
    std::string score;
    CellRef from, to;
};

// A `List1A` or `List1D` line ("score penalty origin>target"), or a random mover's `List1` line
// ("key origin>target"), split at the blanks and ">", so that a penalty wider than its five
// digits shifts neither cell. Nothing for a line that is not of that form.
std::optional<RankedMove> ParseRankedLine(std::string_view line);
// A `List3` line.
std::optional<RankedMove> ParseTieLine(std::string_view line);

}  // namespace corvantis
