#include "engine/rules/position.h"

#include <bit>

namespace corvantis::rules {

namespace {

// Captures are looked for left, right, down, up.
constexpr int kCaptureOrder[4] = {-1, 1, kStride, -kStride};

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
        // The keys are drawn cell by cell of a table 20 wide, as they always were: the same
        // hashes fill the searcher's table the same way, so its searches stay as they were.
        constexpr int kDrawnWidth = 20;
        for (auto& table : piece) {
            for (int drawn = 0; drawn < kDrawnWidth * kDrawnWidth; ++drawn) {
                const std::uint64_t key = next();
                const int row = drawn / kDrawnWidth - 2, col = drawn % kDrawnWidth - 2;
                if (row < Board::kLow + Board::kSpan && col < Board::kLow + Board::kSpan)
                    table[static_cast<std::size_t>(IndexOf(row, col))] = key;
            }
        }
        attackersToMove = next();
    }
};

const Keys& TheKeys() {
    static const Keys keys;
    return keys;
}

bool IsBlockedHome(std::uint8_t piece) {
    return piece == kCorner || piece == kHome;
}

int SideOf(std::uint8_t piece) {
    return piece == kAttacker ? 1 : 0;
}

}  // namespace

std::uint64_t PieceKey(std::uint8_t piece, int index) {
    return TheKeys().piece[piece][static_cast<std::size_t>(index)];
}

std::uint64_t AttackersToMoveKey() {
    return TheKeys().attackersToMove;
}

std::string MoveText(Move m) {
    if (m == kNoMove) return "none";
    const int from = FromOf(m), to = ToOf(m);
    return CellText(RowOf(from), ColOf(from)) + "-" + CellText(RowOf(to), ColOf(to));
}

Position Position::FromBoard(const Board& board, Side toMove, const RuleSet& rules) {
    Position p;
    p.rules_ = rules;
    auto& byAttackers = p.encloses_[static_cast<int>(Side::Attackers)];
    auto& byDefenders = p.encloses_[static_cast<int>(Side::Defenders)];
    byAttackers[kAttacker] = true;
    byAttackers[kCorner] = rules.corners.defenders;
    byAttackers[kHome] = rules.otherHome.defenders;
    byDefenders[kDefender] = true;
    byDefenders[kKing] = rules.kingArmed;
    byDefenders[kCorner] = rules.corners.attackers;
    byDefenders[kHome] = rules.otherHome.attackers;
    byAttackers[kEmptyThrone] = rules.emptyThrone.defenders;
    byDefenders[kEmptyThrone] = rules.emptyThrone.attackers;
    p.hostileToKing_[kAttacker] = true;
    p.hostileToKing_[kCorner] = rules.corners.king;
    p.hostileToKing_[kHome] = rules.otherHome.king;
    p.hostileToKing_[kEmptyThrone] = rules.emptyThrone.king;

    p.rows_ = board.BoardRows;
    p.cols_ = board.BoardCols;
    p.centre_ = IndexOf(board.CentreRow, board.CentreCol);
    if (rules.throne) p.throne_ = p.centre_;
    const bool homeCorners = rules.homeCells != HomeCells::None;
    p.king_ = IndexOf(board.KingRow, board.KingCol);
    p.toMove_ = toMove;
    p.cell_.fill(kWall);
    for (int r = 1; r <= p.rows_; ++r) {
        for (int c = 1; c <= p.cols_; ++c) {
            const int i = IndexOf(r, c);
            std::uint8_t& flags = p.flags_[static_cast<std::size_t>(i)];
            flags = kPlayingFlag;
            if (board.IsEdgeCell(r, c)) flags |= kEdgeFlag;
            if (homeCorners && board.IsCorner(r, c)) flags |= kCornerFlag;
            if (homeCorners && board.IsBesideCorner(r, c)) flags |= kNextToHomeFlag;
            p.cell_[static_cast<std::size_t>(i)] = kEmpty;
            p.SetEmptyBit(i, true);
            std::uint8_t piece = kEmpty;
            switch (board.at(r, c)) {
                case CellEmpty:
                    break;
                case CellDefender:
                    piece = kDefender;
                    break;
                case CellAttacker:
                    piece = kAttacker;
                    break;
                default:
                    // A Home cell the rules do not know (a board read by other rules) is empty.
                    if (MayBeHome(rules.homeCells, board.IsCorner(r, c)))
                        piece = homeCorners && board.IsCorner(r, c) ? kCorner : kHome;
                    break;
            }
            if (board.IsKingCell(r, c)) piece = kKing;
            if (piece != kEmpty) p.Put(i, piece);
        }
    }
    if (toMove == Side::Attackers) p.hash_ ^= AttackersToMoveKey();
    return p;
}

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

