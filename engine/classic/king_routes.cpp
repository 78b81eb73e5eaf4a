// How close the King is to a Home corner: a run along its edge, two straight moves, or any path
// of empty cells.
#include "engine/classic/king_routes.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace corvantis::classic::routes {

std::string EdgeRun(const Board& b, int row, int col, char direction) {
    if (!b.IsPlayingCell(row, col)) return {};
    const CellStep d = StepOf(direction);
    // Each walk ends on the cell next to the corner.
    const int steps = d.dCol < 0   ? col - 2
                      : d.dCol > 0 ? b.BoardCols - 1 - col
                      : d.dRow < 0 ? row - 2
                      : d.dRow > 0 ? b.BoardRows - 1 - row
                                   : 0;
    std::string keys;
    for (int i = 1; i <= steps; ++i) {
        const int r = row + i * d.dRow, c = col + i * d.dCol;
        if (b.at(r, c) != CellEmpty) return {};
        keys += CellKey(r, c);
    }
    return keys;
}

std::string KingEdgeRun(const Board& b, int& status) {
    const int kr = b.KingRow, kc = b.KingCol;
    const bool onRowEdge = kr == 1 || kr == b.BoardRows;
    const bool onColEdge = kc == 1 || kc == b.BoardCols;
    status = kNoRoute;
    if (!onRowEdge && !onColEdge) return {};
    if (b.IsBesideCorner(kr, kc)) {
        status = kEdgeRun;
        return {};
    }
    std::string run;
    if (onRowEdge) run += EdgeRun(b, kr, kc, 'L') + EdgeRun(b, kr, kc, 'R');
    if (onColEdge) run += EdgeRun(b, kr, kc, 'U') + EdgeRun(b, kr, kc, 'D');
    if (!run.empty()) status = kEdgeRun;
    return run;
}

std::string StraightSpan(const Board& b, int r1, int c1, int r2, int c2) {
    if (r1 != r2 && c1 != c2) return {};
    const int rLow = std::min(r1, r2), rHigh = std::max(r1, r2);
    const int cLow = std::min(c1, c2), cHigh = std::max(c1, c2);
    constexpr int kHigh = Board::kLow + Board::kSpan - 1;
    if (rLow < Board::kLow || cLow < Board::kLow || rHigh > kHigh || cHigh > kHigh) return {};
    std::string keys;
    for (int r = rLow; r <= rHigh; ++r) {
        for (int c = cLow; c <= cHigh; ++c) {
            if (b.at(r, c) != CellEmpty) return {};
            keys += CellKey(r, c);
        }
    }
    return keys;
}

std::array<TwoMoveRoute, 4> TwoMoveRoutes(const Board& b) {
    const int kr = b.KingRow, kc = b.KingCol, rows = b.BoardRows, cols = b.BoardCols;
    return {{
        {{kr - 1, kc, 1, kc}, {1, kc, 1, 2}, {1, kc, 1, cols - 1}},
        {{kr + 1, kc, rows, kc}, {rows, kc, rows, 2}, {rows, kc, rows, cols - 1}},
        {{kr, kc - 1, kr, 1}, {kr, 1, 2, 1}, {kr, 1, rows - 1, 1}},
        {{kr, kc + 1, kr, cols}, {kr, cols, 2, cols}, {kr, cols, rows - 1, cols}},
    }};
}

std::string KingTwoMoveRoute(const Board& b) {
    auto span = [&](const Span& s) { return StraightSpan(b, s.r1, s.c1, s.r2, s.c2); };
    for (const TwoMoveRoute& d : TwoMoveRoutes(b)) {
        const std::string toEdge = span(d.toEdge);
        if (toEdge.empty()) continue;
        std::string along = span(d.alongFirst);
        if (along.empty()) along = span(d.alongSecond);
        if (!along.empty()) return toEdge + along;
    }
    return {};
}

