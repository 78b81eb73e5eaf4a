// How the main window's client area is shared out: the game column at the left (the top row of
// counters and buttons, the square board, the event log under it) and the analysis area to its
// right. The board takes the room the window gives it; at the designed size every part stands
// exactly where it is designed, and the analysis area lies beyond the window's right edge.
#pragma once

#include <QRect>
#include <QSize>

namespace corvantis::ui {

struct FormLayout {
    QRect board;           // always square
    QRect eventLog;        // under the board, as wide as the top row
    int rightEdge = 0;     // where the top row's right-hand group ends
    int analysisLeft = 0;  // where the analysis area starts
};

// The designed client size (pixels at the designed scale).
QSize DesignedClientSize();
// The smallest client in which the top row and a playable board still fit.
QSize MinimumClientSize();
FormLayout LayOutForm(QSize client);
// The client size to open with when `room` is what the screen offers below the menu bar and
// inside the frame: the designed size when it fits, otherwise the largest that does.
QSize FirstClientSize(QSize room);

// The top row's right-hand group (from the editor button to the attacker counter) is designed
// to end at this x; it moves with `FormLayout::rightEdge`.
int DesignedRightEdge();

}  // namespace corvantis::ui
