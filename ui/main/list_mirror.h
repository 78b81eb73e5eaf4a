// Shows the game's lists in the window's list controls by changing only the lines that changed,
// so a player who has scrolled back or selected a line keeps their place when a line comes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/event_log.h"
#include "engine/game.h"
#include "engine/newest_first.h"

class QListWidget;

namespace corvantis::ui {

class ColourList;

// Makes `widget` hold `lines`: the lines both share at the start and at the end stay as they
// are (selection included); when the view was scrolled away from the top it keeps showing the
// same first line.
void MirrorLines(QListWidget* widget, const std::vector<std::string>& lines);

// What a view last showed of a list kept newest first. A move puts its lines on top and
// changes nothing under them, so the view adds them without comparing the older lines.
class ShownNewestFirst {
public:
    // How many lines lie above those shown; -1 when the list changed in any other way.
    template <typename T>
    long long NewOnTop(const NewestFirstList<T>& list) const {
        if (list.Edits() != edits_ || list.size() < shown_) return -1;
        return static_cast<long long>(list.size() - shown_);
    }
    std::size_t Shown() const { return shown_; }
    template <typename T>
    void Saw(const NewestFirstList<T>& list) {
        shown_ = list.size();
        edits_ = list.Edits();
    }

private:
    std::size_t shown_ = 0;
    std::uint64_t edits_ = 0;
};

// The history list: each line a saved position, the newest on top.
class HistoryMirror {
public:
    explicit HistoryMirror(QListWidget* widget) : widget_(widget) {}
    void Show(const Game::History& history);

private:
    QListWidget* widget_;
    ShownNewestFirst shown_;
};

// The event log: lines new at the top are added as the list adds them, which leaves its view
// and its selection alone; anything else shows the log afresh.
class EventLogMirror {
public:
    explicit EventLogMirror(ColourList* list) : list_(list) {}
    void Show(const EventLog& log);

private:
    ColourList* list_;
    ShownNewestFirst shown_;
};

}  // namespace corvantis::ui
