// The searcher's evaluation as it was first written, piece by piece, before it read whole bit rows
// at once: the tests compare the evaluation against it on positions of every size.
#include "tests/support/literal_evaluation.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

namespace corvantis::literal {

using namespace rules;
using search::KingEscapes;
using search::Weights;

namespace {

// The cells from `from` (excluded) to `to` (included) along one bit row are all empty.
bool ClearSpan(unsigned bits, int from, int to) {
    const int low = std::min(from, to), high = std::max(from, to);
    unsigned span = ((2u << high) - 1) & ~((1u << low) - 1);
    span &= ~(1u << from);
    return (bits & span) == span;
}

// The empty run either side of `at` in a bit row: the lowest and highest cell reached.
void Run(unsigned bits, int at, int& low, int& high) {
    const unsigned below = ~bits & ((1u << at) - 1);  // bit 0 is never empty: a stop
    low = 32 - std::countl_zero(below);               // one past the blocker
    const unsigned above = ~bits & ~((2u << at) - 1);
    high = std::countr_zero(above) - 1;
}

bool Contains(int low, int high, int at, int value) {
    return value >= low && value <= high && value != at;
}

// The empty run either side of `at` in a bit row: the lowest and highest cell reached (bit 0 and
// the bits past the board are never empty).
struct Span {
    int low = 0, high = 0;
};
Span SpanAt(unsigned bits, int at) {
    const unsigned below = ~bits & ((1u << at) - 1);
    const unsigned above = ~bits & ~((2u << at) - 1);
    return {32 - std::countl_zero(below), std::countr_zero(above) - 1};
}

bool EdgeWins(const Position& p) {
    return p.rules().kingHome == KingHome::EdgeCell;
}

// Where the King's straight line ends, one cell past the run: a cell he wins on?
bool WinsPast(const Position& p, int row, int col) {
    if (row < 1 || row > p.rows() || col < 1 || col > p.cols()) return false;
    return p.IsCorner(IndexOf(row, col));
}

// The King's ways out of one line through a cell: into a corner past its ends or, where every
// edge cell wins, onto the edge at its ends.
int WaysOut(const Position& p, bool edgeWins, bool row, int line, Span span) {
    const int size = row ? p.cols() : p.rows();
    if (edgeWins) return (span.low == 1) + (span.high == size);
    return row ? WinsPast(p, line, span.low - 1) + WinsPast(p, line, span.high + 1)
               : WinsPast(p, span.low - 1, line) + WinsPast(p, span.high + 1, line);
}

}  // namespace

KingEscapes LiteralKingEscapes(const Position& p) {
    KingEscapes e;
    const int k = p.king();
    const int kr = RowOf(k), kc = ColOf(k);
    const int rows = p.rows(), cols = p.cols();
    int left = 0, right = 0, up = 0, down = 0;
    Run(p.emptyRow(kr), kc, left, right);
    Run(p.emptyCol(kc), kr, up, down);
    e.mobility = (right - left) + (down - up);

    // Cells next to a corner in a row: columns 2 and cols-1 on the top and bottom rows, columns 1
    // and cols on the second and last but one rows; the same for the columns.
    auto homeColsOfRow = [&](int r, int& a, int& b) {
        if (r == 1 || r == rows) {
            a = 2;
            b = cols - 1;
        } else if (r == 2 || r == rows - 1) {
            a = 1;
            b = cols;
        } else {
            a = b = -100;
        }
    };
    auto homeRowsOfCol = [&](int c, int& a, int& b) {
        if (c == 1 || c == cols) {
            a = 2;
            b = rows - 1;
        } else if (c == 2 || c == cols - 1) {
            a = 1;
            b = rows;
        } else {
            a = b = -100;
        }
    };
    int a = 0, b = 0;
    homeColsOfRow(kr, a, b);
    e.now += Contains(left, right, kc, a) + (b != a && Contains(left, right, kc, b));
    homeRowsOfCol(kc, a, b);
    e.now += Contains(up, down, kr, a) + (b != a && Contains(up, down, kr, b));

    // Second moves: from a target in the King's row along its column, and the other way round.
    const int edgeCols[4] = {1, 2, cols - 1, cols};
    for (int i = 0; i < 4; ++i) {
        const int tc = edgeCols[i];
        // Small boards name a column twice.
        if ((i >= 1 && tc <= edgeCols[i - 1]) || !Contains(left, right, kc, tc)) continue;
        homeRowsOfCol(tc, a, b);
        const unsigned bits = p.emptyCol(tc);
        if (a > 0 && a != kr && ClearSpan(bits, kr, a)) ++e.twoMoves;
        if (b > 0 && b != a && b != kr && ClearSpan(bits, kr, b)) ++e.twoMoves;
    }
    const int edgeRows[4] = {1, 2, rows - 1, rows};
    for (int i = 0; i < 4; ++i) {
        const int tr = edgeRows[i];
        if ((i >= 1 && tr <= edgeRows[i - 1]) || !Contains(up, down, kr, tr)) continue;
        homeColsOfRow(tr, a, b);
        const unsigned bits = p.emptyRow(tr);
        if (a > 0 && a != kc && ClearSpan(bits, kc, a)) ++e.twoMoves;
        if (b > 0 && b != a && b != kc && ClearSpan(bits, kc, b)) ++e.twoMoves;
    }
    return e;
}

search::KingRegion LiteralKingRegion(const Position& p) {
    const int rows = p.rows(), cols = p.cols();
    const bool house = p.rules().house;
    const bool edgeWins = !house && p.rules().kingHome == KingHome::EdgeCell;
    auto open = [&](int r, int c) {
        if (r < 1 || r > rows || c < 1 || c > cols) return false;
        const std::uint8_t piece = p.at(IndexOf(r, c));
        return piece == kEmpty || piece == kDefender || piece == kKing || piece == kCorner ||
               piece == kHome;
    };
    auto wins = [&](int r, int c) {
        if (house) return p.IsNextToHome(IndexOf(r, c));
        if (edgeWins) return r == 1 || r == rows || c == 1 || c == cols;
        return p.at(IndexOf(r, c)) == kCorner;
    };
    std::vector<bool> seen(static_cast<std::size_t>(kCells), false);
    std::vector<int> queue = {p.king()};
    seen[static_cast<std::size_t>(p.king())] = true;
    search::KingRegion region;
    for (std::size_t n = 0; n < queue.size(); ++n) {
        const int i = queue[n];
        ++region.cells;
        region.homes += wins(RowOf(i), ColOf(i));
        const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& step : steps) {
            const int r = RowOf(i) + step[0], c = ColOf(i) + step[1];
            if (!open(r, c) || seen[static_cast<std::size_t>(IndexOf(r, c))]) continue;
            seen[static_cast<std::size_t>(IndexOf(r, c))] = true;
            queue.push_back(IndexOf(r, c));
        }
    }
    if (edgeWins || rows < 2 || cols < 2) return region;
    auto in = [&](int r, int c) {
        return r >= 1 && r <= rows && c >= 1 && c <= cols &&
               seen[static_cast<std::size_t>(IndexOf(r, c))];
    };
    const int corners[4][2] = {{1, 1}, {1, cols}, {rows, 1}, {rows, cols}};
    for (std::size_t n = 0; n < 4; ++n) {
        const int r = corners[n][0], c = corners[n][1];
        const int inward = r == 1 ? 1 : -1, across = c == 1 ? 1 : -1;
        region.corners[n] = house ? in(r, c + across) || in(r + inward, c) : in(r, c);
    }
    return region;
}

