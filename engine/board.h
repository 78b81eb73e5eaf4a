// The one game position: cell codes inside a guard ring, the King's cell and the board size,
// and the text form `BoardState` that the history, the layout files and the moves log store.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/cell.h"
#include "engine/rules/rule_set.h"

namespace corvantis {

struct KingNeighbours {
    int attackers = 0;
    int defenders = 0;
    int empties = 0;
    int emptyRow = 0;  // the last empty neighbour in the order left, up, right, down; 0 when none
    int emptyCol = 0;
};

struct PieceCounts {
    int defenders = 0;  // without the King
    int attackers = 0;
};

class Board {
public:
    // Rows and columns run from -2 to 16: two rings around the largest board.
    static constexpr int kLow = -2;
    static constexpr int kSpan = 19;
    static_assert(kLow + kSpan - 1 == kMaxBoardSize + 2, "two rings beyond the largest board");

    static constexpr int Index(int row, int col) { return (row - kLow) * kSpan + (col - kLow); }
    static constexpr int RowOfIndex(int index) { return index / kSpan + kLow; }
    static constexpr int ColOfIndex(int index) { return index % kSpan + kLow; }

    CellCode at(int row, int col) const { return cells_[Index(row, col)]; }
    CellCode& at(int row, int col) { return cells_[Index(row, col)]; }
    CellCode atIndex(int index) const { return cells_[index]; }
    CellCode& atIndex(int index) { return cells_[index]; }

    int BoardRows = 0;
    int BoardCols = 0;
    int CentreRow = 0;
    int CentreCol = 0;
    int KingRow = 0;
    int KingCol = 0;
    // Which cells may be Home, as the rules in force say: an "H" anywhere else reads as empty,
    // and without special corners the corners are cells like any other.
    rules::HomeCells homeCells = rules::HomeCells::CornersAndMarked;

    bool IsPlayingCell(int row, int col) const {
        return row >= 1 && row <= BoardRows && col >= 1 && col <= BoardCols;
    }
    bool IsKingCell(int row, int col) const { return row == KingRow && col == KingCol; }
    bool IsCentreCell(int row, int col) const { return row == CentreRow && col == CentreCol; }
    bool IsCorner(int row, int col) const {
        return (row == 1 || row == BoardRows) && (col == 1 || col == BoardCols);
    }
    bool IsEdgeCell(int row, int col) const {
        return row == 1 || row == BoardRows || col == 1 || col == BoardCols;
    }
    // Next to a corner on the top or bottom edge, and on the left or right edge: a piece there
    // is taken against the corner, a King there is Home in one move.
    bool BesideCornerOnRowEdge(int row, int col) const {
        return (row == 1 || row == BoardRows) && (col == 2 || col == BoardCols - 1);
    }
    bool BesideCornerOnColumnEdge(int row, int col) const {
        return (col == 1 || col == BoardCols) && (row == 2 || row == BoardRows - 1);
    }
    bool IsBesideCorner(int row, int col) const {
        return BesideCornerOnRowEdge(row, col) || BesideCornerOnColumnEdge(row, col);
    }
    // Whether an "H" of a layout makes the cell Home under the rules in force.
    bool MayBeHome(int row, int col) const;
    // `CellIndex`: 1-based row-major number of a playing cell.
    int CellIndexOf(int row, int col) const { return (row - 1) * BoardCols + col; }
    int CellRowOf(int k) const { return (k - 1) / BoardCols + 1; }
    int CellColOf(int k) const { return (k - 1) % BoardCols + 1; }

    // Empties every cell, puts the guard ring of Home cells around the playing cells and Home
    // on the four corners (when the rules have Home corners). Sizes outside 1..14 are the
    // caller's to refuse.
    void SetupBoard(int rows, int cols);
    // Writes `code` into the four corners; nothing when the rules have no Home corners.
    void SetCorners(CellCode code);
    // Moves the piece on `from` to `to` (whatever `to` held); the King's cell follows the King.
    // A corner the King leaves is Home again.
    void MovePiece(int fromRow, int fromCol, int toRow, int toCol);

    std::string EncodeBoardState() const;
    // Fills the cells from a `BoardState` text; never fails and never reads past its tables:
    // unknown letters leave cells unchanged, a short text leaves the rest, extra text is ignored.
    void DecodeBoardState(std::string_view text);

    PieceCounts CountPieces() const;
    KingNeighbours CountKingNeighbours() const;
    bool IsKingOnCorner() const { return IsCorner(KingRow, KingCol); }

    friend bool operator==(const Board&, const Board&) = default;

private:
    std::array<CellCode, kSpan * kSpan> cells_{};
};

// Calls `fn` with the index of every cell of a list of keys or cell texts that lies within the
// board's tables; other cells are passed over.
template <typename Fn>
void ForEachListedCell(std::string_view cells, Fn&& fn) {
    constexpr int kHigh = Board::kLow + Board::kSpan - 1;
    ForEachCellItem(cells, [&](CellRef cell) {
        if (cell.row < Board::kLow || cell.row > kHigh || cell.col < Board::kLow ||
            cell.col > kHigh) {
            return;
        }
        fn(Board::Index(cell.row, cell.col));
    });
}

// The one-character form of a cell code in a `BoardState`.
char CellLetter(CellCode code);

}  // namespace corvantis
