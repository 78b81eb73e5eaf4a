// The automatic game, in which the Classic players play both sides in turn.
#include "engine/classic/auto_game.h"

#include <optional>

namespace corvantis {

std::string_view AutoGameResultName(AutoGameResult result) {
    switch (result) {
        case AutoGameResult::Defenders:
            return "defenders";
        case AutoGameResult::Attackers:
            return "attackers";
        case AutoGameResult::Limit:
            return "limit";
        case AutoGameResult::NoMove:
            return "no move";
        case AutoGameResult::Draw:
            return "draw";
        case AutoGameResult::Stopped:
            break;
    }
    return "stopped";
}

namespace classic {

AutoGame::AutoGame(Game& game, Attacker& attacker, Defender& defender)
    : game_(game), attacker_(attacker), defender_(defender) {}

AutoGameResult AutoGame::Play(int maxPlies) {
    // Pressed again while it runs: the running game stops at its next turn.
    if (running_) {
        Stop();
        return AutoGameResult::Stopped;
    }
    running_ = true;
    stop_ = false;
    plies_ = 0;
    // The computer plays both sides: its own rules, whoever sits at the board.
    const PlayMode mode = game_.playMode();
    game_.SetPlayMode(PlayMode::Steps);
    const AutoGameResult result = PlayGame(maxPlies);
    game_.SetPlayMode(mode);
    running_ = false;
    stop_ = false;
    return result;
}

// Each pass plays a defender move, then an attacker move. The game stops when it is over, when a
// side has no move, at the ply limit, or when asked to; so no notice repeats without end.
AutoGameResult AutoGame::PlayGame(int maxPlies) {
    auto winner = [this] {
        return game_.KingWasCaptured() ? AutoGameResult::Attackers : AutoGameResult::Defenders;
    };
    auto turn = [&](auto move) -> std::optional<AutoGameResult> {
        if (stop_) return AutoGameResult::Stopped;
        if (game_.GameOver()) return winner();
        if (maxPlies > 0 && plies_ >= maxPlies) return AutoGameResult::Limit;
        const bool made = move();
        if (made) ++plies_;
        if (game_.GameOver()) return winner();
        if (!made) return AutoGameResult::NoMove;
        return std::nullopt;
    };
    while (true) {
        game_.host().ProcessEvents();
        if (const auto end = turn([this] { return defender_.MakeGreenAutoMove(); })) return *end;
        if (const auto end = turn([this] { return attacker_.MakeRedAutoMove(); })) return *end;
    }
}

}  // namespace classic
}  // namespace corvantis
