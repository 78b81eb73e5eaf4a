#include "engine/search/evaluate.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace corvantis::search {

using namespace rules;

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

// The pressure of the attackers within `reach` steps of the King, read a row at a time: for the
// row `rowsAway` from the King's, each seven-cell window of attackers around his column (bit 3
// his column) is worth the sum of reach - steps over its attackers.
constexpr int kMostPressureReach = 4;
constexpr int kWindowHalf = kMostPressureReach - 1;
using PressureTable =
    std::array<std::array<std::uint8_t, 1 << (2 * kWindowHalf + 1)>, kMostPressureReach>;
constexpr PressureTable MakePressureTable(int reach) {
    PressureTable table{};
    for (int rowsAway = 0; rowsAway < reach; ++rowsAway) {
        for (unsigned window = 0; window < table[0].size(); ++window) {
            int sum = 0;
            for (int b = 0; b <= 2 * kWindowHalf; ++b) {
                const int steps = rowsAway + (b > kWindowHalf ? b - kWindowHalf : kWindowHalf - b);
                if ((window >> b & 1) != 0 && steps < reach) sum += reach - steps;
            }
            table[static_cast<std::size_t>(rowsAway)][window] = static_cast<std::uint8_t>(sum);
        }
    }
    return table;
}
constexpr PressureTable kPressure = MakePressureTable(kWeights.pressureReach);

// Each empty cell counts once for every way its nearest piece is a defender. The four words of
// rows (sixteen rows, more than the largest board has; the rows past the board hold none) and
// the four of columns are taken as vectors of four lanes, so that where the processor has wide
// registers each step works on four words at once; the counts are taken word by word, in one
// instruction where the processor has it.
using FourWords = std::uint64_t __attribute__((vector_size(32)));
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "popcnt", "default")]]
#endif
int RoomOf(const Position& p) {
    FourWords open[2], from[2];  // the rows, then the columns
    for (int k = 0; k < 4; ++k) {
        const int line = 4 * k + 1;
        open[0][k] = p.kindRows4(kEmpty, line);
        from[0][k] = p.kindRows4(kDefender, line) | p.kindRows4(kKing, line);
        open[1][k] = p.kindCols4(kEmpty, line);
        from[1][k] = p.kindCols4(kDefender, line) | p.kindCols4(kKing, line);
    }
    int room = 0;
    for (int d = 0; d < 2; ++d) {
        // Towards higher columns by the carry of adding each run's first cell to the run, towards
        // lower columns by a doubling flood (each step lets the reach jump twice as far). Column
        // 0 and the columns past the board are never open, so nothing flows between rows.
        const FourWords starts = (from[d] << 1) & open[d];
        const FourWords up = ((open[d] + starts) ^ open[d]) & open[d];
        FourWords down = from[d], downOpen = open[d];
        down |= downOpen & (down >> 1);
        downOpen &= downOpen >> 1;
        down |= downOpen & (down >> 2);
        downOpen &= downOpen >> 2;
        down |= downOpen & (down >> 4);
        downOpen &= downOpen >> 4;
        down = (down | (downOpen & (down >> 8))) & open[d];
        for (int k = 0; k < 4; ++k) room += std::popcount(up[k]) + std::popcount(down[k]);
    }
    return room;
}

[[gnu::always_inline]] inline int PressureOf(const Position& p, int kr, int kc, int reach) {
    if (reach != kWeights.pressureReach || reach > kMostPressureReach) {
        int pressure = 0;
        const std::uint16_t* attackers = p.pieceList(Side::Attackers);
        for (int n = 0; n < p.pieces(Side::Attackers); ++n) {
            const int i = attackers[n];
            const int d = std::abs(RowOf(i) - kr) + std::abs(ColOf(i) - kc);
            if (d < reach) pressure += reach - d;
        }
        return pressure;
    }
    int pressure = 0;
    for (int away = -(reach - 1); away < reach; ++away) {
        const unsigned row = p.kindRow(kAttacker, kr + away);
        const unsigned window = (row << kWindowHalf) >> kc & ((2u << (2 * kWindowHalf)) - 1);
        pressure += kPressure[static_cast<std::size_t>(std::abs(away))][window];
    }
    return pressure;
}

}  // namespace

int DefendersRoom(const Position& p) {
    return RoomOf(p);
}
int KingPressure(const Position& p, int kr, int kc, int reach) {
    return PressureOf(p, kr, kc, reach);
}

