// The computer players' lists kept as data: each entry holds what its line says (the move, the
// numbers, the reason), in the order the list defines, and is written as text only where a
// list is shown or printed.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/cell.h"

namespace corvantis {

struct Move {
    CellRef from, to;
    friend bool operator==(const Move&, const Move&) = default;
};

// A line of `AttackerMovesRank` or `DefenderMovesRank`: "rank reason", the rank as "0000".
struct TacticLine {
    long long rank = 0;
    std::string reason;
};

// A line of `List2A` or `List2D`, a legal move: "target <origin".
struct ListedMove {
    Move move;
};

// A line of `List1A` or `List1D`: "score penalty origin>target", both numbers as "00000". The
// defender's lines carry no penalty.
struct ScoredMove {
    long long score = 0;
    long long penalty = 0;
    Move move;
};

// A line of `List1`, the random mover's: "key origin>target", the key as "0000".
struct RandomCandidate {
    long long key = 0;
    Move move;
};

// A line of `List3`, the attacker's moves of the best score: "target origin score".
struct TiedMove {
    Move move;
    long long score = 0;
};

std::string Text(const TacticLine& line);
std::string Text(const ListedMove& line);
std::string Text(const ScoredMove& line);
std::string Text(const RandomCandidate& line);
std::string Text(const TiedMove& line);

// Whether `a`'s line comes before `b`'s in the ascending text order of a sorted list, decided
// without writing either: a number whose text is a prefix of the other's comes first, as the
// blank after it sorts before any digit.
bool TextBefore(const TacticLine& a, const TacticLine& b);
bool TextBefore(const ListedMove& a, const ListedMove& b);
bool TextBefore(const ScoredMove& a, const ScoredMove& b);
bool TextBefore(const RandomCandidate& a, const RandomCandidate& b);
bool TextBefore(const TiedMove& a, const TiedMove& b);

// Whether a list keeps its entries as they came or in the ascending text order of their lines.
enum class ListOrder { Insertion, Sorted };

// A list of entries that either keeps insertion order or keeps its entries in the ascending text
// order of their lines, equal lines in the order they came, like the list boxes the computer
// players rank their moves in.
template <typename Entry>
class RankedList {
public:
    explicit RankedList(ListOrder order) : order_(order) {}

    void Add(Entry entry) {
        if (order_ == ListOrder::Sorted) {
            const auto at =
                std::upper_bound(entries_.begin(), entries_.end(), entry,
                                 [](const Entry& a, const Entry& b) { return TextBefore(a, b); });
            entries_.insert(at, std::move(entry));
        } else {
            entries_.push_back(std::move(entry));
        }
    }
    // Replaces every entry; a sorted list orders them as adding them one by one would.
    void Assign(std::vector<Entry> entries) {
        entries_ = std::move(entries);
        if (order_ == ListOrder::Sorted) {
            std::stable_sort(entries_.begin(), entries_.end(),
                             [](const Entry& a, const Entry& b) { return TextBefore(a, b); });
        }
    }
    void Clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](std::size_t index) const { return entries_[index]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The lines as the list shows them.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        lines.reserve(entries_.size());
        for (const Entry& entry : entries_) lines.push_back(Text(entry));
        return lines;
    }

private:
    ListOrder order_;
    std::vector<Entry> entries_;
};

}  // namespace corvantis