void Position::Put(int index, std::uint8_t piece) {
    const auto i = static_cast<std::size_t>(index);
    cell_[i] = piece;
    SetEmptyBit(index, false);
    if (piece == kAttacker || piece == kDefender || piece == kKing) {
        hash_ ^= PieceKey(piece, index);
        const int side = SideOf(piece);
        where_[i] = static_cast<std::uint8_t>(count_[side]);
        list_[side][static_cast<std::size_t>(count_[side]++)] = static_cast<std::uint16_t>(index);
    }
}

void Position::Remove(int index) {
    const auto i = static_cast<std::size_t>(index);
    const std::uint8_t piece = cell_[i];
    hash_ ^= PieceKey(piece, index);
    const int side = SideOf(piece);
    const std::uint16_t last = list_[side][static_cast<std::size_t>(--count_[side])];
    list_[side][where_[i]] = last;
    where_[last] = where_[i];
    cell_[i] = kEmpty;
    SetEmptyBit(index, true);
}

bool Position::MayStop(std::uint8_t piece, int to) const {
    switch (rules_.centre) {
        case Restriction::KingOnly:
            return to != centre_ || piece == kKing;
    }
    return false;
}

bool Position::EntersHome(int from, int d, int t) const {
    // The Home cell at the outer end of the line.
    const bool lineEnd = IsBlockedHome(Cell(t)) &&
                         ((d == -1 && ColOf(t) == 1) || (d == 1 && ColOf(t) == cols_) ||
                          (d == -kStride && RowOf(t) == 1) || (d == kStride && RowOf(t) == rows_));
    switch (rules_.homeEntry) {
        case HomeEntry::KingAtLineEnd:
            // At least one empty cell walked.
            return lineEnd && t != from + d;
        case HomeEntry::KingAtLineEndOrFromBesideCorner:
            return lineEnd && (t != from + d || (IsCorner(t) && IsNextToHome(from)));
        case HomeEntry::KingSlides:
            return IsBlockedHome(Cell(t));
    }
    return false;
}

bool Position::KingHomeAt(int index) const {
    switch (rules_.kingHome) {
        case KingHome::HomeCell:
            return IsCorner(index);
        case KingHome::HomeOrBesideCorner:
            return IsNextToHome(index);
        case KingHome::EdgeCell:
            return IsEdge(index);
    }
    return false;
}

bool Position::IsLegal(Move m) const {
    const int from = FromOf(m), to = ToOf(m);
    if (from < 0 || from >= kCells || to < 0 || to >= kCells || from == to) return false;
    const std::uint8_t piece = Cell(from);
    if (piece != kAttacker && piece != kDefender && piece != kKing) return false;
    int d = 0;
    if (RowOf(from) == RowOf(to)) {
        d = to > from ? 1 : -1;
    } else if (ColOf(from) == ColOf(to)) {
        d = to > from ? kStride : -kStride;
    } else {
        return false;
    }
    int t = from + d;
    for (; Cell(t) == kEmpty; t += d) {
        if (t == to) return MayStop(piece, to);
    }
    return piece == kKing && t == to && EntersHome(from, d, t);
}

bool Position::IsDropTarget(int from, int to) const {
    if (!IsPlaying(from) || !IsPlaying(to)) return false;
    if (Cell(from) == kKing && rules_.homeEntry == HomeEntry::KingAtLineEnd) {
        const int row = RowOf(from), col = ColOf(from);
        // The cell beside the end of each line, and whether `to` lies that way.
        const struct {
            int step, beside;
            bool towards;
        } lines[4] = {
            {-1, IndexOf(row, 2), RowOf(to) == row && ColOf(to) < col},
            {1, IndexOf(row, cols_ - 1), RowOf(to) == row && ColOf(to) > col},
            {-kStride, IndexOf(2, col), ColOf(to) == col && RowOf(to) < row},
            {kStride, IndexOf(rows_ - 1, col), ColOf(to) == col && RowOf(to) > row},
        };
        for (const auto& line : lines) {
            if (!line.towards) continue;
            for (int t = from + line.step; Cell(t) == kEmpty; t += line.step) {
                if (t == line.beside) return true;
            }
        }
    }
    return IsLegal(MakeMoveOf(from, to));
}

void Position::GenerateMoves(MoveList& list) const {
    list.size = 0;
    const int side = static_cast<int>(toMove_);
    for (int n = 0; n < count_[side]; ++n) {
        const int from = list_[side][static_cast<std::size_t>(n)];
        const std::uint8_t piece = Cell(from);
        for (const int d : kReachOrder) {
            int t = from + d;
            for (; Cell(t) == kEmpty; t += d) {
                if (MayStop(piece, t)) list.Add(MakeMoveOf(from, t));
            }
            if (piece == kKing && EntersHome(from, d, t)) list.Add(MakeMoveOf(from, t));
        }
    }
}

