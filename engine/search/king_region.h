// The King's region: the cells he could reach by repeated moves if the defenders stood out of his
// way, every cell but the attackers' (so a wall or a diagonal chain of attackers cuts it), and
// what of it matters to the siege. The searcher keeps it up to date move by move, since a full
// flood at every node would cost it about half its speed.
#pragma once

#include <array>
#include <cstdint>

#include "engine/rules/position.h"

namespace corvantis::search {

// Four rows of sixteen columns to a word, row 4k + 1 in the low bits of word k, bit c for column
// c. Column 0 and the columns past the board are never in it, nor the last word, which stands
// for the rows beyond the board so that their cells can be looked up like any other.
using RegionWords = std::array<std::uint64_t, (kMaxBoardSize + 3) / 4 + 1>;

struct KingRegion {
    RegionWords in{};
    int cells = 0;  // his own among them
    int homes = 0;  // the cells in it on which he wins
    // Whether each corner's ways in (the cells next to it where the King wins there, else the
    // corner itself) lie in the region: top left, top right, bottom left, bottom right.
    std::array<bool, 4> corners{};

    bool operator==(const KingRegion&) const = default;
};

KingRegion FindKingRegion(const rules::Position& p);

// Whether the move `undo` records can have changed the region: only the attackers bound it, so
// a defender's move that takes no attacker, the King's among them, leaves it as it was.
inline bool MayChangeRegion(const rules::Position& p, const rules::Undo& undo) {
    return undo.captured > 0 || p.at(rules::ToOf(undo.move)) == rules::kAttacker;
}

// The region of `p` after the move `undo` records, from `before`, the region of the position it
// was made from: false, and `after` untouched, when the move left it as it was. Most moves change
// it by a cell or none; it is flooded again only where the move may cut it in two or open it onto
// cells beyond it.
bool UpdateKingRegion(const rules::Position& p, const rules::Undo& undo, const KingRegion& before,
                      KingRegion& after);

}  // namespace corvantis::search
