#include "engine/classic/analysis.h"

namespace corvantis::classic {

void ListMoves(const rules::Position& p, const Reach& reach, CellCode side,
               RankedList<ListedMove>& list) {
    list.Clear();
    for (int r = 1; r <= p.rows(); ++r) {
        for (int c = 1; c <= p.cols(); ++c) {
            const std::uint8_t piece = p.at(Board::Index(r, c));
            const bool ofSide = side == CellAttacker
                                    ? piece == rules::kAttacker
                                    : piece == rules::kDefender || piece == rules::kKing;
            if (!ofSide) continue;
            for (const std::uint16_t t : reach.Targets(r, c)) {
                if (!p.MayStop(piece, t)) continue;
                list.Add({{{r, c}, {Board::RowOfIndex(t), Board::ColOfIndex(t)}}});
            }
        }
    }
}

}  // namespace corvantis::classic
