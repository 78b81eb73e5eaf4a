/*
 * Reads and writes positions in two notations, with PositionGrid as the common form between them.
 * A position record runs from the bottom rank up and counts its empty spaces, while a layout line
 * runs from the top row down with one letter a cell, so the record functions reverse the rows and
 * the layout functions do not. Each reader checks lengths and ranges before it indexes or
 * converts, and reports the first problem it meets as the reason of a failed Result.
 */
#include "engine/notation/position_record.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace corvantis::notation {

namespace {

constexpr std::string_view kSymbols = "tcnkmgTCNKMG";

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool IsCorner(CellRef cell, BoardSize size) {
    return (cell.row == 1 || cell.row == size.rows) && (cell.col == 1 || cell.col == size.cols);
}

// One row of a record, the text between two slashes, into `row`.
std::string ReadRow(std::string_view text, std::string& row) {
    // The answer is empty for a good row; otherwise it is the end of a sentence that the caller
    // begins with "rank N", and `row` may then be partly filled.
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            std::size_t end = i;
            while (end < text.size() && IsDigit(text[end])) ++end;
            // Neighbouring digits are one number, so a count is 1 to 99 with no leading zero: "12"
            // is taken, "0", "03" and "123" are not. The limit of two digits also keeps stoi
            // within range.
            if (end - i > 2 || text[i] == '0') {
                return "'" + std::string(text.substr(i, end - i)) + "' is no count of empty spaces";
            }
            const int count = std::stoi(std::string(text.substr(i, end - i)));
            // Tested before the spaces are added, so a row never grows past the limit: at 19, a
            // count of 17 after three pieces would make 20 and is refused.
            if (static_cast<int>(row.size()) + count > kMaxNotationSize) return "is too wide";
            row.append(static_cast<std::size_t>(count), kEmptySpace);
            i = end;
        } else if (IsPieceSymbol(text[i])) {
            if (static_cast<int>(row.size()) >= kMaxNotationSize) return "is too wide";
            row += text[i++];
        } else {
            return "holds '" + std::string(1, text[i]) + "', which is no piece";
        }
    }
    return row.empty() ? "is empty" : "";
}

}  // namespace

bool IsPieceSymbol(char symbol) {
    return symbol != '\0' && kSymbols.find(symbol) != std::string_view::npos;
}

std::string PieceName(char symbol) {
    // Both sides' symbols share one name, so the case is dropped first; the cast is needed because
    // tolower is undefined for negative values.
    switch (std::tolower(static_cast<unsigned char>(symbol))) {
        case 't':
            return "taflman";
        case 'c':
            return "commander";
        case 'n':
            return "knight";
        case 'k':
            return "King";
        case 'm':
            return "mercenary";
        case 'g':
            return "guard";
        default:
            return "piece";
    }
}

PositionGrid EmptyGrid(BoardSize size) {
    return {size,
            std::string(static_cast<std::size_t>(size.rows) * static_cast<std::size_t>(size.cols),
                        kEmptySpace)};
}

Result<PositionGrid> ReadPositionRecord(std::string_view text) {
    // A lone "/" would pass as both the first and the last character, hence the test of the
    // length.
    if (text.size() < 2 || text.front() != '/' || text.back() != '/') {
        return Result<PositionGrid>::Fail("a position record starts and ends with '/'");
    }
    // The ranks as written, rank 1 first.
    std::vector<std::string> ranks;
    std::size_t start = 1;
    // The text ends with a slash, so find succeeds on every pass, and the loop ends when `start`
    // steps past the last one. It runs at least once, and "//" gives an empty row, which ReadRow
    // refuses, so `ranks` is not empty after the loop.
    while (start < text.size()) {
        const std::size_t slash = text.find('/', start);
        std::string row;
        const std::string problem = ReadRow(text.substr(start, slash - start), row);
        std::string rank = "rank " + std::to_string(ranks.size() + 1);
        if (!problem.empty()) return Result<PositionGrid>::Fail(rank.append(" ").append(problem));
        if (!ranks.empty() && row.size() != ranks.front().size()) {
            return Result<PositionGrid>::Fail(rank + " is " + std::to_string(row.size()) +
                                              " spaces wide, rank 1 " +
                                              std::to_string(ranks.front().size()));
        }
        // Tested before the rank is added, so a full list is fine until one more rank turns up.
        if (static_cast<int>(ranks.size()) == kMaxNotationSize) {
            return Result<PositionGrid>::Fail("a position record has at most " +
                                              std::to_string(kMaxNotationSize) + " ranks");
        }
        ranks.push_back(std::move(row));
        start = slash + 1;
    }
    PositionGrid grid;
    grid.size = {static_cast<int>(ranks.size()), static_cast<int>(ranks.front().size())};
    // Rank 1 is the board's last row, so the ranks are joined from the last to the first:
    // "/t1/1T/" gives row 1 as " T" and row 2 as "t ".
    for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank) grid.cells += *rank;
    return Result<PositionGrid>::Ok(std::move(grid));
}

std::string WritePositionRecord(const PositionGrid& grid) {
    std::string text = "/";
    for (int rank = 1; rank <= grid.size.rows; ++rank) {
        const int row = RowOfRank(rank, grid.size.rows);
        int empty = 0;
        for (int col = 1; col <= grid.size.cols; ++col) {
            const char symbol = grid.at({row, col});
            // Empty spaces are only counted until a piece or the end of the row writes the count,
            // so a row with 't', two spaces, 'T' and one space becomes "t2T1". A count of zero is
            // not written, as ReadRow would refuse it.
            if (symbol == kEmptySpace) {
                ++empty;
                continue;
            }
            if (empty > 0) text += std::to_string(empty);
            empty = 0;
            text += symbol;
        }
        if (empty > 0) text += std::to_string(empty);
        text += '/';
    }
    return text;
}

