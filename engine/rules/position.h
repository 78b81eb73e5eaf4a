// The rules core: one position (cells, bit rows of the empty cells, piece lists, the King's cell,
// the side to move, a Zobrist hash) with its legal moves, make and unmake with their captures,
// the King's capture and every end a move can bring, judged by a `RuleSet`. It draws nothing and
// waits for nothing: the game asks it every question of the rules and shows the answers, and the
// searcher searches on it. The ends that belong to a whole game (a side without a move, a
// repeated position) are the referee's (referee.h).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/board.h"
#include "engine/rules/rule_set.h"

namespace corvantis::rules {

// Cells are numbered as the board numbers them, two rings around the largest board, so that
// every capture test two cells away stays inside the table.
inline constexpr int kStride = Board::kSpan;
inline constexpr int kCells = kStride * kStride;
constexpr int IndexOf(int row, int col) {
    return Board::Index(row, col);
}
// Each cell's row and column, looked up rather than divided out.
struct CellCoordinates {
    std::array<std::int8_t, kCells> row{}, col{};
};
inline constexpr CellCoordinates kCellCoordinates = [] {
    CellCoordinates c;
    for (int i = 0; i < kCells; ++i) {
        c.row[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(Board::RowOfIndex(i));
        c.col[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(Board::ColOfIndex(i));
    }
    return c;
}();
constexpr int RowOf(int index) {
    return kCellCoordinates.row[static_cast<std::size_t>(index)];
}
constexpr int ColOf(int index) {
    return kCellCoordinates.col[static_cast<std::size_t>(index)];
}

enum Piece : std::uint8_t {
    kEmpty = 0,
    kAttacker = 1,
    kDefender = 2,
    kKing = 3,
    kCorner = 4,  // a Home corner
    kHome = 5,    // any other Home cell
    kWall = 6,    // the guard ring and beyond
    // Never on a cell: how the empty throne is looked up in the tables of whom cells enclose.
    kEmptyThrone = 7,
};
inline constexpr int kPieceKinds = 8;

enum class Outcome : std::uint8_t { None, DefendersWin, AttackersWin };

// How a move ended the game.
enum class End : std::uint8_t {
    None,
    KingCaptured,
    KingEnteredHome,   // the King went into a Home cell
    KingOnCorner,      // the King stands on a corner (`KingHome::HomeCell`)
    KingBesideCorner,  // the King stands beside a corner (`KingHome::HomeOrBesideCorner`)
    KingOnEdge,        // the King stands on an edge cell (`KingHome::EdgeCell`)
    EdgeFort,          // the King on the edge in a fort the attackers can never break
    Encircled,         // the King and every defender shut off from the edge
};
constexpr Outcome OutcomeOf(End end) {
    return end == End::None                                    ? Outcome::None
           : end == End::KingCaptured || end == End::Encircled ? Outcome::AttackersWin
                                                               : Outcome::DefendersWin;
}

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

// At most four moves reach each empty cell, plus the King's four entries into Home; one piece
// has at most the cells of its row and column, and the King his entries too.
inline constexpr int kMaxMoves = 4 * kMaxBoardSize * kMaxBoardSize + 4;
inline constexpr int kMaxPieceMoves = 2 * (kMaxBoardSize - 1) + 4;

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

// The four steps of a line, in the order a piece's reach is walked: up, down, left, right.
inline constexpr int kReachOrder[4] = {-kStride, kStride, -1, 1};

// The most pieces one move takes: three enclosed beside it and a shieldwall each way along its
// edge (along two edges from a corner).
inline constexpr int kMaxCaptures = 32;

// What make needs to take a move back, and what the move did.
struct Undo {
    std::uint64_t hash = 0;
    Move move = kNoMove;
    std::uint8_t targetBefore = kEmpty;
    std::uint8_t originAfter = kEmpty;
    std::uint8_t captured = 0;
    End end = End::None;  // before the move
    // The pieces taken, in the order the rules take them: the enclosed ones left, right, down,
    // up, then a shieldwall's from the cell beside the mover outwards. Only the first `captured`
    // entries are written.
    std::array<std::uint16_t, kMaxCaptures> capturedAt;
    std::array<std::uint8_t, kMaxCaptures> capturedSlot;  // each one's place in its list
};

class Position {
public:
    // The game's board, with `toMove` to play under `rules`. The King stands where the board
    // says.
    static Position FromBoard(const Board& board, Side toMove,
                              const RuleSet& rules = kCorvantisRules);

    const RuleSet& rules() const { return rules_; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    Side toMove() const { return toMove_; }
    std::uint64_t hash() const { return hash_; }
    int king() const { return king_; }
    End end() const { return end_; }
    Outcome outcome() const { return OutcomeOf(end_); }
    std::uint8_t at(int index) const { return cell_[static_cast<std::size_t>(index)]; }
    int pieces(Side s) const { return count_[static_cast<int>(s)]; }
    const std::uint16_t* pieceList(Side s) const { return list_[static_cast<int>(s)].data(); }
    bool IsCentre(int index) const { return index == centre_; }
    // The centre when the rules make it a throne.
    bool IsThrone(int index) const { return index == throne_; }
    // A Home corner (none when the rules have no special corners).
    bool IsCorner(int index) const { return (flags_[index] & kCornerFlag) != 0; }
    // An edge cell orthogonally next to a Home corner.
    bool IsNextToHome(int index) const { return (flags_[index] & kNextToHomeFlag) != 0; }
    // The same cells of a row (bit c for column c) and of a column (bit r for row r).
    std::uint16_t nextToHomeRow(int row) const { return nextToHomeRow_[RowSlot(row)]; }
    std::uint16_t nextToHomeCol(int col) const { return nextToHomeCol_[RowSlot(col)]; }
    bool IsEdge(int index) const { return (flags_[index] & kEdgeFlag) != 0; }
    bool IsPlaying(int index) const { return (flags_[index] & kPlayingFlag) != 0; }
    // Empty cells of a row (bit c for column c) and of a column (bit r for row r).
    std::uint16_t emptyRow(int row) const { return kindRow(kEmpty, row); }
    std::uint16_t emptyCol(int col) const { return kindCol(kEmpty, col); }
    // The cells of a row holding one kind of piece or cell, bit c for column c; rows from three
    // beyond the board's edges hold none.
    std::uint16_t kindRow(std::uint8_t kind, int row) const { return kindRow_[kind][RowSlot(row)]; }
    // The same for a column, bit r for row r.
    std::uint16_t kindCol(std::uint8_t kind, int col) const { return kindCol_[kind][RowSlot(col)]; }
    // Rows `row` to `row` + 3 (columns `col` to `col` + 3) of one kind in the quarters of a
    // word, the first lowest.
    std::uint64_t kindRows4(std::uint8_t kind, int row) const {
        std::uint64_t rows = 0;
        std::memcpy(&rows, kindRow_[kind].data() + RowSlot(row), sizeof rows);
        return rows;
    }
    std::uint64_t kindCols4(std::uint8_t kind, int col) const {
        std::uint64_t cols = 0;
        std::memcpy(&cols, kindCol_[kind].data() + RowSlot(col), sizeof cols);
        return cols;
    }
    // The cells next to Home of rows `row` to `row` + 3, likewise.
    std::uint64_t nextToHomeRows4(int row) const {
        std::uint64_t rows = 0;
        std::memcpy(&rows, nextToHomeRow_.data() + RowSlot(row), sizeof rows);
        return rows;
    }

    // The movement rule alone: the cells a piece on `from` slides to over empty cells, up, down,
    // left, right, each way from the nearest cell outwards. A Home cell's walk is its own.
    template <typename Fn>
    void ForEachSlide(int from, Fn&& fn) const {
        for (const int d : kReachOrder) {
            for (int t = from + d; Cell(t) == kEmpty; t += d) fn(t);
        }
    }
    // Whether `piece` may end a move on the empty cell `to`.
    bool MayStop(std::uint8_t piece, int to) const;
    // Whether the cell closes a capture for a piece of `mover`'s side that encloses an enemy
    // against it: one of its own pieces, or a cell hostile to the enemy (an empty throne too).
    bool Encloses(Side mover, int index) const {
        return encloses_[static_cast<std::size_t>(mover)][HostileKind(index)];
    }
    // The same for the cells of a playing row at once, bit c for column c.
    std::uint16_t EnclosingCells(Side mover, int row) const {
        const auto& encloses = encloses_[static_cast<std::size_t>(mover)];
        std::uint16_t cells = 0;
        for (int c = 1, i = IndexOf(row, 1); c <= cols_; ++c, ++i) {
            if (encloses[Cell(i)]) cells |= static_cast<std::uint16_t>(1u << c);
        }
        // The empty throne is a kind of its own.
        if (throne_ >= 0 && RowOf(throne_) == row && encloses[HostileKind(throne_)])
            cells |= static_cast<std::uint16_t>(1u << ColOf(throne_));
        return cells;
    }
    // Whether the piece on `from` may make the move, whichever side is to move: a slide onto a
    // cell it may stop on, or the King's entry into Home.
    bool IsLegal(Move m) const;
    // The person's drag: whether the piece on `from` may be dropped on `to`. The legal moves,
    // and for the King every cell of a line that is clear up to the cell beside its end (the
    // drop onto a piece there then does nothing).
    bool IsDropTarget(int from, int to) const;

    // Every legal move of the side to move, piece by piece: an attacker's as the computer
    // attacker lists them, a defender's as the person's drag accepts them.
    void GenerateMoves(MoveList& list) const;
    // The legal moves of the piece on `from`, in the order GenerateMoves lists them: how many.
    int PieceMoves(int from, std::array<Move, kMaxPieceMoves>& moves) const;
    // The moves of the side to move that end on `to`.
    void MovesTo(int to, MoveList& list) const;
    // The first of the side to move's moves onto a cell of `cells` in the order GenerateMoves
    // lists them; kNoMove when there is none.
    Move FirstMoveOnto(const CellSet& cells) const;
    // The empty cells on which a piece of the side to move would enclose an enemy piece.
    void CaptureCells(CellSet& cells) const;
    // The side to move wins with its next move.
    bool DefendersCanWinNow() const;
    bool AttackersCanWinNow() const;
    // The attackers to move: whether the King threatens to get Home with the defenders' next
    // move, and the cells on which an attacker could stop that (every cell when `anyCell`; none
    // when the King stands beside a corner he may step into).
    bool KingThreatCells(CellSet& cells, bool& anyCell) const;
    // The King's move `m` of the side to move: whether from its target the King would see Home,
    // to reach it with his next move (the cell he leaves counted empty).
    bool KingMoveThreatens(Move m) const;
    // The defenders' ends that a move's captures can bring: the King on the edge in a fort that
    // holds, and every defender shut off from the edge. Make asks them after the moves the rules
    // name; the searcher's win-now tests leave them out.
    bool EdgeFortHolds() const;
    bool DefendersEncircled() const;

    // Plays a move of the side to move, with its captures and the end it brings.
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
    static constexpr std::uint8_t kCornerFlag = 4;
    static constexpr std::uint8_t kEdgeFlag = 8;
    static constexpr std::uint8_t kKingHomeFlag = 16;  // where `KingHomeAt` holds

    static constexpr int kRowPad = 3;
    // Room for reading four rows at a time from any row of the board three rows either way.
    using RowBits = std::array<std::uint16_t, kMaxBoardSize + 2 * kRowPad + 4>;
    static constexpr std::size_t RowSlot(int row) {
        const int slot = row + kRowPad;
        return static_cast<std::size_t>(slot);
    }

    std::uint8_t Cell(int index) const { return cell_[static_cast<std::size_t>(index)]; }
    // The cell as the tables of whom it encloses read it: the empty throne is a kind of its own.
    std::uint8_t HostileKind(int index) const {
        return index == throne_ && Cell(index) == kEmpty ? std::uint8_t{kEmptyThrone} : Cell(index);
    }
    bool HostileToKing(int index) const;
    // Every write of a playing cell: the cell and its kind's row and column.
    [[gnu::always_inline]] inline void SetCell(int index, std::uint8_t piece);
    void Put(int index, std::uint8_t piece);
    void Remove(int index);
    // Writes the legal moves of the piece on `from` from `out` on; the end of them.
    [[gnu::always_inline]] inline Move* AddPieceMoves(int from, Move* out) const;
    // The walk from `from` in direction `d` stopped on `t`: whether the King may go on into it.
    bool EntersHome(int from, int d, int t) const;
    // Whether the King standing on `index` after a defender move has reached Home.
    bool KingHomeAt(int index) const;
    bool KingCapturedNow() const;
    // `KingCapture::FourSides` and `TwoSides`: whether an attacker standing on `at`, beside the
    // King, takes him (the attacker on `at` counted whatever the cell holds).
    bool KingTakenFrom(int at) const;
    bool DefenderCanMoveBesideKing() const;
    bool AttackerCanReach(int to) const;
    int CaptureFor(int to, std::uint8_t mover, std::array<std::uint16_t, kMaxCaptures>& at) const;
    // The shieldwalls the mover on `to` brackets along its edge, added to `at` from `n` on.
    int ShieldwallFor(int to, std::uint8_t mover, std::array<std::uint16_t, kMaxCaptures>& at,
                      int n) const;
    // The empty edge cells on which a piece of the side to move would bracket a shieldwall.
    void ShieldwallCells(CellSet& cells) const;
    // The end an attackers' or a defenders' move has brought, its captures taken.
    End EndAfterAttackers(int to) const;
    End EndAfterDefenders() const;

    RuleSet rules_;
    // Per side that moved, the pieces and cells that enclose an enemy for it; the cells that
    // close in the King.
    std::array<std::array<bool, kPieceKinds>, 2> encloses_{};
    std::array<bool, kPieceKinds> hostileToKing_{};
    std::array<std::uint8_t, kCells> cell_{};
    std::array<std::uint8_t, kCells> flags_{};
    std::array<std::uint8_t, kCells> where_{};  // a piece's place in its side's list
    std::array<std::array<std::uint16_t, kMaxBoardSize * kMaxBoardSize>, 2> list_{};
    std::array<int, 2> count_{};
    std::array<RowBits, kPieceKinds> kindRow_{}, kindCol_{};
    RowBits nextToHomeRow_{}, nextToHomeCol_{};
    int rows_ = 0, cols_ = 0, centre_ = 0, king_ = 0;
    int throne_ = -1;  // the centre when the rules make it a throne
    Side toMove_ = Side::Defenders;
    End end_ = End::None;
    std::uint64_t hash_ = 0;
};

// The number of move sequences of `depth` moves from `p`, as chess engines' perft counts them;
// a sequence stops where the game ends.
std::uint64_t Perft(Position& p, int depth);

// Zobrist keys: one per piece kind and cell, one for the attackers to move.
struct ZobristKeys {
    std::array<std::array<std::uint64_t, kCells>, 4> piece{};
    std::uint64_t attackersToMove = 0;
};
constexpr ZobristKeys MakeZobristKeys() {
    ZobristKeys keys;
    std::uint64_t x = 0x9E3779B97F4A7C15ULL;
    auto next = [&x] {  // splitmix64: fixed keys, so hashes repeat from run to run
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    };
    // The keys are drawn cell by cell of a table 20 wide, as they always were: the same hashes
    // fill the searcher's table the same way, so its searches stay as they were.
    constexpr int kDrawnWidth = 20;
    for (auto& table : keys.piece) {
        for (int drawn = 0; drawn < kDrawnWidth * kDrawnWidth; ++drawn) {
            const std::uint64_t key = next();
            const int row = drawn / kDrawnWidth - 2, col = drawn % kDrawnWidth - 2;
            if (row < Board::kLow + Board::kSpan && col < Board::kLow + Board::kSpan)
                table[static_cast<std::size_t>(IndexOf(row, col))] = key;
        }
    }
    keys.attackersToMove = next();
    return keys;
}
inline constexpr ZobristKeys kZobristKeys = MakeZobristKeys();
inline std::uint64_t PieceKey(std::uint8_t piece, int index) {
    return kZobristKeys.piece[piece][static_cast<std::size_t>(index)];
}
inline std::uint64_t AttackersToMoveKey() {
    return kZobristKeys.attackersToMove;
}

}  // namespace corvantis::rules

#include "engine/rules/position_make.h"
