// What a cell holds while the corners count for one side, read without writing the corners:
// a corner the King stands on keeps the King, as `SetCorners` leaves it.
#pragma once

#include "engine/board.h"

namespace corvantis::classic {

inline CellCode CodeWithCorners(const Board& board, int row, int col, CellCode cornerCode) {
    return board.IsCorner(row, col) && !board.IsKingCell(row, col) ? cornerCode
                                                                   : board.at(row, col);
}

}  // namespace corvantis::classic
