/*
 * Builds the list of a side's moves from three sources: the row masks of its pieces, the targets
 * in their reach, and the rule on where a piece may stop.
 */
#include "engine/classic/analysis.h"

namespace corvantis::classic {

void ListMoves(const rules::Position& p, const Reach& reach, CellCode side,
               RankedList<ListedMove>& list) {
    list.Clear();
    for (int r = 1; r <= p.rows(); ++r) {
        // The side's pieces in the row, left to right.
        unsigned pieces = side == CellAttacker
                              ? p.kindRow(rules::kAttacker, r)
                              : p.kindRow(rules::kDefender, r) | p.kindRow(rules::kKing, r);
        // Bit c stands for column c, and each pass clears the lowest set bit: 0b100100 gives
        // column 2, then 5.
        for (; pieces != 0; pieces &= pieces - 1) {
            const int c = __builtin_ctz(pieces);
            const std::uint8_t piece = p.at(Board::Index(r, c));
            for (const std::uint16_t t : reach.Targets(r, c)) {
                if (!p.MayStop(piece, t)) continue;
                list.Add({{{r, c}, {rules::RowOf(t), rules::ColOf(t)}}});
            }
        }
    }
}

}  // namespace corvantis::classic
