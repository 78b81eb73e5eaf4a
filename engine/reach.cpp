/*
 * Works out where pieces can slide and which empty cells would complete a capture. `ComputeReach`
 * packs the targets of each occupied cell into one shared pool, and `Targets`, `Contains` and
 * `ReachList` read slices of it, so they describe the position last computed. The capture spots
 * and `ReachInDirection` read the board directly and do not depend on that pool.
 */
#include "engine/reach.h"

namespace corvantis {

std::string ReachInDirection(const Board& board, int row, int col, char direction) {
    const CellStep d = StepOf(direction);
    std::string keys;
    // A zero step would stay on the starting cell, and the walk would never end if that cell were
    // empty.
    if (d.dRow == 0 && d.dCol == 0) return keys;
    for (int r = row + d.dRow, c = col + d.dCol;
         board.IsPlayingCell(r, c) && board.at(r, c) == CellEmpty; r += d.dRow, c += d.dCol) {
        keys += CellKey(r, c);
    }
    return keys;
}

void Reach::ComputeReach(const rules::Position& p) {
    // Clearing the counts is enough to empty the old lists: stale starts and pool entries are out
    // of reach behind a count of zero.
    count_.fill(0);
    flags_[0].fill(0);
    flags_[1].fill(0);
    std::uint16_t next = 0;
    for (int r = 1; r <= p.rows(); ++r) {
        for (int c = 1; c <= p.cols(); ++c) {
            const int index = Board::Index(r, c);
            const std::uint8_t piece = p.at(index);
            if (piece == rules::kEmpty) continue;
            start_[index] = next;
            // A Home cell gets a list too, but reaches nothing for either side.
            const bool isPiece =
                piece == rules::kAttacker || piece == rules::kDefender || piece == rules::kKing;
            // The King shares map 0 with the defenders.
            auto& flags = flags_[piece == rules::kAttacker ? 1 : 0];
            p.ForEachSlide(index, [&](int t) {
                pool_[next++] = static_cast<std::uint16_t>(t);
                if (isPiece) flags[static_cast<std::size_t>(t)] = 1;
            });
            // The cell's targets were appended without a gap, so a start of 12 and a `next` of 17
            // mean 5 targets.
            count_[index] = static_cast<std::uint8_t>(next - start_[index]);
        }
    }
}

// The span looks into the pool, so the next `ComputeReach` changes what it shows.
std::span<const std::uint16_t> Reach::Targets(int row, int col) const {
    const int index = Board::Index(row, col);
    return {pool_.data() + start_[index], count_[index]};
}

bool Reach::Contains(int row, int col, int targetRow, int targetCol) const {
    const auto wanted = static_cast<std::uint16_t>(Board::Index(targetRow, targetCol));
    for (const std::uint16_t t : Targets(row, col)) {
        if (t == wanted) return true;
    }
    return false;
}

std::string Reach::ReachList(int row, int col) const {
    std::string keys;
    for (const std::uint16_t t : Targets(row, col)) {
        keys += CellKey(Board::RowOfIndex(t), Board::ColOfIndex(t));
    }
    return keys;
}

// Slides a window of three cells along rows and columns: attacker on 0304, defender on 0305 and
// 0306 empty adds 0306 to the attackers' spots. A cell that completes several such trios is listed
// once for each.
void Reach::ComputeCaptureSpots(const Board& board) {
    AttackerCaptureSpots.clear();
    DefenderCaptureSpots.clear();
    KingCaptureSpots.clear();
    auto examine = [&](int ar, int ac, int br, int bc, int er, int ec) {
        const CellCode a = board.at(ar, ac);
        const CellCode b = board.at(br, bc);
        const CellCode e = board.at(er, ec);
        const bool kingInMiddle = board.IsKingCell(br, bc);
        if (a == CellAttacker && b == CellDefender && e == CellEmpty) {
            AttackerCaptureSpots += CellKey(er, ec);
            // A spot against the King is in both the attackers' list and this one.
            if (kingInMiddle) KingCaptureSpots += CellKey(er, ec);
        }
        if (a == CellEmpty && b == CellDefender && e == CellAttacker) {
            AttackerCaptureSpots += CellKey(ar, ac);
            if (kingInMiddle) KingCaptureSpots += CellKey(ar, ac);
        }
        if (a == CellDefender && b == CellAttacker && e == CellEmpty)
            DefenderCaptureSpots += CellKey(er, ec);
        if (a == CellEmpty && b == CellAttacker && e == CellDefender)
            DefenderCaptureSpots += CellKey(ar, ac);
    };
    for (int r = 1; r <= board.BoardRows; ++r) {
        // Stopping two short of the edge keeps the third cell on the board: with 9 columns the
        // last trio is 7, 8, 9.
        for (int k = 1; k <= board.BoardCols - 2; ++k) examine(r, k, r, k + 1, r, k + 2);
    }
    for (int r = 1; r <= board.BoardRows - 2; ++r) {
        for (int c = 1; c <= board.BoardCols; ++c) examine(r, c, r + 1, c, r + 2, c);
    }
}

}  // namespace corvantis