std::optional<CellRef> KingCell(const PositionGrid& grid) {
    // The first 'K' is taken and a 'k' is not looked for. With 7 columns, index 24 is row 24 / 7 +
    // 1 = 4 and column 24 % 7 + 1 = 4.
    const std::size_t at = grid.cells.find('K');
    if (at == std::string::npos) return {};
    const int index = static_cast<int>(at);
    return CellRef{index / grid.size.cols + 1, index % grid.size.cols + 1};
}

Result<PositionGrid> PositionOfLayout(std::string_view line) {
    using R = Result<PositionGrid>;
    // All eight must be digits because `number` below subtracts '0' without a test of its own. The
    // loop stops at the end of a short line, which is refused after it.
    for (std::size_t i = 0; i < std::min<std::size_t>(line.size(), 8); ++i) {
        if (!IsDigit(line[i])) return R::Fail("a layout line starts with eight digits");
    }
    if (line.size() < 8) return R::Fail("a layout line starts with eight digits");
    auto number = [&](std::size_t at) { return (line[at] - '0') * 10 + (line[at + 1] - '0'); };
    const BoardSize size{number(0), number(2)};
    if (size.rows < 1 || size.rows > kMaxBoardSize || size.cols < 1 || size.cols > kMaxBoardSize) {
        return R::Fail("a board has 1 to " + std::to_string(kMaxBoardSize) + " rows and columns");
    }
    const std::size_t cellCount =
        static_cast<std::size_t>(size.rows) * static_cast<std::size_t>(size.cols);
    // The exact length is what keeps the reads below inside the line: a 7 x 7 board needs 8 + 49 =
    // 57 characters.
    if (line.size() != 8 + cellCount) {
        return R::Fail("a " + std::to_string(size.rows) + " x " + std::to_string(size.cols) +
                       " layout line has " + std::to_string(8 + cellCount) + " characters, not " +
                       std::to_string(line.size()));
    }
    PositionGrid grid = EmptyGrid(size);
    for (int row = 1; row <= size.rows; ++row) {
        for (int col = 1; col <= size.cols; ++col) {
            // The letters follow the eight digits row by row, so on a 7 x 7 board row 2 begins at
            // 8 + 7 = 15.
            const char letter = line[8 + static_cast<std::size_t>((row - 1) * size.cols + col - 1)];
            char& cell = grid.at({row, col});
            if (letter == '1') {
                cell = 't';
            } else if (letter == '0') {
                cell = 'T';
            } else if (letter == 'H' && !IsCorner({row, col}, size)) {
                return R::Fail("cell " + CellText(row, col) +
                               " is a Home cell, which a position record cannot hold");
            } else if (letter != 'E' && letter != 'H') {
                return R::Fail("cell " + CellText(row, col) + " holds '" + std::string(1, letter) +
                               "', which is no cell letter");
            }
        }
    }
    const CellRef king{number(4), number(6)};
    // The King's own letter is the defenders' '0', so his cell holds 'T' until it is marked below.
    // Contains comes first, since digits such as "00" name a cell off the board, which grid.at
    // must not be given.
    if (!size.Contains(king) || grid.at(king) != 'T') {
        return R::Fail("the King's cell " + CellText(king.row, king.col) + " holds no defender");
    }
    grid.at(king) = 'K';
    return R::Ok(std::move(grid));
}

Result<std::string> LayoutOfPosition(const PositionGrid& grid) {
    using R = Result<std::string>;
    const BoardSize size = grid.size;
    // This bound also keeps each number of the line within its two digits.
    if (size.rows > kMaxBoardSize || size.cols > kMaxBoardSize) {
        return R::Fail("the game's boards have at most " + std::to_string(kMaxBoardSize) +
                       " rows and columns");
    }
    std::optional<CellRef> king;
    std::string cells;
    for (int row = 1; row <= size.rows; ++row) {
        for (int col = 1; col <= size.cols; ++col) {
            const CellRef cell{row, col};
            const char symbol = grid.at(cell);
            if (symbol == 'K') {
                if (king) return R::Fail("the position has two Kings");
                king = cell;
            } else if (symbol != 't' && symbol != 'T' && symbol != kEmptySpace) {
                return R::Fail("the " + PieceName(symbol) + " at " + SpaceName(cell, size) +
                               ": the game has taflmen and one King only");
            }
            if (symbol == kEmptySpace) {
                // A grid does not tell 'E' from 'H', so a corner given as 'E' in a layout line
                // comes back as 'H' after a trip through the grid.
                cells += IsCorner(cell, size) ? 'H' : 'E';
            } else {
                // The King is written as a defender here and told apart only by his cell in the
                // line's first eight digits.
                cells += symbol == 't' ? '1' : '0';
            }
        }
    }
    if (!king) return R::Fail("the position has no King");
    // A 7 x 7 board with the King at row 4, column 4 begins "07070404".
    return R::Ok(TwoDigits(size.rows) + TwoDigits(size.cols) + TwoDigits(king->row) +
                 TwoDigits(king->col) + cells);
}

}  // namespace corvantis::notation
