// Whole games between two computer players at any levels, on a game loaded by the caller: the
// automatic game with levels, and the games of a match (random openings, draws at the ply limit
// and at the third repetition).
#pragma once

#include <random>
#include <vector>

#include "engine/classic/auto_game.h"
#include "engine/game.h"
#include "engine/search/computer_player.h"

namespace corvantis::search {

// The automatic game as the game plays it (a defender move, then an attacker move, until the
// game ends, a side has no move or `maxPlies` plies are played), each side at its player's level.
AutoGameResult AutoGameAtLevels(Game& game, ComputerPlayer& attackers, ComputerPlayer& defenders,
                                int maxPlies, int& plies);

enum class MatchEnd { Attackers, Defenders, DrawLimit, DrawRepetition };
const char* MatchEndName(MatchEnd end);

struct MatchRules {
    int maxPlies = 500;
    int openingPlies = 2;  // random legal moves first, so that the games differ
};

struct MatchGame {
    MatchEnd end = MatchEnd::DrawLimit;
    rules::Reason reason = rules::Reason::None;  // none at the ply limit
    int plies = 0;
    int timedMoves = 0;  // the moves the players chose (the opening's random moves not counted)
    double seconds = 0;  // the time they took
    std::vector<rules::Move> moves;  // every move of the game, the opening's too
};

// The move `side` made between two boards: the cell its piece left and the one it came to.
rules::Move MoveBetween(const Board& before, const Board& after, Side side);

// One game from the position on the board, the rules' first mover to move. The game ends as the
// game ends it, when a side has no move (it has lost), at the ply limit or at the third time a
// position stands with the same side to move (as the repetition rule says).
MatchGame PlayMatchGame(Game& game, ComputerPlayer& attackers, ComputerPlayer& defenders,
                        const MatchRules& rules, std::mt19937_64& random);

}  // namespace corvantis::search