int LiteralEvaluate(const Position& p, const Weights& w) {
    const int rows = p.rows(), cols = p.cols();
    int score =
        w.attacker * p.pieces(Side::Attackers) - w.defender * (p.pieces(Side::Defenders) - 1);

    const KingEscapes e = LiteralKingEscapes(p);
    score -= w.kingMobility * e.mobility + w.kingThreat * e.now + w.kingRoute * e.twoMoves;

    const int k = p.king();
    const int kr = RowOf(k), kc = ColOf(k);
    const search::KingRegion region = LiteralKingRegion(p);
    score -= w.regionCell * region.cells;
    if (region.homes == 0) score += w.enclosed;
    // Three attackers on a corner's guard cells close both of its approaches for good: no
    // defender can reach a cell from which to take one of them. A corner out of the King's
    // region needs no guard.
    std::array<bool, 4> sealed{};
    int guarding = 0;
    for (std::size_t corner = 0; corner < 4; ++corner) sealed[corner] = !region.corners[corner];
    if (rows >= 5 && cols >= 5) {
        const int guards[4][3][2] = {
            {{1, 3}, {2, 2}, {3, 1}},
            {{1, cols - 2}, {2, cols - 1}, {3, cols}},
            {{rows, 3}, {rows - 1, 2}, {rows - 2, 1}},
            {{rows, cols - 2}, {rows - 1, cols - 1}, {rows - 2, cols}},
        };
        for (std::size_t corner = 0; corner < 4; ++corner) {
            int held = 0;
            for (const auto& cell : guards[corner])
                held += p.at(IndexOf(cell[0], cell[1])) == kAttacker;
            const int value = w.cornerGuard[static_cast<std::size_t>(held)];
            if (region.corners[corner]) {
                score += value;
                sealed[corner] = held == 3;
                guarding += held;
            } else {
                score += value * w.farGuardShare / 100;
            }
        }
    }
    // Attackers that guard a corner cannot help to take the King, which needs four of them.
    const int free = p.pieces(Side::Attackers) - guarding;
    if (free < 4) score -= w.freeAttackerShortage * (4 - free);
    const int homeCells[4][2][2] = {{{1, 2}, {2, 1}},
                                    {{1, cols - 1}, {2, cols}},
                                    {{rows, 2}, {rows - 1, 1}},
                                    {{rows, cols - 1}, {rows - 1, cols}}};
    int distance = -1;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        if (sealed[corner]) continue;
        for (const auto& cell : homeCells[corner]) {
            const int d = std::abs(kr - cell[0]) + std::abs(kc - cell[1]);
            if (distance < 0 || d < distance) distance = d;
        }
    }
    score += distance < 0 ? w.allSealed : w.kingDistance * distance;

    // The defenders' room to move: a siege is won by taking it away.
    int room = 0;
    const std::uint16_t* defenders = p.pieceList(Side::Defenders);
    for (int n = 0; n < p.pieces(Side::Defenders); ++n) {
        const int i = defenders[n];
        int lo = 0, hi = 0, up = 0, down = 0;
        Run(p.emptyRow(RowOf(i)), ColOf(i), lo, hi);
        Run(p.emptyCol(ColOf(i)), RowOf(i), up, down);
        room += (hi - lo) + (down - up);
    }
    score -= w.defenderMobility * room;

    int pressure = 0;
    const std::uint16_t* attackers = p.pieceList(Side::Attackers);
    for (int n = 0; n < p.pieces(Side::Attackers); ++n) {
        const int i = attackers[n];
        const int d = std::abs(RowOf(i) - kr) + std::abs(ColOf(i) - kc);
        if (d < w.pressureReach) pressure += w.pressureReach - d;
    }
    score += w.kingPressure * pressure;

    auto hostile = [&](int i) {
        const std::uint8_t piece = p.at(i);
        return piece == kAttacker || piece == kCorner;
    };
    int hemmed = hostile(k - kStride) + hostile(k + kStride) + hostile(k - 1) + hostile(k + 1);
    if (kr == 1 || kr == rows || kc == 1 || kc == cols) ++hemmed;
    score += w.kingHemmed[static_cast<std::size_t>(std::min(hemmed, 4))];
    // The King's lines that end on an attacker.
    for (const int d : {-kStride, kStride, -1, 1}) {
        int at = k + d;
        while (p.at(at) == kEmpty) at += d;
        score += w.lineBlock * (p.at(at) == kAttacker);
    }
    const int view = p.toMove() == Side::Attackers ? score : -score;
    return view + w.tempo;
}

