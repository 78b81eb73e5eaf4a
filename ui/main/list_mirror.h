// Shows the game's lists in the window's list controls by changing only the lines that changed,
// so a player who has scrolled back or selected a line keeps their place when a line comes.
#pragma once

#include <string>
#include <vector>

#include "engine/event_log.h"

class QListWidget;

namespace corvantis::ui {

class cList;

// Makes `widget` hold `lines`: the lines both share at the start and at the end stay as they
// are (selection included); when the view was scrolled away from the top it keeps showing the
// same first line.
void MirrorLines(QListWidget* widget, const std::vector<std::string>& lines);

// The event log: lines new at the top (or at the end) are added as the list adds them, which
// leaves its view and its selection alone; anything else shows the log afresh.
class EventLogMirror {
public:
    explicit EventLogMirror(cList* list) : list_(list) {}
    void Show(const std::vector<EventLine>& lines);

private:
    cList* list_;
    std::vector<EventLine> shown_;
};

}  // namespace corvantis::ui
