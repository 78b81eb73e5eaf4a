/*
 * Shares the client area between the board, the event log and the analysis area, in pixels worked
 * out from the design's twips. The margins and the log's designed height come off the client
 * first, and the square board gets what is left in the tighter direction. FirstClientSize runs the
 * same sums back from a board side to a client size, so both must use the same margins.
 */
#include "ui/main/window_geometry.h"

#include <algorithm>

#include "ui/controls/units.h"
#include "ui/main/window_design.h"

namespace corvantis::ui {

namespace {

using design::kAnalysisLeft;
using design::kBoardSide;
using design::kBoardTop;
using design::kClientHeight;
using design::kClientWidth;
using design::kLeft;
using design::kLogHeight;
using design::kLogTop;
using design::kRowRight;

// In pixels at the designed size, each taken as the design rounds it.
int LeftPx() {
    return Px(kLeft);
}
int TopPx() {
    return Px(kBoardTop);
}
// Each place is rounded before subtracting, so the parts add up to the designed pixel height
// exactly. In twips the gap is 7695 - 435 - 7200 = 60.
int LogGapPx() {
    return Px(kLogTop) - Px(kBoardTop) - Px(kBoardSide);
}
int LogHeightPx() {
    return Px(kLogHeight);
}
int BottomPx() {
    return Px(kClientHeight) - Px(kLogTop) - Px(kLogHeight);
}
int RightPx() {
    return Px(kClientWidth) - Px(kLeft) - Px(kBoardSide);
}
// Everything of the column's height but the board.
int FixedHeightPx() {
    return TopPx() + LogGapPx() + LogHeightPx() + BottomPx();
}
// The narrowest top row: the left-hand group, a little of the layout name, the right group.
constexpr int kMinColumnPx = 360;
constexpr int kMinBoardPx = 180;

}  // namespace

QSize DesignedClientSize() {
    return PxSize(kClientWidth, kClientHeight);
}

QSize MinimumClientSize() {
    return {LeftPx() + kMinColumnPx + RightPx(), FixedHeightPx() + kMinBoardPx};
}

int DesignedRightEdge() {
    return Px(kRowRight);
}

FormLayout LayOutForm(QSize client) {
    const int byWidth = client.width() - LeftPx() - RightPx();
    const int byHeight = client.height() - FixedHeightPx();
    const int side = std::max(kMinBoardPx, std::min(byWidth, byHeight));
    const int column = std::max(side, kMinColumnPx);
    FormLayout layout;
    // A column wider than the board centres it: a side of 180 in a column of 360 leaves 90 on each
    // side.
    layout.board = QRect(LeftPx() + (column - side) / 2, TopPx(), side, side);
    const int logTop = TopPx() + side + LogGapPx();
    // When the width limits the board, the spare height goes to the log.
    const int logHeight = std::max(LogHeightPx(), client.height() - logTop - BottomPx());
    layout.eventLog = QRect(LeftPx(), logTop, column, logHeight);
    layout.rightEdge = LeftPx() + column;
    layout.analysisLeft = layout.rightEdge + Px(kAnalysisLeft) - Px(kRowRight);
    return layout;
}

QSize FirstClientSize(QSize room) {
    const QSize designed = DesignedClientSize();
    if (room.width() >= designed.width() && room.height() >= designed.height()) return designed;
    const int side = std::min({designed.height(), room.height()}) - FixedHeightPx();
    const int width = std::min(designed.width(), room.width()) - LeftPx() - RightPx();
    const int board = std::max(kMinBoardPx, std::min(side, width));
    const QSize fitted(LeftPx() + std::max(board, kMinColumnPx) + RightPx(),
                       FixedHeightPx() + board);
    // A room smaller than the minimum still gets the minimum, so the result can exceed the room.
    return fitted.expandedTo(MinimumClientSize());
}

}  // namespace corvantis::ui
