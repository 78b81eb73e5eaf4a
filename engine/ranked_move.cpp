/*
 * Turns a list line back into a move by taking its blank-separated fields by position, so the
 * widths of the numbers do not matter. Both parsers keep the number as text and give nothing when
 * the field count or a cell is wrong. They differ in where they look for the cells and in which
 * cell comes first.
 */
#include "engine/ranked_move.h"

#include <vector>

namespace corvantis {

namespace {

// The fields are views into `line`, so its text must outlive them.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t blank = line.find(' ', start);
        const std::size_t end = blank == std::string_view::npos ? line.size() : blank;
        // Leading or repeated blanks give no empty field that would upset the callers' counts.
        if (end > start) fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

bool IsCellText(std::string_view text) {
    return text.size() == 4 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<CellRef> Cell(std::string_view text) {
    if (!IsCellText(text)) return std::nullopt;
    return ParseCellItem(text);
}

}  // namespace

// "00120 00003 0403>0405" gives score "00120", from "0403" and to "0405"; a middle field is
// accepted but dropped.
std::optional<RankedMove> ParseRankedLine(std::string_view line) {
    const auto fields = Fields(line);
    if (fields.size() < 2 || fields.size() > 3) return std::nullopt;
    const std::string_view cells = fields.back();
    const std::size_t arrow = cells.find('>');
    if (arrow == std::string_view::npos) return std::nullopt;
    const auto from = Cell(cells.substr(0, arrow));
    const auto to = Cell(cells.substr(arrow + 1));
    if (!from || !to) return std::nullopt;
    return RankedMove{std::string(fields[0]), *from, *to};
}

std::optional<RankedMove> ParseTieLine(std::string_view line) {
    const auto fields = Fields(line);
    if (fields.size() != 3) return std::nullopt;
    const auto to = Cell(fields[0]);
    const auto from = Cell(fields[1]);
    if (!from || !to) return std::nullopt;
    return RankedMove{std::string(fields[2]), *from, *to};
}

}  // namespace corvantis
