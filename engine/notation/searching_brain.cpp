#include "engine/notation/searching_brain.h"

#include <algorithm>
#include <utility>

#include "engine/notation/played_moves.h"
#include "engine/notation/rule_set_records.h"

namespace corvantis::notation {

SearchingBrain::SearchingBrain(BrainOptions options, Answer answer, Word word)
    : options_(options),
      answer_(std::move(answer)),
      word_(std::move(word)),
      searcher_(options.tableBytes) {}

SearchingBrain::~SearchingBrain() {
    Finish();
}

std::string SearchingBrain::SetRules(const RulesRecord& record) {
    Finish();
    const Result<rules::RuleSet> set = RuleSetOf(record);
    if (!set) return set.error();
    // The King wins in the corner, as a host that reads the record plays it.
    const rules::RuleSet rules = set->AtBoard();
    const RulesSettings settings = SettingsOf(record);
    const Side first = settings.attackersFirst ? Side::Attackers : Side::Defenders;
    const Result<rules::Position> start = PositionOfGrid(settings.start, first, rules);
    if (!start) return start.error();
    rules_ = rules;
    position_ = start.value();
    referee_.Start(*position_);
    searcher_.Clear();
    return {};
}

std::string SearchingBrain::SetPosition(const PositionGrid& grid, Side toMove) {
    Finish();
    if (!position_) return "no rules have been given";
    const Result<rules::Position> position = PositionOfGrid(grid, toMove, rules_);
    if (!position) return position.error();
    position_ = position.value();
    referee_.Start(*position_);
    return {};
}

PositionGrid SearchingBrain::Position() const {
    return position_ ? GridOf(*position_) : PositionGrid{};
}

void SearchingBrain::TurnTo(Side side) {
    if (position_->toMove() == side) return;
    // A host may let a side move twice (a position, then that side's move): the game's line of
    // repetitions starts again there.
    position_ = PositionOfGrid(GridOf(*position_), side, rules_).value();
    referee_.Start(*position_);
}

std::string SearchingBrain::PlayMove(const MoveRecord& move, Side side) {
    if (!position_) return "no rules have been given";
    const rules::GameResult result = referee_.Judge(*position_);
    if (result.over()) return "the game is over (" + rules::ResultText(result) + ")";
    const rules::Position before = *position_;
    const rules::Referee refereeBefore = referee_;
    TurnTo(side);
    const Result<rules::Move> legal = MoveOfRecord(*position_, move);
    if (!legal) {
        *position_ = before;
        referee_ = refereeBefore;
        return legal.error();
    }
    rules::Undo undo;
    position_->Make(legal.value(), undo);
    referee_.Played(*position_, undo);
    return {};
}

long long SearchingBrain::BudgetMs(const std::optional<notation::Clock>& clock, Side side) const {
    if (!clock) return options_.moveMs;
    const long long share = MoveTimeMs(*clock, side, options_.moveMs);
    return options_.capped ? std::min(share, options_.moveMs) : share;
}

void SearchingBrain::StartThinking(const ThinkRequest& request) {
    Finish();
    if (!position_) {
        answer_({request.ticket, {}});
        return;
    }
    TurnTo(request.side);
    if (referee_.Judge(*position_).over()) {
        // Nothing to play: the answer is that there is no move.
        answer_({request.ticket, {}});
        return;
    }
    // An analysis has its seconds; a move, its share of the clock. The deadline is kept here
    // rather than given to the searcher, so that a clock that comes after the request moves it.
    const long long budget = request.lines > 0 ? std::max(10LL, request.seconds * 900LL)
                                               : BudgetMs(request.clock, request.side);
    {
        const std::lock_guard lock(mutex_);
        started_ = Clock::now();
        deadline_ = started_ + std::chrono::milliseconds(budget);
        thinkingSide_ = request.side;
        searching_ = true;
    }
    stop_ = false;
    worker_ =
        std::thread(&SearchingBrain::Think, this, *position_, referee_.Before(), request.ticket);
    timer_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (searching_) {
            if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout &&
                Clock::now() >= deadline_) {
                stop_ = true;
                break;
            }
        }
    });
}

void SearchingBrain::Think(const rules::Position& root, const std::vector<std::uint64_t>& history,
                           int ticket) {
    search::Limits limits;
    limits.threads = std::max(1, options_.threads);
    // A depth finished after half the time would leave too little for the next one.
    auto finished = [this](const search::Progress&) {
        const std::lock_guard lock(mutex_);
        if ((Clock::now() - started_) * 2 > deadline_ - started_) stop_ = true;
    };
    const search::Result result = searcher_.Search(root, history, limits, &stop_, finished);
    {
        const std::lock_guard lock(mutex_);
        searching_ = false;
    }
    changed_.notify_all();
    Thought thought{ticket, {}};
    if (result.best != rules::kNoMove) {
        ThoughtLine line;
        line.score = result.score;
        std::vector<rules::Move> moves = result.pv;
        if (moves.empty() || moves.front() != result.best) moves.assign(1, result.best);
        rules::Position p = root;
        for (const rules::Move m : moves) {
            if (!p.IsLegal(m) || p.end() != rules::End::None) break;
            line.moves.push_back(RecordOfMove(p, m));
            rules::Undo undo;
            p.Make(m, undo);
        }
        // The protocol's analysis asks for up to so many lines; the searcher finds the best.
        thought.lines.push_back(std::move(line));
    }
    if (word_) {
        word_(ticket, "depth " + std::to_string(result.depth) + ", score " +
                          search::ScoreText(result.score) + ", " + std::to_string(result.nodes) +
                          " nodes in " + std::to_string(result.milliseconds) + " ms");
    }
    answer_(std::move(thought));
}

void SearchingBrain::UpdateClock(const notation::Clock& clock) {
    const std::lock_guard lock(mutex_);
    if (!searching_) return;
    // The clock is what is left now: the move's time counts from here.
    deadline_ = Clock::now() + std::chrono::milliseconds(BudgetMs(clock, thinkingSide_));
    changed_.notify_all();
}

void SearchingBrain::StopThinking() {
    stop_ = true;
}

void SearchingBrain::Finish() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    {
        const std::lock_guard lock(mutex_);
        searching_ = false;
    }
    changed_.notify_all();
    if (timer_.joinable()) timer_.join();
}

}  // namespace corvantis::notation
