/*
 * Writes a cell as its file letter and rank, and reads one from the front of a longer text,
 * telling the caller where to read on.
 */
#include "engine/notation/coordinates.h"

namespace corvantis::notation {

namespace {

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

}  // namespace

std::string SpaceName(CellRef cell, BoardSize size) {
    return static_cast<char>('a' + cell.col - 1) + std::to_string(RankOfRow(cell.row, size.rows));
}

std::optional<CellRef> ReadSpace(std::string_view text, BoardSize size, std::size_t& used) {
    if (text.size() < 2 || text[0] < 'a' || text[0] > 'z' || !IsDigit(text[1])) return {};
    std::size_t end = 2;
    int rank = text[1] - '0';
    if (end < text.size() && IsDigit(text[end])) rank = rank * 10 + (text[end++] - '0');
    // A leading zero is no rank, and "a01" is not "a1".
    if (text[1] == '0') return {};
    // With 11 rows "e5" is row 7, column 5, while "e12" comes out as row 0 and is refused below.
    const CellRef cell{RowOfRank(rank, size.rows), text[0] - 'a' + 1};
    if (!size.Contains(cell)) return {};
    used = end;
    return cell;
}

}  // namespace corvantis::notation
