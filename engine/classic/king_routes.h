// How close the King stands to a Home corner, read from a board alone: the run along its edge,
// two straight moves, and the shortest step paths to the corners.
#pragma once

#include <array>
#include <string>

#include "engine/board.h"

namespace corvantis::classic::routes {

// Status of a run or route the King has: 99 a run along its edge, 1 two moves, 2 an indirect
// path, -1 none.
inline constexpr int kEdgeRun = 99;
inline constexpr int kTwoMoves = 1;
inline constexpr int kIndirect = 2;
inline constexpr int kNoRoute = -1;

// The empty cells from beside (row, col) to the cell next to the corner in the direction "L",
// "R", "U" or "D" (either case), as keys in walking order; "" when any of them is taken.
std::string EdgeRun(const Board& board, int row, int col, char direction);
// The King's runs along its edge; status 99 or -1.
std::string KingEdgeRun(const Board& board, int& status);
// The keys of the cells from one cell to the other in one line, lower first; "" unless all are
// empty.
std::string StraightSpan(const Board& board, int r1, int c1, int r2, int c2);
// A straight line of cells from (r1, c1) to (r2, c2).
struct Span {
    int r1, c1, r2, c2;
};
// A first move of the King onto an edge, and a second along it to either cell next to a corner.
struct TwoMoveRoute {
    Span toEdge, alongFirst, alongSecond;
};
// The King's two-move routes in the order they are tried: up, down, left, right.
std::array<TwoMoveRoute, 4> TwoMoveRoutes(const Board& board);
// The first two-move route whose cells are all empty: the keys onto the edge, then along it.
std::string KingTwoMoveRoute(const Board& board);
// The shortest step path from the King to each corner it can reach, each from the cell next to
// the corner back to the King's own cell.
std::string KingIndirectRoute(const Board& board);
std::string KingRouteStatus(const Board& board, int& status);

}  // namespace corvantis::classic::routes
