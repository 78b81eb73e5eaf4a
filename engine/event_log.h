// The lines of the event log: text with a text colour and a marker colour, each an index into
// the log's colour table. The newest line is shown on top.
#pragma once

#include <string>

#include "engine/cell.h"
#include "engine/newest_first.h"

namespace corvantis {

// The entries of the event log's colour table, which the window fills from the text colour, the
// piece colours and the colour scheme.
namespace log_colour {
inline constexpr int kText = 0;        // every line's text, and the marker of the King's moves
inline constexpr int kDefenders = 1;   // the marker of the defenders' lines ("Player 1")
inline constexpr int kAttackers = 2;   // the marker of the attackers' lines ("Player 2")
inline constexpr int kBackground = 8;  // the log's background: a marker that does not show
inline constexpr int kWhite = 9;
}  // namespace log_colour

// The marker of a side's lines.
constexpr int LogColourOf(CellCode side) {
    return side == CellAttacker ? log_colour::kAttackers : log_colour::kDefenders;
}

struct EventLine {
    std::string text;
    int textColour = 0;
    int markerColour = 0;
    friend bool operator==(const EventLine&, const EventLine&) = default;
};

using EventLog = NewestFirstList<EventLine>;

}  // namespace corvantis