namespace {

// The cells from `low` to `high` of a bit row but `at`.
unsigned Span(int low, int high, int at) {
    return ((2u << high) - (1u << low)) & ~(1u << at);
}

// A word's bits, when it has two at most.
int CountOfFew(unsigned bits) {
    return (bits != 0) + ((bits & (bits - 1)) != 0);
}

// The King's empty runs along his row (`left` to `right`) and his column (`up` to `down`), and
// what they alone tell of his escapes: his mobility and his lines that end on an attacker.
struct KingRuns {
    int left = 0, right = 0, up = 0, down = 0;
};
[[gnu::always_inline]] inline KingRuns KingRunsOf(const Position& p, int kr, int kc,
                                                  KingEscapes& e) {
    KingRuns runs;
    Run(p.emptyRow(kr), kc, runs.left, runs.right);
    Run(p.emptyCol(kc), kr, runs.up, runs.down);
    e.mobility = (runs.right - runs.left) + (runs.down - runs.up);
    e.blockedLines = LinesEndingOnAttackers(p, kr, kc, runs.left, runs.right, runs.up, runs.down);
    return runs;
}

// On a board of five rows and columns or more the rows (and the columns) next to the corners and
// the edges are all different, so the King's lines may be read as sets of cells at once.
[[gnu::always_inline]] inline KingEscapes CountKingEscapesOnLargeBoard(const Position& p) {
    KingEscapes e;
    const int k = p.king();
    const int kr = RowOf(k), kc = ColOf(k);
    const int rows = p.rows(), cols = p.cols();
    const auto [left, right, up, down] = KingRunsOf(p, kr, kc, e);
    const unsigned alongRow = Span(left, right, kc), alongCol = Span(up, down, kr);
    // The cells next to a corner in a row (columns 2 and cols-1 on the top and bottom rows,
    // columns 1 and cols on the second and last but one rows), and in a column likewise.
    auto homeColsOfRow = [&](int r) { return static_cast<unsigned>(p.nextToHomeRow(r)); };
    auto homeRowsOfCol = [&](int c) { return static_cast<unsigned>(p.nextToHomeCol(c)); };
    e.now = CountOfFew(alongRow & homeColsOfRow(kr)) + CountOfFew(alongCol & homeRowsOfCol(kc));
    // Second moves: from a target on an edge or beside one in the King's row, along its column
    // to a cell next to a corner, and the other way round.
    for (unsigned targets = alongRow & ((1u << 1) | (1u << 2) | (1u << (cols - 1)) | (1u << cols));
         targets != 0; targets &= targets - 1) {
        const int tc = __builtin_ctz(targets);
        const unsigned bits = p.emptyCol(tc);
        for (unsigned homes = homeRowsOfCol(tc) & ~(1u << kr); homes != 0; homes &= homes - 1)
            e.twoMoves += ClearSpan(bits, kr, __builtin_ctz(homes));
    }
    for (unsigned targets = alongCol & ((1u << 1) | (1u << 2) | (1u << (rows - 1)) | (1u << rows));
         targets != 0; targets &= targets - 1) {
        const int tr = __builtin_ctz(targets);
        const unsigned bits = p.emptyRow(tr);
        for (unsigned homes = homeColsOfRow(tr) & ~(1u << kc); homes != 0; homes &= homes - 1)
            e.twoMoves += ClearSpan(bits, kc, __builtin_ctz(homes));
    }
    return e;
}

}  // namespace

