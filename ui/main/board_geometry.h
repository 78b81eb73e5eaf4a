// Where cells lie on the board surface, in twips: a board of `CellSize` cells centred across the
// surface, with the same margin at the top.
#pragma once

#include <cmath>

namespace corvantis::ui {

inline constexpr int kCellSize = 520;
inline constexpr int kBoardSurfaceTwips = 7200;

// Halves go to the even neighbour, as the board's drawing arithmetic rounds.
inline int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

struct BoardGeometry {
    int rows = 1;
    int cols = 1;
    int offsetX = 0;  // `BoardOffsetX`
    int offsetY = 0;  // `BoardOffsetY`

    static BoardGeometry For(int rows, int cols, int surfaceWidth = kBoardSurfaceTwips) {
        const int offset = RoundHalfEven((surfaceWidth - kCellSize * cols) / 2.0);
        return {rows, cols, offset, offset};
    }
    int CellX(int col) const { return (col - 1) * kCellSize + offsetX; }
    int CellY(int row) const { return (row - 1) * kCellSize + offsetY; }
    double CentreX(int col) const { return CellX(col) + kCellSize / 2.0; }
    double CentreY(int row) const { return CellY(row) + kCellSize / 2.0; }
    // The cell of a point (may lie off the board).
    int RowAt(double y) const {
        return static_cast<int>(std::floor((y - offsetY) / kCellSize)) + 1;
    }
    int ColAt(double x) const {
        return static_cast<int>(std::floor((x - offsetX) / kCellSize)) + 1;
    }
};

}  // namespace corvantis::ui
