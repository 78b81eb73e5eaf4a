/*
 * Builds a position from the game's board and keeps its cell table, piece lists, empty-cell bits,
 * King's cell and hash in step while moves are made and taken back. FromBoard fills everything
 * through Put. After that Make and Unmake change the tables incrementally and must be paired last
 * in, first out, each pair with its own Undo. The move generators and win tests only read this
 * state, mostly by walking outward from a cell until something other than an empty cell stops
 * them. ComputeHash and Problem rebuild or cross-check the derived data, to catch an update that
 * missed one of the tables.
 */
#include "engine/search/position.h"

namespace corvantis::search {

namespace {

// Shares flags_ with kPlayingFlag (1) and kNextToHomeFlag (2), so it takes the next bit. It is
// needed because cell_ holds kKing while the King stands on a corner, and Make must know what to
// leave behind.
constexpr std::uint8_t kCornerFlag = 4;

// Captures are looked for left, right, down, up, as the game looks for them.
constexpr int kCaptureOrder[4] = {-1, 1, kStride, -kStride};
// Reach is walked up, down, left, right.
constexpr int kReachOrder[4] = {-kStride, kStride, -1, 1};

// The first index is the piece code itself, so only codes up to kKing (3) fit. Corners, Home cells
// and walls have no keys and must not be passed to PieceKey.
struct Keys {
    std::array<std::array<std::uint64_t, kCells>, 4> piece{};
    std::uint64_t attackersToMove = 0;
    Keys() {
        std::uint64_t x = 0x9E3779B97F4A7C15ULL;
        auto next = [&x] {  // splitmix64: fixed keys, so hashes repeat from run to run
            std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            return z ^ (z >> 31);
        };
        // The order of the draws settles which key each cell gets: table by table, then the side's
        // key last. Changing the order or kCells changes the hashes.
        for (auto& table : piece) {
            for (auto& key : table) key = next();
        }
        attackersToMove = next();
    }
};

// Built on the first call. The language makes initialisation of a local static safe when several
// search threads arrive at once.
const Keys& TheKeys() {
    static const Keys keys;
    return keys;
}

// A corner appears in this test and in the defenders' one below, so it can be the far partner in a
// capture by either side. kHome and kWall appear in neither.
bool IsAttackerLike(std::uint8_t piece) {
    return piece == kAttacker || piece == kCorner;
}
bool IsDefenderLike(std::uint8_t piece) {
    return piece == kDefender || piece == kKing || piece == kCorner;
}
// Matches Home cells nobody stands on: a corner occupied by the King holds kKing and fails this
// test.
bool IsBlockedHome(std::uint8_t piece) {
    return piece == kCorner || piece == kHome;
}

}  // namespace

std::uint64_t PieceKey(std::uint8_t piece, int index) {
    return TheKeys().piece[piece][static_cast<std::size_t>(index)];
}

std::uint64_t AttackersToMoveKey() {
    return TheKeys().attackersToMove;
}

// kNoMove is answered first because cell 0 would decode to row -2, column -2.
std::string MoveText(Move m) {
    if (m == kNoMove) return "none";
    const int from = FromOf(m), to = ToOf(m);
    return CellText(RowOf(from), ColOf(from)) + "-" + CellText(RowOf(to), ColOf(to));
}

// Cells are visited row by row, so the piece lists start in that order; later captures may reorder
// them. The outcome starts as None whatever the board shows.
Position Position::FromBoard(const Board& board, Side toMove) {
    Position p;
    p.rows_ = board.BoardRows;
    p.cols_ = board.BoardCols;
    p.centre_ = IndexOf(board.CentreRow, board.CentreCol);
    p.king_ = IndexOf(board.KingRow, board.KingCol);
    p.toMove_ = toMove;
    // Everything not overwritten below stays a wall. That border ends every walk along a line,
    // which is why the walks need no bounds checks.
    p.cell_.fill(kWall);
    for (int r = 1; r <= p.rows_; ++r) {
        for (int c = 1; c <= p.cols_; ++c) {
            const int i = IndexOf(r, c);
            std::uint8_t& flags = p.flags_[static_cast<std::size_t>(i)];
            flags = kPlayingFlag;
            if (board.IsCorner(r, c)) flags |= kCornerFlag;
            // With 9 columns, row 1 flags columns 2 and 8: the edge cells beside its two corners.
            const bool rowEdge = (r == 1 || r == p.rows_) && (c == 2 || c == p.cols_ - 1);
            const bool colEdge = (c == 1 || c == p.cols_) && (r == 2 || r == p.rows_ - 1);
            if (rowEdge || colEdge) flags |= kNextToHomeFlag;
            p.cell_[static_cast<std::size_t>(i)] = kEmpty;
            // The cell starts out empty in both bit tables; Put clears the bits again if anything,
            // a Home cell included, belongs there.
            p.SetEmptyBit(i, true);
            std::uint8_t piece = kEmpty;
            switch (board.at(r, c)) {
                case CellEmpty:
                    break;
                case CellDefender:
                    piece = board.IsKingCell(r, c) ? kKing : kDefender;
                    break;
                case CellAttacker:
                    piece = kAttacker;
                    break;
                default:
                    piece = board.IsCorner(r, c) ? kCorner : kHome;
                    break;
            }
            // The board's King cell overrides the cell code, so a King standing where the code
            // says Home is still listed and hashed as the King.
            if (board.IsKingCell(r, c)) piece = kKing;
            if (piece != kEmpty) p.Put(i, piece);
        }
    }
    if (toMove == Side::Attackers) p.hash_ ^= AttackersToMoveKey();
    return p;
}

// Each playing cell has two bits that must agree. Row 3, column 5 is bit 5 of emptyRow_[3] and bit
// 3 of emptyCol_[5].
void Position::SetEmptyBit(int index, bool empty) {
    const int r = RowOf(index), c = ColOf(index);
    if (empty) {
        emptyRow_[r] |= static_cast<std::uint16_t>(1u << c);
        emptyCol_[c] |= static_cast<std::uint16_t>(1u << r);
    } else {
        emptyRow_[r] &= static_cast<std::uint16_t>(~(1u << c));
        emptyCol_[c] &= static_cast<std::uint16_t>(~(1u << r));
    }
}

// Only attackers, defenders and the King enter the hash and the lists; corners and other Home
// cells just block. The King shares list 0 with the defenders.
void Position::Put(int index, std::uint8_t piece) {
    const auto i = static_cast<std::size_t>(index);
    cell_[i] = piece;
    SetEmptyBit(index, false);
    if (piece == kAttacker || piece == kDefender || piece == kKing) {
        hash_ ^= PieceKey(piece, index);
        const int side = piece == kAttacker ? 1 : 0;
        where_[i] = static_cast<std::uint8_t>(count_[side]);
        list_[side][static_cast<std::size_t>(count_[side]++)] = static_cast<std::uint16_t>(index);
    }
}

// Fills the gap with the list's last entry, so removal takes constant time but changes the order:
// taking b from a, b, c leaves a, c. If the piece is itself last, it is written back to its own
// slot beyond the new count, and Unmake relies on finding it there.
void Position::Remove(int index) {
    const auto i = static_cast<std::size_t>(index);
    const std::uint8_t piece = cell_[i];
    hash_ ^= PieceKey(piece, index);
    const int side = piece == kAttacker ? 1 : 0;
    const std::uint16_t last = list_[side][static_cast<std::size_t>(--count_[side])];
    list_[side][where_[i]] = last;
    where_[last] = where_[i];
    cell_[i] = kEmpty;
    SetEmptyBit(index, true);
}

// Replaces the list's contents. Pieces come in the order of their side's list, each with its reach
// up, down, left and right.
void Position::GenerateMoves(MoveList& list) const {
    list.size = 0;
    const int side = static_cast<int>(toMove_);
    for (int n = 0; n < count_[side]; ++n) {
        const int from = list_[side][static_cast<std::size_t>(n)];
        const bool king = cell_[static_cast<std::size_t>(from)] == kKing;
        for (const int d : kReachOrder) {
            int t = from + d;
            for (; cell_[static_cast<std::size_t>(t)] == kEmpty; t += d) {
                // Other pieces may pass over the empty centre but not stop on it, so the walk goes
                // on without adding a move.
                if (t != centre_ || king) list.Add(MakeMoveOf(from, t));
            }
            // The King may go on into a Home cell at the outer end of its line when the whole
            // line up to the cell beside it is clear, as the person's drag allows.
            if (king && t != from + d && IsBlockedHome(cell_[static_cast<std::size_t>(t)])) {
                // Tells a Home cell at the far edge of the King's line from one further in. With
                // column 2 empty, a King on column 3 moving left reaches column 1 and may enter;
                // from column 2 no cell lies between, so no entry is listed.
                const bool outerEnd = (d == -1 && ColOf(t) == 1) || (d == 1 && ColOf(t) == cols_) ||
                                      (d == -kStride && RowOf(t) == 1) ||
                                      (d == kStride && RowOf(t) == rows_);
                if (outerEnd) list.Add(MakeMoveOf(from, t));
            }
        }
    }
}

// True when some defender other than the King has a move. The centre does not count as a target,
// as in GenerateMoves.
bool Position::DefenderCanMoveBesideKing() const {
    for (int n = 0; n < count_[0]; ++n) {
        const int from = list_[0][static_cast<std::size_t>(n)];
        if (from == king_) continue;
        for (const int d : kReachOrder) {
            for (int t = from + d; cell_[static_cast<std::size_t>(t)] == kEmpty; t += d) {
                if (t != centre_) return true;
            }
        }
    }
    return false;
}

// Looks only at the four neighbours, not at who moved last, so it can already be true when the
// attackers' turn begins. In row 1 left, right and down are enough. A King on a corner never
// qualifies, since each three-sided case still needs a neighbour that lies outside the board.
bool Position::KingCapturedNow() const {
    const int k = king_;
    const int r = RowOf(k), c = ColOf(k);
    const bool up = IsAttackerLike(Cell(k - kStride));
    const bool down = IsAttackerLike(Cell(k + kStride));
    const bool left = IsAttackerLike(Cell(k - 1));
    const bool right = IsAttackerLike(Cell(k + 1));
    // On an edge the missing outside neighbour counts for the attackers.
    return (c == 1 && up && down && right) || (c == cols_ && up && down && left) ||
           (r == 1 && left && right && down) || (r == rows_ && left && right && up) ||
           (up && down && left && right);
}

// Lists the pieces a mover that has just landed on `to` takes, without removing them: with an
// attacker on `to`, a defender at to + 1 and an attacker or corner at to + 2, to + 1 is taken.
int Position::CaptureFor(int to, Side mover, std::array<std::uint16_t, 4>& at) const {
    int n = 0;
    // The order affects the result. If an enclosed King stands to the right, a capture already
    // found on the left is kept, but down and up are no longer tried.
    for (const int d : kCaptureOrder) {
        const std::uint8_t next = Cell(to + d);
        const std::uint8_t far = Cell(to + 2 * d);
        if (mover == Side::Attackers) {
            if ((next == kDefender || next == kKing) && IsAttackerLike(far)) {
                // The King is never taken by enclosing, and the search for captures ends there.
                if (next == kKing) break;
                at[static_cast<std::size_t>(n++)] = static_cast<std::uint16_t>(to + d);
            }
        } else if (next == kAttacker && IsDefenderLike(far)) {
            at[static_cast<std::size_t>(n++)] = static_cast<std::uint16_t>(to + d);
        }
    }
    return n;
}

// Expects a legal move of the side to move and does not check it. What the move overwrites goes
// into `undo` first, and the side to move changes only at the end, so the tests in between still
// see the mover.
void Position::Make(Move m, Undo& undo) {
    const int from = FromOf(m), to = ToOf(m);
    const auto fi = static_cast<std::size_t>(from), ti = static_cast<std::size_t>(to);
    undo.hash = hash_;
    undo.move = m;
    undo.outcome = outcome_;
    undo.targetBefore = cell_[ti];
    const std::uint8_t piece = cell_[fi];
    const int side = piece == kAttacker ? 1 : 0;
    // The piece keeps its place in its side's list.
    hash_ ^= PieceKey(piece, from) ^ PieceKey(piece, to);
    list_[side][where_[fi]] = static_cast<std::uint16_t>(to);
    where_[ti] = where_[fi];
    cell_[ti] = piece;
    SetEmptyBit(to, false);
    // A corner the King leaves is Home again.
    undo.originAfter = (flags_[fi] & kCornerFlag) ? kCorner : kEmpty;
    cell_[fi] = undo.originAfter;
    // A corner the King has left still blocks other pieces, so its empty bit stays clear.
    if (undo.originAfter == kEmpty) SetEmptyBit(from, true);
    // Has to come before the win tests below, which read king_.
    if (piece == kKing) king_ = to;

    // The winning branches settle no captures, so a reused Undo must not keep an old count.
    undo.captured = 0;
    if (toMove_ == Side::Attackers) {
        // The King's capture is tested before any other capture is settled.
        if (KingCapturedNow()) {
            outcome_ = Outcome::AttackersWin;
        } else {
            undo.captured = static_cast<std::uint8_t>(CaptureFor(to, toMove_, undo.capturedAt));
        }
    } else if (IsBlockedHome(undo.targetBefore) || IsNextToHome(king_)) {
        // Reached when the King has entered a Home cell, or when he stands beside a corner after
        // any defender move, even one by another piece.
        outcome_ = Outcome::DefendersWin;
    } else {
        undo.captured = static_cast<std::uint8_t>(CaptureFor(to, toMove_, undo.capturedAt));
    }
    for (int n = 0; n < undo.captured; ++n) {
        const int at = undo.capturedAt[static_cast<std::size_t>(n)];
        // Read just before each removal, because the previous one may have moved this piece. With
        // captures in slots 2 and 5 of a list of six, removing the first brings the second into
        // slot 2, so 2 is recorded twice.
        undo.capturedSlot[static_cast<std::size_t>(n)] = where_[static_cast<std::size_t>(at)];
        Remove(at);
    }
    toMove_ = Other(toMove_);
    hash_ ^= AttackersToMoveKey();
}

// Needs the position exactly as the matching Make left it. The side is switched back first, so
// that the enemy is again the mover's opponent.
void Position::Unmake(const Undo& undo) {
    toMove_ = Other(toMove_);
    const int from = FromOf(undo.move), to = ToOf(undo.move);
    const auto fi = static_cast<std::size_t>(from), ti = static_cast<std::size_t>(to);
    // A captured piece can only be a plain defender or attacker, since CaptureFor never takes the
    // King.
    const std::uint8_t enemy = toMove_ == Side::Attackers ? kDefender : kAttacker;
    const int enemySide = toMove_ == Side::Attackers ? 0 : 1;
    // Runs backwards because each slot is valid only for the list as it stood at that removal. The
    // slot's present holder goes back to the end of the list and the captured piece regains its
    // place, which restores the order exactly.
    for (int n = undo.captured - 1; n >= 0; --n) {
        const int at = undo.capturedAt[static_cast<std::size_t>(n)];
        const int slot = undo.capturedSlot[static_cast<std::size_t>(n)];
        auto& list = list_[static_cast<std::size_t>(enemySide)];
        const std::uint16_t moved = list[static_cast<std::size_t>(slot)];
        list[static_cast<std::size_t>(count_[enemySide])] = moved;
        where_[moved] = static_cast<std::uint8_t>(count_[enemySide]);
        ++count_[enemySide];
        list[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(at);
        where_[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(slot);
        cell_[static_cast<std::size_t>(at)] = enemy;
        SetEmptyBit(at, false);
    }
    const std::uint8_t piece = cell_[ti];
    const int side = piece == kAttacker ? 1 : 0;
    list_[side][where_[ti]] = static_cast<std::uint16_t>(from);
    where_[fi] = where_[ti];
    cell_[fi] = piece;
    SetEmptyBit(from, false);
    cell_[ti] = undo.targetBefore;
    // The target may have been a Home cell the King entered; its bit then stays clear.
    SetEmptyBit(to, undo.targetBefore == kEmpty);
    if (piece == kKing) king_ = from;
    outcome_ = undo.outcome;
    // The steps above leave hash_ alone, so the saved value replaces it whole.
    hash_ = undo.hash;
}

// Only the hash is saved, so this Undo belongs to UnmakeNull; Unmake would try to take back a move
// that was never recorded.
void Position::MakeNull(Undo& undo) {
    undo.hash = hash_;
    toMove_ = Other(toMove_);
    hash_ ^= AttackersToMoveKey();
}

void Position::UnmakeNull(const Undo& undo) {
    toMove_ = Other(toMove_);
    hash_ = undo.hash;
}

// Walks outward from `to` and takes the first piece met in each direction, so it adds at most four
// moves. It appends without clearing the list and does not check that `to` is empty.
void Position::MovesTo(int to, MoveList& list) const {
    const std::uint8_t own = toMove_ == Side::Attackers ? kAttacker : kDefender;
    for (const int d : kReachOrder) {
        int s = to + d;
        while (cell_[static_cast<std::size_t>(s)] == kEmpty) s += d;
        const std::uint8_t piece = cell_[static_cast<std::size_t>(s)];
        if (piece == own || (piece == kKing && own == kDefender)) {
            if (to != centre_ || piece == kKing) list.Add(MakeMoveOf(s, to));
        }
    }
}

// Works from the enemy pieces: for attackers to move, a defender on (5,5) with an attacker on
// (5,6) gives (5,4) if that is empty. Whether any piece can reach the cell is left to MovesTo.
// CaptureFor's stop at an enclosed King is not applied, so Make may take less than the set
// suggests.
void Position::CaptureCells(CellSet& cells) const {
    cells.fill(0);
    const bool attackers = toMove_ == Side::Attackers;
    const int enemySide = attackers ? 0 : 1;
    for (int n = 0; n < count_[enemySide]; ++n) {
        const int e = list_[static_cast<std::size_t>(enemySide)][static_cast<std::size_t>(n)];
        if (cell_[static_cast<std::size_t>(e)] == kKing) continue;  // never taken so
        for (const int d : kCaptureOrder) {
            const std::uint8_t far = Cell(e + d);
            if (Cell(e - d) != kEmpty) continue;
            if (attackers ? IsAttackerLike(far) : IsDefenderLike(far)) Insert(cells, e - d);
        }
    }
}

// Answers without making a move, and assumes the defenders are to move without checking it.
bool Position::DefendersCanWinNow() const {
    // Any defender move that leaves the King where it is ends the game with the King at Home.
    if (IsNextToHome(king_) && DefenderCanMoveBesideKing()) return true;
    for (const int d : kReachOrder) {
        int t = king_ + d;
        // The centre needs no exception here, since the King may stop on it.
        for (; cell_[static_cast<std::size_t>(t)] == kEmpty; t += d) {
            if (IsNextToHome(t)) return true;
        }
        // The same entry rule as in GenerateMoves; the two must change together.
        if (t != king_ + d && IsBlockedHome(cell_[static_cast<std::size_t>(t)])) {
            if ((d == -1 && ColOf(t) == 1) || (d == 1 && ColOf(t) == cols_) ||
                (d == -kStride && RowOf(t) == 1) || (d == kStride && RowOf(t) == rows_)) {
                return true;
            }
        }
    }
    return false;
}

// Needs the attackers to move, since the trial moves go through GenerateMoves and Make. Either the
// King is already surrounded, or exactly one needed side is empty and an attacker can reach it.
bool Position::AttackersCanWinNow() const {
    if (count_[1] == 0) return false;
    if (KingCapturedNow()) {
        // Any attacker move completes the capture, unless it takes away one of the attackers
        // that hold the King.
        MoveList moves;
        GenerateMoves(moves);
        // Moves are tried on a copy because this method is const; it is thrown away, so a winning
        // move need not be unmade.
        Position trial = *this;
        for (const Move m : moves) {
            Undo undo;
            trial.Make(m, undo);
            if (trial.outcome() == Outcome::AttackersWin) return true;
            trial.Unmake(undo);
        }
        return false;
    }
    const int k = king_;
    const int r = RowOf(k), c = ColOf(k);
    // The order must match the columns of `patterns`.
    const int around[4] = {k - kStride, k + kStride, k - 1, k + 1};  // up, down, left, right
    // The sides each way of capturing needs: all four, or three on an edge.
    const bool patterns[5][4] = {{true, true, true, true},
                                 {c == 1, c == 1, false, c == 1},
                                 {c == cols_, c == cols_, c == cols_, false},
                                 {false, r == 1, r == 1, r == 1},
                                 {r == rows_, false, r == rows_, r == rows_}};
    for (const auto& pattern : patterns) {
        // An edge pattern that does not apply to the King's cell is all false and would need
        // nothing. For a King on (5,1) the second row asks for up, down and right.
        if (!(pattern[0] || pattern[1] || pattern[2] || pattern[3])) continue;
        int missing = -1, missingCount = 0;
        for (int i = 0; i < 4; ++i) {
            if (pattern[i] && !IsAttackerLike(cell_[static_cast<std::size_t>(around[i])])) {
                missing = around[i];
                ++missingCount;
            }
        }
        // The count is tested first, so `missing` is never used as an index while it is still -1.
        // The centre is ruled out because no attacker may stop there.
        if (missingCount != 1 || cell_[static_cast<std::size_t>(missing)] != kEmpty ||
            missing == centre_) {
            continue;
        }
        // The attacker found cannot be one already holding the King: those stand diagonally to the
        // missing cell or behind him, so its move opens no other side.
        for (const int d : kReachOrder) {
            int t = missing + d;
            while (cell_[static_cast<std::size_t>(t)] == kEmpty) t += d;
            if (cell_[static_cast<std::size_t>(t)] == kAttacker) return true;
        }
    }
    return false;
}

// When `anyCell` is set, `cells` stays empty, so callers must look at `anyCell` first. With
// several open lines the set is their union, and a move onto one of its cells may leave another
// line open.
bool Position::KingThreatCells(CellSet& cells, bool& anyCell) const {
    cells.fill(0);
    anyCell = false;
    if (IsNextToHome(king_) && DefenderCanMoveBesideKing()) {
        // Only a move that leaves the defenders nothing to move but the King answers that:
        // every cell may.
        anyCell = true;
        return true;
    }
    bool threat = false;
    for (const int d : kReachOrder) {
        int t = king_ + d;
        // Zero can mean no threat on this line, because cell 0 lies outside every board.
        int stop = 0;
        for (; cell_[static_cast<std::size_t>(t)] == kEmpty; t += d) {
            if (IsNextToHome(t)) {
                stop = t;
                break;
            }
        }
        if (stop == 0 && t != king_ + d && IsBlockedHome(cell_[static_cast<std::size_t>(t)])) {
            if ((d == -1 && ColOf(t) == 1) || (d == 1 && ColOf(t) == cols_) ||
                (d == -kStride && RowOf(t) == 1) || (d == kStride && RowOf(t) == rows_)) {
                // The Home cell cannot be occupied by an attacker, so the last cell to block is
                // the empty one before it.
                stop = t - d;
            }
        }
        if (stop == 0) continue;
        threat = true;
        // Marks the path without the King's own cell: from (5,2) up to (1,2) that is rows 4, 3, 2
        // and 1 of column 2.
        for (int s = king_ + d;; s += d) {
            Insert(cells, s);
            if (s == stop) break;
        }
    }
    return threat;
}

// Must hash the same piece kinds as Put, or Problem would report a mismatch on a sound position.
std::uint64_t Position::ComputeHash() const {
    std::uint64_t h = toMove_ == Side::Attackers ? AttackersToMoveKey() : 0;
    for (int i = 0; i < kCells; ++i) {
        const std::uint8_t piece = cell_[static_cast<std::size_t>(i)];
        if (piece == kAttacker || piece == kDefender || piece == kKing) h ^= PieceKey(piece, i);
    }
    return h;
}

// The King is written as '0' like any defender; only the row and column at the head of the line
// tell him apart. Corners and other Home cells both become 'H'.
std::string Position::LayoutLine() const {
    std::string line =
        TwoDigits(rows_) + TwoDigits(cols_) + TwoDigits(RowOf(king_)) + TwoDigits(ColOf(king_));
    for (int r = 1; r <= rows_; ++r) {
        for (int c = 1; c <= cols_; ++c) {
            switch (cell_[static_cast<std::size_t>(IndexOf(r, c))]) {
                case kEmpty:
                    line += 'E';
                    break;
                case kAttacker:
                    line += '1';
                    break;
                case kDefender:
                case kKing:
                    line += '0';
                    break;
                default:
                    line += 'H';
                    break;
            }
        }
    }
    return line;
}

// Returns the first disagreement found, so later tables may be wrong too.
std::string Position::Problem() const {
    if (hash_ != ComputeHash()) return "hash";
    if (cell_[static_cast<std::size_t>(king_)] != kKing) return "King";
    for (int side = 0; side < 2; ++side) {
        for (int n = 0; n < count_[side]; ++n) {
            const int i = list_[side][static_cast<std::size_t>(n)];
            const std::uint8_t piece = cell_[static_cast<std::size_t>(i)];
            // List 1 may hold only attackers, list 0 only defenders and the King; empty, Home and
            // wall codes are rejected in both.
            if ((side == 1) != (piece == kAttacker) || piece == kEmpty || piece > kKing)
                return "piece list at " + std::to_string(i);
            if (where_[static_cast<std::size_t>(i)] != n) return "list place";
        }
    }
    // The lists were checked against the cells above; counting the pieces on the board also
    // catches one that no list holds.
    int pieces = 0;
    for (int r = 1; r <= rows_; ++r) {
        for (int c = 1; c <= cols_; ++c) {
            const std::uint8_t piece = cell_[static_cast<std::size_t>(IndexOf(r, c))];
            if (piece >= kAttacker && piece <= kKing) ++pieces;
            const bool empty = (emptyRow_[r] >> c & 1) != 0;
            if (empty != (piece == kEmpty) || empty != ((emptyCol_[c] >> r & 1) != 0))
                return "empty bits at " + CellText(r, c);
        }
    }
    if (pieces != count_[0] + count_[1]) return "piece count";
    return "";
}

}  // namespace corvantis::search
