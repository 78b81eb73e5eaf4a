/*
 * Brings list widgets up to date with as few row changes as it can. The history and event log
 * mirrors first ask what they last showed whether lines were merely added on top, and if so insert
 * just those. Otherwise the history is compared line by line from both ends, while the log is
 * cleared and filled again. Each Show ends by recording the list it was given, which the next call
 * counts from.
 */
#include "ui/main/list_mirror.h"

#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

#include "ui/controls/colour_list.h"

namespace corvantis::ui {

namespace {

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

// Puts `added` in place of the `removed` rows from row `head` on. The first line in view stays
// first, unless it was one of those replaced.
void ReplaceRows(QListWidget* widget, int head, int removed, const QStringList& added) {
    const int oldCount = widget->count();
    const int tailStart = head + removed;
    const QScrollBar* bar = widget->verticalScrollBar();
    // A view resting at the top is left there, so lines added on top come into sight.
    const bool scrolledBack = bar != nullptr && bar->value() > bar->minimum();
    const int topRow = scrolledBack ? widget->indexAt(QPoint(1, 1)).row() : -1;

    widget->model()->removeRows(head, removed);
    widget->insertItems(head, added);

    int keep = -1;
    if (topRow >= 0 && topRow < head) keep = topRow;
    // A row below the replaced ones moves by the change in count: with 10 rows, one replaced by
    // three, row 5 becomes 5 + 12 - 10 = 7.
    if (topRow >= 0 && topRow >= tailStart) keep = topRow + widget->count() - oldCount;
    if (keep >= 0) widget->scrollToItem(widget->item(keep), QAbstractItemView::PositionAtTop);
}

}  // namespace

void MirrorLines(QListWidget* widget, const std::vector<std::string>& lines) {
    const int oldCount = widget->count();
    const int newCount = static_cast<int>(lines.size());
    int head = 0;
    while (head < oldCount && head < newCount &&
           widget->item(head)->text() == ToQ(lines[static_cast<std::size_t>(head)]))
        ++head;
    if (head == oldCount && head == newCount) return;
    int tail = 0;
    // The tail stops where the head ended, so repeated lines are not counted twice. From A B C to
    // A X B C the head is 1 and the tail 2: nothing is removed and X goes in at row 1.
    while (tail < oldCount - head && tail < newCount - head &&
           widget->item(oldCount - 1 - tail)->text() ==
               ToQ(lines[static_cast<std::size_t>(newCount - 1 - tail)]))
        ++tail;
    QStringList added;
    for (int i = head; i < newCount - tail; ++i) added << ToQ(lines[static_cast<std::size_t>(i)]);
    ReplaceRows(widget, head, oldCount - head - tail, added);
}

void HistoryMirror::Show(const Game::History& history) {
    // If the widget's row count is not what was last shown, something else changed it, and the
    // lines are compared in full.
    const bool intact = static_cast<std::size_t>(widget_->count()) == shown_.Shown();
    const long long fresh = intact ? shown_.NewOnTop(history) : -1;
    if (fresh > 0) {
        QStringList added;
        for (std::size_t i = 0; i < static_cast<std::size_t>(fresh); ++i)
            added << ToQ(history[i].position);
        ReplaceRows(widget_, 0, 0, added);
    } else if (fresh < 0) {
        std::vector<std::string> lines;
        lines.reserve(history.size());
        for (const Game::HistoryLine& line : history) lines.push_back(line.position);
        MirrorLines(widget_, lines);
    }
    shown_.Saw(history);
}

void EventLogMirror::Show(const EventLog& log) {
    if (log.empty()) {
        // Cleared as the list clears itself, which also measures its line height again.
        list_->Clear();
        shown_.Saw(log);
        return;
    }
    // A full list keeps its newest lines.
    const auto showing = static_cast<std::size_t>(list_->ListCount());
    // The list holds at most kMaxLines while the log may be longer, so the expected count is
    // capped before comparing.
    const bool intact = showing == std::min<std::size_t>(shown_.Shown(), ColourList::kMaxLines);
    const long long fresh = intact ? shown_.NewOnTop(log) : -1;
    // An empty list takes the full path below instead, and a count of 0 leaves the list untouched.
    if (fresh > 0 && showing > 0) {
        // The newest line is the first: add the oldest of the new ones first.
        for (auto i = static_cast<std::size_t>(fresh); i-- > 0;)
            list_->AddItem(ToQ(log[i].text), log[i].textColour, log[i].markerColour, 0);
    } else if (fresh != 0) {
        list_->Clear();
        const std::size_t shown = std::min<std::size_t>(log.size(), ColourList::kMaxLines);
        for (std::size_t i = 0; i < shown; ++i)
            list_->AddItem(ToQ(log[i].text), log[i].textColour, log[i].markerColour, 1);
    }
    shown_.Saw(log);
}

}  // namespace corvantis::ui
