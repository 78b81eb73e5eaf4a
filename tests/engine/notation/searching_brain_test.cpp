// The engine's brain with the rules core and the searcher behind it: rules records it can and
// cannot play, the host's moves checked, a search that answers with a legal line, whose time
// comes from the clock (the fallback a minute, so a move found in seconds was timed by the clock),
// and a game that is over has no move to offer.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "engine/notation/played_moves.h"
#include "engine/notation/searching_brain.h"

namespace corvantis::notation {
namespace {

using namespace std::chrono_literals;

const std::string kCopenhagen =
    "dim:11 name:Copenhagen atkf:y tfr:w sw:s efe:y "
    "start:/3ttttt3/5t5/11/t4T4t/t3TTT3t/tt1TTKTT1tt/t3TTT3t/t4T4t/11/5t5/3ttttt3/";

RulesRecord Rules(const std::string& text) {
    return ReadRulesRecord(text).value();
}

MoveRecord Move(const std::string& text) {
    return ReadMoveRecord(text, {11, 11}).value();
}

// The brain's answers, waited for.
class Answers {
public:
    SearchingBrain::Answer Callback() {
        return [this](Thought thought) {
            const std::lock_guard lock(mutex_);
            thoughts_.push_back(std::move(thought));
            arrived_.notify_all();
        };
    }
    std::optional<Thought> Wait(std::chrono::seconds timeout = 20s) {
        std::unique_lock lock(mutex_);
        if (!arrived_.wait_for(lock, timeout, [this] { return !thoughts_.empty(); })) return {};
        Thought thought = thoughts_.front();
        thoughts_.erase(thoughts_.begin());
        return thought;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Thought> thoughts_;
};

BrainOptions SlowFallback() {
    BrainOptions options;
    options.moveMs = 60'000;
    options.tableBytes = std::size_t{1} << 20;
    return options;
}

// The thought's line is legal from the brain's position, move after move.
void ExpectLegalLine(const SearchingBrain& brain, const Thought& thought) {
    ASSERT_EQ(thought.lines.size(), 1u);
    ASSERT_FALSE(thought.lines.front().moves.empty());
    rules::Position p =
        PositionOfGrid(brain.Position(), rules::Side::Attackers, brain.rules()).value();
    for (const MoveRecord& move : thought.lines.front().moves) {
        const Result<rules::Move> legal = MoveOfRecord(p, move);
        ASSERT_TRUE(legal) << WriteMoveRecord(move, {11, 11}, MoveForm::Full) << ": "
                           << legal.error();
        rules::Undo undo;
        p.Make(legal.value(), undo);
    }
}

TEST(SearchingBrain, TakesRulesItPlaysAndNamesTheEntriesOfOthers) {
    Answers answers;
    SearchingBrain brain(SlowFallback(), answers.Callback());
    EXPECT_EQ(brain.SetRules(Rules(kCopenhagen)), "");
    EXPECT_STREQ(brain.rules().name, "Copenhagen");
    EXPECT_EQ(brain.rules().repetition, rules::Repetition::RepeaterLoses);
    EXPECT_EQ(brain.Position(), SettingsOf(Rules(kCopenhagen)).start);
    const std::string refused =
        brain.SetRules(Rules("dim:11 atkf:y ber:c start:/11/11/11/11/11/5K5/11/11/11/11/11/"));
    EXPECT_EQ(refused, "the game does not play ber (berserk moves)");
}

TEST(SearchingBrain, PlaysLegalMovesOnlyAndAnIllegalOneChangesNothing) {
    Answers answers;
    SearchingBrain brain(SlowFallback(), answers.Callback());
    ASSERT_EQ(brain.SetRules(Rules(kCopenhagen)), "");
    const PositionGrid start = brain.Position();
    EXPECT_EQ(brain.PlayMove(Move("a4-a1"), Side::Attackers),
              "it is not a legal move of the attackers");
    EXPECT_EQ(brain.PlayMove(Move("d11-d9xd8"), Side::Attackers),
              "the captures it lists are not the move's own (none)");
    EXPECT_EQ(brain.Position(), start);
    EXPECT_EQ(brain.PlayMove(Move("d11-d9"), Side::Attackers), "");
    EXPECT_EQ(brain.PlayMove(Move("f8-c8"), Side::Defenders), "");
    EXPECT_NE(brain.Position(), start);
}

TEST(SearchingBrain, ThinksForTheClocksShareAndAnswersWithALegalLine) {
    Answers answers;
    SearchingBrain brain(SlowFallback(), answers.Callback());
    ASSERT_EQ(brain.SetRules(Rules(kCopenhagen)), "");
    // Two seconds left: the move takes a share of them, not the minute of the fallback.
    const Clock clock = ReadClock("2000 2000 0 0 0").value();
    brain.StartThinking({7, Side::Attackers, clock, 0, 0});
    const std::optional<Thought> thought = answers.Wait();
    ASSERT_TRUE(thought) << "no answer in time";
    EXPECT_EQ(thought->ticket, 7);
    ExpectLegalLine(brain, *thought);
}

TEST(SearchingBrain, AClockThatComesDuringTheSearchEndsItSooner) {
    Answers answers;
    SearchingBrain brain(SlowFallback(), answers.Callback());
    ASSERT_EQ(brain.SetRules(Rules(kCopenhagen)), "");
    brain.StartThinking({1, Side::Attackers, std::nullopt, 0, 0});
    brain.UpdateClock(ReadClock("100* 100 0 0 0").value());
    const std::optional<Thought> thought = answers.Wait();
    ASSERT_TRUE(thought) << "the clock did not end the search";
    ExpectLegalLine(brain, *thought);
}

TEST(SearchingBrain, AStoppedSearchAnswersAndTheNextOneRuns) {
    Answers answers;
    SearchingBrain brain(SlowFallback(), answers.Callback());
    ASSERT_EQ(brain.SetRules(Rules(kCopenhagen)), "");
    brain.StartThinking({1, Side::Attackers, std::nullopt, 0, 0});
    brain.StopThinking();
    const std::optional<Thought> stopped = answers.Wait();
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->ticket, 1);
    brain.StartThinking({2, Side::Attackers, ReadClock("300 300").value(), 0, 0});
    const std::optional<Thought> next = answers.Wait();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->ticket, 2);
}

TEST(SearchingBrain, AGameThatIsOverHasNoMove) {
    Answers answers;
    SearchingBrain brain(SlowFallback(), answers.Callback());
    ASSERT_EQ(brain.SetRules(Rules(kCopenhagen)), "");
    // The King alone on the board: the attackers to move have no move and have lost.
    const PositionGrid alone = ReadPositionRecord("/11/11/11/11/11/5K5/11/11/11/11/11/").value();
    ASSERT_EQ(brain.SetPosition(alone, Side::Attackers), "");
    brain.StartThinking({3, Side::Attackers, std::nullopt, 0, 0});
    const std::optional<Thought> thought = answers.Wait();
    ASSERT_TRUE(thought);
    EXPECT_TRUE(thought->lines.empty());
}

}  // namespace
}  // namespace corvantis::notation