KingEscapes CountKingEscapes(const Position& p) {
    if (p.rows() >= 5 && p.cols() >= 5) return CountKingEscapesOnLargeBoard(p);
    KingEscapes e;
    const int k = p.king();
    const int kr = RowOf(k), kc = ColOf(k);
    const int rows = p.rows(), cols = p.cols();
    const auto [left, right, up, down] = KingRunsOf(p, kr, kc, e);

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

int Evaluate(const Position& p, const Weights& w) {
    return Evaluate(p, w, FindKingRegion(p));
}

int Evaluate(const Position& p, const Weights& w, const KingRegion& region) {
    if (!p.rules().house) return EvaluateStandard(p, w, region);
    const int rows = p.rows(), cols = p.cols();
    int score =
        w.attacker * p.pieces(Side::Attackers) - w.defender * (p.pieces(Side::Defenders) - 1);

    const bool large = rows >= 5 && cols >= 5;
    const KingEscapes e = large ? CountKingEscapesOnLargeBoard(p) : CountKingEscapes(p);
    score -= w.kingMobility * e.mobility + w.kingThreat * e.now + w.kingRoute * e.twoMoves;

    const int k = p.king();
    const int kr = RowOf(k), kc = ColOf(k);
    // The King's region and its ways out: the smaller, the nearer the siege is to its end.
    score -= w.regionCell * region.cells;
    if (region.homes == 0) score += w.enclosed;
    // Three attackers on a corner's guard cells close both of its approaches for good: no
    // defender can reach a cell from which to take one of them. A corner out of the King's
    // region needs no guard: those on its cells are worth less, and free to hunt.
    std::array<bool, 4> closed{};
    int guarding = 0;
    if (large) {
        // The guard cells, read from the attackers' rows: (1, 3), (2, 2), (3, 1) and their
        // turns to the other corners.
        const unsigned top[3] = {p.kindRow(kAttacker, 1), p.kindRow(kAttacker, 2),
                                 p.kindRow(kAttacker, 3)};
        const unsigned bottom[3] = {p.kindRow(kAttacker, rows), p.kindRow(kAttacker, rows - 1),
                                    p.kindRow(kAttacker, rows - 2)};
        const int held[4] = {
            static_cast<int>((top[0] >> 3 & 1) + (top[1] >> 2 & 1) + (top[2] >> 1 & 1)),
            static_cast<int>((top[0] >> (cols - 2) & 1) + (top[1] >> (cols - 1) & 1) +
                             (top[2] >> cols & 1)),
            static_cast<int>((bottom[0] >> 3 & 1) + (bottom[1] >> 2 & 1) + (bottom[2] >> 1 & 1)),
            static_cast<int>((bottom[0] >> (cols - 2) & 1) + (bottom[1] >> (cols - 1) & 1) +
                             (bottom[2] >> cols & 1)),
        };
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const int value = w.cornerGuard[static_cast<std::size_t>(held[corner])];
            if (region.corners[corner]) {
                score += value;
                guarding += held[corner];
                closed[corner] = held[corner] == 3;
            } else {
                score += value * w.farGuardShare / 100;
                closed[corner] = true;
            }
        }
    } else {
        for (std::size_t corner = 0; corner < 4; ++corner) closed[corner] = !region.corners[corner];
    }
    // Attackers that guard a corner cannot help to take the King, which needs four of them.
    const int free = p.pieces(Side::Attackers) - guarding;
    if (free < 4) score -= w.freeAttackerShortage * (4 - free);
    // The steps to the nearer of a corner's two cells beside it: with a and b the King's
    // steps to the corner's two edges, the lesser of a + |b - 1| and |a - 1| + b is |a + b - 1|.
    const int toTop = kr - 1, toBottom = rows - kr, toLeft = kc - 1, toRight = cols - kc;
    const int toCorner[4] = {std::abs(toTop + toLeft - 1), std::abs(toTop + toRight - 1),
                             std::abs(toBottom + toLeft - 1), std::abs(toBottom + toRight - 1)};
    int distance = -1;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        if (closed[corner]) continue;
        if (distance < 0 || toCorner[corner] < distance) distance = toCorner[corner];
    }
    score += distance < 0 ? w.allSealed : w.kingDistance * distance;

    // The defenders' room to move: a siege is won by taking it away.
    score -= w.defenderMobility * RoomOf(p);

    score += w.kingPressure * PressureOf(p, kr, kc, w.pressureReach);

    // The King's sides held by attackers or corners.
    constexpr std::array<std::uint8_t, kPieceKinds> kHolds = [] {
        std::array<std::uint8_t, kPieceKinds> holds{};
        holds[kAttacker] = holds[kCorner] = 1;
        return holds;
    }();
    int hemmed = kHolds[p.at(k - kStride)] + kHolds[p.at(k + kStride)] + kHolds[p.at(k - 1)] +
                 kHolds[p.at(k + 1)];
    if (kr == 1 || kr == rows || kc == 1 || kc == cols) ++hemmed;
    score += w.kingHemmed[static_cast<std::size_t>(std::min(hemmed, 4))];
    score += w.lineBlock * e.blockedLines;
    const int view = p.toMove() == Side::Attackers ? score : -score;
    return view + w.tempo;
}

}  // namespace corvantis::search