bool Position::DefenderCanMoveBesideKing() const {
    for (int n = 0; n < count_[0]; ++n) {
        const int from = list_[0][static_cast<std::size_t>(n)];
        if (from == king_) continue;
        for (const int d : kReachOrder) {
            for (int t = from + d; Cell(t) == kEmpty; t += d) {
                if (MayStop(kDefender, t)) return true;
            }
        }
    }
    return false;
}

bool Position::HostileToKing(int index) const {
    return hostileToKing_[HostileKind(index)] || (rules_.edgeHostileToKing && Cell(index) == kWall);
}

bool Position::KingTakenFrom(int at) const {
    const int k = king_;
    const int sides[4] = {k - kStride, k + kStride, k - 1, k + 1};
    bool four = rules_.kingCapture == KingCapture::FourSides || k == throne_;
    for (const int s : sides) four = four || s == throne_;
    if (four) {
        for (const int s : sides) {
            if (s != at && !HostileToKing(s)) return false;
        }
        return true;
    }
    // Enclosed on the line through the attacker beside him.
    return HostileToKing(2 * k - at);
}

bool Position::KingCapturedNow() const {
    switch (rules_.kingCapture) {
        case KingCapture::FourSides:
        case KingCapture::TwoSides:
            // Taken only by the move that closes in on him: never standing.
            return false;
        case KingCapture::Surrounded: {
            const int k = king_;
            const int r = RowOf(k), c = ColOf(k);
            const bool up = hostileToKing_[Cell(k - kStride)];
            const bool down = hostileToKing_[Cell(k + kStride)];
            const bool left = hostileToKing_[Cell(k - 1)];
            const bool right = hostileToKing_[Cell(k + 1)];
            const bool edge = rules_.edgeHostileToKing;
            return (edge &&
                    ((c == 1 && up && down && right) || (c == cols_ && up && down && left) ||
                     (r == 1 && left && right && down) || (r == rows_ && left && right && up))) ||
                   (up && down && left && right);
        }
    }
    return false;
}

int Position::CaptureFor(int to, std::uint8_t mover,
                         std::array<std::uint16_t, kMaxCaptures>& at) const {
    if (mover == kKing && !rules_.kingArmed) return 0;
    const int side = SideOf(mover);
    const auto& encloses = encloses_[static_cast<std::size_t>(side)];
    int n = 0;
    for (const int d : kCaptureOrder) {
        const std::uint8_t next = Cell(to + d);
        const std::uint8_t far = HostileKind(to + 2 * d);
        if (side == 1) {
            if ((next == kDefender || next == kKing) && encloses[far]) {
                if (next == kKing) {
                    switch (rules_.kingCapture) {
                        case KingCapture::Surrounded:
                            return n;
                        case KingCapture::FourSides:
                        case KingCapture::TwoSides:
                            continue;  // his capture is judged on its own
                    }
                }
                at[static_cast<std::size_t>(n++)] = static_cast<std::uint16_t>(to + d);
            }
        } else if (next == kAttacker && encloses[far]) {
            at[static_cast<std::size_t>(n++)] = static_cast<std::uint16_t>(to + d);
        }
    }
    if (rules_.shieldwall != Shieldwall::None && IsEdge(to)) n = ShieldwallFor(to, mover, at, n);
    return n;
}

int Position::ShieldwallFor(int to, std::uint8_t mover, std::array<std::uint16_t, kMaxCaptures>& at,
                            int n) const {
    const int side = SideOf(mover);
    auto own = [&](std::uint8_t piece) {
        return side == 1 ? piece == kAttacker
                         : piece == kDefender || (piece == kKing && rules_.kingArmed);
    };
    auto enemy = [&](std::uint8_t piece) {
        return side == 1 ? piece == kDefender || piece == kKing : piece == kAttacker;
    };
    const int row = RowOf(to), col = ColOf(to);
    // Each edge the mover stands on: the step along it and the step inwards.
    const struct {
        bool on;
        int along, inward;
    } edges[4] = {{row == 1, 1, kStride},
                  {row == rows_, 1, -kStride},
                  {col == 1, kStride, 1},
                  {col == cols_, kStride, -1}};
    for (const auto& edge : edges) {
        if (!edge.on) continue;
        for (const int step : {-edge.along, edge.along}) {
            int length = 0;
            bool fronted = true;
            int t = to + step;
            for (; enemy(Cell(t)); t += step, ++length)
                fronted = fronted && own(Cell(t + edge.inward));
            const bool bracket =
                own(Cell(t)) ||
                (rules_.shieldwall == Shieldwall::CornerMayBracket && Cell(t) == kCorner);
            if (length < 2 || !fronted || !bracket) continue;
            for (int s = to + step; s != t; s += step) {
                if (Cell(s) != kKing)
                    at[static_cast<std::size_t>(n++)] = static_cast<std::uint16_t>(s);
            }
        }
    }
    return n;
}

