/*
 * Replays the attacker's choice of move in the plainest way, as a yardstick for faster code.
 * RankMoves lists the moves as text, plays each on its own copy of the board, refreshes the reach,
 * and asks WouldBeCaptured and DangerPenalty about the result. DangerPenalty in turn rests on
 * RouteStatus, which falls back on the wave search. All of them read a Reach that must already
 * belong to the board passed in. The two that recode the corners leave them as Home, so they
 * expect a board with Home corners.
 */
#include "tests/support/literal_players.h"

#include <algorithm>

#include "engine/classic/king_routes.h"

namespace corvantis::literal {

namespace {

// Each item must end with a comma: "0304,0506," gives "0304" and "0506".
std::vector<std::string> Items(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos;
         start = comma + 1) {
        items.push_back(list.substr(start, comma - start));
    }
    return items;  // the empty piece after the last comma is left out
}

// Row from the front and column from the back, so "0412" gives 4 and 12.
int RowOf(const std::string& text) {
    return std::stoi(text.substr(0, 2));
}
int ColOf(const std::string& text) {
    return std::stoi(text.substr(text.size() - 2));
}

// Zeros in front make text order equal number order: 250 at width 5 becomes "00250". A longer
// number is kept whole, not cut.
std::string Pad(long long value, int width) {
    const std::string digits = std::to_string(value);
    const int missing = width - static_cast<int>(digits.size());
    return missing > 0 ? std::string(static_cast<std::size_t>(missing), '0').append(digits)
                       : digits;
}

}  // namespace

// In the grid 0 is free, 9 a piece, 2 the corner sought, and 100 + n a cell first reached n steps
// from the King. The path is read backwards: it starts beside the corner, ends with the King's own
// cell, and leaves the corner out.
std::string WaveToCorner(const Board& b, int cornerRow, int cornerCol) {
    const int rows = b.BoardRows, cols = b.BoardCols;
    int grid[kMaxBoardSize][kMaxBoardSize] = {};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const CellCode code = b.at(y + 1, x + 1);
            grid[y][x] = code == CellDefender || code == CellAttacker ? 9 : 0;
        }
    }
    const int kx = b.KingCol - 1, ky = b.KingRow - 1;
    grid[ky][kx] = 1;
    // Written after the pieces, so a corner counts as reachable even when something stands on it.
    // If the King stands there himself, the 100 below replaces the mark and the result is "".
    grid[cornerRow - 1][cornerCol - 1] = 2;
    int n = 0;
    bool found = false;
    long long previousSum = 0;
    grid[ky][kx] = 100;
    while (true) {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < cols; ++x) {
                // Cells reached in this pass carry 100 + n + 1, so they wait for the next pass and
                // the numbers stay shortest distances.
                if (grid[y][x] != 100 + n) continue;
                auto visit = [&](int nx, int ny) {
                    if (grid[ny][nx] == 0) grid[ny][nx] = 100 + n + 1;
                    if (grid[ny][nx] == 2) found = true;
                };
                if (x < cols - 1) visit(x + 1, y);
                if (x > 0) visit(x - 1, y);
                if (y < rows - 1) visit(x, y + 1);
                if (y > 0) visit(x, y - 1);
            }
        }
        // Each newly reached cell raises the sum, so an unchanged sum means the wave is stuck. The
        // first pass cannot stop here, because the King's 100 already differs from 0.
        if (!found) {
            long long sum = 0;
            for (int y = 0; y < rows; ++y) {
                for (int x = 0; x < cols; ++x) sum += grid[y][x];
            }
            if (sum == previousSum) return "";
            previousSum = sum;
        }
        ++n;
        if (found) break;
    }
    std::string path;
    int x = cornerCol - 1, y = cornerRow - 1;
    for (int guard = 0; !(x == kx && y == ky); ++guard) {
        if (guard > rows * cols) return "lost on the way back";
        --n;
        // The first neighbour that fits wins, so among equally short paths the order right, left,
        // down, up decides the text.
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& p : next) {
            if (p[0] < 0 || p[0] >= cols || p[1] < 0 || p[1] >= rows) continue;
            if (grid[p[1]][p[0]] == 100 + n) {
                x = p[0];
                y = p[1];
                path += CellKey(y + 1, x + 1);
                break;
            }
        }
    }
    return path;
}

