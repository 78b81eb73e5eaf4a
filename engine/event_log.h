// The lines of the event log: text with a text colour and a marker colour, each an index into
// the log's colour table (0 text, 1 defender, 2 attacker).
#pragma once

#include <string>
#include <vector>

namespace corvantis {

struct EventLine {
    std::string text;
    int textColour = 0;
    int markerColour = 0;
    friend bool operator==(const EventLine&, const EventLine&) = default;
};

class EventLog {
public:
    void Add(EventLine line, bool atEnd) {
        if (atEnd) {
            lines_.push_back(std::move(line));
        } else {
            lines_.insert(lines_.begin(), std::move(line));
        }
    }
    void Clear() { lines_.clear(); }
    // Newest first, as the log shows them.
    const std::vector<EventLine>& lines() const { return lines_; }

private:
    std::vector<EventLine> lines_;
};

}  // namespace corvantis
