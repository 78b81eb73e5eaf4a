// OpenTafl position records ("/3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/") and their exchange with the
// game's layout lines. A record lists the ranks from rank 1, the bottom row, so its rows come in
// the reverse order of a layout line's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/cell.h"
#include "engine/notation/coordinates.h"
#include "engine/notation/result.h"

namespace corvantis::notation {

inline constexpr char kEmptySpace = ' ';

// "tcnkmg" for the attackers, "TCNKMG" for the defenders: taflman, commander, knight, King,
// mercenary, guard.
bool IsPieceSymbol(char symbol);
// "taflman", "King", "commander"... for messages.
std::string PieceName(char symbol);

// The cells of a board, each a piece symbol or kEmptySpace, row by row from the game's row 1 (the
// top row as the board is drawn) to its last.
struct PositionGrid {
    BoardSize size;
    std::string cells;

    char at(CellRef cell) const {
        return cells[static_cast<std::size_t>((cell.row - 1) * size.cols + cell.col - 1)];
    }
    char& at(CellRef cell) {
        return cells[static_cast<std::size_t>((cell.row - 1) * size.cols + cell.col - 1)];
    }
    friend bool operator==(const PositionGrid&, const PositionGrid&) = default;
};

PositionGrid EmptyGrid(BoardSize size);

// A position record read strictly: a slash before and after every row, every row as wide as the
// first, counts of one or two digits, known piece symbols, at most 19 ranks and files.
Result<PositionGrid> ReadPositionRecord(std::string_view text);
std::string WritePositionRecord(const PositionGrid& grid);

// A layout line (rows, columns, the King's cell, one letter a cell) as a position: an attacker is
// 't', a defender 'T', the King 'K'; a Home corner is an empty corner. A Home cell elsewhere has no
// place in a position record and is refused, as is a line of the wrong length or a King's cell
// that holds no defender.
Result<PositionGrid> PositionOfLayout(std::string_view layoutLine);
// The layout line of a position of taflmen and one King, at most 14 x 14; an empty corner is
// written as a Home corner.
Result<std::string> LayoutOfPosition(const PositionGrid& grid);

std::optional<CellRef> KingCell(const PositionGrid& grid);

}  // namespace corvantis::notation
