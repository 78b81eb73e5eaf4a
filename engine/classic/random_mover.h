// The random movers: a piece of one side, drawn at random, moved along one of its lines and
// nothing more (no capture, no end of the game, no event-log line).
#pragma once

#include "engine/classic/random.h"
#include "engine/game.h"
#include "engine/ranked_list.h"

namespace corvantis::classic {

class RandomMover {
public:
    RandomMover(Game& game, RankedList<RandomCandidate>& candidates, Random& random);
    RandomMover(const RandomMover&) = delete;
    RandomMover& operator=(const RandomMover&) = delete;

    // One random move of the pieces holding `code`; the position is saved in the history first.
    void RandomMove(CellCode code);
    // "Red/GreenRandom": ten rounds of an attacker then a defender random move.
    void RedGreenRandom();

private:
    Game& game_;
    RankedList<RandomCandidate>& candidates_;  // `List1`
    Random& random_;
};

}  // namespace corvantis::classic