// Corners go top left, top right, bottom left, bottom right. One that cannot be reached adds
// nothing, so the text is empty only when all four fail.
std::string WaveRoute(const Board& b) {
    const int rows = b.BoardRows, cols = b.BoardCols;
    return WaveToCorner(b, 1, 1) + WaveToCorner(b, 1, cols) + WaveToCorner(b, rows, 1) +
           WaveToCorner(b, rows, cols);
}

// The most urgent route wins: 99 for an edge run, then 1 for a two-move route, then 2 for any
// longer way to a corner, and -1 for none.
int RouteStatus(const Board& b) {
    int status = -1;
    classic::routes::KingEdgeRun(b, status);
    if (status == 99) return 99;
    if (!classic::routes::KingTwoMoveRoute(b).empty()) return 1;
    return WaveRoute(b).empty() ? -1 : 2;
}

// A piece is lost when a defender can reach one side while a defender stands on the opposite side.
// Corners count as defenders here: at row 1, column 2, a defender able to reach column 3 is
// enough. For edge cells this reads one cell beyond the playing area, so board and reach need that
// margin.
int WouldBeCaptured(Board& b, const Reach& reach, int r, int c) {
    const CellCode d = CellDefender;
    b.SetCorners(d);
    const bool captured = (reach.ReachFlag(d, r, c + 1) && b.at(r, c - 1) == d) ||
                          (reach.ReachFlag(d, r, c - 1) && b.at(r, c + 1) == d) ||
                          (reach.ReachFlag(d, r - 1, c) && b.at(r + 1, c) == d) ||
                          (reach.ReachFlag(d, r + 1, c) && b.at(r - 1, c) == d);
    b.SetCorners(CellHome);
    return captured ? 1 : 0;
}

// Adds up what the defenders threaten. With route status 2, two edge cells open to the King and
// one attacker open to capture away from the corners, it gives 200 + 200 + 1000 = 1400.
int DangerPenalty(Board& b, const Reach& reach) {
    const CellCode d = CellDefender;
    const int rows = b.BoardRows, cols = b.BoardCols;
    int p = 0;
    const int s = RouteStatus(b);
    if (s == 99) p = 9999;
    if (s == 1) p = p + 1000;
    if (s == 2) p = p + 200;
    for (const std::string& item : Items(reach.ReachList(b.KingRow, b.KingCol))) {
        const int r = RowOf(item), c = ColOf(item);
        if (r == 1 || r == rows || c == 1 || c == cols) p = p + 100;
    }
    b.SetCorners(d);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (b.at(r, c) != CellAttacker) continue;
            // Cells beside a corner along the top or bottom edge; colCorner is the same along the
            // sides. A capture threat on that line costs 9000 instead of 1000.
            const bool rowCorner = (r == 1 || r == rows) && (c == 2 || c == cols - 1);
            const bool colCorner = (c == 1 || c == cols) && (r == 2 || r == rows - 1);
            if (reach.ReachFlag(d, r, c + 1) && b.at(r, c - 1) == d)
                p += 1000 + (rowCorner ? 8000 : 0);
            if (reach.ReachFlag(d, r, c - 1) && b.at(r, c + 1) == d)
                p += 1000 + (rowCorner ? 8000 : 0);
            if (reach.ReachFlag(d, r - 1, c) && b.at(r + 1, c) == d)
                p += 1000 + (colCorner ? 8000 : 0);
            if (reach.ReachFlag(d, r + 1, c) && b.at(r - 1, c) == d)
                p += 1000 + (colCorner ? 8000 : 0);
        }
    }
    b.SetCorners(CellHome);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            if (b.at(r, c) != CellAttacker) continue;
            // Both opposite sides can be reached but neither need be held yet, so this weaker
            // threat costs only 50.
            if (reach.ReachFlag(d, r, c + 1) && reach.ReachFlag(d, r, c - 1)) p = p + 50;
            if (reach.ReachFlag(d, r - 1, c) && reach.ReachFlag(d, r + 1, c)) p = p + 50;
        }
    }
    return p;
}

