// The searcher's own compact position: cells in a padded table, bit rows of the empty cells, the
// King's cell, the side to move and a Zobrist hash, with incremental make and unmake. Its moves,
// captures and game ends are exactly those of the game's own operations.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/board.h"

namespace corvantis::search {

// Cells are numbered in a table 20 wide with two rings around the largest board, so that every
// capture test two cells away stays inside it.
inline constexpr int kStride = 20;
inline constexpr int kCells = kStride * kStride;
constexpr int IndexOf(int row, int col) {
    return (row + 2) * kStride + (col + 2);
}
constexpr int RowOf(int index) {
    return index / kStride - 2;
}
constexpr int ColOf(int index) {
    return index % kStride - 2;
}

enum Piece : std::uint8_t {
    kEmpty = 0,
    kAttacker = 1,
    kDefender = 2,
    kKing = 3,
    kCorner = 4,  // a Home corner: blocks moves, encloses for the side that moved
    kHome = 5,    // any other Home cell: blocks moves, encloses nobody
    kWall = 6,    // the guard ring and beyond
};

// 0 the defenders (with the King), 1 the attackers: the game's own cell codes.
enum class Side : std::uint8_t { Defenders = 0, Attackers = 1 };
constexpr Side Other(Side s) {
    return s == Side::Defenders ? Side::Attackers : Side::Defenders;
}

enum class Outcome : std::uint8_t { None, DefendersWin, AttackersWin };

// A move: origin and target cell numbers; 0 is no move (cell 0 lies outside every board).
using Move = std::uint32_t;
inline constexpr Move kNoMove = 0;
constexpr Move MakeMoveOf(int from, int to) {
    return static_cast<Move>(from) | static_cast<Move>(to) << 16;
}
constexpr int FromOf(Move m) {
    return static_cast<int>(m & 0xffff);
}
constexpr int ToOf(Move m) {
    return static_cast<int>(m >> 16);
}
// "RRCC-RRCC".
std::string MoveText(Move m);

// At most four moves reach each empty cell, plus the King's four entries into Home.
inline constexpr int kMaxMoves = 4 * kMaxBoardSize * kMaxBoardSize + 4;

struct MoveList {
    std::array<Move, kMaxMoves> moves;
    int size = 0;
    void Add(Move m) { moves[size++] = m; }
    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + size; }
};

// A set of cell numbers.
using CellSet = std::array<std::uint64_t, (kCells + 63) / 64>;
inline bool Has(const CellSet& set, int index) {
    return (set[static_cast<std::size_t>(index >> 6)] >> (index & 63) & 1) != 0;
}
inline void Insert(CellSet& set, int index) {
    set[static_cast<std::size_t>(index >> 6)] |= std::uint64_t{1} << (index & 63);
}
// Calls fn for every cell of the set, in increasing order.
template <typename Fn>
void ForEachCell(const CellSet& set, Fn&& fn) {
    for (std::size_t w = 0; w < set.size(); ++w) {
        for (std::uint64_t bits = set[w]; bits != 0; bits &= bits - 1) {
            fn(static_cast<int>(w * 64) + __builtin_ctzll(bits));
        }
    }
}

// What make needs to take a move back.
struct Undo {
    std::uint64_t hash = 0;
    Move move = kNoMove;
    std::uint8_t targetBefore = kEmpty;
    std::uint8_t originAfter = kEmpty;
    std::uint8_t captured = 0;
    Outcome outcome = Outcome::None;
    std::array<std::uint16_t, 4> capturedAt{};
    std::array<std::uint8_t, 4> capturedSlot{};  // each captured piece's place in its list
};

class Position {
public:
    // The game's board, with `toMove` to play. The King stands where the board says.
    static Position FromBoard(const Board& board, Side toMove);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    Side toMove() const { return toMove_; }
    std::uint64_t hash() const { return hash_; }
    int king() const { return king_; }
    Outcome outcome() const { return outcome_; }
    std::uint8_t at(int index) const { return cell_[index]; }
    int pieces(Side s) const { return count_[static_cast<int>(s)]; }
    const std::uint16_t* pieceList(Side s) const { return list_[static_cast<int>(s)].data(); }
    bool IsCentre(int index) const { return index == centre_; }
    // An edge cell orthogonally next to a corner: the King there has reached Home.
    bool IsNextToHome(int index) const { return (flags_[index] & kNextToHomeFlag) != 0; }
    bool IsPlaying(int index) const { return (flags_[index] & kPlayingFlag) != 0; }
    // Empty cells of a row (bit c for column c) and of a column (bit r for row r).
    std::uint16_t emptyRow(int row) const { return emptyRow_[row]; }
    std::uint16_t emptyCol(int col) const { return emptyCol_[col]; }

    // Every legal move of the side to move, in board order: an attacker's as the computer
    // attacker lists them, a defender's as the person's drag accepts them.
    void GenerateMoves(MoveList& list) const;
    // The moves of the side to move that end on `to`.
    void MovesTo(int to, MoveList& list) const;
    // The empty cells on which a piece of the side to move would enclose an enemy piece.
    void CaptureCells(CellSet& cells) const;
    // The defenders win with their next move: the King reaches Home or already stands next to it.
    bool DefendersCanWinNow() const;
    // The attackers capture the King with their next move.
    bool AttackersCanWinNow() const;
    // The attackers to move: whether the King threatens to get Home with the defenders' next
    // move, and the cells on which an attacker could stop that (every cell when `anyCell`).
    bool KingThreatCells(CellSet& cells, bool& anyCell) const;

    void Make(Move m, Undo& undo);
    void Unmake(const Undo& undo);
    // The side to move passes (the searcher's null move).
    void MakeNull(Undo& undo);
    void UnmakeNull(const Undo& undo);

    // The hash computed from scratch, for the checks.
    std::uint64_t ComputeHash() const;
    // The position as the game writes a layout line.
    std::string LayoutLine() const;
    // "" when the tables agree with each other, otherwise what is wrong.
    std::string Problem() const;

private:
    static constexpr std::uint8_t kPlayingFlag = 1;
    static constexpr std::uint8_t kNextToHomeFlag = 2;

    std::uint8_t Cell(int index) const { return cell_[static_cast<std::size_t>(index)]; }
    void Put(int index, std::uint8_t piece);
    void Remove(int index);
    void SetEmptyBit(int index, bool empty);
    bool KingCapturedNow() const;
    bool DefenderCanMoveBesideKing() const;
    int CaptureFor(int to, Side mover, std::array<std::uint16_t, 4>& at) const;

    std::array<std::uint8_t, kCells> cell_{};
    std::array<std::uint8_t, kCells> flags_{};
    std::array<std::uint8_t, kCells> where_{};  // a piece's place in its side's list
    std::array<std::array<std::uint16_t, kMaxBoardSize * kMaxBoardSize>, 2> list_{};
    std::array<int, 2> count_{};
    std::array<std::uint16_t, kMaxBoardSize + 2> emptyRow_{};
    std::array<std::uint16_t, kMaxBoardSize + 2> emptyCol_{};
    int rows_ = 0, cols_ = 0, centre_ = 0, king_ = 0;
    Side toMove_ = Side::Defenders;
    Outcome outcome_ = Outcome::None;
    std::uint64_t hash_ = 0;
};

// Zobrist keys: one per piece kind and cell, one for the attackers to move.
std::uint64_t PieceKey(std::uint8_t piece, int index);
std::uint64_t AttackersToMoveKey();

}  // namespace corvantis::search
