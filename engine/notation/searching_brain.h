// The engine protocol's brain with the game behind it: the rules core plays the host's game under
// the rule set its rules record asks for, and the searcher thinks on a worker thread with a stop
// flag, for as long as the clock allows. Its answers arrive through the callbacks it was given,
// on the worker thread; every other call comes from the conversation's thread and returns at
// once (a new search first waits for the one it replaces, which was told to stop).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/notation/engine_brain.h"
#include "engine/rules/referee.h"
#include "engine/search/searcher.h"

namespace corvantis::notation {

struct BrainOptions {
    // A move's time when the host gives no clock.
    long long moveMs = 1000;
    // With a clock too, no move takes longer than moveMs.
    bool capped = false;
    int threads = 1;
    std::size_t tableBytes = search::kDefaultTableBytes;
};

class SearchingBrain : public EngineBrain {
public:
    using Answer = std::function<void(Thought)>;
    // A word on the search of a ticket, for the host's status line.
    using Word = std::function<void(int ticket, std::string)>;

    SearchingBrain(BrainOptions options, Answer answer, Word word = {});
    ~SearchingBrain() override;
    SearchingBrain(const SearchingBrain&) = delete;
    SearchingBrain& operator=(const SearchingBrain&) = delete;

    std::string SetRules(const RulesRecord& rules) override;
    std::string SetPosition(const PositionGrid& position, Side toMove) override;
    PositionGrid Position() const override;
    std::string PlayMove(const MoveRecord& move, Side side) override;
    void StartThinking(const ThinkRequest& request) override;
    void UpdateClock(const Clock& clock) override;
    void StopThinking() override;

    // The rules the host's game is played by; the game's own until rules are given.
    const rules::RuleSet& rules() const { return rules_; }

private:
    using Clock = std::chrono::steady_clock;

    // The position with `side` to move, the game's repetitions kept when it already is.
    void TurnTo(Side side);
    long long BudgetMs(const std::optional<notation::Clock>& clock, Side side) const;
    void Think(const rules::Position& root, const std::vector<std::uint64_t>& history, int ticket);
    // Ends the deadline's wait and the search, and waits for both.
    void Finish();

    BrainOptions options_;
    Answer answer_;
    Word word_;
    rules::RuleSet rules_ = rules::kCorvantisRules;
    std::optional<rules::Position> position_;
    rules::Referee referee_;
    search::Searcher searcher_;

    std::atomic<bool> stop_{false};
    std::thread worker_;
    std::thread timer_;
    // The deadline the clock sets while a search runs; the timer stops the search there.
    std::mutex mutex_;
    std::condition_variable changed_;
    Clock::time_point started_;
    Clock::time_point deadline_;
    Side thinkingSide_ = Side::Attackers;
    bool searching_ = false;
};

}  // namespace corvantis::notation
