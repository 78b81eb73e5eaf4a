/*
 * Tests the engine's side of a line-based conversation with a host program. The host's lines go
 * into OtepEngine through OnLine, and the engine hands rules, positions, moves and search requests
 * to an EngineBrain, here a fake that only writes them down. A search is answered later through
 * OnThought with the ticket of its request, so the scripts decide what happens while the engine is
 * thinking. Each script pairs an input with the exact lines expected in answer, and the fake's
 * lists are checked afterwards. The last tests cover reading clocks and sharing out thinking time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notation/otep_engine.h"

namespace corvantis::notation {
namespace {

const std::string kRules =
    "rules dim:7 name:Brandub surf:n atkf:y ks:w nj:n cj:n cenh: cenhe: "
    "start:/3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/";
constexpr BoardSize kSeven{7, 7};

// A brain that moves pieces along lines without capturing and writes down what it was asked.
class FakeBrain final : public EngineBrain {
public:
    // An empty string means the rules are accepted; otherwise the first entry beyond the game is
    // the reason, and position and count stay as they were.
    std::string SetRules(const RulesRecord& rules) override {
        const RulesSettings settings = SettingsOf(rules);
        const std::vector<std::string> beyond = EntriesBeyondTheGame(settings);
        if (!beyond.empty()) return beyond.front();
        position = settings.start;
        ++rulesSet;
        return {};
    }
    // The grid replaces the position without a check, and the side to move is noted. A test can
    // thus tell a position taken from the host from one reached by moves.
    std::string SetPosition(const PositionGrid& grid, Side toMove) override {
        position = grid;
        positionsSet.push_back(toMove);
        return {};
    }
    PositionGrid Position() const override { return position; }
    // Checks only that the piece belongs to the side and that the target is empty, and does both
    // before changing anything, so a refused move leaves the position alone. Captures are not
    // carried out.
    std::string PlayMove(const MoveRecord& move, Side side) override {
        const char piece = position.at(move.from);
        const bool ours = side == Side::Attackers ? piece == 't' : piece == 'T' || piece == 'K';
        if (!ours) return "no piece of the " + std::string(SideName(side)) + " there";
        if (position.at(move.to) != kEmptySpace) return "the cell is taken";
        position.at(move.to) = piece;
        position.at(move.from) = kEmptySpace;
        played.push_back(std::string(SideName(side)) + " " +
                         WriteMoveRecord(move, kSeven, MoveForm::Simple));
        return {};
    }
    // Nothing is searched here: the request is kept, and the script supplies the answer when it
    // likes.
    void StartThinking(const ThinkRequest& request) override { requests.push_back(request); }
    void UpdateClock(const Clock& clock) override { clocks.push_back(clock); }
    void StopThinking() override { ++stops; }

    PositionGrid position;
    int rulesSet = 0;
    std::vector<Side> positionsSet;
    std::vector<std::string> played;
    std::vector<ThinkRequest> requests;
    std::vector<Clock> clocks;
    int stops = 0;
};

// One line of a conversation: what the host sends, or "@thought MOVES|LINE..." for the brain's
// answer to its latest request (lines of moves separated by ';', each "move|move score"), or
// "@end" for the end of input; and what the engine answers.
struct Exchange {
    std::string host;
    std::vector<std::string> engine;
};

// Builds the brain's answer from script text. "c4-c2|d7-c7|c2-c1 15;e4-e2 -3" gives two lines, the
// first with three moves and score 15, the second with one move and score -3. Without a blank the
// score keeps its default.
Thought ThoughtOf(const std::string& text, int ticket) {
    Thought thought{ticket, {}};
    std::size_t start = 0;
    while (start < text.size()) {
        // The smaller of find's result and the size turns "not found" into the end of the text, so
        // the last line needs no ';'.
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string line = text.substr(start, end - start);
        const std::size_t blank = line.find(' ');
        ThoughtLine thoughtLine;
        std::size_t from = 0;
        const std::string moves = line.substr(0, blank);
        // After the last move, from is one past the size, which ends the loop.
        while (from <= moves.size()) {
            const std::size_t bar = std::min(moves.find('|', from), moves.size());
            thoughtLine.moves.push_back(
                ReadMoveRecord(moves.substr(from, bar - from), kSeven).value());
            from = bar + 1;
        }
        if (blank != std::string::npos) thoughtLine.score = std::stoi(line.substr(blank + 1));
        thought.lines.push_back(thoughtLine);
        start = end + 1;
    }
    return thought;
}

void Converse(OtepEngine& engine, FakeBrain& brain, const std::vector<Exchange>& script) {
    for (const Exchange& exchange : script) {
        std::vector<std::string> answer;
        if (exchange.host.starts_with("@thought")) {
            // Answers carry the ticket of the latest request, or 0 when there has been none.
            const int ticket = brain.requests.empty() ? 0 : brain.requests.back().ticket;
            // The 9 characters dropped are "@thought" and its blank. A search that found nothing
            // is written "@nothing" instead, with an answer of no lines.
            answer = engine.OnThought(ThoughtOf(exchange.host.substr(9), ticket));
        } else if (exchange.host == "@nothing") {
            const int ticket = brain.requests.empty() ? 0 : brain.requests.back().ticket;
            answer = engine.OnThought({ticket, {}});
        } else if (exchange.host == "@end") {
            answer = engine.OnEndOfInput();
        } else {
            answer = engine.OnLine(exchange.host);
        }
        EXPECT_EQ(answer, exchange.engine) << "after: " << exchange.host;
    }
}

TEST(OtepEngine, AGameIsPlayedLineByLine) {
    FakeBrain brain;
    OtepEngine engine(brain);
    EXPECT_EQ(engine.Start(), std::vector<std::string>{"hello"});
    Converse(engine, brain,
             {
                 {kRules, {}},
                 {"side attackers", {}},
                 {"start", {}},
                 {"play attackers", {}},
                 {"clock 30000 30000 0 0 0 ", {}},
                 {"@thought d2-f2", {"move d2-f2"}},
                 {"move /3t3/5t1/3T3/ttTKTtt/3T3/3t3/3t3/", {}},
                 {"opponent-move c4-c2 /3t3/2T2t1/3T3/tt1KTtt/3T3/3t3/3t3/", {}},
                 {"play attackers", {}},
                 {"clock 29000 28000 0 0 0", {}},
                 {"move /3t3/2T2t1/3T3/tt1KTtt/3T3/3t3/3t3/",
                  {"error 0 move: the engine is still thinking and has sent no move"}},
                 {"@thought f2-f1", {"move f2-f1"}},
                 // Refused: the host sends the last move and the true position again.
                 {"error 2", {}},
                 {"opponent-move c4-c2 /3t3/2T2t1/3T3/tt1KTtt/3T3/3t3/3t3/", {}},
                 {"play attackers", {}},
                 {"finish 3", {}},
                 {"@thought f2-f3", {}},
                 {"goodbye", {}},
                 {"play attackers", {}},
             });
    EXPECT_TRUE(engine.Done());
    EXPECT_EQ(brain.rulesSet, 1);
    // The engine's own move reaches the brain only once the host has accepted it, so the refused
    // f2-f1 is missing. The opponent move sent again after the error is not played a second time.
    EXPECT_EQ(brain.played, (std::vector<std::string>{"attackers d2-f2", "defenders c4-c2"}));
    // Each position the host sent agreed with the moves played, so none had to be set. Records
    // list ranks from 1 upwards: after d2-f2 it is the second group that turns from 3t3 into 5t1.
    EXPECT_TRUE(brain.positionsSet.empty());
    // The last "play" comes after the goodbye and makes no request.
    ASSERT_EQ(brain.requests.size(), 3u);
    // The two zeros at the end are the number of moves and the seconds, which only "analyze" fills
    // in. No clock had arrived yet.
    EXPECT_EQ(brain.requests[0], (ThinkRequest{1, Side::Attackers, {}, 0, 0}));
    EXPECT_EQ(brain.requests[1].ticket, 2);
    // A clock that arrives during a search goes to the brain at once and also comes with the next
    // request.
    EXPECT_EQ(brain.requests[1].clock, (Clock{30000, false, 30000, false, 0, 0, 0}));
    ASSERT_EQ(brain.clocks.size(), 2u);
    EXPECT_EQ(brain.clocks[1], (Clock{29000, false, 28000, false, 0, 0, 0}));
    // The one stop comes from "finish 3", which arrives during the third search; the answer that
    // follows it is dropped.
    EXPECT_EQ(brain.stops, 1);
}

TEST(OtepEngine, LinesItCannotActOnGetAnErrorAndNothingElseChanges) {
    // The lines in "before" set the scene and their answers are ignored. Code -1 stands where the
    // engine cannot play at all, as when "play" follows missing or unreadable rules; the other
    // refusals here use 0. Empty lines, "hello" and "error 1" get no answer.
    const struct {
        std::vector<std::string> before;
        std::string line;
        std::vector<std::string> answer;
    } cases[] = {
        {{}, "play attackers", {"error -1 the engine cannot play: no rules have been given"}},
        {{"rules dim:7"},
         "play defenders",
         {"error -1 the engine cannot play: the rules cannot be read: a rules record needs the "
          "starting position, start"}},
        {{}, "analyze 1 5", {"error 0 nothing to analyse: no rules have been given"}},
        {{}, "opponent-move d2-f2", {"error 0 a move before rules: no rules have been given"}},
        {{},
         "position /7/7/7/7/7/7/7/",
         {"error 0 a position before rules: no rules have been given"}},
        {{}, "fly away", {"error 0 unknown command 'fly'"}},
        {{}, "bad\x01line", {"error 0 unknown command 'bad?line'"}},
        // Quoted text is cut so that the whole answer stays within 400 characters.
        {{}, std::string(500, 'x'), {"error 0 unknown command '" + std::string(300, 'x') + "...'"}},
        {{}, "side up", {"error 0 side is attackers or defenders"}},
        {{}, "play", {"error 0 play is for the attackers or the defenders"}},
        {{},
         "clock soon",
         {"error 0 a clock is the attackers' and the defenders' milliseconds, then the "
          "overtime's seconds and each side's overtimes"}},
        {{}, "finish 9", {"error 0 finish takes a code from 0 to 3"}},
        {{kRules}, "analyze x 5", {"error 0 analyze takes the number of moves and the seconds"}},
        {{kRules}, "analyze 0 5", {"error 0 analyze takes the number of moves and the seconds"}},
        {{kRules},
         "move /3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/",
         {"error 0 move: no move of the engine's is waiting for an answer"}},
        {{kRules}, "position /3t3/", {"error 0 the position is not the size of the rules' board"}},
        {{kRules},
         "position 3t3",
         {"error 0 the position cannot be read: a position record starts and ends with '/'"}},
        {{kRules},
         "opponent-move z9-a1",
         {"error 0 'z9-a1' is no move record: no starting space on the board"}},
        {{kRules, "side attackers"},
         "opponent-move d4-d5",
         {"error 0 the move d4-d5 cannot be played: the cell is taken", "position"}},
        {{kRules},
         "opponent-move c4-c2 /3t3/",
         {"error 0 the position after the move cannot be read: not the size of the board"}},
        {{},
         "rules dim:7 ber:c start:/3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/",
         {"error 0 rules the engine cannot play: ber (berserk moves)"}},
        {{}, "", {}},
        {{}, "   \r", {}},
        {{}, "hello", {}},
        {{}, "error 1", {}},
    };
    for (const auto& c : cases) {
        FakeBrain brain;
        OtepEngine engine(brain);
        for (const std::string& line : c.before) engine.OnLine(line);
        // Compared with the state just before the line, so that only the effect of the line itself
        // is tested.
        const std::vector<std::string> played = brain.played;
        EXPECT_EQ(engine.OnLine(c.line), c.answer) << c.line;
        EXPECT_EQ(brain.played, played) << c.line;
        EXPECT_TRUE(brain.requests.empty()) << c.line;
        EXPECT_FALSE(engine.Done()) << c.line;
    }
}

TEST(OtepEngine, AnalysisReportsEveryLineItIsGiven) {
    FakeBrain brain;
    OtepEngine engine(brain);
    // An analysis answer gives the number of lines first, then each line's moves and score. An
    // empty result is a valid "analysis 0", while the same result after "play" is a critical
    // error.
    Converse(engine, brain,
             {
                 {kRules, {}},
                 {"position /3t3/5t1/3T3/ttTKTtt/3T3/3t3/3t3/", {}},
                 {"side defenders", {}},
                 {"clock 5000* 6000 30 0 2", {}},
                 {"analyze 2 5", {}},
                 {"@thought c4-c2|d7-c7|c2-c1 15;e4-e2 -3",
                  {"analysis 2 c4-c2|d7-c7|c2-c1 15 e4-e2 -3"}},
                 {"analyze 3 1", {}},
                 {"@nothing", {"analysis 0"}},
             });
    ASSERT_EQ(brain.requests.size(), 2u);
    // The asterisk after 5000 becomes the attackers' overtime flag, and "2 5" ends up as 2 moves
    // and 5 seconds.
    EXPECT_EQ(brain.requests[0],
              (ThinkRequest{1, Side::Defenders, Clock{5000, true, 6000, false, 30, 0, 2}, 2, 5}));
    // The position came before "side defenders", and the attackers were passed as the side to
    // move.
    EXPECT_EQ(brain.positionsSet, std::vector<Side>{Side::Attackers});
}

TEST(OtepEngine, ANewRequestOrTheEndOfInputStopsTheSearchAndDropsItsAnswer) {
    FakeBrain brain;
    OtepEngine engine(brain);
    Converse(engine, brain,
             {
                 {kRules, {}},
                 {"play attackers", {}},
                 {"play attackers", {}},
                 // The answer to the first request comes late.
                 {"@thought d2-f2", {"move d2-f2"}},
                 {"play attackers", {}},
                 {"@end", {}},
                 {"@thought d2-f2", {}},
                 {"play attackers", {}},
             });
    // The second "play" stops the first search, and the end of input stops the third. The second
    // search had already been answered, so the "play" after it has nothing to stop.
    EXPECT_EQ(brain.stops, 2);
    EXPECT_EQ(brain.requests.size(), 3u);
    EXPECT_TRUE(engine.Done());
    EXPECT_FALSE(engine.Thinking());
}

TEST(OtepEngine, APositionThatTheMovesDoNotReachIsTakenAsTheHostsWord) {
    FakeBrain brain;
    OtepEngine engine(brain);
    Converse(engine, brain,
             {
                 {kRules, {}},
                 {"side defenders", {}},
                 // The host's position has the attacker on f2, not on e2.
                 {"opponent-move d2-e2 /3t3/5t1/3T3/ttTKTtt/3T3/3t3/3t3/", {}},
                 {"play defenders", {}},
                 {"@thought c4-c2", {"move c4-c2"}},
                 // A host that does not answer the move: the next opponent move comes after it.
                 {"opponent-move f2-f1 /3t1t1/2T4/3T3/tt1KTtt/3T3/3t3/3t3/", {}},
                 // A resignation in the list is no move to play.
                 {"opponent-move ---", {}},
             });
    // Only the first position differs from what the moves give, so one is set. The second agrees
    // once the engine's unanswered c4-c2 has been played ahead of f2-f1.
    EXPECT_EQ(brain.positionsSet, std::vector<Side>{Side::Defenders});
    EXPECT_EQ(brain.played,
              (std::vector<std::string>{"attackers d2-e2", "defenders c4-c2", "attackers f2-f1"}));
    EXPECT_EQ(WritePositionRecord(brain.position), "/3t1t1/2T4/3T3/tt1KTtt/3T3/3t3/3t3/");
}

TEST(OtepEngine, AMoveThatCannotBePlayedAsksForThePosition) {
    FakeBrain brain;
    OtepEngine engine(brain);
    Converse(engine, brain,
             {
                 {kRules, {}},
                 {"side defenders", {}},
                 {"opponent-move d4-d5",
                  {"error 0 the move d4-d5 cannot be played: no piece of the attackers there",
                   "position"}},
                 {"position /3t3/5t1/3T3/ttTKTtt/3T3/3t3/3t3/", {}},
             });
    // The King stands on d4, so the attackers' move is refused and the engine asks for the
    // position. The host's reply is then set with the defenders to move, their opponent having
    // just moved.
    EXPECT_EQ(brain.positionsSet, std::vector<Side>{Side::Defenders});
}

TEST(OtepEngine, WithoutSimpleMovesItWritesTheFullRecord) {
    FakeBrain brain;
    // By default the engine greets with "hello" alone. With simple moves off it says so in a
    // second line and keeps the piece letter and captures in its moves.
    OtepEngine engine(brain, {.simpleMoves = false});
    EXPECT_EQ(engine.Start(), (std::vector<std::string>{"hello", "simple-moves off"}));
    Converse(engine, brain,
             {
                 {kRules, {}},
                 {"play defenders", {}},
                 {"@thought Kd4-d3xe3", {"move Kd4-d3xe3"}},
             });
}

TEST(OtepEngine, NoMoveOrAMoveOffTheBoardIsACriticalError) {
    FakeBrain brain;
    OtepEngine engine(brain);
    // A resignation as the best move has no spaces to send, so it ends in the same error as a move
    // off the board. The second "play" shows that requests are still taken after a critical error.
    Converse(engine, brain,
             {{kRules, {}},
              {"play defenders", {}},
              {"@nothing", {"error -1 the defenders have no move"}},
              {"play defenders", {}},
              {"@thought ---", {"error -1 the engine's move leaves the board"}}});
}

TEST(OtepClock, ClocksAreReadAsTheHostWritesThem) {
    EXPECT_EQ(ReadClock("30000* 30000* 30 5 5 ").value(),
              (Clock{30000, true, 30000, true, 30, 5, 5}));
    // Two times are enough and the other three numbers default to 0, but three numbers are
    // refused. A value of -1 is allowed for the times, while the negative overtime seconds below
    // are not.
    EXPECT_EQ(ReadClock("-1 -1").value(), (Clock{-1, false, -1, false, 0, 0, 0}));
    EXPECT_EQ(ReadClock("600000 599000 0 0 0").value(),
              (Clock{600000, false, 599000, false, 0, 0, 0}));
    for (const char* bad :
         {"", "1", "1 2 3", "a 1", "1 2 -3 0 0", "1* 2 3 4 x", "1 2 3 4 5 6", "1234567890123 1"}) {
        EXPECT_FALSE(ReadClock(bad)) << bad;
    }
}

TEST(OtepClock, ASideThinksOnAShareOfItsOwnTime) {
    // The main time gives a thirtieth: 60000 / 30 = 2000. Overtime periods in hand add two thirds
    // of one: 30 s gives 20000, together 22000. Inside overtime it is two thirds of what is left,
    // 3000 giving 2000. An empty clock still yields 10 ms, and a time of -1 falls back to the 777
    // passed in.
    const struct {
        Clock clock;
        Side side;
        long long ms;
    } cases[] = {
        {{60000, false, 30000, false, 0, 0, 0}, Side::Attackers, 2000},
        {{60000, false, 30000, false, 0, 0, 0}, Side::Defenders, 1000},
        // Overtime periods left: most of one on top of the share of main time.
        {{60000, false, 30000, false, 30, 2, 0}, Side::Attackers, 22000},
        {{60000, false, 30000, false, 30, 2, 0}, Side::Defenders, 1000},
        // In overtime: most of what is left of the period.
        {{3000, true, 0, false, 30, 1, 0}, Side::Attackers, 2000},
        {{0, false, 0, false, 0, 0, 0}, Side::Attackers, 10},
        {{-1, false, -1, false, 0, 0, 0}, Side::Defenders, 777},
    };
    for (const auto& c : cases) EXPECT_EQ(MoveTimeMs(c.clock, c.side, 777), c.ms);
}

}  // namespace
}  // namespace corvantis::notation
