#include "engine/classic/attacker_trials.h"

#include <algorithm>

#include "engine/classic/king_routes.h"
#include "engine/classic/weights.h"

namespace corvantis::classic {

namespace {

using Bits = std::uint32_t;

// The cells of `open` that a piece in `from` reaches along the row, towards higher columns
// (a doubling flood: each step lets the reach jump twice as far over runs of open cells).
Bits FillUp(Bits from, Bits open) {
    from |= open & (from << 1);
    open &= open << 1;
    from |= open & (from << 2);
    open &= open << 2;
    from |= open & (from << 4);
    open &= open << 4;
    from |= open & (from << 8);
    return from;
}

Bits FillDown(Bits from, Bits open) {
    from |= open & (from >> 1);
    open &= open >> 1;
    from |= open & (from >> 2);
    open &= open >> 2;
    from |= open & (from >> 4);
    open &= open >> 4;
    from |= open & (from >> 8);
    return from;
}

// The open cells a piece in `from` reaches along its row, either way.
Bits RowReach(Bits from, Bits open) {
    return (FillUp(from, open) | FillDown(from, open)) & open;
}

// Without a hardware instruction for it std::popcount is a library call. The words counted hold
// a bit or two at most, mostly none: clearing the lowest bit until none is left is quickest.
int Count(std::uint64_t bits) {
    int count = 0;
    for (; bits != 0; bits &= bits - 1) ++count;
    return count;
}

// Four rows of at most 16 columns side by side in one word, to be counted at once.
std::uint64_t Lanes(Bits a, Bits b, Bits c, Bits d) {
    return a | (std::uint64_t{b} << 16) | (std::uint64_t{c} << 32) | (std::uint64_t{d} << 48);
}

}  // namespace

AttackerTrials::AttackerTrials(const Board& board, const rules::Position& position)
    : rows_(board.BoardRows),
      cols_(board.BoardCols),
      kingRow_(board.KingRow),
      kingCol_(board.KingCol),
      kingBesideCorner_(board.IsBesideCorner(board.KingRow, board.KingCol)),
      twoMoveRoutes_(routes::TwoMoveRoutes(board)) {
    for (int r = 1; r <= rows_; ++r) {
        for (int c = 1; c <= cols_; ++c) {
            // Along the row the cell is taken against the corner from the left or right, along
            // the column from above or below.
            if (board.BesideCornerOnRowEdge(r, c)) besideCorner_[r] |= Lanes(Bit(c), Bit(c), 0, 0);
            if (board.BesideCornerOnColumnEdge(r, c)) {
                besideCorner_[r] |= Lanes(0, 0, Bit(c), Bit(c));
            }
            const CellCode code = board.at(r, c);
            if (code == CellEmpty) baseEmpty_[r] |= Bit(c);
            if (code == CellAttacker) baseAttacker_[r] |= Bit(c);
            if (code == CellDefender) defender_[r] |= Bit(c);
            if (code == CellHome) home_[r] |= Bit(c);
        }
        // The defenders, the King (on a corner too) and the corners, as the rules say.
        defenderOrCorner_[r] = position.EnclosingCells(rules::Side::Defenders, r);
        baseRowReach_[r] = RowReach(defender_[r], baseEmpty_[r]);
    }
    TryNothing();
    baseRegion_ = KingRegion();
    baseReachesCorner_ = RegionHasCorner(baseRegion_);
}

void AttackerTrials::TryNothing() {
    fromRow_ = fromCol_ = toRow_ = toCol_ = 0;
    empty_ = baseEmpty_;
    attacker_ = baseAttacker_;
    ComputeDefenderReach(0, 0);
}

void AttackerTrials::Try(int fromRow, int fromCol, int toRow, int toCol) {
    fromRow_ = fromRow;
    fromCol_ = fromCol;
    toRow_ = toRow;
    toCol_ = toCol;
    empty_ = baseEmpty_;
    attacker_ = baseAttacker_;
    empty_[fromRow] |= Bit(fromCol);
    attacker_[fromRow] &= ~Bit(fromCol);
    empty_[toRow] &= ~Bit(toCol);
    attacker_[toRow] |= Bit(toCol);
    ComputeDefenderReach(fromRow, toRow);
}

// Along the rows only the rows of the move change; down and up the columns every defender's
// reach is rebuilt, row after row for all columns at once.
void AttackerTrials::ComputeDefenderReach(int changedRow1, int changedRow2) {
    Bits down = 0;
    for (int r = 1; r <= rows_; ++r) {
        down = empty_[r] & (defender_[r - 1] | down);
        const bool changed = r == changedRow1 || r == changedRow2;
        reach_[r] = down | (changed ? RowReach(defender_[r], empty_[r]) : baseRowReach_[r]);
    }
    Bits up = 0;
    for (int r = rows_; r >= 1; --r) {
        up = empty_[r] & (defender_[r + 1] | up);
        reach_[r] |= up;
    }
}

bool AttackerTrials::WouldBeCaptured(int row, int col) const {
    const Bits cell = Bit(col);
    const Bits sides = ((reach_[row] >> 1) & (defenderOrCorner_[row] << 1)) |
                       ((reach_[row] << 1) & (defenderOrCorner_[row] >> 1));
    const Bits ends = (reach_[row - 1] & defenderOrCorner_[row + 1]) |
                      (reach_[row + 1] & defenderOrCorner_[row - 1]);
    return ((sides | ends) & cell) != 0;
}

bool AttackerTrials::RowClear(int row, int col1, int col2) const {
    const int low = std::min(col1, col2), high = std::max(col1, col2);
    const Bits span = (Bits{2} << high) - (Bits{1} << low);
    return (empty_[row] & span) == span;
}

bool AttackerTrials::ColumnClear(int col, int row1, int row2) const {
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r) {
        if (!IsEmpty(r, col)) return false;
    }
    return true;
}

