// The searcher's judgement of a quiet position: material, the King's freedom and routes to the
// cells next to the corners, the attackers closing on the King and holding the corners. Under the
// standard rule sets the King's ways out and his capture are read from the rules.
#pragma once

#include <array>

#include "engine/rules/position.h"
#include "engine/search/weights.h"

namespace corvantis::search {

// From the side to move's point of view.
int Evaluate(const rules::Position& p, const Weights& w = kWeights);

// How many cells next to a corner the King can reach in one move, and how many of its targets
// see one: the immediate and the two-move escapes.
struct KingEscapes {
    int mobility = 0;
    int now = 0;
    int twoMoves = 0;
};
KingEscapes CountKingEscapes(const rules::Position& p);

// The King's region: the cells he could reach by repeated moves if the defenders stood out of his
// way, every cell but the attackers' (so a wall or a diagonal chain of attackers cuts it), and
// what of it matters to the siege.
struct KingRegion {
    int cells = 0;  // his own among them
    int homes = 0;  // the cells in it on which he wins
    // Whether each corner's ways in (the cells next to it where the King wins there, else the
    // corner itself) lie in the region: top left, top right, bottom left, bottom right.
    std::array<bool, 4> corners{};
};
KingRegion FindKingRegion(const rules::Position& p);
// How many of the King's four lines end on an attacker: lines held shut, not merely nearness.
int BlockedLines(const rules::Position& p);
// Read by both evaluations. The defenders' room, the King's included: how many moves they have,
// without the centre's rule. The pressure: reach - steps summed over the attackers fewer than
// `reach` steps from the King on (kr, kc).
int DefendersRoom(const rules::Position& p);
int KingPressure(const rules::Position& p, int kr, int kc, int reach);

// Under the standard rule sets (evaluate_standard.cpp): the ways out are into the corners, or
// onto any edge cell where those win.
int EvaluateStandard(const rules::Position& p, const Weights& w = kWeights);
KingEscapes CountStandardKingEscapes(const rules::Position& p);

}  // namespace corvantis::search
