// The attacker's base weights `RA0`: what a credit to a cell adds besides its rank, high near the
// corners and the King and along the edges the defenders reach.
#include "engine/classic/attacker.h"

namespace corvantis::classic {

void Attacker::ResetBaseWeights() {
    const Board& b = game_.board();
    for (int r = -1; r <= b.BoardRows + 1; ++r) {
        for (int c = -1; c <= b.BoardCols + 1; ++c) analysis_.baseWeight[Board::Index(r, c)] = 10;
    }
}

void Attacker::SetBaseWeights(int w) {
    const Board& b = game_.board();
    const int rows = b.BoardRows, cols = b.BoardCols;
    auto set = [&](int r, int c, int value) { analysis_.baseWeight[Board::Index(r, c)] = value; };
    // Along both edges of every corner: 3w next to the corner, 2w and w further out. Where the
    // runs of two corners overlap on a small board, the later one stays.
    auto fromCorner = [&](int r, int c, int dRow, int dCol) {
        for (int i = 0; i < 3; ++i) set(r + i * dRow, c + i * dCol, (3 - i) * w);
    };
    auto towardsCorner = [&](int r, int c, int dRow, int dCol) {
        for (int i = 0; i < 3; ++i) set(r + i * dRow, c + i * dCol, (i + 1) * w);
    };
    fromCorner(1, 2, 0, 1);
    towardsCorner(1, cols - 3, 0, 1);
    fromCorner(rows, 2, 0, 1);
    towardsCorner(rows, cols - 3, 0, 1);
    fromCorner(2, 1, 1, 0);
    towardsCorner(rows - 3, 1, 1, 0);
    fromCorner(2, cols, 1, 0);
    towardsCorner(rows - 3, cols, 1, 0);

    set(2, 2, 2 * w);
    set(2, cols - 1, 2 * w);
    set(rows - 1, 2, 2 * w);
    set(rows - 1, cols - 1, 2 * w);

    const int kr = b.KingRow, kc = b.KingCol;
    const int beside[4][2] = {{kr, kc - 1}, {kr - 1, kc}, {kr + 1, kc}, {kr, kc + 1}};
    for (const auto& n : beside) {
        if (b.at(n[0], n[1]) == CellEmpty) set(n[0], n[1], 4 * w);
    }

    const Reach& reach = game_.reach();
    auto edgeCell = [&](int r, int c) {
        if (b.at(r, c) == CellEmpty && reach.ReachFlag(CellDefender, r, c)) set(r, c, 3 * w);
    };
    for (int c = 2; c <= cols - 1; ++c) {
        edgeCell(1, c);
        edgeCell(rows, c);
    }
    for (int r = 2; r <= rows - 1; ++r) {
        edgeCell(r, 1);
        edgeCell(r, cols);
    }
}

}  // namespace corvantis::classic