// `StraightSpan` is not empty. Every span the routes ask about lies within rows and columns
// 0 to 15, and the ring rows and columns are never empty.
bool AttackerTrials::SpanClear(int r1, int c1, int r2, int c2) const {
    return r1 == r2 ? RowClear(r1, c1, c2) : ColumnClear(c1, r1, r2);
}

bool AttackerTrials::KingHasEdgeRun() const {
    if (kingBesideCorner_) return true;
    const int kr = kingRow_, kc = kingCol_;
    const bool onRowEdge = kr == 1 || kr == rows_;
    const bool onColEdge = kc == 1 || kc == cols_;
    if (!onRowEdge && !onColEdge) return false;
    if (onRowEdge && ((kc - 1 >= 2 && RowClear(kr, 2, kc - 1)) ||
                      (kc + 1 <= cols_ - 1 && RowClear(kr, kc + 1, cols_ - 1)))) {
        return true;
    }
    return onColEdge && ((kr - 1 >= 2 && ColumnClear(kc, 2, kr - 1)) ||
                         (kr + 1 <= rows_ - 1 && ColumnClear(kc, kr + 1, rows_ - 1)));
}

bool AttackerTrials::KingHasTwoMoveRoute() const {
    auto clear = [&](const routes::Span& s) { return SpanClear(s.r1, s.c1, s.r2, s.c2); };
    return std::any_of(twoMoveRoutes_.begin(), twoMoveRoutes_.end(), [&](const auto& route) {
        return clear(route.toEdge) && (clear(route.alongFirst) || clear(route.alongSecond));
    });
}

// The region grows row by row, each row flooded along its length, sweeping down and up until it
// stops growing. A row is flooded again only when a neighbouring row brings it new cells.
AttackerTrials::Rows AttackerTrials::KingRegion() const {
    Rows open{}, region{};
    for (int r = 1; r <= rows_; ++r) open[r] = empty_[r] | home_[r];
    region[kingRow_] = Bit(kingCol_) | RowReach(Bit(kingCol_), open[kingRow_]);
    auto grow = [&](int r) {
        const Bits seeds = region[r] | ((region[r - 1] | region[r + 1]) & open[r]);
        if (seeds == region[r]) return false;
        region[r] = seeds | RowReach(seeds, open[r]);
        return true;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (int r = 1; r <= rows_; ++r) changed |= grow(r);
        for (int r = rows_; r >= 1; --r) changed |= grow(r);
    }
    return region;
}

