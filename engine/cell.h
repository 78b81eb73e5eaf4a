// Cell codes of the board and the text forms in which cells are written.
// Every list of cells in the game is a concatenation of five-character keys "RRCC,".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvantis {

using CellCode = std::int32_t;

inline constexpr CellCode CellEmpty = -1;
inline constexpr CellCode CellHome = -99;
inline constexpr CellCode CellDefender = 0;
inline constexpr CellCode CellAttacker = 1;

// The largest board has 14 rows and 14 columns.
inline constexpr int kMaxBoardSize = 14;

// Two digits with a leading zero ("07", "12").
std::string TwoDigits(int value);
// Zero-padded to at least `width` digits, as the format "0000" writes it.
std::string ZeroPadded(long long value, int width);
// A number as the game prints one: a blank before a non-negative value ("  3" is " 3").
std::string SignedText(long long value);

// Row letters "A" to "P" of the move texts.
char RowLetter(int row);
// A cell as the person reads it: row letter and column number ("D6").
std::string CellName(int row, int col);

// "RRCC": the cell text.
std::string CellText(int row, int col);
// "RRCC,": the cell key.
std::string CellKey(int row, int col);

// One step between neighbouring cells.
struct CellStep {
    int dRow = 0;
    int dCol = 0;
};
// The step of a direction letter "U", "D", "L" or "R" (either case); {0, 0} for any other.
CellStep StepOf(char direction);

// Reads a number the way the game reads the digits of its files: leading blanks skipped,
// an optional sign, then digits until the first character that cannot belong to the number.
// No number gives 0.
long long LeadingNumber(std::string_view text);

// A cell named by a key or cell text: row from the first two characters, column from the last two.
struct CellRef {
    int row = 0;
    int col = 0;
    friend bool operator==(const CellRef&, const CellRef&) = default;
};
CellRef ParseCellItem(std::string_view item);

// Calls `fn` for every non-blank item of a comma-separated cell list, in order.
template <typename Fn>
void ForEachCellItem(std::string_view list, Fn&& fn) {
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        std::string_view item =
            list.substr(start, comma == std::string_view::npos ? list.npos : comma - start);
        std::size_t first = item.find_first_not_of(" \t");
        if (first != std::string_view::npos) {
            std::size_t last = item.find_last_not_of(" \t");
            fn(ParseCellItem(item.substr(first, last - first + 1)));
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

}  // namespace corvantis