KingEscapes LiteralStandardKingEscapes(const Position& p) {
    KingEscapes e;
    const bool edgeWins = EdgeWins(p);
    const int k = p.king();
    const int kr = RowOf(k), kc = ColOf(k);
    const Span across = SpanAt(p.emptyRow(kr), kc), down = SpanAt(p.emptyCol(kc), kr);
    e.mobility = (across.high - across.low) + (down.high - down.low);
    e.now = WaysOut(p, edgeWins, true, kr, across) + WaysOut(p, edgeWins, false, kc, down);
    // Each cell the King moves to from which a way out opens along the other line.
    for (int c = across.low; c <= across.high; ++c) {
        if (c == kc || (!edgeWins && c != 1 && c != p.cols())) continue;
        e.twoMoves += WaysOut(p, edgeWins, false, c, SpanAt(p.emptyCol(c), kr)) > 0;
    }
    for (int r = down.low; r <= down.high; ++r) {
        if (r == kr || (!edgeWins && r != 1 && r != p.rows())) continue;
        e.twoMoves += WaysOut(p, edgeWins, true, r, SpanAt(p.emptyRow(r), kc)) > 0;
    }
    return e;
}

int LiteralEvaluateStandard(const Position& p, const Weights& w) {
    const int rows = p.rows(), cols = p.cols();
    const bool edgeWins = p.rules().kingHome == KingHome::EdgeCell;
    int score =
        w.attacker * p.pieces(Side::Attackers) - w.defender * (p.pieces(Side::Defenders) - 1);

    const KingEscapes e = LiteralStandardKingEscapes(p);
    score -= w.kingMobility * e.mobility + w.kingThreat * e.now + w.kingRoute * e.twoMoves;

    const int k = p.king();
    const int kr = RowOf(k), kc = ColOf(k);
    const search::KingRegion region = LiteralKingRegion(p);
    score -= w.regionCell * region.cells;
    if (region.homes == 0) score += w.enclosed;
    int guarding = 0;
    int distance = -1;
    if (edgeWins) {
        distance = std::min({kr - 1, rows - kr, kc - 1, cols - kc});
    } else {
        // As under the game's own rules: three attackers on a corner's guard cells close it, and
        // a corner out of the King's region needs no guard.
        const int corners[4][2] = {{1, 1}, {1, cols}, {rows, 1}, {rows, cols}};
        for (std::size_t n = 0; n < 4; ++n) {
            const auto& corner = corners[n];
            const int dr = corner[0] == 1 ? 1 : -1, dc = corner[1] == 1 ? 1 : -1;
            int held = 0;
            if (rows >= 5 && cols >= 5) {
                const int guards[3][2] = {{0, 2}, {1, 1}, {2, 0}};
                for (const auto& g : guards) {
                    const int at = IndexOf(corner[0] + dr * g[0], corner[1] + dc * g[1]);
                    held += p.at(at) == kAttacker;
                }
                const int value = w.cornerGuard[static_cast<std::size_t>(held)];
                if (region.corners[n]) {
                    score += value;
                    guarding += held;
                } else {
                    score += value * w.farGuardShare / 100;
                }
            }
            if (held == 3 || !region.corners[n]) continue;
            const int d = std::abs(kr - corner[0]) + std::abs(kc - corner[1]);
            if (distance < 0 || d < distance) distance = d;
        }
    }
    score += distance < 0 ? w.allSealed : w.kingDistance * distance;
    // The attackers the King's capture needs, and those free to take part.
    const int needed = p.rules().kingCapture == KingCapture::TwoSides ? 2 : 4;
    const int free = p.pieces(Side::Attackers) - guarding;
    if (free < needed) score -= w.freeAttackerShortage * (needed - free);

    int room = 0;
    const std::uint16_t* defenders = p.pieceList(Side::Defenders);
    for (int n = 0; n < p.pieces(Side::Defenders); ++n) {
        const int i = defenders[n];
        int left = 0, right = 0, up = 0, down = 0;
        Run(p.emptyRow(RowOf(i)), ColOf(i), left, right);
        Run(p.emptyCol(ColOf(i)), RowOf(i), up, down);
        room += (right - left) + (down - up);
    }
    score -= w.defenderMobility * room;

    int pressure = 0;
    const std::uint16_t* attackers = p.pieceList(Side::Attackers);
    for (int n = 0; n < p.pieces(Side::Attackers); ++n) {
        const int i = attackers[n];
        const int d = std::abs(RowOf(i) - kr) + std::abs(ColOf(i) - kc);
        if (d < w.pressureReach) pressure += w.pressureReach - d;
    }
    score += w.kingPressure * pressure;

    // The King's sides held against him: attackers, corners, the empty throne.
    auto hostile = [&](int i) {
        const std::uint8_t piece = p.at(i);
        return piece == kAttacker || piece == kCorner || (p.IsThrone(i) && piece == kEmpty);
    };
    const int hemmed =
        hostile(k - kStride) + hostile(k + kStride) + hostile(k - 1) + hostile(k + 1);
    if (needed == 2) {
        // Taken between two: a side held with the other one open is half the way there.
        score += w.kingHemmed[static_cast<std::size_t>(std::min(2 * hemmed, 4))];
    } else {
        score += w.kingHemmed[static_cast<std::size_t>(std::min(hemmed, 4))];
    }
    // The King's lines that end on an attacker.
    for (const int d : {-kStride, kStride, -1, 1}) {
        int at = k + d;
        while (p.at(at) == kEmpty) at += d;
        score += w.lineBlock * (p.at(at) == kAttacker);
    }
    const int view = p.toMove() == Side::Attackers ? score : -score;
    return view + w.tempo;
}

}  // namespace corvantis::literal