void Position::Make(Move m, Undo& undo) {
    const int from = FromOf(m), to = ToOf(m);
    const auto fi = static_cast<std::size_t>(from), ti = static_cast<std::size_t>(to);
    undo.hash = hash_;
    undo.move = m;
    undo.end = end_;
    undo.targetBefore = cell_[ti];
    const std::uint8_t piece = cell_[fi];
    const int side = SideOf(piece);
    // The piece keeps its place in its side's list.
    hash_ ^= PieceKey(piece, from) ^ PieceKey(piece, to);
    list_[side][where_[fi]] = static_cast<std::uint16_t>(to);
    where_[ti] = where_[fi];
    cell_[ti] = piece;
    SetEmptyBit(to, false);
    // A corner the King leaves is Home again.
    undo.originAfter = (flags_[fi] & kCornerFlag) ? kCorner : kEmpty;
    cell_[fi] = undo.originAfter;
    if (undo.originAfter == kEmpty) SetEmptyBit(from, true);
    if (piece == kKing) king_ = to;

    undo.captured = 0;
    bool capturing = true;
    if (toMove_ == Side::Attackers) {
        if (KingCapturedNow()) {
            end_ = End::KingCaptured;
            capturing = false;
        }
    } else if (IsBlockedHome(undo.targetBefore)) {
        end_ = End::KingEnteredHome;
        capturing = false;
    } else if (KingHomeAt(king_)) {
        switch (rules_.kingHome) {
            case KingHome::HomeCell:
                end_ = End::KingOnCorner;
                break;
            case KingHome::HomeOrBesideCorner:
                end_ = End::KingBesideCorner;
                break;
            case KingHome::EdgeCell:
                end_ = End::KingOnEdge;
                break;
        }
        capturing = false;
    }
    if (capturing) {
        undo.captured = static_cast<std::uint8_t>(CaptureFor(to, piece, undo.capturedAt));
        for (int n = 0; n < undo.captured; ++n) {
            const int at = undo.capturedAt[static_cast<std::size_t>(n)];
            undo.capturedSlot[static_cast<std::size_t>(n)] = where_[static_cast<std::size_t>(at)];
            Remove(at);
        }
        const End end = toMove_ == Side::Attackers ? EndAfterAttackers(to) : EndAfterDefenders();
        if (end != End::None) end_ = end;
    }
    toMove_ = Other(toMove_);
    hash_ ^= AttackersToMoveKey();
}

End Position::EndAfterAttackers(int to) const {
    switch (rules_.kingCapture) {
        case KingCapture::Surrounded:
            break;  // judged before the captures
        case KingCapture::FourSides:
        case KingCapture::TwoSides: {
            const int d = king_ - to;
            if ((d == 1 || d == -1 || d == kStride || d == -kStride) && KingTakenFrom(to))
                return End::KingCaptured;
            break;
        }
    }
    // The attacker that closes an enclosure joins a ring of them: two of its eight neighbours
    // at least are attackers (or Home cells).
    if (rules_.encirclement) {
        int ring = 0;
        for (const int d :
             {-kStride - 1, -kStride, -kStride + 1, -1, 1, kStride - 1, kStride, kStride + 1}) {
            const std::uint8_t piece = Cell(to + d);
            ring += piece == kAttacker || piece == kHome;
        }
        if (ring >= 2 && DefendersEncircled()) return End::Encircled;
    }
    return End::None;
}

End Position::EndAfterDefenders() const {
    if (rules_.edgeFort && IsEdge(king_) && EdgeFortHolds()) return End::EdgeFort;
    return End::None;
}

void Position::Unmake(const Undo& undo) {
    toMove_ = Other(toMove_);
    const int from = FromOf(undo.move), to = ToOf(undo.move);
    const auto fi = static_cast<std::size_t>(from), ti = static_cast<std::size_t>(to);
    const std::uint8_t enemy = toMove_ == Side::Attackers ? kDefender : kAttacker;
    const int enemySide = toMove_ == Side::Attackers ? 0 : 1;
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
    const int side = SideOf(piece);
    list_[side][where_[ti]] = static_cast<std::uint16_t>(from);
    where_[fi] = where_[ti];
    cell_[fi] = piece;
    SetEmptyBit(from, false);
    cell_[ti] = undo.targetBefore;
    SetEmptyBit(to, undo.targetBefore == kEmpty);
    if (piece == kKing) king_ = from;
    end_ = undo.end;
    hash_ = undo.hash;
}

