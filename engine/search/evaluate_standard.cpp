// The evaluation under the standard rule sets: the King wins on a corner (or, in Tablut, on any
// edge cell) and is taken by four attackers (or by two), so his ways out, his distance from them
// and the attackers needed to take him are read from the rules; the rest is the game's own
// evaluation's: material, the defenders' room, the attackers closing in.
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "engine/search/evaluate.h"

namespace corvantis::search {

using namespace rules;

namespace {

// The empty run either side of `at` in a bit row: the lowest and highest cell reached (bit 0 and
// the bits past the board are never empty).
struct Span {
    int low = 0, high = 0;
};
[[gnu::always_inline]] inline Span SpanAt(unsigned bits, int at) {
    const unsigned below = ~bits & ((1u << at) - 1);
    const unsigned above = ~bits & ~((2u << at) - 1);
    return {32 - std::countl_zero(below), std::countr_zero(above) - 1};
}

bool EdgeWins(const Position& p) {
    return p.rules().kingHome == KingHome::EdgeCell;
}

// Where the King's straight line ends, one cell past the run: a cell he wins on?
[[gnu::always_inline]] inline bool WinsPast(const Position& p, int row, int col) {
    if (row < 1 || row > p.rows() || col < 1 || col > p.cols()) return false;
    return p.IsCorner(IndexOf(row, col));
}

// The King's ways out of one line through a cell: into a corner past its ends or, where every
// edge cell wins, onto the edge at its ends.
[[gnu::always_inline]] inline int WaysOut(const Position& p, bool edgeWins, bool row, int line,
                                          Span span) {
    const int size = row ? p.cols() : p.rows();
    if (edgeWins) return (span.low == 1) + (span.high == size);
    return row ? WinsPast(p, line, span.low - 1) + WinsPast(p, line, span.high + 1)
               : WinsPast(p, span.low - 1, line) + WinsPast(p, span.high + 1, line);
}

}  // namespace

KingEscapes CountStandardKingEscapes(const Position& p) {
    KingEscapes e;
    const bool edgeWins = EdgeWins(p);
    const int k = p.king();
    const int kr = RowOf(k), kc = ColOf(k);
    const Span across = SpanAt(p.emptyRow(kr), kc), down = SpanAt(p.emptyCol(kc), kr);
    e.mobility = (across.high - across.low) + (down.high - down.low);
    e.blockedLines =
        LinesEndingOnAttackers(p, kr, kc, across.low, across.high, down.low, down.high);
    e.now = WaysOut(p, edgeWins, true, kr, across) + WaysOut(p, edgeWins, false, kc, down);
    // Each cell the King moves to from which a way out opens along the other line: where the
    // corners win, only the edge columns and rows can open one.
    auto acrossTo = [&](int c) {
        if (c != kc) e.twoMoves += WaysOut(p, edgeWins, false, c, SpanAt(p.emptyCol(c), kr)) > 0;
    };
    auto downTo = [&](int r) {
        if (r != kr) e.twoMoves += WaysOut(p, edgeWins, true, r, SpanAt(p.emptyRow(r), kc)) > 0;
    };
    if (edgeWins) {
        for (int c = across.low; c <= across.high; ++c) acrossTo(c);
        for (int r = down.low; r <= down.high; ++r) downTo(r);
    } else {
        if (across.low == 1) acrossTo(1);
        if (across.high == p.cols() && p.cols() != 1) acrossTo(p.cols());
        if (down.low == 1) downTo(1);
        if (down.high == p.rows() && p.rows() != 1) downTo(p.rows());
    }
    return e;
}

int EvaluateStandard(const Position& p, const Weights& w, const KingRegion& region) {
    const int rows = p.rows(), cols = p.cols();
    const bool edgeWins = EdgeWins(p);
    int score =
        w.attacker * p.pieces(Side::Attackers) - w.defender * (p.pieces(Side::Defenders) - 1);

    const KingEscapes e = CountStandardKingEscapes(p);
    score -= w.kingMobility * e.mobility + w.kingThreat * e.now + w.kingRoute * e.twoMoves;

    const int k = p.king();
    const int kr = RowOf(k), kc = ColOf(k);
    // The King's region and its ways out, as under the game's own rules.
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
            const bool reached = region.corners[n];
            if (rows >= 5 && cols >= 5) {
                const int guards[3][2] = {{0, 2}, {1, 1}, {2, 0}};
                for (const auto& g : guards) {
                    const int at = IndexOf(corner[0] + dr * g[0], corner[1] + dc * g[1]);
                    held += p.at(at) == kAttacker;
                }
                const int value = w.cornerGuard[static_cast<std::size_t>(held)];
                score += reached ? value : value * w.farGuardShare / 100;
                if (reached) guarding += held;
            }
            if (held == 3 || !reached) continue;
            const int d = std::abs(kr - corner[0]) + std::abs(kc - corner[1]);
            if (distance < 0 || d < distance) distance = d;
        }
    }
    score += distance < 0 ? w.allSealed : w.kingDistance * distance;
    // The attackers the King's capture needs, and those free to take part.
    const int needed = p.rules().kingCapture == KingCapture::TwoSides ? 2 : 4;
    const int free = p.pieces(Side::Attackers) - guarding;
    if (free < needed) score -= w.freeAttackerShortage * (needed - free);

    score -= w.defenderMobility * DefendersRoom(p);
    score += w.kingPressure * KingPressure(p, kr, kc, w.pressureReach);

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
    score += w.lineBlock * e.blockedLines;
    const int view = p.toMove() == Side::Attackers ? score : -score;
    return view + w.tempo;
}

}  // namespace corvantis::search
