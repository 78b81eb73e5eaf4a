// The Classic level: the rule-based players of one game, each a class of its own in this folder,
// with the tables and lists they fill and the random generator they draw from. They attach
// themselves to the game, which asks them for the computer's move and tells them of each new
// layout; the window, the console and the tests run their buttons and read their analysis here.
#pragma once

#include <cstdint>
#include <string>

#include "engine/classic/analysis.h"
#include "engine/classic/attacker.h"
#include "engine/classic/auto_game.h"
#include "engine/classic/defender.h"
#include "engine/classic/random.h"
#include "engine/classic/random_mover.h"
#include "engine/game.h"

namespace corvantis::classic {

class Players final : public RuleBasedPlayers {
public:
    // Attached to `game` until destroyed; made before the game's first layout.
    explicit Players(Game& game);
    ~Players();
    Players(const Players&) = delete;
    Players& operator=(const Players&) = delete;

    const Analysis& analysis() const { return analysis_; }
    Attacker& attacker() { return attacker_; }
    Defender& defender() { return defender_; }
    RandomMover& randomMover() { return randomMover_; }
    AutoGame& autoGame() { return autoGame_; }
    const AutoGame& autoGame() const { return autoGame_; }

    // Every random choice after this repeats from run to run.
    void Seed(std::uint64_t seed) { random_.Seed(seed); }
    // "RankOfGreen": the attacker's danger penalty, as the analysis's `rankOfGreen` then shows.
    std::string RankOfGreen();
    // The hover read-out `Label6` of a cell: its `RA0`, `RA` and `RD`; "" off the board.
    std::string WeightsText(int row, int col) const;

private:
    // A new layout: the attacker's base weights start again.
    void NewGame() override;
    void PlayMove(CellCode side) override;

    Game& game_;
    Analysis analysis_;
    Random random_;
    Attacker attacker_;
    Defender defender_;
    RandomMover randomMover_;
    AutoGame autoGame_;
};

}  // namespace corvantis::classic