void Position::MakeNull(Undo& undo) {
    undo.hash = hash_;
    toMove_ = Other(toMove_);
    hash_ ^= AttackersToMoveKey();
}

void Position::UnmakeNull(const Undo& undo) {
    toMove_ = Other(toMove_);
    hash_ = undo.hash;
}

void Position::MovesTo(int to, MoveList& list) const {
    const std::uint8_t own = toMove_ == Side::Attackers ? kAttacker : kDefender;
    for (const int d : kReachOrder) {
        int s = to + d;
        while (Cell(s) == kEmpty) s += d;
        const std::uint8_t piece = Cell(s);
        if ((piece == own || (piece == kKing && own == kDefender)) && MayStop(piece, to))
            list.Add(MakeMoveOf(s, to));
    }
}

void Position::CaptureCells(CellSet& cells) const {
    cells.fill(0);
    const int side = static_cast<int>(toMove_);
    const int enemySide = 1 - side;
    const auto& encloses = encloses_[static_cast<std::size_t>(side)];
    for (int n = 0; n < count_[enemySide]; ++n) {
        const int e = list_[static_cast<std::size_t>(enemySide)][static_cast<std::size_t>(n)];
        if (Cell(e) == kKing) {
            switch (rules_.kingCapture) {
                case KingCapture::Surrounded:
                case KingCapture::FourSides:
                case KingCapture::TwoSides:
                    continue;  // his capture ends the game: the searcher asks for it apart
            }
        }
        for (const int d : kCaptureOrder) {
            if (Cell(e - d) != kEmpty) continue;
            if (encloses[HostileKind(e + d)]) Insert(cells, e - d);
        }
    }
    if (rules_.shieldwall != Shieldwall::None) ShieldwallCells(cells);
}

void Position::ShieldwallCells(CellSet& cells) const {
    // Along each edge, every run of two or more enemies with a piece of the side to move in
    // front of each: an empty cell at one end with a bracket at the other is where to close it.
    const bool attackers = toMove_ == Side::Attackers;
    auto own = [&](std::uint8_t piece) {
        return attackers ? piece == kAttacker
                         : piece == kDefender || (piece == kKing && rules_.kingArmed);
    };
    auto enemy = [&](std::uint8_t piece) {
        return attackers ? piece == kDefender || piece == kKing : piece == kAttacker;
    };
    auto bracket = [&](std::uint8_t piece) {
        return own(piece) ||
               (rules_.shieldwall == Shieldwall::CornerMayBracket && piece == kCorner);
    };
    // The pieces on each edge and on the line inside it: a run needs two of each.
    const auto rowCells = static_cast<std::uint16_t>(((1u << cols_) - 1) << 1);
    const auto colCells = static_cast<std::uint16_t>(((1u << rows_) - 1) << 1);
    auto pieces = [](std::uint16_t empty, std::uint16_t line) {
        return std::popcount(static_cast<unsigned>(~empty & line));
    };
    const struct {
        int first, along, inward, length, onEdge, inside;
    } edges[4] = {
        {IndexOf(1, 1), 1, kStride, cols_, pieces(emptyRow_[1], rowCells),
         rows_ > 1 ? pieces(emptyRow_[2], rowCells) : 0},
        {IndexOf(rows_, 1), 1, -kStride, cols_,
         pieces(emptyRow_[static_cast<std::size_t>(rows_)], rowCells),
         rows_ > 1 ? pieces(emptyRow_[static_cast<std::size_t>(rows_ - 1)], rowCells) : 0},
        {IndexOf(1, 1), kStride, 1, rows_, pieces(emptyCol_[1], colCells),
         cols_ > 1 ? pieces(emptyCol_[2], colCells) : 0},
        {IndexOf(1, cols_), kStride, -1, rows_,
         pieces(emptyCol_[static_cast<std::size_t>(cols_)], colCells),
         cols_ > 1 ? pieces(emptyCol_[static_cast<std::size_t>(cols_ - 1)], colCells) : 0}};
    for (const auto& edge : edges) {
        if (edge.onEdge < 2 || edge.inside < 2) continue;
        const int end = edge.first + edge.length * edge.along;
        for (int t = edge.first; t < end; t += edge.along) {
            if (!enemy(Cell(t))) continue;
            const int start = t;
            bool fronted = true;
            int length = 0;
            for (; t < end && enemy(Cell(t)); t += edge.along, ++length)
                fronted = fronted && own(Cell(t + edge.inward));
            if (length < 2 || !fronted) continue;
            const int before = start - edge.along;  // `t` is the cell after the run
            if (Cell(before) == kEmpty && bracket(Cell(t))) Insert(cells, before);
            if (Cell(t) == kEmpty && bracket(Cell(before))) Insert(cells, t);
        }
    }
}

