// The main window as it is designed, in twips: the places that more than one part of the window
// is laid out from. The window's layout scales and moves them from here at every size.
#pragma once

namespace corvantis::ui::design {

// The outer window, and what its frame and title bar take of it.
inline constexpr int kOuterHeight = 10095;
inline constexpr int kFrameWidth = 120;
inline constexpr int kFrameHeight = 500;

// The client area at the designed size; the analysis area lies beyond its right edge.
inline constexpr int kClientWidth = 7280;
inline constexpr int kClientHeight = kOuterHeight - kFrameHeight;

// The game column: the top row, the square board and the event log under it.
inline constexpr int kLeft = 45;
inline constexpr int kBoardTop = 435;
inline constexpr int kBoardSide = 7200;
inline constexpr int kLogTop = 7695;
inline constexpr int kLogHeight = 1590;

// The top row: the layout name, then the right-hand group from the editor button to the
// attacker counter, which ends at the row's right edge.
inline constexpr int kNameLeft = 2025;
inline constexpr int kNameWidth = 2355;
inline constexpr int kRightGroupLeft = 4500;
inline constexpr int kRowRight = 7245;

// The analysis area, designed on the whole form from its left edge.
inline constexpr int kAnalysisLeft = 7500;
inline constexpr int kFormWidth = 19500;

}  // namespace corvantis::ui::design
