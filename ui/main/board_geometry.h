// Where cells lie on the board surface. The surface is designed square; a board of
// `cellSize` cells is centred across it with the same margin at the top. A board too big for
// 520-twip cells gets smaller ones, so that it and its grid letters always fit. The surface
// itself may be shown larger or smaller than designed: `scale` turns designed pixels into the
// widget's pixels, and everything on the board scales with it.
#pragma once

#include <algorithm>
#include <cmath>

#include "ui/controls/units.h"
#include "ui/main/window_design.h"

namespace corvantis::ui {

inline constexpr int kCellSize = 520;
inline constexpr int kBoardSurfaceTwips = design::kBoardSide;
// Kept free left of and above the board for the row letters and column numbers, and right of
// and below it for its outer grid line.
inline constexpr int kLetterRoom = 300;
inline constexpr int kEdgeRoom = 30;

// Halves go to the even neighbour, as the board's drawing arithmetic rounds.
inline int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

struct BoardGeometry {
    int rows = 1;
    int cols = 1;
    int cellSize = kCellSize;  // `CellSize`, in designed twips
    int offsetX = 0;           // `BoardOffsetX`
    int offsetY = 0;           // `BoardOffsetY`
    double scale = 1.0;        // widget pixels per designed pixel

    // The designed 520 while the board fits with room for its letters, less when it does not.
    static int CellSizeFor(int rows, int cols) {
        int size = kCellSize;
        if ((kBoardSurfaceTwips - size * cols) / 2.0 < kLetterRoom) {
            size = (kBoardSurfaceTwips - 2 * kLetterRoom) / cols;
        }
        // With the top margin equal to the side margin, more rows than columns reach down.
        const double reach = rows - cols / 2.0;
        const double bottomRoom = kBoardSurfaceTwips / 2.0 - kEdgeRoom;
        if (reach > 0 && size * reach > bottomRoom) {
            size = static_cast<int>(std::floor(bottomRoom / reach));
        }
        return std::max(1, size);
    }
    static BoardGeometry For(int rows, int cols, double scale = 1.0) {
        const int size = CellSizeFor(rows, cols);
        const int offset = RoundHalfEven((kBoardSurfaceTwips - size * cols) / 2.0);
        return {rows, cols, size, offset, offset, scale};
    }
    // The scale at which a surface `sidePixels` wide shows the designed surface.
    static double ScaleFor(int sidePixels) { return sidePixels / PxF(kBoardSurfaceTwips); }

    int CellX(int col) const { return (col - 1) * cellSize + offsetX; }
    int CellY(int row) const { return (row - 1) * cellSize + offsetY; }
    double CentreX(int col) const { return CellX(col) + cellSize / 2.0; }
    double CentreY(int row) const { return CellY(row) + cellSize / 2.0; }
    // The cell of a point in designed twips (may lie off the board).
    int RowAt(double y) const { return static_cast<int>(std::floor((y - offsetY) / cellSize)) + 1; }
    int ColAt(double x) const { return static_cast<int>(std::floor((x - offsetX) / cellSize)) + 1; }

    // Designed twips to the widget's pixels and back.
    double ToWidget(double twips) const { return PxF(twips) * scale; }
    double ToTwips(double widgetPixels) const { return Twips(widgetPixels / scale); }
};

}  // namespace corvantis::ui