bool Position::DefendersCanWinNow() const {
    // Any defender move that leaves the King where it is ends the game with the King at Home.
    if (KingHomeAt(king_) && DefenderCanMoveBesideKing()) return true;
    for (const int d : kReachOrder) {
        int t = king_ + d;
        for (; Cell(t) == kEmpty; t += d) {
            if (KingHomeAt(t)) return true;
        }
        if (EntersHome(king_, d, t)) return true;
    }
    return false;
}

bool Position::AttackersCanWinNow() const {
    if (count_[1] == 0) return false;
    if (KingCapturedNow()) {
        // Any attacker move completes the capture, unless it takes away one of the attackers
        // that hold the King.
        MoveList moves;
        GenerateMoves(moves);
        Position trial = *this;
        for (const Move m : moves) {
            Undo undo;
            trial.Make(m, undo);
            if (trial.outcome() == Outcome::AttackersWin) return true;
            trial.Unmake(undo);
        }
        return false;
    }
    switch (rules_.kingCapture) {
        case KingCapture::Surrounded:
            break;
        case KingCapture::FourSides:
        case KingCapture::TwoSides:
            for (const int d : kReachOrder) {
                const int at = king_ + d;
                if (Cell(at) == kEmpty && MayStop(kAttacker, at) && KingTakenFrom(at) &&
                    AttackerCanReach(at)) {
                    return true;
                }
            }
            return false;
    }
    const int k = king_;
    const int r = RowOf(k), c = ColOf(k);
    const int around[4] = {k - kStride, k + kStride, k - 1, k + 1};  // up, down, left, right
    const bool edge = rules_.edgeHostileToKing;
    // The sides each way of capturing needs: all four, or three on an edge.
    const bool patterns[5][4] = {
        {true, true, true, true},
        {edge && c == 1, edge && c == 1, false, edge && c == 1},
        {edge && c == cols_, edge && c == cols_, edge && c == cols_, false},
        {false, edge && r == 1, edge && r == 1, edge && r == 1},
        {edge && r == rows_, false, edge && r == rows_, edge && r == rows_}};
    for (const auto& pattern : patterns) {
        if (!(pattern[0] || pattern[1] || pattern[2] || pattern[3])) continue;
        int missing = -1, missingCount = 0;
        for (int i = 0; i < 4; ++i) {
            if (pattern[i] && !hostileToKing_[Cell(around[i])]) {
                missing = around[i];
                ++missingCount;
            }
        }
        if (missingCount != 1 || Cell(missing) != kEmpty || !MayStop(kAttacker, missing)) continue;
        if (AttackerCanReach(missing)) return true;
    }
    return false;
}

bool Position::AttackerCanReach(int to) const {
    for (const int d : kReachOrder) {
        int t = to + d;
        while (Cell(t) == kEmpty) t += d;
        if (Cell(t) == kAttacker) return true;
    }
    return false;
}

bool Position::KingThreatCells(CellSet& cells, bool& anyCell) const {
    cells.fill(0);
    anyCell = false;
    if (KingHomeAt(king_) && DefenderCanMoveBesideKing()) {
        // Only a move that leaves the defenders nothing to move but the King answers that:
        // every cell may.
        anyCell = true;
        return true;
    }
    bool threat = false;
    for (const int d : kReachOrder) {
        int t = king_ + d;
        int stop = 0;
        for (; Cell(t) == kEmpty; t += d) {
            if (KingHomeAt(t)) {
                stop = t;
                break;
            }
        }
        if (stop == 0 && EntersHome(king_, d, t)) {
            if (t == king_ + d) {
                // Beside the corner nothing blocks the step in: only the King's capture answers.
                anyCell = true;
                return true;
            }
            stop = t - d;
        }
        if (stop == 0) continue;
        threat = true;
        for (int s = king_ + d;; s += d) {
            Insert(cells, s);
            if (s == stop) break;
        }
    }
    return threat;
}

bool Position::KingMoveThreatens(Move m) const {
    const int from = FromOf(m), to = ToOf(m);
    for (const int d : kReachOrder) {
        int t = to + d;
        for (; Cell(t) == kEmpty || t == from; t += d) {
            if (KingHomeAt(t)) return true;
        }
        // The computer's own rules look for the cells beside the corners alone.
        if (rules_.kingHome != KingHome::HomeOrBesideCorner && EntersHome(to, d, t)) return true;
    }
    return false;
}

