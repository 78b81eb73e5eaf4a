// The searcher: iterative deepening principal variation search with a transposition table, move
// ordering, a quiescence step over captures and the King's threats, limits by depth, nodes or
// time and a stop on request. It works on its own copy of the position, so it may run on any
// thread while the game stays untouched; the caller plays the move it returns.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/rules/position.h"
#include "engine/search/transposition.h"

namespace corvantis::search {

// The searcher searches on the rules core's position, with its moves and sides.
using rules::kNoMove;
using rules::Move;
using rules::MoveText;
using rules::Other;
using rules::Outcome;
using rules::Position;
using rules::Side;

// Scores are from the side to move's view; a win in n plies scores kWin - n.
inline constexpr int kWin = 30000;
inline constexpr int kWinBound = kWin - 1000;
inline constexpr int kMaxPly = 96;

// Zero means no limit of that kind; with none at all the search stops at kMaxPly.
struct Limits {
    int depth = 0;
    std::uint64_t nodes = 0;
    int milliseconds = 0;
    // Helper threads sharing the table; the result then depends on timing, so a depth or node
    // limit always searches on one thread.
    int threads = 1;
};

struct Progress {
    int depth = 0;
    Move best = kNoMove;
    int score = 0;
    std::uint64_t nodes = 0;
    int milliseconds = 0;
};

struct Result {
    Move best = kNoMove;  // kNoMove when the side to move has no move
    int score = 0;
    int depth = 0;  // the deepest iteration completed
    std::uint64_t nodes = 0;
    int milliseconds = 0;
    std::vector<Move> pv;
};

class Searcher {
public:
    explicit Searcher(std::size_t tableBytes = kDefaultTableBytes);
    ~Searcher();
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;

    // `history`: the hashes of the game's positions before `root` since its last capture, oldest
    // first; a position met again on a line scores as a draw. `stop` ends the search when set;
    // `progress` hears of every completed iteration (on the searching thread).
    Result Search(const Position& root, const std::vector<std::uint64_t>& history,
                  const Limits& limits, const std::atomic<bool>* stop = nullptr,
                  const std::function<void(const Progress&)>& progress = {});
    // Forgets what earlier searches learned (a new game, or a search that must repeat exactly).
    void Clear();

private:
    struct Worker;
    struct Shared;
    TranspositionTable table_;
    std::atomic<bool> helpersStop_{false};
};

// "win N", "loss N" or the plain number.
std::string ScoreText(int score);

}  // namespace corvantis::search
