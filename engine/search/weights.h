// The evaluation's weights, in one place, from the attackers' point of view (positive is good for
// the attackers). The values were set by matches between the searching levels and Classic, those
// of the siege's plan by matches of Strong against Good. tools/tune_weights.py tunes them by
// matches at Good; what it found there played worse at Strong for the attackers on two layouts
// of three, so these stand (DESIGN.md gives both and the matches).
#pragma once

#include <array>

namespace corvantis::search {

struct Weights {
    int attacker = 100;     // each attacker on the board
    int defender = 200;     // each defender on the board, the King not counted
    int kingMobility = 6;   // each empty cell the King can move to
    int kingThreat = 90;    // each cell next to a corner the King can move to now
    int kingRoute = 45;     // each cell the King can move to from which it sees such a cell
    int kingDistance = 12;  // each step from the King to the nearest cell next to a corner
    // By the number of the King's sides held by attackers or corners (an edge counts as one).
    std::array<int, 5> kingHemmed = {0, 20, 60, 160, 160};
    // By the number of a corner's three guard cells (the cells that close both of its
    // approaches) held by attackers.
    std::array<int, 4> cornerGuard = {0, 40, 110, 400};
    int allSealed = 600;             // every corner closed: the King can never get Home
    int freeAttackerShortage = 250;  // each attacker short of the four not on guard cells
    int defenderMobility = 2;        // each cell a defender (the King too) can move to
    // Each attacker within `pressureReach` steps of the King, by how much nearer than that it
    // stands: the free attackers close in, which is how a siege is won.
    int kingPressure = 8;
    int pressureReach = 4;
    // The siege's plan: the King's region (the cells he could reach by repeated moves, were the
    // defenders out of his way) shrinks, and once it holds no cell on which he wins he is shut
    // in. A corner out of his region needs no guard: its guards count for this share (in
    // hundredths) and are free to hunt.
    int regionCell = 3;  // each cell of the King's region
    int enclosed = 400;  // the region holds no cell on which the King wins
    int farGuardShare = 25;
    int lineBlock = 25;  // each of the King's lines that ends on an attacker
    int tempo = 10;      // the side to move
    // What a repeated position is worth to the side that searches: a little less than an even
    // game, so that it plays on rather than repeat (the game itself knows no repetition).
    int drawContempt = 250;
    // What a repeated position costs the defenders where the rules give the game away for it.
    int repetitionLoss = 5000;
};

inline constexpr Weights kWeights{};

}  // namespace corvantis::search
