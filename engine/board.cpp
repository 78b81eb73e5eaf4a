/*
 * Sets up a position, moves pieces on it, counts them and turns it into text and back. SetupBoard
 * comes first, because the sizes it stores bound the loops, the corner tests and the text form.
 * The King's cell holds a plain defender code and only KingRow and KingCol tell it apart, so the
 * two must change together.
 */
#include "engine/board.h"

#include <algorithm>
#include <utility>

namespace corvantis {

void Board::SetupBoard(int rows, int cols) {
    BoardRows = rows;
    BoardCols = cols;
    // Integer division gives the middle of an odd size and the later middle of an even one: 11
    // rows give 6, 14 give 8.
    CentreRow = rows / 2 + 1;
    CentreCol = cols / 2 + 1;
    cells_.fill(CellEmpty);
    for (int r = kLow; r <= rows + 2; ++r) {
        for (int c = kLow; c <= cols + 2; ++c) {
            if (r == 0 || r == rows + 1 || c == 0 || c == cols + 1) at(r, c) = CellHome;
        }
    }
    SetCorners(CellHome);
    // A King already inside the new size stays where it was. Only its coordinates are settled
    // here; no piece code is written.
    if (!IsPlayingCell(KingRow, KingCol)) {
        KingRow = CentreRow;
        KingCol = CentreCol;
    }
}

void Board::SetCorners(CellCode code) {
    if (homeCells == rules::HomeCells::None) return;
    // A King that has reached a corner keeps its cell: the game is over, but the position must
    // stay whole for the history and the analysis.
    for (const auto& [row, col] :
         {std::pair{1, 1}, {1, BoardCols}, {BoardRows, 1}, {BoardRows, BoardCols}}) {
        if (!IsKingCell(row, col)) at(row, col) = code;
    }
}

void Board::MovePiece(int fromRow, int fromCol, int toRow, int toCol) {
    // Read before KingRow and KingCol change below, while they still name the cell being left.
    const bool kingMoves = IsKingCell(fromRow, fromCol);
    at(toRow, toCol) = at(fromRow, fromCol);
    const bool homeCorner = homeCells != rules::HomeCells::None && IsCorner(fromRow, fromCol);
    at(fromRow, fromCol) = kingMoves && homeCorner ? CellHome : CellEmpty;
    if (kingMoves) {
        KingRow = toRow;
        KingCol = toCol;
    }
}

char CellLetter(CellCode code) {
    switch (code) {
        case CellHome:
            return 'H';
        case CellEmpty:
            return 'E';
        case CellDefender:
            return '0';
        case CellAttacker:
            return '1';
        default:
            return '?';
    }
}

std::string Board::EncodeBoardState() const {
    // An 11 by 11 board gives 4 + 121 = 125 characters. The size is not written, so the reader
    // must already have the same one.
    std::string text = TwoDigits(KingRow) + TwoDigits(KingCol);
    text.reserve(4 + BoardRows * BoardCols);
    for (int r = 1; r <= BoardRows; ++r) {
        for (int c = 1; c <= BoardCols; ++c) text += CellLetter(at(r, c));
    }
    return text;
}

void Board::DecodeBoardState(std::string_view text) {
    const auto kingRow = LeadingNumber(text.substr(0, 2));
    // substr throws when its start lies past the end, hence the cap. A missing number reads as 0,
    // which is no playing cell.
    const auto kingCol = LeadingNumber(text.substr(std::min<std::size_t>(2, text.size()), 2));
    // A King outside the playing cells would send every rule outside the board: keep it put.
    if (IsPlayingCell(static_cast<int>(kingRow), static_cast<int>(kingCol))) {
        KingRow = static_cast<int>(kingRow);
        KingCol = static_cast<int>(kingCol);
    }
    const std::size_t cellCount = static_cast<std::size_t>(BoardRows) * BoardCols;
    for (std::size_t i = 4; i < text.size() && i - 4 < cellCount; ++i) {
        // With 11 columns, character 15 is cell 12, which is row 2, column 1.
        const int k = static_cast<int>(i - 4) + 1;
        CellCode& cell = at(CellRowOf(k), CellColOf(k));
        switch (text[i]) {
            case 'E':
                cell = CellEmpty;
                break;
            case 'H':
                cell = MayBeHome(CellRowOf(k), CellColOf(k)) ? CellHome : CellEmpty;
                break;
            case '0':
                cell = CellDefender;
                break;
            case '1':
                cell = CellAttacker;
                break;
            default:
                break;
        }
    }
    // Runs last, so that Home corners override the text except where the King, placed above,
    // stands.
    SetCorners(CellHome);
}

bool Board::MayBeHome(int row, int col) const {
    return rules::MayBeHome(homeCells, IsCorner(row, col));
}

PieceCounts Board::CountPieces() const {
    PieceCounts counts{-1, 0};  // the King's cell holds a defender code but is not counted
    for (int r = 1; r <= BoardRows; ++r) {
        for (int c = 1; c <= BoardCols; ++c) {
            if (at(r, c) == CellDefender) ++counts.defenders;
            if (at(r, c) == CellAttacker) ++counts.attackers;
        }
    }
    return counts;
}

// A King on the edge looks into the guard ring, whose Home code adds to none of the counts, so
// they may sum to less than 4.
KingNeighbours Board::CountKingNeighbours() const {
    KingNeighbours n;
    const int rows[4] = {KingRow, KingRow - 1, KingRow, KingRow + 1};
    const int cols[4] = {KingCol - 1, KingCol, KingCol + 1, KingCol};
    for (int i = 0; i < 4; ++i) {
        const CellCode code = at(rows[i], cols[i]);
        if (code == CellAttacker) ++n.attackers;
        if (code == CellDefender) ++n.defenders;
        if (code == CellEmpty) {
            ++n.empties;
            n.emptyRow = rows[i];
            n.emptyCol = cols[i];
        }
    }
    return n;
}

}  // namespace corvantis
