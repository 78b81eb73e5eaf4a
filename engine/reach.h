// Where every piece can move: per cell the cells it reaches (up, down, left, right, each from the
// nearest cell outwards), per side a map of the cells some piece of that side reaches, and the
// capture spots shown on the board as hover information.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/board.h"
#include "engine/rules/position.h"

namespace corvantis {

class Reach {
public:
    // Rebuilds the reach lists and both sides' maps by the rules core's movement rule.
    void ComputeReach(const rules::Position& position);
    // The same for a board of its own (a trial position, a test's).
    void ComputeReach(const Board& board) {
        ComputeReach(rules::Position::FromBoard(board, rules::Side::Defenders));
    }
    void ComputeCaptureSpots(const Board& board);

    // The cells the piece on (row, col) can move to, as board indices, in list order.
    std::span<const std::uint16_t> Targets(int row, int col) const;
    bool Contains(int row, int col, int targetRow, int targetCol) const;
    // The `ReachList` text of a cell: the keys of its targets ("0302,0202,").
    std::string ReachList(int row, int col) const;
    // `ReachFlag`: 1 when a piece of `side` (0 defender with the King, 1 attacker) reaches the
    // cell.
    int ReachFlag(int side, int row, int col) const { return flags_[side][Board::Index(row, col)]; }
    const std::array<std::uint8_t, Board::kSpan * Board::kSpan>& Flags(int side) const {
        return flags_[side];
    }

    std::string AttackerCaptureSpots;
    std::string DefenderCaptureSpots;
    std::string KingCaptureSpots;

private:
    static constexpr int kCells = Board::kSpan * Board::kSpan;
    // Each cell's targets lie in pool_[start_[i] .. start_[i] + count_[i]): every cell of the
    // largest board, each reaching at most the rest of its row and its column.
    static constexpr int kMostTargets = 2 * (kMaxBoardSize - 1);
    static constexpr int kPoolSize = kMaxBoardSize * kMaxBoardSize * kMostTargets;
    static_assert(kMostTargets <= UINT8_MAX && kPoolSize <= UINT16_MAX + 1,
                  "a cell's count and start fit their tables on the largest board");
    std::array<std::uint16_t, kCells> start_{};
    std::array<std::uint8_t, kCells> count_{};
    std::array<std::uint16_t, kPoolSize> pool_{};
    std::array<std::array<std::uint8_t, kCells>, 2> flags_{};
};

// `ReachInDirection`: the keys of the empty cells met walking from (row, col) in the direction
// "U", "D", "L" or "R" (either case), nearest first; any other letter gives "".
std::string ReachInDirection(const Board& board, int row, int col, char direction);

}  // namespace corvantis
