/*
 * Carries test positions between rows of text and the engine's own forms. LayoutOf turns rows into
 * a layout line, which LoadRows gives to a game and PositionOf decodes through a Board; the two
 * RowsOf functions go the other way, so results can be compared as text. The Turned pair applies
 * the same turn to a whole board and to a single cell and must stay in step. The rest makes random
 * layout lines or reads them from data files.
 */
#include "tests/support/position.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvantis::testing {

// Rows, columns, King's row and King's column come first, two digits each, then the cells row by
// row: "K." over "a." gives "020201010E1E". The King is written as a plain defender and known only
// by his place in the front part. There must be at least one row, and the first one sets the
// width.
std::string LayoutOf(const std::vector<std::string>& rows) {
    const int n = static_cast<int>(rows.size());
    const int m = static_cast<int>(rows.front().size());
    int kingRow = 0, kingCol = 0;
    std::string cells;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < m; ++c) {
            switch (rows[r][c]) {
                case '.':
                    cells += 'E';
                    break;
                case 'H':
                    cells += 'H';
                    break;
                case 'd':
                    cells += '0';
                    break;
                case 'a':
                    cells += '1';
                    break;
                case 'K':
                    cells += '0';
                    kingRow = r + 1;
                    kingCol = c + 1;
                    break;
                default:
                    ADD_FAILURE() << "unknown cell " << rows[r][c];
            }
        }
    }
    return TwoDigits(n) + TwoDigits(m) + TwoDigits(kingRow) + TwoDigits(kingCol) + cells;
}

// A failed ASSERT leaves only this function; the calling test runs on unless it checks for the
// failure itself.
void LoadRows(Game& game, const std::vector<std::string>& rows) {
    ASSERT_TRUE(game.StartLayout(LayoutOf(rows), "test"));
}

std::vector<std::string> RowsOf(const Game& game) {
    const Board& b = game.board();
    std::vector<std::string> rows;
    for (int r = 1; r <= b.BoardRows; ++r) {
        std::string row;
        for (int c = 1; c <= b.BoardCols; ++c) {
            switch (b.at(r, c)) {
                case CellEmpty:
                    row += '.';
                    break;
                case CellHome:
                    row += 'H';
                    break;
                case CellDefender:
                    // The King shares the defenders' cell code, so only his position tells him
                    // apart.
                    row += b.IsKingCell(r, c) ? 'K' : 'd';
                    break;
                case CellAttacker:
                    row += 'a';
                    break;
                default:
                    row += '?';
                    break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

rules::Position PositionOf(const std::vector<std::string>& rows, rules::Side toMove,
                           const rules::RuleSet& rules) {
    const std::string line = LayoutOf(rows);
    Board board;
    board.homeCells = rules.homeCells;
    board.SetupBoard(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    // Skips the row and column counts, which SetupBoard has already been given; the rest begins
    // with the King's place.
    board.DecodeBoardState(std::string_view(line).substr(4));
    return rules::Position::FromBoard(board, toMove, rules);
}

std::vector<std::string> RowsOf(const rules::Position& position) {
    std::vector<std::string> rows;
    for (int r = 1; r <= position.rows(); ++r) {
        std::string row;
        for (int c = 1; c <= position.cols(); ++c) {
            // Indexed by the cell's code, 0 to 6. Codes 4 and 5 both come out as H, so rows cannot
            // tell them apart.
            constexpr char kLetters[] = ".adKHH?";
            row += kLetters[position.at(rules::IndexOf(r, c))];
        }
        rows.push_back(row);
    }
    return rows;
}

std::string NameOf(Turn turn) {
    return std::string(turn.mirrored ? "mirrored, " : "") + std::to_string(turn.quarterTurns * 90) +
           " degrees";
}

// One quarter turn makes "ab", "cd", "ef" into "eca", "fdb": height and width change places each
// time.
std::vector<std::string> Turned(const std::vector<std::string>& rows, Turn turn) {
    std::vector<std::string> out = rows;
    if (turn.mirrored) {
        for (std::string& row : out) row.assign(row.rbegin(), row.rend());
    }
    for (int q = 0; q < turn.quarterTurns; ++q) {
        const std::size_t height = out.size(), width = out.front().size();
        std::vector<std::string> next(width, std::string(height, '.'));
        // Clockwise: the left column becomes the top row.
        for (std::size_t r = 0; r < height; ++r) {
            for (std::size_t c = 0; c < width; ++c) next[c][height - 1 - r] = out[r][c];
        }
        out = std::move(next);
    }
    return out;
}

// Cells count from 1. On 3 rows by 2 columns, one turn takes row 1, column 1 to row 1, column 3,
// matching the turned rows.
CellRef Turned(CellRef cell, int rows, int cols, Turn turn) {
    if (turn.mirrored) cell.col = cols + 1 - cell.col;
    for (int q = 0; q < turn.quarterTurns; ++q) {
        cell = {cell.col, rows + 1 - cell.row};
        // The next quarter turn needs the size of the board as already turned; without this,
        // boards that are not square go wrong.
        std::swap(rows, cols);
    }
    return cell;
}

std::string DataFile(const std::string& name) {
    return std::string(CORVANTIS_TEST_DATA_DIR) + "/" + name;
}

std::string RandomLayoutLine(std::mt19937& rng, int rows, int cols, CellShares shares,
                             CellRef king) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    // Running totals split 0 to 1 into bands: shares 0.3, 0.2 and 0.1 give attackers below 0.3,
    // defenders below 0.5, Home below 0.6 and empty above.
    const double attackers = shares.attackers;
    const double defenders = attackers + shares.defenders;
    const double homes = defenders + shares.homes;
    std::string cells;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            // Drawn for the King's cell too, so moving the King does not shift the random numbers
            // of the cells after him.
            const double x = u(rng);
            char cell = x < attackers ? '1' : x < defenders ? '0' : x < homes ? 'H' : 'E';
            if (r == king.row && c == king.col) cell = '0';
            cells += cell;
        }
    }
    return TwoDigits(rows) + TwoDigits(cols) + TwoDigits(king.row) + TwoDigits(king.col) + cells;
}

// Only the first line counts. A file that cannot be opened also leaves the line empty and fails
// the same check.
std::string DataLayout(const std::string& name) {
    std::ifstream in(DataFile(name));
    std::string line;
    std::getline(in, line);
    EXPECT_FALSE(line.empty()) << "no layout in " << name;
    return line;
}

void LoadDataLayout(Game& game, const std::string& name) {
    ASSERT_TRUE(game.StartLayout(DataLayout(name), name)) << name;
}

}  // namespace corvantis::testing
