// The automatic game, in which the Classic players play both sides in turn.
#pragma once

#include <string_view>

#include "engine/classic/attacker.h"
#include "engine/classic/defender.h"
#include "engine/game.h"

namespace corvantis {

// `Draw` only where the rules end a game drawn (a repetition under a standard rule set).
enum class AutoGameResult { Defenders, Attackers, NoMove, Limit, Stopped, Draw };
// How the console and the bench name the result: "defenders", "attackers", "no move", "limit",
// "stopped", "draw".
std::string_view AutoGameResultName(AutoGameResult result);

namespace classic {

class AutoGame {
public:
    AutoGame(Game& game, Attacker& attacker, Defender& defender);
    AutoGame(const AutoGame&) = delete;
    AutoGame& operator=(const AutoGame&) = delete;

    // "AutoGame": a defender move, then an attacker move, until the game ends, a side has no
    // move, `maxPlies` plies are played (0: no limit) or Stop is called. Pressed again while it
    // runs, it stops the game under way.
    AutoGameResult Play(int maxPlies = 0);
    void Stop() { stop_ = true; }
    bool Running() const { return running_; }
    int plies() const { return plies_; }

private:
    AutoGameResult PlayGame(int maxPlies);

    Game& game_;
    Attacker& attacker_;
    Defender& defender_;
    bool stop_ = false;
    bool running_ = false;
    int plies_ = 0;
};

}  // namespace classic
}  // namespace corvantis
