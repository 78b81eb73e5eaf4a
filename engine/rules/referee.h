// The result of a game, and the ends that belong to a whole game rather than to one move: the
// third time a position stands with the same side to move, and a side without a legal move on
// its turn. The referee follows a game move by move on the rules core's position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rules/position.h"

namespace corvantis::rules {

enum class Winner : std::uint8_t { None, Defenders, Attackers, Draw };

enum class Reason : std::uint8_t {
    None,
    KingCaptured,
    Encircled,
    NoLegalMove,
    Repetition,
    KingEscaped,  // to a corner, or to the edge where any edge cell is Home
    EdgeFort,
    Resigned,  // in the window
};

struct GameResult {
    Winner winner = Winner::None;
    Reason reason = Reason::None;
    bool over() const { return winner != Winner::None; }
    friend bool operator==(const GameResult&, const GameResult&) = default;
};

// The result a move's end brings (none for `End::None`).
GameResult ResultOf(End end);
// A side's loss.
GameResult LossOf(Side side, Reason reason);
// What the third time a position stands with `toMove` to move comes to under the rules; no
// result when it ends nothing.
GameResult RepetitionResult(const RuleSet& rules, Side toMove);
// "king captured", "edge fort", ...: as the console writes a reason.
std::string ReasonText(Reason reason);
// "none", "attackers: king captured", "draw: repetition".
std::string ResultText(const GameResult& result);
// How the game ended, as the game tells a player: "King escaped to a corner", "Edge fort", "No
// legal move for the attackers", "Draw by repetition".
std::string EndText(const RuleSet& rules, const GameResult& result);

class Referee {
public:
    // A game starts on `p`.
    void Start(const Position& p);
    // `p` after a move was made on it (`undo` what the move did): the game's result now.
    GameResult Played(const Position& p, const Undo& undo);
    // The result of the position as it stands: its move's end, a repetition, or no move.
    GameResult Judge(const Position& p) const;
    // How often the current position has stood with the same side to move, this time included.
    int TimesCurrent() const;
    // The hashes of the positions before the current one since the last capture, oldest first:
    // what the searcher needs to see repetitions.
    std::vector<std::uint64_t> Before() const;

private:
    std::vector<std::uint64_t> hashes_;  // since the last capture, the current one last
};

}  // namespace corvantis::rules