Ranking RankMoves(const Board& real, const classic::CellTable& ra) {
    Ranking ranking;
    Board b = real;
    Reach reach;
    reach.ComputeReach(b);
    for (int r = 1; r <= b.BoardRows; ++r) {
        for (int c = 1; c <= b.BoardCols; ++c) {
            if (b.at(r, c) != CellAttacker) continue;
            for (const std::string& item : Items(reach.ReachList(r, c))) {
                if (RowOf(item) == b.CentreRow && ColOf(item) == b.CentreCol) continue;
                // The target comes first and the origin last, as in "0307 <0304"; the trial loop
                // below cuts the line apart by these positions.
                ranking.moves.push_back(item + " <" + CellText(r, c));
            }
        }
    }
    // The edge run before any move, against which each trial is compared.
    int st0 = -1;
    classic::routes::KingEdgeRun(b, st0);
    // The trials recompute reach, so the outer loop needs the starting position's flags kept
    // apart.
    const Reach realReach = reach;
    for (int r = 1; r <= b.BoardRows; ++r) {
        for (int c = 1; c <= b.BoardCols; ++c) {
            if (!realReach.ReachFlag(CellAttacker, r, c)) continue;
            for (const std::string& line : ranking.moves) {
                if (line.substr(0, 4) != CellText(r, c)) continue;
                const std::string origin = line.substr(line.size() - 4);
                const int orow = RowOf(origin), ocol = ColOf(origin);
                // Refreshes the reach as well as the cells, so that the next trial starts from the
                // real position.
                auto undo = [&] {
                    b.at(orow, ocol) = b.at(r, c);
                    b.at(r, c) = CellEmpty;
                    reach.ComputeReach(b);
                    reach.ComputeCaptureSpots(b);
                };
                b.at(r, c) = b.at(orow, ocol);
                b.at(orow, ocol) = CellEmpty;
                reach.ComputeReach(b);
                reach.ComputeCaptureSpots(b);
                const bool capturable = WouldBeCaptured(b, reach, r, c) == 1;
                int st1 = -1;
                classic::routes::KingEdgeRun(b, st1);
                // Worked out for every trial, so that the tests can compare dropped moves too.
                int penalty = DangerPenalty(b, reach);
                // Must come before the continue below, or a dropped move would stay on the board.
                undo();
                ranking.trials.push_back({orow, ocol, r, c, capturable, st1 == 99, penalty});
                // A move is dropped for allowing an edge run only if there was none before. If the
                // King already had one, the penalty is cleared and RA alone sets the score.
                if (capturable || (st0 != 99 && st1 == 99)) continue;
                if (st0 == 99) penalty = 0;
                // Lower is better. Penalty 1400 with RA 2000 gives 99399; with RA 500 it would be
                // 100899 and is cut to 99999. The limits keep the score at five digits, which the
                // text sort relies on.
                long long score = static_cast<long long>(penalty) - ra[Board::Index(r, c)] + 99999;
                if (score > 99999) score = 99999;
                if (score < 0) score = 0;
                ranking.scored.push_back(Pad(score, 5) + " " + Pad(penalty, 5) + " " + origin +
                                         ">" + CellText(r, c));
            }
        }
    }
    // Text order means score first, then penalty, then origin, then target.
    std::sort(ranking.scored.begin(), ranking.scored.end());
    return ranking;
}

}  // namespace corvantis::literal
