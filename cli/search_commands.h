// The console's searching commands: `search` (the searcher's best move, score, effort and
// principal variation for one position) and `match` (games between two levels).
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/classic/auto_game.h"
#include "engine/game.h"
#include "engine/search/level.h"

namespace corvantis::cli {

// The levels of the two sides (`--level`, `--attackers`, `--defenders`).
struct SideLevels {
    search::Level attackers = search::Level::Classic;
    search::Level defenders = search::Level::Classic;
    // `--threads`: the threads of a level that searches on every core; 0 gives it every core
    // the console may use.
    int threads = 0;
    bool classic() const {
        return attackers == search::Level::Classic && defenders == search::Level::Classic;
    }
};

// Takes a level option at args[i] (moving i past its value); false when args[i] is none.
bool TakeLevelOption(const std::vector<std::string>& args, std::size_t& i, SideLevels& levels);

// Takes `--threads N` at args[i] (moving i past its value); false when args[i] is not it. N is
// a whole number from 1 to kMostThreads.
inline constexpr int kMostThreads = 64;
bool TakeThreadsOption(const std::vector<std::string>& args, std::size_t& i, int& threads);

// `search`: `game` holds the loaded layout; `args` the command's own options; `threads` the
// threads of a search limited by time alone (0: one).
void CommandSearch(const Game& game, const std::vector<std::string>& args, int threads,
                   std::ostream& out);

// `match`: `load` loads the layout afresh into the game for every game. With `reasons` (a rule
// set was named) the results' reasons follow the counts.
void CommandMatch(Game& game, const std::function<void()>& load, const SideLevels& levels,
                  std::optional<std::uint64_t> seed, bool reasons,
                  const std::vector<std::string>& args, std::ostream& out, std::ostream& progress);

// `signature`: the bench signature of every shipped layout and both sides, one line each.
void CommandSignature(const std::string& appPath, std::ostream& out);

// The A and D steps of `play` and both sides of `autogame` at a searching level.
void PlayLevelStep(Game& game, rules::Side side, search::Level level, int threads = 0);
AutoGameResult AutoGameWithLevels(Game& game, const SideLevels& levels, int maxPlies, int& plies);

}  // namespace corvantis::cli
