/*
 * Converts cells and numbers to the short texts used in lists and files, and back, without any
 * shared state. CellText and ParseCellItem are inverses for rows and columns from 0 to 99. Reading
 * reports no error: text without a number becomes 0, so callers must check the range themselves.
 */
#include "engine/cell.h"

#include <cctype>

namespace corvantis {

std::string ZeroPadded(long long value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // The sign is not part of the width: -7 at width 2 becomes "-07".
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    if (value < 0) digits.insert(0, 1, '-');
    return digits;
}

std::string TwoDigits(int value) {
    if (value < 0 || value > 99) return ZeroPadded(value, 2);
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string SignedText(long long value) {
    std::string text = std::to_string(value);
    if (value >= 0) text.insert(0, 1, ' ');
    return text;
}

char RowLetter(int row) {
    return row >= 1 && row <= 16 ? static_cast<char>('A' + row - 1) : '?';
}

std::string CellName(int row, int col) {
    return RowLetter(row) + std::to_string(col);
}

std::string CellText(int row, int col) {
    if (row < 0 || row > 99 || col < 0 || col > 99) return TwoDigits(row) + TwoDigits(col);
    return {static_cast<char>('0' + row / 10), static_cast<char>('0' + row % 10),
            static_cast<char>('0' + col / 10), static_cast<char>('0' + col % 10)};
}

std::string CellKey(int row, int col) {
    return CellText(row, col) + ",";
}

CellStep StepOf(char direction) {
    // The cast matters because toupper is undefined for a negative char.
    switch (std::toupper(static_cast<unsigned char>(direction))) {
        case 'U':
            return {-1, 0};
        case 'D':
            return {1, 0};
        case 'L':
            return {0, -1};
        case 'R':
            return {0, 1};
        default:
            return {};
    }
}

long long LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    // Digits only; a layout field has two, so there is no overflow to fear, but cap anyway.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Once the value reaches 10^12, further digits are read but dropped, so the result keeps
        // at most 13 digits.
        if (value < 1'000'000'000'000LL) value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

CellRef ParseCellItem(std::string_view item) {
    auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
    // The common case, a cell text: four digits.
    if (item.size() == 4 && digit(item[0]) && digit(item[1]) && digit(item[2]) && digit(item[3])) {
        return {(item[0] - '0') * 10 + (item[1] - '0'), (item[2] - '0') * 10 + (item[3] - '0')};
    }
    // Returning here also keeps size() - 2 below from wrapping round.
    if (item.size() < 2) return {static_cast<int>(LeadingNumber(item)), 0};
    // The two parts overlap in a three-character item: "6 7" is read as "6 " and " 7", giving row
    // 6, column 7.
    return {static_cast<int>(LeadingNumber(item.substr(0, 2))),
            static_cast<int>(LeadingNumber(item.substr(item.size() - 2)))};
}

}  // namespace corvantis
