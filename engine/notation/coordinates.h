// Where OpenTafl notation and Corvantis name the same cell. OpenTafl writes a cell as its file, a
// letter counted from the left column ('a' is column 1), and its rank, a number counted from the
// bottom row as the board is drawn (rank 1 is the layout's last row). Corvantis counts rows from
// the top, so every conversion between the two goes through here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/cell.h"

namespace corvantis::notation {

// OpenTafl's spaces run to the file 's' and the rank 19.
inline constexpr int kMaxNotationSize = 19;

struct BoardSize {
    int rows = 0;
    int cols = 0;
    bool Contains(CellRef cell) const {
        return cell.row >= 1 && cell.row <= rows && cell.col >= 1 && cell.col <= cols;
    }
    friend bool operator==(const BoardSize&, const BoardSize&) = default;
};

// The rank of a row and the row of a rank: the same formula either way.
constexpr int RankOfRow(int row, int rows) {
    return rows + 1 - row;
}
constexpr int RowOfRank(int rank, int rows) {
    return rows + 1 - rank;
}

// "e5": the cell at column 5, row rows - 4.
std::string SpaceName(CellRef cell, BoardSize size);

// A space at the start of `text`: a lower-case file letter and a rank of one or two digits, on
// the board. `used` is how many characters it took. Nothing when the text starts with no space
// or names a cell off the board.
std::optional<CellRef> ReadSpace(std::string_view text, BoardSize size, std::size_t& used);

}  // namespace corvantis::notation
