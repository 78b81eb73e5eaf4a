// The random movers: a piece of one side moved along one of its lines, drawn at random.
#include "engine/classic/random_mover.h"

#include <cmath>

namespace corvantis::classic {

RandomMover::RandomMover(Game& game, RankedList<RandomCandidate>& candidates, Random& random)
    : game_(game), candidates_(candidates), random_(random) {}

void RandomMover::RandomMove(CellCode code) {
    if (game_.GameOver()) return;
    game_.SaveUndoStateOnly();
    const Board& b = game_.board();
    candidates_.Clear();
    for (int r = 1; r <= b.BoardRows; ++r) {
        for (int c = 1; c <= b.BoardCols; ++c) {
            if (b.at(r, c) != code) continue;
            for (const std::uint16_t t : game_.reach().Targets(r, c)) {
                const auto key = static_cast<long long>(std::floor(random_.Next() * 9998));
                candidates_.Add({key, {{r, c}, {Board::RowOfIndex(t), Board::ColOfIndex(t)}}});
            }
        }
    }
    game_.host().AnalysisChanged();
    if (candidates_.empty()) return;
    // The smallest key wins; equal keys fall back to the text order of the cells.
    const Move move = candidates_[0].move;
    game_.ShiftPiece(move.from.row, move.from.col, move.to.row, move.to.col);
}

void RandomMover::RedGreenRandom() {
    for (int i = 0; i < 10; ++i) {
        RandomMove(CellAttacker);
        RandomMove(CellDefender);
    }
}

}  // namespace corvantis::classic
