#include "engine/rules/position.h"

#include <cstring>

namespace corvantis::rules {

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
    p.hostileToKing_[kAttacker] = true;
    p.hostileToKing_[kCorner] = rules.corners.king;
    p.hostileToKing_[kHome] = rules.otherHome.king;

    p.rows_ = board.BoardRows;
    p.cols_ = board.BoardCols;
    p.centre_ = IndexOf(board.CentreRow, board.CentreCol);
    p.king_ = IndexOf(board.KingRow, board.KingCol);
    p.toMove_ = toMove;
    p.cell_.fill(kWall);
    for (int r = 1; r <= p.rows_; ++r) {
        for (int c = 1; c <= p.cols_; ++c) {
            const int i = IndexOf(r, c);
            std::uint8_t& flags = p.flags_[static_cast<std::size_t>(i)];
            flags = kPlayingFlag;
            if (board.IsCorner(r, c)) flags |= kCornerFlag;
            if (board.IsBesideCorner(r, c)) {
                flags |= kNextToHomeFlag;
                p.nextToHomeRow_[RowSlot(r)] |= static_cast<std::uint16_t>(1u << c);
                p.nextToHomeCol_[RowSlot(c)] |= static_cast<std::uint16_t>(1u << r);
            }
            p.cell_[static_cast<std::size_t>(i)] = kEmpty;
            p.kindRow_[kEmpty][RowSlot(r)] |= static_cast<std::uint16_t>(1u << c);
            p.kindCol_[kEmpty][RowSlot(c)] |= static_cast<std::uint16_t>(1u << r);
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
                    piece = board.IsCorner(r, c) ? kCorner : kHome;
                    break;
            }
            if (board.IsKingCell(r, c)) piece = kKing;
            if (piece != kEmpty) p.Put(i, piece);
        }
    }
    if (toMove == Side::Attackers) p.hash_ ^= AttackersToMoveKey();
    return p;
}

void Position::Put(int index, std::uint8_t piece) {
    const auto i = static_cast<std::size_t>(index);
    SetCell(index, piece);
    if (piece == kAttacker || piece == kDefender || piece == kKing) {
        hash_ ^= PieceKey(piece, index);
        const int side = detail::SideOf(piece);
        where_[i] = static_cast<std::uint8_t>(count_[side]);
        list_[side][static_cast<std::size_t>(count_[side]++)] = static_cast<std::uint16_t>(index);
    }
}

