#include "tests/support/position.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvantis::testing {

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

std::string DataFile(const std::string& name) {
    return std::string(CORVANTIS_TEST_DATA_DIR) + "/" + name;
}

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
