#include "engine/ranked_list.h"

#include <tuple>

namespace corvantis {

namespace {

std::string Cells(const Move& m, const char* between) {
    return CellText(m.from.row, m.from.col) + between + CellText(m.to.row, m.to.col);
}

// Numbers wider than their field are rare: writing them out stays out of the sorting loop.
[[gnu::noinline]] int CompareTexts(long long a, long long b, int width) {
    const int order = ZeroPadded(a, width).compare(ZeroPadded(b, width));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// -1, 0 or 1 as `ZeroPadded(a, width)` sorts before, with or after `ZeroPadded(b, width)` when
// each is followed by a blank or ends the line.
template <int width>
int ComparePadded(long long a, long long b) {
    constexpr long long limit = width == 4 ? 10'000 : 100'000;
    static_assert(width == 4 || width == 5);
    // Texts of the same length sort as their numbers.
    if (a >= 0 && b >= 0 && a < limit && b < limit) return a < b ? -1 : a > b ? 1 : 0;
    return CompareTexts(a, b, width);
}

// Cell texts are always two digits each: their text order is their number order.
auto CellOrder(const CellRef& c) {
    return std::tie(c.row, c.col);
}

}  // namespace

std::string Text(const TacticLine& line) {
    return ZeroPadded(line.rank, 4) + " " + line.reason;
}

std::string Text(const ListedMove& line) {
    return CellText(line.move.to.row, line.move.to.col) + " <" +
           CellText(line.move.from.row, line.move.from.col);
}

std::string Text(const ScoredMove& line) {
    return ZeroPadded(line.score, 5) + " " + ZeroPadded(line.penalty, 5) + " " +
           Cells(line.move, ">");
}

std::string Text(const RandomCandidate& line) {
    return ZeroPadded(line.key, 4) + " " + Cells(line.move, ">");
}

std::string Text(const TiedMove& line) {
    return CellText(line.move.to.row, line.move.to.col) + " " +
           CellText(line.move.from.row, line.move.from.col) + " " + ZeroPadded(line.score, 5);
}

bool TextBefore(const TacticLine& a, const TacticLine& b) {
    if (const int order = ComparePadded<4>(a.rank, b.rank)) return order < 0;
    return a.reason < b.reason;
}

bool TextBefore(const ListedMove& a, const ListedMove& b) {
    return std::tuple(CellOrder(a.move.to), CellOrder(a.move.from)) <
           std::tuple(CellOrder(b.move.to), CellOrder(b.move.from));
}

bool TextBefore(const ScoredMove& a, const ScoredMove& b) {
    if (const int order = ComparePadded<5>(a.score, b.score)) return order < 0;
    if (const int order = ComparePadded<5>(a.penalty, b.penalty)) return order < 0;
    return std::tuple(CellOrder(a.move.from), CellOrder(a.move.to)) <
           std::tuple(CellOrder(b.move.from), CellOrder(b.move.to));
}

bool TextBefore(const RandomCandidate& a, const RandomCandidate& b) {
    if (const int order = ComparePadded<4>(a.key, b.key)) return order < 0;
    return std::tuple(CellOrder(a.move.from), CellOrder(a.move.to)) <
           std::tuple(CellOrder(b.move.from), CellOrder(b.move.to));
}

bool TextBefore(const TiedMove& a, const TiedMove& b) {
    const auto cells = [](const TiedMove& t) {
        return std::tuple(CellOrder(t.move.to), CellOrder(t.move.from));
    };
    if (cells(a) != cells(b)) return cells(a) < cells(b);
    return ComparePadded<5>(a.score, b.score) < 0;
}

}  // namespace corvantis
