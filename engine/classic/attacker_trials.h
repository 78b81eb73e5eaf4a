// The attacker's move trials: the position after one attacker move, judged from bit rows of the
// board without touching the game's board or reach tables.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"
#include "engine/classic/king_routes.h"
#include "engine/rules/position.h"

namespace corvantis::classic {

// An attacker move leaves every defender and the King where they are, so a trial needs only the
// empty and attacker cells after the move, the defenders' reach over them and the King's lines;
// each is a few operations on one 32-bit word per row.
class AttackerTrials {
public:
    // The board with its position as the rules core holds it.
    AttackerTrials(const Board& board, const rules::Position& position);

    // Puts the attacker move on the trial rows in place of the previous trial.
    void Try(int fromRow, int fromCol, int toRow, int toCol);
    // Back to the position itself, as if no move were tried.
    void TryNothing();

    // `WouldBeCaptured` of the cell in the trial position.
    bool WouldBeCaptured(int row, int col) const;
    // Whether `KingEdgeRun` gives 99 in the trial position.
    bool KingHasEdgeRun() const;
    // `AttackerDangerPenalty` of the trial position.
    int DangerPenalty() const { return DangerPenalty(KingHasEdgeRun()); }
    // The same when `KingHasEdgeRun` is known already.
    int DangerPenalty(bool kingHasEdgeRun) const;

private:
    using Bits = std::uint32_t;  // one row: bit c stands for column c
    // Rows 0 and `BoardRows` + 1 are the guard ring and stay empty, so row r ± 1 is always there.
    using Rows = std::array<Bits, kMaxBoardSize + 2>;
    // A row with its guard columns fills at most one of the four 16-bit lanes of a count, and a
    // doubling flood of four steps (1, 2, 4, 8 cells) crosses the widest row.
    static_assert(kMaxBoardSize + 2 <= 16, "a row and its guard columns fit a 16-bit lane");
    static_assert(kMaxBoardSize - 1 <= 1 + 2 + 4 + 8, "a flood of four steps crosses a row");

    static Bits Bit(int col) { return Bits{1} << col; }
    bool IsEmpty(int row, int col) const { return (empty_[row] >> col) & 1u; }
    bool RowClear(int row, int col1, int col2) const;
    bool ColumnClear(int col, int row1, int row2) const;
    bool SpanClear(int r1, int c1, int r2, int c2) const;
    void ComputeDefenderReach(int changedRow1, int changedRow2);
    bool KingHasTwoMoveRoute() const;
    // The cells a path of cells not holding a piece joins to the King, in the trial position.
    Rows KingRegion() const;
    bool RegionHasCorner(const Rows& region) const;
    bool KingReachesCorner() const;
    int KingEdgeTargets() const;
    int ThreatPenalty() const;

    int rows_, cols_, kingRow_, kingCol_;
    bool kingBesideCorner_;
    std::array<routes::TwoMoveRoute, 4> twoMoveRoutes_;
    // Per row, the cells next to a corner in the four lanes of `ThreatPenalty`'s count.
    std::array<std::uint64_t, kMaxBoardSize + 2> besideCorner_{};
    Rows baseEmpty_{}, baseAttacker_{}, baseRowReach_{};
    Rows defender_{};          // defenders and the King
    Rows defenderOrCorner_{};  // the cells that close a capture for the defenders
    Rows home_{};              // playing cells holding Home
    Rows baseRegion_{};        // the King's region in the position itself
    bool baseReachesCorner_ = false;
    Rows empty_{}, attacker_{}, reach_{};  // the trial position; reach_ is the defenders'
    int fromRow_ = 0, fromCol_ = 0, toRow_ = 0, toCol_ = 0;  // the trial move; 0 for none
};

}  // namespace corvantis::classic
