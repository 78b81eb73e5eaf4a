/*
 * Rebuilds the list of one side's moves, scanning the board row by row and turning the reach
 * targets of each matching cell into entries.
 */
#include "engine/analysis.h"

namespace corvantis {

void ListMoves(const Board& b, const Reach& reach, CellCode side, RankedList<ListedMove>& list) {
    list.Clear();
    for (int r = 1; r <= b.BoardRows; ++r) {
        for (int c = 1; c <= b.BoardCols; ++c) {
            if (b.at(r, c) != side) continue;
            for (const std::uint16_t t : reach.Targets(r, c)) {
                const int tr = Board::RowOfIndex(t), tc = Board::ColOfIndex(t);
                // The centre is a target for the king alone.
                if (b.IsCentreCell(tr, tc) && !b.IsKingCell(r, c)) continue;
                list.Add({{{r, c}, {tr, tc}}});
            }
        }
    }
}

}  // namespace corvantis