namespace {

// The cells of a board as bits, sixteen to a row as the bit rows number them (bit 16 r + c),
// rows 0 to 15: the ring beyond the largest board stays inside.
struct Cells256 {
    std::array<std::uint64_t, 4> w{};

    void Set(int index) {
        const int bit = 16 * RowOf(index) + ColOf(index);
        w[static_cast<std::size_t>(bit >> 6)] |= std::uint64_t{1} << (bit & 63);
    }
    void SetRow(int row, std::uint16_t bits) {
        const int bit = 16 * row;
        w[static_cast<std::size_t>(bit >> 6)] |= std::uint64_t{bits} << (bit & 63);
    }
    bool Any() const { return (w[0] | w[1] | w[2] | w[3]) != 0; }
    friend bool operator==(const Cells256&, const Cells256&) = default;
    Cells256 operator&(const Cells256& o) const {
        return {{w[0] & o.w[0], w[1] & o.w[1], w[2] & o.w[2], w[3] & o.w[3]}};
    }
    Cells256 operator|(const Cells256& o) const {
        return {{w[0] | o.w[0], w[1] | o.w[1], w[2] | o.w[2], w[3] | o.w[3]}};
    }
    Cells256 operator~() const { return {{~w[0], ~w[1], ~w[2], ~w[3]}}; }
    Cells256 Up(int bits) const {  // towards higher bits
        Cells256 r;
        for (std::size_t i = 4; i-- > 0;)
            r.w[i] = w[i] << bits | (i > 0 ? w[i - 1] >> (64 - bits) : 0);
        return r;
    }
    Cells256 Down(int bits) const {
        Cells256 r;
        for (std::size_t i = 0; i < 4; ++i)
            r.w[i] = w[i] >> bits | (i < 3 ? w[i + 1] << (64 - bits) : 0);
        return r;
    }
    // The cells and their four neighbours.
    Cells256 Grown() const { return *this | Up(1) | Down(1) | Up(16) | Down(16); }
    // Left or right, up or down of a cell is one of these.
    Cells256 BesideInRow() const { return Up(1) | Down(1); }
    Cells256 BesideInColumn() const { return Up(16) | Down(16); }
};

}  // namespace

bool Position::EdgeFortHolds() const {
    Cells256 empty, attackers, defenders, king, throne, playing;
    for (int r = 1; r <= rows_; ++r) {
        empty.SetRow(r, emptyRow_[static_cast<std::size_t>(r)]);
        playing.SetRow(r, static_cast<std::uint16_t>(((1u << cols_) - 1) << 1));
    }
    for (int n = 0; n < count_[1]; ++n) attackers.Set(list_[1][static_cast<std::size_t>(n)]);
    for (int n = 0; n < count_[0]; ++n) {
        const int i = list_[0][static_cast<std::size_t>(n)];
        if (i != king_) defenders.Set(i);
    }
    king.Set(king_);
    if (throne_ >= 0 && Cell(throne_) == kEmpty) throne.Set(throne_);
    // The King's region: his cell and every empty cell joined to it.
    Cells256 region = king;
    for (;;) {
        const Cells256 grown = (region.Grown() & empty) | king;
        if (grown == region) break;
        region = grown;
    }
    const Cells256 around = region.Grown() & ~region;
    // No attacker stands at its border, and the King has a move (to an empty cell, or into a
    // corner beside him).
    if ((around & attackers).Any()) return false;
    bool moves = region != king;
    for (const int d : kReachOrder) moves = moves || IsCorner(king_ + d);
    if (!moves) return false;
    // Every defender at its border has, in its row and in its column, a neighbour inside the
    // region (not the empty throne, which is hostile to him), another such defender, or no cell:
    // none of them can ever be taken, a shieldwall included, and no attacker can ever get in.
    const Cells256 wall = around & defenders;
    const Cells256 safe = (region & ~throne) | wall | ~playing;
    return (wall & safe.BesideInRow() & safe.BesideInColumn()) == wall;
}

