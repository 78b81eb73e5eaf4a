/*
 * Compares a game's board with itself and with the data derived from it, and returns the first
 * contradiction as text. Size and King come first because the later scans rely on them, then the
 * cells and the rings around them, then the piece counters, the reach lists and the rules core's
 * copy. The game's refresh rebuilds those last three, so between a change of the board and its
 * refresh a mismatch is expected.
 */
#include "engine/consistency.h"

#include "engine/game.h"

namespace corvantis {

std::string PositionProblem(const Game& game) {
    const Board& b = game.board();
    const int rows = b.BoardRows, cols = b.BoardCols;
    auto where = [](int r, int c) { return " at " + std::to_string(r) + "," + std::to_string(c); };
    if (rows < 1 || rows > kMaxBoardSize || cols < 1 || cols > kMaxBoardSize)
        return "board size out of range";
    if (!b.IsPlayingCell(b.KingRow, b.KingCol))
        return "King off the board" + where(b.KingRow, b.KingCol);
    if (b.at(b.KingRow, b.KingCol) != CellDefender) return "King's cell holds no defender";
    for (int r = Board::kLow; r <= rows + 2; ++r) {
        for (int c = Board::kLow; c <= cols + 2; ++c) {
            const CellCode code = b.at(r, c);
            if (b.IsPlayingCell(r, c)) {
                const bool corner = b.IsCorner(r, c) && !b.IsKingCell(r, c) &&
                                    b.homeCells != rules::HomeCells::None;
                if (corner && code != CellHome) return "corner not Home" + where(r, c);
                if (code == CellHome && !b.MayBeHome(r, c))
                    return "Home where the rules have none" + where(r, c);
                if (code != CellEmpty && code != CellHome && code != CellDefender &&
                    code != CellAttacker) {
                    return "unknown cell code" + where(r, c);
                }
            } else if (r == 0 || r == rows + 1 || c == 0 || c == cols + 1) {
                // Rows 0 and rows + 1 count here over their whole scanned width, and the two
                // columns likewise: on an 11 x 11 board (0,13) must be Home, while (13,13) must be
                // empty.
                if (code != CellHome) return "guard ring broken" + where(r, c);
            } else if (code != CellEmpty) {
                return "outer ring not empty" + where(r, c);
            }
        }
    }
    const PieceCounts counts = b.CountPieces();
    if (counts.defenders != game.pieceCounts().defenders ||
        counts.attackers != game.pieceCounts().attackers) {
        return "piece counters do not match the board";
    }
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            // One direction only: an empty cell missing from a list goes unnoticed. Home is not
            // empty either, so a list naming a corner that holds Home fails.
            for (const auto target : game.reach().Targets(r, c)) {
                const int tr = Board::RowOfIndex(target), tc = Board::ColOfIndex(target);
                if (!b.IsPlayingCell(tr, tc) || b.at(tr, tc) != CellEmpty) {
                    return "reach list of" + where(r, c) + " names a cell that is not empty" +
                           where(tr, tc);
                }
            }
        }
    }
    // The rules core's copy of the position, as the last refresh made it, is the board's.
    const rules::Position& position = game.position();
    if (position.LayoutLine() != game.LayoutLine()) return "the rules' position is not the board's";
    if (const std::string problem = position.Problem(); !problem.empty())
        return "the rules' position: " + problem;
    return {};
}

}  // namespace corvantis
