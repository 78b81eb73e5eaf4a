#include "engine/search/king_region.h"

#include <bit>
#include <cstring>

namespace corvantis::search {

using namespace rules;

namespace {

constexpr std::size_t WordOf(int row) {
    return static_cast<std::size_t>((row - 1) / 4);
}
constexpr int ShiftOf(int row, int col) {
    return (row - 1) % 4 * 16 + col;
}
std::size_t WordsOf(const Position& p) {
    return static_cast<std::size_t>((p.rows() + 3) / 4);
}

// Each cell's word and bit, looked up by its index: the rows beyond the board, in the last word,
// and columns 0 and 15 of the rows of the largest board are never in a region.
struct CellBits {
    std::array<std::uint8_t, kCells> word{}, bit{};
};
constexpr CellBits kCellBits = [] {
    CellBits c;
    for (int i = 0; i < kCells; ++i) {
        const int row = RowOf(i), col = ColOf(i);
        const bool inRows = row >= 1 && row <= kMaxBoardSize && col >= 0 && col <= 15;
        c.word[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(inRows ? WordOf(row) : (kMaxBoardSize + 3) / 4);
        c.bit[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(inRows ? ShiftOf(row, col) : 0);
    }
    return c;
}();
bool InRegion(const RegionWords& in, int index) {
    const auto i = static_cast<std::size_t>(index);
    return (in[kCellBits.word[i]] >> kCellBits.bit[i] & 1) != 0;
}
void SetInRegion(RegionWords& in, int index, bool on) {
    const auto i = static_cast<std::size_t>(index);
    const std::uint64_t bit = std::uint64_t{1} << kCellBits.bit[i];
    in[kCellBits.word[i]] = on ? in[kCellBits.word[i]] | bit : in[kCellBits.word[i]] & ~bit;
}

// The four words of a region as one vector of four lanes: where the processor has wide registers
// each step of a flood works on all of them at once.
using FourWords = std::uint64_t __attribute__((vector_size(32)));
static_assert(sizeof(RegionWords) >= sizeof(FourWords), "a region's rows fill four words");

// The runs of open cells of each row that hold a cell of `from` (a subset of `open`), whole:
// towards higher columns by the carry of adding the cells to the runs (for a run that holds
// cells, the sum clears its bits from the lowest of them up and carries past its end), towards
// lower columns by a doubling flood.
[[gnu::always_inline]] inline void FillRuns(FourWords& from, const FourWords& open) {
    const FourWords up = (((open + from) ^ open) & open) | from;
    FourWords downOpen = open;
    for (int shift = 1; shift < 16; shift *= 2) {
        from |= downOpen & (from >> shift);
        downOpen &= downOpen >> shift;
    }
    from |= up;
}
// The open cells of a word's four rows that `from` reaches along the columns, both ways.
[[gnu::always_inline]] inline void FillColumns(FourWords& from, const FourWords& open) {
    FourWords down = from | (open & (from << 16)), up = from | (open & (from >> 16));
    const FourWords downOpen = open & (open << 16), upOpen = open & (open >> 16);
    down |= downOpen & (down << 32);
    up |= upOpen & (up >> 32);
    from = up | down;
}

// Every cell but the attackers', on the board.
RegionWords OpenWords(const Position& p) {
    RegionWords open{};
    for (std::size_t k = 0; k < WordsOf(p); ++k) {
        const int r = 4 * static_cast<int>(k) + 1;
        open[k] = p.kindRows4(kEmpty, r) | p.kindRows4(kDefender, r) | p.kindRows4(kKing, r) |
                  p.kindRows4(kCorner, r) | p.kindRows4(kHome, r);
    }
    return open;
}

// The cells on which the King wins: beside the corners under the game's own rules, the edge
// where that wins, else the corners.
bool EdgeWins(const Position& p) {
    return !p.rules().house && p.rules().kingHome == KingHome::EdgeCell;
}
RegionWords HomeWords(const Position& p) {
    RegionWords homes{};
    const int rows = p.rows(), cols = p.cols();
    if (p.rules().house) {
        for (std::size_t k = 0; k < WordsOf(p); ++k)
            homes[k] = p.nextToHomeRows4(4 * static_cast<int>(k) + 1);
    } else if (EdgeWins(p)) {
        const std::uint64_t across = (2ULL << cols) - 2, ends = 2ULL | 1ULL << cols;
        for (int r = 1; r <= rows; ++r)
            homes[WordOf(r)] |= (r == 1 || r == rows ? across : ends) << ShiftOf(r, 0);
    } else {
        for (std::size_t k = 0; k < WordsOf(p); ++k)
            homes[k] = p.kindRows4(kCorner, 4 * static_cast<int>(k) + 1);
    }
    return homes;
}
// For a cell an attacker stands on or has left, so never a corner.
bool IsHome(const Position& p, int index) {
    if (p.rules().house) return p.IsNextToHome(index);
    return EdgeWins(p) && p.IsEdge(index);
}

// `region` grown through `open` until it holds every open cell it reaches: each round floods each
// word along its columns and its rows after a step into the words beside it.
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void Flood(const RegionWords& openWords, RegionWords& region) {
    FourWords open, x;
    std::memcpy(&open, openWords.data(), sizeof open);
    std::memcpy(&x, region.data(), sizeof x);
    for (;;) {
        // The first row of the word after, under the last row of each word; the last row of the
        // word before, over its first.
        const FourWords fromBelow = FourWords{x[1], x[2], x[3], 0} << 48;
        const FourWords fromAbove = FourWords{0, x[0], x[1], x[2]} >> 48;
        FourWords next = x | (open & (fromAbove | fromBelow));
        FillColumns(next, open);
        FillRuns(next, open);
        const FourWords grown = next ^ x;
        x = next;
        if ((grown[0] | grown[1] | grown[2] | grown[3]) == 0) break;
    }
    std::memcpy(region.data(), &x, sizeof x);
}

void FindCorners(const Position& p, KingRegion& region) {
    const int rows = p.rows(), cols = p.cols();
    if (EdgeWins(p) || rows < 2 || cols < 2) return;
    const int cornerRows[4] = {1, 1, rows, rows}, cornerCols[4] = {1, cols, 1, cols};
    const bool house = p.rules().house;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const int r = cornerRows[corner], c = cornerCols[corner];
        if (house) {
            const int inward = r == 1 ? 1 : -1, across = c == 1 ? 1 : -1;
            region.corners[corner] = InRegion(region.in, IndexOf(r, c + across)) ||
                                     InRegion(region.in, IndexOf(r + inward, c));
        } else {
            region.corners[corner] = InRegion(region.in, IndexOf(r, c));
        }
    }
}

void Count(const Position& p, KingRegion& region) {
    const RegionWords homes = HomeWords(p);
    region.cells = region.homes = 0;
    for (std::size_t k = 0; k < WordsOf(p); ++k) {
        region.cells += std::popcount(region.in[k]);
        region.homes += std::popcount(region.in[k] & homes[k]);
    }
    FindCorners(p, region);
}

// The three rows of three cells around one, as bits 0-2 (the row above, the left cell lowest),
// 3-5 and 6-8: each row's three are consecutive bits of one word.
unsigned Block(const RegionWords& in, int index) {
    auto bits = [&](int left) {
        const auto i = static_cast<std::size_t>(left);
        return static_cast<unsigned>(in[kCellBits.word[i]] >> kCellBits.bit[i]) & 7u;
    };
    return bits(index - kStride - 1) | bits(index - 1) << 3 | bits(index + kStride - 1) << 6;
}

// Whether a cell of the region whose block (as `Block` gives it, of region cells) is `block` can
// be taken out without cutting the region in two: its neighbours in the region all lie on one
// unbroken stretch of the ring of eight around it, so they stay joined around it.
constexpr std::array<bool, 512> kRemovable = [] {
    std::array<bool, 512> table{};
    // The ring clockwise from the cell above; each is beside the next.
    constexpr int kRingBits[8] = {1, 2, 5, 8, 7, 6, 3, 0};
    for (unsigned block = 0; block < 512; ++block) {
        unsigned ring = 0;
        for (int i = 0; i < 8; ++i) ring |= (block >> kRingBits[i] & 1) << i;
        const unsigned sides = ring & 0x55u;  // above, right, below, left
        if (std::popcount(sides) <= 1 || ring == 0xFFu) {
            table[block] = true;
            continue;
        }
        // The stretches of the ring that hold a side: one is joined.
        int stretches = 0;
        for (int i = 0; i < 8; ++i) {
            const bool here = (ring >> i & 1) != 0, before = (ring >> ((i + 7) % 8) & 1) != 0;
            if (!here || before) continue;  // not the start of a stretch
            bool side = false;
            for (int j = i; (ring >> (j % 8) & 1) != 0; ++j) side |= (sides >> (j % 8) & 1) != 0;
            stretches += side;
        }
        table[block] = stretches == 1;
    }
    return table;
}();

enum class Growth { None, Cell, Flood };

bool Beside(const RegionWords& in, int index) {
    return InRegion(in, index - kStride) || InRegion(in, index + kStride) ||
           InRegion(in, index - 1) || InRegion(in, index + 1);
}

// A cell that has become open: it joins the region if it is beside it, and so does whatever
// open ground beyond it then touches the region.
Growth Open(const Position& p, KingRegion& region, int index, bool& homesMoved) {
    bool beside = false, beyond = false;
    for (const int d : kReachOrder) {
        const int next = index + d;
        if (InRegion(region.in, next)) {
            beside = true;
        } else {
            const std::uint8_t at = p.at(next);
            beyond |= at != kAttacker && at != kWall;
        }
    }
    if (!beside) return Growth::None;
    SetInRegion(region.in, index, true);
    ++region.cells;
    if (IsHome(p, index)) {
        ++region.homes;
        homesMoved = true;
    }
    return beyond ? Growth::Flood : Growth::Cell;
}

// The region grown through every open cell it reaches.
[[gnu::noinline]] void Regrow(const Position& p, KingRegion& region) {
    Flood(OpenWords(p), region.in);
    Count(p, region);
}

}  // namespace

// Apart from the update's quick path, which then needs no room for the flood's words.
[[gnu::noinline]] KingRegion FindKingRegion(const Position& p) {
    KingRegion region;
    const int kr = RowOf(p.king()), kc = ColOf(p.king());
    region.in[WordOf(kr)] = std::uint64_t{1} << ShiftOf(kr, kc);
    Flood(OpenWords(p), region.in);
    Count(p, region);
    return region;
}

bool UpdateKingRegion(const Position& p, const Undo& undo, const KingRegion& before,
                      KingRegion& after) {
    const int to = ToOf(undo.move);
    bool flood = false, homesMoved = false;
    if (p.at(to) == kAttacker) {
        const int from = FromOf(undo.move);
        const bool cut = InRegion(before.in, to);
        if (!cut && !Beside(before.in, from)) return false;
        if (cut && !kRemovable[Block(before.in, to)]) {
            after = FindKingRegion(p);
            return true;
        }
        after = before;
        if (cut) {
            SetInRegion(after.in, to, false);
            --after.cells;
            if (IsHome(p, to)) {
                --after.homes;
                homesMoved = true;
            }
        }
        flood = Open(p, after, from, homesMoved) == Growth::Flood;
    } else {
        after = before;
        bool changed = false;
        for (int n = 0; n < undo.captured; ++n) {
            const Growth growth =
                Open(p, after, undo.capturedAt[static_cast<std::size_t>(n)], homesMoved);
            changed |= growth != Growth::None;
            flood |= growth == Growth::Flood;
        }
        if (!changed) return false;
    }
    if (flood) {
        Regrow(p, after);
    } else if (homesMoved) {
        // The cells on which the King wins are the corners' ways in.
        FindCorners(p, after);
    }
    return true;
}

}  // namespace corvantis::search
