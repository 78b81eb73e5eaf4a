#include "ui/main/list_mirror.h"

#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

#include "ui/controls/c_list.h"

namespace corvantis::ui {

namespace {

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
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
    while (tail < oldCount - head && tail < newCount - head &&
           widget->item(oldCount - 1 - tail)->text() ==
               ToQ(lines[static_cast<std::size_t>(newCount - 1 - tail)]))
        ++tail;

    const QScrollBar* bar = widget->verticalScrollBar();
    const bool scrolledBack = bar != nullptr && bar->value() > bar->minimum();
    const int topRow = scrolledBack ? widget->indexAt(QPoint(1, 1)).row() : -1;

    widget->model()->removeRows(head, oldCount - head - tail);
    QStringList added;
    for (int i = head; i < newCount - tail; ++i) added << ToQ(lines[static_cast<std::size_t>(i)]);
    widget->insertItems(head, added);

    // The first line in view stays first, unless it was one of those replaced.
    int keep = -1;
    if (topRow >= 0 && topRow < head) keep = topRow;
    if (topRow >= 0 && topRow >= oldCount - tail) keep = topRow + newCount - oldCount;
    if (keep >= 0) widget->scrollToItem(widget->item(keep), QAbstractItemView::PositionAtTop);
}

void EventLogMirror::Show(const std::vector<EventLine>& lines) {
    if (lines.empty()) {
        // Cleared as the list clears itself, which also measures its line height again.
        list_->Clear();
        shown_.clear();
        return;
    }
    if (lines == shown_) return;
    const std::size_t shown = shown_.size();
    const bool newAtTop = lines.size() > shown && shown > 0 &&
                          std::equal(shown_.begin(), shown_.end(), lines.end() - shown);
    const bool newAtEnd =
        lines.size() > shown && std::equal(shown_.begin(), shown_.end(), lines.begin());
    if (newAtTop) {
        // The newest line is the first: add the oldest of the new ones first.
        for (std::size_t i = lines.size() - shown; i-- > 0;)
            list_->AddItem(ToQ(lines[i].text), lines[i].textColour, lines[i].markerColour, 0);
    } else if (newAtEnd) {
        for (std::size_t i = shown; i < lines.size(); ++i)
            list_->AddItem(ToQ(lines[i].text), lines[i].textColour, lines[i].markerColour, 1);
    } else {
        list_->Clear();
        for (const EventLine& line : lines)
            list_->AddItem(ToQ(line.text), line.textColour, line.markerColour, 1);
    }
    shown_ = lines;
}

}  // namespace corvantis::ui