bool Position::DefendersEncircled() const {
    // A defender on the edge is not shut off from it.
    for (int n = 0; n < count_[0]; ++n) {
        if (IsEdge(list_[0][static_cast<std::size_t>(n)])) return false;
    }
    // Bit rows (bit c for column c) of the cells that are not an attacker's, nor a Home cell off
    // the edge (a corner is on the edge: the way to it has reached the edge already), and of the
    // cells the defenders reach.
    const auto all = static_cast<std::uint32_t>(((1u << cols_) - 1) << 1);
    std::array<std::uint32_t, kMaxBoardSize + 2> open{}, fill{};
    for (int r = 1; r <= rows_; ++r) open[static_cast<std::size_t>(r)] = all;
    auto clear = [&](int i) { open[static_cast<std::size_t>(RowOf(i))] &= ~(1u << ColOf(i)); };
    for (int n = 0; n < count_[1]; ++n) clear(list_[1][static_cast<std::size_t>(n)]);
    if (rules_.homeCells == HomeCells::CornersAndMarked) {
        for (int r = 1; r <= rows_; ++r) {
            for (int c = 1; c <= cols_; ++c) {
                if (Cell(IndexOf(r, c)) == kHome) clear(IndexOf(r, c));
            }
        }
    }
    for (int n = 0; n < count_[0]; ++n) {
        const int i = list_[0][static_cast<std::size_t>(n)];
        fill[static_cast<std::size_t>(RowOf(i))] |= 1u << ColOf(i);
    }
    const std::uint32_t sides = 1u << 1 | 1u << cols_;
    // Each row's reach spread along the row by doubling steps, then down and up the board in
    // sweeps, until the edge is reached or nothing more is.
    auto spread = [&](std::size_t r, std::uint32_t seeds) {
        std::uint32_t f = fill[r] | (seeds & open[r]);
        std::uint32_t up = open[r], down = open[r];
        for (int step = 1; step < 16; step *= 2) {
            f |= ((f << step) & up) | ((f >> step) & down);
            up &= up << step;
            down &= down >> step;
        }
        const bool grew = f != fill[r];
        fill[r] = f;
        return grew;
    };
    const auto last = static_cast<std::size_t>(rows_);
    auto atEdge = [&](std::size_t r) {
        return (fill[r] & (r == 1 || r == last ? all : sides)) != 0;
    };
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t r = 1; r <= last; ++r) {
            grew = spread(r, fill[r - 1]) || grew;
            if (atEdge(r)) return false;
        }
        for (std::size_t r = last; r >= 1; --r) {
            grew = spread(r, fill[r + 1]) || grew;
            if (atEdge(r)) return false;
        }
    }
    return true;
}

std::uint64_t Position::ComputeHash() const {
    std::uint64_t h = toMove_ == Side::Attackers ? AttackersToMoveKey() : 0;
    for (int i = 0; i < kCells; ++i) {
        const std::uint8_t piece = Cell(i);
        if (piece == kAttacker || piece == kDefender || piece == kKing) h ^= PieceKey(piece, i);
    }
    return h;
}

std::string Position::LayoutLine() const {
    std::string line =
        TwoDigits(rows_) + TwoDigits(cols_) + TwoDigits(RowOf(king_)) + TwoDigits(ColOf(king_));
    for (int r = 1; r <= rows_; ++r) {
        for (int c = 1; c <= cols_; ++c) {
            switch (Cell(IndexOf(r, c))) {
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

std::string Position::Problem() const {
    if (hash_ != ComputeHash()) return "hash";
    if (Cell(king_) != kKing) return "King";
    for (int side = 0; side < 2; ++side) {
        for (int n = 0; n < count_[side]; ++n) {
            const int i = list_[side][static_cast<std::size_t>(n)];
            const std::uint8_t piece = Cell(i);
            if ((side == 1) != (piece == kAttacker) || piece == kEmpty || piece > kKing)
                return "piece list at " + std::to_string(i);
            if (where_[static_cast<std::size_t>(i)] != n) return "list place";
        }
    }
    int pieces = 0;
    for (int r = 1; r <= rows_; ++r) {
        for (int c = 1; c <= cols_; ++c) {
            const std::uint8_t piece = Cell(IndexOf(r, c));
            if (piece >= kAttacker && piece <= kKing) ++pieces;
            const bool empty = (emptyRow_[r] >> c & 1) != 0;
            if (empty != (piece == kEmpty) || empty != ((emptyCol_[c] >> r & 1) != 0))
                return "empty bits at " + CellText(r, c);
        }
    }
    if (pieces != count_[0] + count_[1]) return "piece count";
    return "";
}

std::uint64_t Perft(Position& p, int depth) {
    if (depth <= 0) return 1;
    if (p.outcome() != Outcome::None) return 0;
    MoveList moves;
    p.GenerateMoves(moves);
    if (depth == 1) return static_cast<std::uint64_t>(moves.size);
    std::uint64_t count = 0;
    for (const Move m : moves) {
        Undo undo;
        p.Make(m, undo);
        count += Perft(p, depth - 1);
        p.Unmake(undo);
    }
    return count;
}

}  // namespace corvantis::rules
