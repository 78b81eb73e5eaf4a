// The computer attacker's move trials done the slow, literal way: every move put on a copy of the
// board, both reach refreshes, the corners recoded for each test, and the King's routes found by
// a grid wave per corner. The game's fast trials must give exactly these results.
#pragma once

#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/classic/analysis.h"
#include "engine/reach.h"

namespace corvantis::literal {

// The wave search from the King to one corner: the path text, or "" when it cannot be reached.
std::string WaveToCorner(const Board& board, int cornerRow, int cornerCol);
// `KingIndirectRoute` by four wave searches.
std::string WaveRoute(const Board& board);
// `KingRouteStatus` with the wave search.
int RouteStatus(const Board& board);
// `WouldBeCaptured` on `board` with its reach; the corners are recoded on the board and put back.
int WouldBeCaptured(Board& board, const Reach& reach, int row, int col);
// `AttackerDangerPenalty` of `board` with its reach.
int DangerPenalty(Board& board, const Reach& reach);

// One attacker move tried on the board.
struct Trial {
    int fromRow, fromCol, toRow, toCol;
    bool capturable;  // `WouldBeCaptured` of the target
    bool edgeRun;     // `KingEdgeRun` gives 99
    int penalty;      // `AttackerDangerPenalty`, worked out for every trial
};

struct Ranking {
    std::vector<std::string> moves;   // `List2A`, in order
    std::vector<std::string> scored;  // `List1A`, sorted
    std::vector<Trial> trials;        // in the order tried
};
// The move list and the trial loop of the attacker's ranking for the position, given its `RA`.
Ranking RankMoves(const Board& board, const classic::CellTable& ra);

}  // namespace corvantis::literal
