// The computer playing one side at a level: Classic through the rule-based players attached to the
// game, a searching level by searching its own copy of the position and playing the move found
// through the same operations (so the arrow, the event log, the history and the moves log are
// Classic's).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/game.h"
#include "engine/search/level.h"
#include "engine/search/searcher.h"

namespace corvantis::search {

// The positions of a game since its last capture, each with its side to move: what the searcher
// needs to see repetitions, and how often the position now on the board has stood.
class GameRecord {
public:
    void Reset(const Board& board, Side toMove);
    void Add(const Board& board, Side toMove);
    // The positions before the current one, oldest first.
    std::vector<std::uint64_t> Before() const;
    int TimesCurrent() const;

private:
    std::vector<std::uint64_t> hashes_;
    int pieces_ = 0;
};

class ComputerPlayer {
public:
    explicit ComputerPlayer(Level level, std::size_t tableBytes = kDefaultTableBytes);

    Level level() const { return level_; }
    // The threads of a level that searches on every core; 0 (the default) gives it all it may use.
    void SetThreads(int threads) { threads_ = threads; }
    // The searching level's move for the side to move of `root`, a copy of the game's position
    // (taken by the caller's thread), so the search may run on any thread while the game goes on.
    Result Find(const Position& root, const std::vector<std::uint64_t>& history,
                const std::atomic<bool>* stop = nullptr,
                const std::function<void(const Progress&)>& progress = {});
    // Plays one move for `side`; false when none was made (no move, or Classic's defender
    // declared the game over).
    bool Play(Game& game, Side side, const std::vector<std::uint64_t>& history = {});
    // A new game: what the searcher learned is forgotten.
    void NewGame();

private:
    Level level_;
    std::size_t tableBytes_;
    int threads_ = 0;
    std::unique_ptr<Searcher> searcher_;
};

// Plays a move of `side` found by the searcher through the game's operation for it.
void PlaySearchedMove(Game& game, Side side, Move move);

}  // namespace corvantis::search
