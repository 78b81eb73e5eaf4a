// The searcher's judgement of a quiet position: material, the King's freedom and routes to the
// cells next to the corners, the attackers closing on the King and holding the corners. Under the
// standard rule sets the King's ways out and his capture are read from the rules.
#pragma once

#include <array>

#include "engine/rules/position.h"
#include "engine/search/king_region.h"
#include "engine/search/weights.h"

namespace corvantis::search {

// From the side to move's point of view. `region` is the King's region of `p`; without it the
// region is found.
int Evaluate(const rules::Position& p, const Weights& w, const KingRegion& region);
int Evaluate(const rules::Position& p, const Weights& w = kWeights);

// How many cells next to a corner the King can reach in one move, and how many of its targets
// see one: the immediate and the two-move escapes.
struct KingEscapes {
    int mobility = 0;
    int now = 0;
    int twoMoves = 0;
    int blockedLines = 0;  // the King's four lines that end on an attacker: held shut
};
// Of the King on (kr, kc), whose empty runs reach from `left` to `right` and `up` to `down`.
inline int LinesEndingOnAttackers(const rules::Position& p, int kr, int kc, int left, int right,
                                  int up, int down) {
    const unsigned alongRow = p.kindRow(rules::kAttacker, kr);
    const unsigned alongCol = p.kindCol(rules::kAttacker, kc);
    return static_cast<int>((alongRow >> (left - 1) & 1) + (alongRow >> (right + 1) & 1) +
                            (alongCol >> (up - 1) & 1) + (alongCol >> (down + 1) & 1));
}
KingEscapes CountKingEscapes(const rules::Position& p);

// Read by both evaluations. The defenders' room, the King's included: how many moves they have,
// without the centre's rule. The pressure: reach - steps summed over the attackers fewer than
// `reach` steps from the King on (kr, kc).
int DefendersRoom(const rules::Position& p);
int KingPressure(const rules::Position& p, int kr, int kc, int reach);

// Under the standard rule sets (evaluate_standard.cpp): the ways out are into the corners, or
// onto any edge cell where those win.
int EvaluateStandard(const rules::Position& p, const Weights& w, const KingRegion& region);
KingEscapes CountStandardKingEscapes(const rules::Position& p);

}  // namespace corvantis::search
