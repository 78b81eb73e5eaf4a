#include "engine/rules/position.h"

#include <bit>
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
            if (homeCorners && board.IsBesideCorner(r, c)) {
                flags |= kNextToHomeFlag;
                p.nextToHomeRow_[RowSlot(r)] |= static_cast<std::uint16_t>(1u << c);
                p.nextToHomeCol_[RowSlot(c)] |= static_cast<std::uint16_t>(1u << r);
            }
            // Where the King standing after a defender move has reached Home, looked up at
            // every node.
            bool kingHome = false;
            switch (rules.kingHome) {
                case KingHome::HomeCell:
                    kingHome = (flags & kCornerFlag) != 0;
                    break;
                case KingHome::HomeOrBesideCorner:
                    kingHome = (flags & kNextToHomeFlag) != 0;
                    break;
                case KingHome::EdgeCell:
                    kingHome = (flags & kEdgeFlag) != 0;
                    break;
            }
            if (kingHome) flags |= kKingHomeFlag;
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

int Position::ShieldwallFor(int to, std::uint8_t mover, std::array<std::uint16_t, kMaxCaptures>& at,
                            int n) const {
    const int side = detail::SideOf(mover);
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
        case KingCapture::FourSides:
        case KingCapture::TwoSides:
            // His capture ends the game, and the searcher asks for it apart: the King is not
            // among the defenders' rows.
            break;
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
    // The empty throne is a kind of cell of its own.
    if (encloses[kEmptyThrone] && throne_ >= 0 && Cell(throne_) == kEmpty) {
        hostile[RowSlot(RowOf(throne_))] |= static_cast<std::uint16_t>(1u << ColOf(throne_));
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
    } edges[4] = {{IndexOf(1, 1), 1, kStride, cols_, pieces(emptyRow(1), rowCells),
                   rows_ > 1 ? pieces(emptyRow(2), rowCells) : 0},
                  {IndexOf(rows_, 1), 1, -kStride, cols_, pieces(emptyRow(rows_), rowCells),
                   rows_ > 1 ? pieces(emptyRow(rows_ - 1), rowCells) : 0},
                  {IndexOf(1, 1), kStride, 1, rows_, pieces(emptyCol(1), colCells),
                   cols_ > 1 ? pieces(emptyCol(2), colCells) : 0},
                  {IndexOf(1, cols_), kStride, -1, rows_, pieces(emptyCol(cols_), colCells),
                   cols_ > 1 ? pieces(emptyCol(cols_ - 1), colCells) : 0}};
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
        empty.SetRow(r, emptyRow(r));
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
    // Bit rows (bit c for column c) of the cells that are not an attacker's, nor a Home cell off
    // the edge (a corner is on the edge: the way to it has reached the edge already), and of the
    // cells the defenders reach, read from the board's own bit rows.
    const auto all = static_cast<std::uint32_t>(((1u << cols_) - 1) << 1);
    const std::uint32_t sides = 1u << 1 | 1u << cols_;
    std::array<std::uint32_t, kMaxBoardSize + 2> open{}, fill{};
    for (int r = 1; r <= rows_; ++r) {
        const auto row = static_cast<std::size_t>(r);
        fill[row] = (kindRow(kDefender, r) | kindRow(kKing, r)) & all;
        // A defender on the edge is not shut off from it.
        if ((fill[row] & (r == 1 || r == rows_ ? all : sides)) != 0) return false;
        open[row] = all & ~static_cast<std::uint32_t>(kindRow(kAttacker, r));
        if (rules_.homeCells == HomeCells::CornersAndMarked)
            open[row] &= ~static_cast<std::uint32_t>(kindRow(kHome, r));
    }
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
