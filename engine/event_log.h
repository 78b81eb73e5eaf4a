// The lines of the event log: text with a text colour and a marker colour, each an index into
// the log's colour table (0 text, 1 defender, 2 attacker). The newest line is shown on top.
#pragma once

#include <string>

#include "engine/newest_first.h"

namespace corvantis {

struct EventLine {
    std::string text;
    int textColour = 0;
    int markerColour = 0;
    friend bool operator==(const EventLine&, const EventLine&) = default;
};

using EventLog = NewestFirstList<EventLine>;

}  // namespace corvantis