bool Position::EntersHome(int from, int d, int t) const {
    switch (rules_.homeEntry) {
        case HomeEntry::KingAtLineEnd:
            // At least one empty cell walked, and the Home cell at the outer end of the line.
            return t != from + d && detail::IsBlockedHome(Cell(t)) &&
                   ((d == -1 && ColOf(t) == 1) || (d == 1 && ColOf(t) == cols_) ||
                    (d == -kStride && RowOf(t) == 1) || (d == kStride && RowOf(t) == rows_));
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
    if (Cell(from) == kKing) {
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
    const int side = static_cast<int>(toMove_);
    Move* out = list.moves.data();
    for (int n = 0; n < count_[side]; ++n)
        out = AddPieceMoves(list_[side][static_cast<std::size_t>(n)], out);
    list.size = static_cast<int>(out - list.moves.data());
}

int Position::PieceMoves(int from, std::array<Move, kMaxPieceMoves>& moves) const {
    return static_cast<int>(AddPieceMoves(from, moves.data()) - moves.data());
}

Move* Position::AddPieceMoves(int from, Move* out) const {
    const std::uint8_t piece = Cell(from);
    // The centre is the one empty cell a piece may have to pass over without stopping.
    const Move skip = MayStop(piece, centre_) ? kNoMove : MakeMoveOf(from, centre_);
    for (const int d : kReachOrder) {
        // Each next move's number is the last one's with the target one step on.
        const Move next = static_cast<Move>(d) << 16;
        Move m = MakeMoveOf(from, from + d);
        int t = from + d;
        for (; Cell(t) == kEmpty; t += d, m += next) {
            *out = m;
            out += m != skip;
        }
        if (piece == kKing && EntersHome(from, d, t)) *out++ = m;
    }
    return out;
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

Move Position::FirstMoveOnto(const CellSet& cells) const {
    const std::uint8_t own = toMove_ == Side::Attackers ? kAttacker : kDefender;
    // The list's order: the piece's place in its side's list, then the direction, then the
    // distance. A piece met walking from the cell in direction k moves the other way.
    constexpr int kOpposite[4] = {1, 0, 3, 2};
    Move first = kNoMove;
    int firstOrder = 1 << 30;
    ForEachCell(cells, [&](int to) {
        for (int k = 0; k < 4; ++k) {
            const int d = kReachOrder[k];
            int s = to + d, distance = 1;
            for (; Cell(s) == kEmpty; s += d) ++distance;
            const std::uint8_t piece = Cell(s);
            if (!(piece == own || (piece == kKing && own == kDefender)) || !MayStop(piece, to))
                continue;
            const int order =
                (where_[static_cast<std::size_t>(s)] * 4 + kOpposite[k]) * 32 + distance;
            if (order < firstOrder) {
                firstOrder = order;
                first = MakeMoveOf(s, to);
            }
        }
    });
    return first;
}

void Position::CaptureCells(CellSet& cells) const {
    cells.fill(0);
    const int side = static_cast<int>(toMove_);
    const auto& encloses = encloses_[static_cast<std::size_t>(side)];
    // The enemy pieces that enclosing takes, and the cells that close them in for the mover.
    const RowBits& enemies = kindRow_[side == 1 ? kDefender : kAttacker];
    switch (rules_.kingCapture) {
        case KingCapture::Surrounded:
            break;  // the King is never taken by enclosing: he is not among the defenders' rows
    }
    // Four rows at a time, one in each quarter of a word: a shift along the rows carries
    // nothing from one row into the next, for column 0 and the columns past the board hold no
    // piece and no empty cell.
    auto rows4 = [](const RowBits& bits, std::size_t at) {
        std::uint64_t v = 0;
        std::memcpy(&v, bits.data() + at, sizeof v);
        return v;
    };
    RowBits hostile{};
    for (std::size_t at = 0; at + 4 <= hostile.size(); at += 4) {
        std::uint64_t h = 0;
        for (int kind = 0; kind < kPieceKinds; ++kind) {
            if (encloses[static_cast<std::size_t>(kind)])
                h |= rows4(kindRow_[static_cast<std::size_t>(kind)], at);
        }
        std::memcpy(hostile.data() + at, &h, sizeof h);
    }
    const RowBits& empty = kindRow_[kEmpty];
    for (std::size_t at = RowSlot(1); at <= RowSlot(rows_); at += 4) {
        const std::uint64_t e = rows4(enemies, at), h = rows4(hostile, at);
        // Empty beside an enemy with a hostile cell beyond it: along the row either way, then
        // from the rows below and above.
        const std::uint64_t found =
            rows4(empty, at) & (((e >> 1) & (h >> 2)) | ((e << 1) & (h << 2)) |
                                (rows4(enemies, at + 1) & rows4(hostile, at + 2)) |
                                (rows4(enemies, at - 1) & rows4(hostile, at - 2)));
        if (found == 0) continue;
        for (int lane = 0; lane < 4; ++lane) {
            const auto row = static_cast<std::uint16_t>(found >> (16 * lane));
            if (row == 0) continue;
            // The row's cells in the set, column c at bit IndexOf(r, c).
            const int base = IndexOf(static_cast<int>(at) + lane - kRowPad, 0);
            const auto word = static_cast<std::size_t>(base >> 6);
            const int shift = base & 63;
            cells[word] |= static_cast<std::uint64_t>(row) << shift;
            if (shift > 64 - 16) cells[word + 1] |= static_cast<std::uint64_t>(row) >> (64 - shift);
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
    }
    const int k = king_;
    const int r = RowOf(k), c = ColOf(k);
    const int around[4] = {k - kStride, k + kStride, k - 1, k + 1};  // up, down, left, right
    const bool edge = rules_.edgeHostileToKing;
    // One move adds one side at most: all four need three held already, three on an edge two.
    const int held = hostileToKing_[Cell(around[0])] + hostileToKing_[Cell(around[1])] +
                     hostileToKing_[Cell(around[2])] + hostileToKing_[Cell(around[3])];
    const bool onEdge = edge && (r == 1 || r == rows_ || c == 1 || c == cols_);
    if (held < 2 || (held == 2 && !onEdge)) return false;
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
        for (const int d : kReachOrder) {
            int t = missing + d;
            while (Cell(t) == kEmpty) t += d;
            if (Cell(t) == kAttacker) return true;
        }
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
        if (stop == 0 && EntersHome(king_, d, t)) stop = t - d;
        if (stop == 0) continue;
        threat = true;
        for (int s = king_ + d;; s += d) {
            Insert(cells, s);
            if (s == stop) break;
        }
    }
    return threat;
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
            for (std::uint8_t kind = 0; kind < kWall; ++kind) {
                if (((kindRow(kind, r) >> c & 1) != 0) != (piece == kind) ||
                    ((kindCol(kind, c) >> r & 1) != 0) != (piece == kind))
                    return "row or column bits at " + CellText(r, c);
            }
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
