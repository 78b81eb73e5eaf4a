// The Classic attacker's danger weights, in one place: what its danger penalty charges a position
// for (higher is worse for the attackers). The ranking of the real position and the trials of
// every attacker move read them here, so the two penalties cannot drift apart.
#pragma once

namespace corvantis::classic {

struct DangerWeights {
    // How close the King is to a corner: the first of these that holds is charged.
    int kingEdgeRun = 9999;   // a run along its edge to a corner with its next move
    int kingTwoMoves = 1000;  // two straight moves to a corner
    int kingIndirect = 200;   // any path of cells without a piece to a corner

    int kingEdgeTarget = 100;  // each edge cell the King can move to
    // Each way one defender move could take an attacker (a defender reaches one side while the
    // other holds a defender or a corner); more for an attacker beside a corner, which a single
    // move against the corner takes.
    int threat = 1000;
    int threatBesideCorner = 9000;
    int flanked = 50;  // each line on which defenders reach both sides of an attacker
};

inline constexpr DangerWeights kDanger{};

}  // namespace corvantis::classic