// A corner other than the King's own cell in the region: the wave search finds a route to it.
bool AttackerTrials::RegionHasCorner(const Rows& region) const {
    Rows corners{};
    corners[1] |= Bit(1) | Bit(cols_);
    corners[rows_] |= Bit(1) | Bit(cols_);
    corners[kingRow_] &= ~Bit(kingCol_);
    return (region[1] & corners[1]) || (region[rows_] & corners[rows_]);
}

// The trial closes the target and opens the origin. Closing a cell can only shrink the King's
// region and opening one can only grow it, and only when the opened cell touches the region; so
// the position's own region decides most trials without a new flood.
bool AttackerTrials::KingReachesCorner() const {
    if (fromRow_ == 0) return baseReachesCorner_;
    const Bits targetBit = Bit(toCol_);
    if (baseReachesCorner_ && !(baseRegion_[toRow_] & targetBit)) return true;
    const Bits around = baseRegion_[fromRow_ - 1] | baseRegion_[fromRow_ + 1] |
                        (baseRegion_[fromRow_] << 1) | (baseRegion_[fromRow_] >> 1) |
                        baseRegion_[fromRow_];
    if (!baseReachesCorner_ && !(around & Bit(fromCol_))) return false;
    return RegionHasCorner(KingRegion());
}

// How many of the King's targets lie on an edge.
int AttackerTrials::KingEdgeTargets() const {
    const int kr = kingRow_, kc = kingCol_;
    if (IsEmpty(kr, kc)) return 0;  // no piece stands on the King's cell: it has no targets
    const Bits along = RowReach(Bit(kc), empty_[kr]);
    const Bits edgeColumns = Bit(1) | Bit(cols_);
    int count = Count((kr == 1 || kr == rows_) ? along : along & edgeColumns);
    const bool onColEdge = kc == 1 || kc == cols_;
    for (int r = kr - 1; r >= 1 && IsEmpty(r, kc); --r) count += onColEdge || r == 1;
    for (int r = kr + 1; r <= rows_ && IsEmpty(r, kc); ++r) count += onColEdge || r == rows_;
    return count;
}

// Attackers that one defender move could take, with the corners on the defenders' side (more for
// one beside a corner), and attackers that defenders reach on both sides.
int AttackerTrials::ThreatPenalty() const {
    int threats = 0, besideCorner = 0, flanked = 0;
    for (int r = 1; r <= rows_; ++r) {
        const Bits a = attacker_[r], reach = reach_[r], d = defenderOrCorner_[r];
        if (a == 0) continue;
        // Taken from the left, the right, above and below; each lane holds one side's attackers.
        const std::uint64_t threatened =
            Lanes(a & (reach >> 1) & (d << 1), a & (reach << 1) & (d >> 1),
                  a & reach_[r - 1] & defenderOrCorner_[r + 1],
                  a & reach_[r + 1] & defenderOrCorner_[r - 1]);
        threats += Count(threatened);
        besideCorner += Count(threatened & besideCorner_[r]);
        flanked +=
            Count(Lanes(a & (reach >> 1) & (reach << 1), a & reach_[r - 1] & reach_[r + 1], 0, 0));
    }
    // `threats` counts those beside a corner too.
    return kDanger.threat * threats + (kDanger.threatBesideCorner - kDanger.threat) * besideCorner +
           kDanger.flanked * flanked;
}

int AttackerTrials::DangerPenalty(bool kingHasEdgeRun) const {
    int penalty = 0;
    if (kingHasEdgeRun) {
        penalty = kDanger.kingEdgeRun;
    } else if (KingHasTwoMoveRoute()) {
        penalty = kDanger.kingTwoMoves;
    } else if (KingReachesCorner()) {
        penalty = kDanger.kingIndirect;
    }
    return penalty + kDanger.kingEdgeTarget * KingEdgeTargets() + ThreatPenalty();
}

}  // namespace corvantis::classic