namespace {

using Steps = std::array<std::int16_t, Board::kSpan * Board::kSpan>;

// Steps from the King to every cell that a path of cells not holding a piece reaches.
Steps StepsFromKing(const Board& b) {
    Steps steps;
    steps.fill(-1);
    std::array<std::uint16_t, kMaxBoardSize * kMaxBoardSize> queue{};
    int head = 0, tail = 0;
    const int king = Board::Index(b.KingRow, b.KingCol);
    steps[king] = 0;
    queue[tail++] = static_cast<std::uint16_t>(king);
    while (head < tail) {
        const int cell = queue[head++];
        const int r = Board::RowOfIndex(cell), c = Board::ColOfIndex(cell);
        const int next[4][2] = {{r, c + 1}, {r, c - 1}, {r + 1, c}, {r - 1, c}};
        for (const auto& n : next) {
            if (!b.IsPlayingCell(n[0], n[1])) continue;
            const int index = Board::Index(n[0], n[1]);
            const CellCode code = b.atIndex(index);
            if (steps[index] >= 0 || code == CellDefender || code == CellAttacker) continue;
            steps[index] = static_cast<std::int16_t>(steps[cell] + 1);
            queue[tail++] = static_cast<std::uint16_t>(index);
        }
    }
    return steps;
}

// From the corner back to the King, each time to the first neighbour (right, left, down, up)
// one step nearer the King.
std::string PathBack(const Board& b, const Steps& steps, int corner, int king) {
    std::string path;
    int n = steps[corner];
    for (int cell = corner; cell != king;) {
        --n;
        const int r = Board::RowOfIndex(cell), c = Board::ColOfIndex(cell);
        const int next[4][2] = {{r, c + 1}, {r, c - 1}, {r + 1, c}, {r - 1, c}};
        for (const auto& x : next) {
            if (b.IsPlayingCell(x[0], x[1]) && steps[Board::Index(x[0], x[1])] == n) {
                cell = Board::Index(x[0], x[1]);
                path += CellKey(x[0], x[1]);
                break;
            }
        }
    }
    return path;
}

}  // namespace

// The game's wave search floods a grid from the King once per corner, the target corner being
// the only cell of its kind that the wave cannot enter (it marks arrival), while other corners
// and "H" cells are as open as empty cells. One breadth-first search from the King with every
// cell not holding a piece open gives the same answer for all four corners:
// - A corner T is reached by its wave exactly when T lies in the King's region of open cells: a
//   shortest path to T enters it last, so the path up to T's neighbour avoids T.
// - The backtrack from T only reads cells fewer steps from the King than T. A shortest path to
//   such a cell never passes T (T would then be nearer), so closing T changes none of their step
//   counts, and no cell nearer than T gains a count by it. The wave's labels 100 + n and these
//   step counts n therefore agree on every cell the backtrack looks at, and the backtrack, taking
//   the first neighbour one step nearer in the same order, walks the same path.
// - A wave started on the King's own corner never finds it; such a corner is skipped.
// The search does not let window events run: it takes microseconds.
std::string KingIndirectRoute(const Board& b) {
    const Steps steps = StepsFromKing(b);
    const int king = Board::Index(b.KingRow, b.KingCol);
    const int rows = b.BoardRows, cols = b.BoardCols;
    const int corners[4] = {Board::Index(1, 1), Board::Index(1, cols), Board::Index(rows, 1),
                            Board::Index(rows, cols)};
    std::string route;
    for (const int corner : corners) {
        if (corner == king || steps[corner] < 0) continue;
        route += PathBack(b, steps, corner, king);
    }
    return route;
}

std::string KingRouteStatus(const Board& b, int& status) {
    std::string route = KingEdgeRun(b, status);
    if (status == kEdgeRun) return route;
    route = KingTwoMoveRoute(b);
    if (!route.empty()) {
        status = kTwoMoves;
        return route;
    }
    route = KingIndirectRoute(b);
    status = route.empty() ? kNoRoute : kIndirect;
    return route;
}

}  // namespace corvantis::classic::routes
