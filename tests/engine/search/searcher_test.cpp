// The searcher's play: small positions every searching level must solve at a low depth, a
// repetition scored as a draw, the stop on request and its progress reports, results that repeat
// exactly under a depth or node limit, and the levels' names.
#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <set>

#include "engine/game.h"
#include "engine/search/computer_player.h"
#include "engine/search/level.h"
#include "engine/search/searcher.h"
#include "engine/search/weights.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis::search {
namespace {

using rules::MoveList;
using rules::Undo;
using testing::PositionOf;

Limits AtDepth(Level level, int depth) {
    Limits limits = LimitsOf(level);
    limits.milliseconds = 0;
    limits.depth = depth;
    return limits;
}

struct Puzzle {
    const char* name;
    std::vector<std::string> rows;
    Side side;
    std::set<std::string> answers;  // the moves that solve it
    std::string score;              // ScoreText of the result; "" for not a loss
};

const std::vector<Puzzle>& Puzzles() {
    static const std::vector<Puzzle> puzzles = {
        {"the King one move from the cell next to a corner",
         {"H.....H", ".......", ".......", ".K.a...", ".a.....", ".......", "H.....H"},
         Side::Defenders,
         {"0402-0102"},
         "win 1"},
        {"the King on the edge runs to the cell next to the corner, or into it",
         {"H.....H", ".......", ".......", "K.a....", "a......", ".......", "H.....H"},
         Side::Defenders,
         {"0401-0201", "0401-0101"},
         "win 1"},
        {"a King capturable in one",
         {"H.....H", ".......", "...a...", "..aK..a", "...a...", ".......", "H.....H"},
         Side::Attackers,
         {"0407-0405"},
         "win 1"},
        {"a King on the edge capturable in one against the corner",
         {"HKa...H", "....a..", ".......", ".......", ".......", ".......", "H.....H"},
         Side::Attackers,
         {"0205-0202"},
         "win 1"},
        {"a capture that opens the King's line",
         {"H.....H", ".......", "da...d.", ".Ka....", ".a.....", ".......", "H.....H"},
         Side::Defenders,
         {"0306-0303"},
         "win 3"},
        {"a defence that blocks the King's only route",
         {"H.....H", "....a..", "a.a....", ".Ka....", "aa.....", ".......", "H.....H"},
         Side::Attackers,
         {"0205-0202", "0303-0302"},
         ""},
    };
    return puzzles;
}

class LevelPuzzleTest : public ::testing::TestWithParam<Level> {};

TEST_P(LevelPuzzleTest, SolvesSmallPositionsAtLowDepth) {
    for (const Puzzle& puzzle : Puzzles()) {
        Searcher searcher(std::size_t{1} << 20);
        const Result result =
            searcher.Search(PositionOf(puzzle.rows, puzzle.side), {}, AtDepth(GetParam(), 4));
        EXPECT_TRUE(puzzle.answers.count(MoveText(result.best)))
            << puzzle.name << ": " << MoveText(result.best) << " " << ScoreText(result.score);
        if (puzzle.score.empty()) {
            EXPECT_GT(result.score, -kWinBound) << puzzle.name;
        } else {
            EXPECT_EQ(ScoreText(result.score), puzzle.score) << puzzle.name;
        }
        ASSERT_FALSE(result.pv.empty()) << puzzle.name;
        EXPECT_EQ(result.pv.front(), result.best) << puzzle.name;
    }
}

INSTANTIATE_TEST_SUITE_P(SearchingLevels, LevelPuzzleTest,
                         ::testing::Values(Level::Good, Level::Strong, Level::Master),
                         [](const ::testing::TestParamInfo<Level>& level) {
                             return LevelName(level.param);
                         });

// On helper threads (a search bounded by time, stopped once depth 4 is reported) the puzzles
// are solved as on one, and what the threads share reaches the caller in order: every report
// deeper than the last, the result the deepest of them, its line starting with its move.
TEST(SearcherTest, HelperThreadsSolveThePuzzlesAndReportInOrder) {
    for (const Puzzle& puzzle : Puzzles()) {
        Searcher searcher(std::size_t{1} << 20);
        std::atomic<bool> stop{false};
        std::vector<int> depths;
        const Result result =
            searcher.Search(PositionOf(puzzle.rows, puzzle.side), {},
                            {.milliseconds = 60000, .threads = 4}, &stop, [&](const Progress& p) {
                                depths.push_back(p.depth);
                                if (p.depth >= 4) stop = true;
                            });
        EXPECT_TRUE(puzzle.answers.count(MoveText(result.best)))
            << puzzle.name << ": " << MoveText(result.best) << " " << ScoreText(result.score);
        ASSERT_FALSE(depths.empty()) << puzzle.name;
        EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end(), std::less_equal<>()))
            << puzzle.name;
        EXPECT_EQ(std::adjacent_find(depths.begin(), depths.end()), depths.end()) << puzzle.name;
        EXPECT_GE(result.depth, depths.back()) << puzzle.name;
        ASSERT_FALSE(result.pv.empty()) << puzzle.name;
        EXPECT_EQ(result.pv.front(), result.best) << puzzle.name;
    }
}

// Master takes the cores the process may run on, not those of the machine: pinned to one core
// it searches on one thread unless told otherwise; the one-core levels stay on one.
TEST(SearcherTest, MasterTakesTheCoresItMayRunOn) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (!CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int cores = UsableCores();
    const int master = LimitsOf(Level::Master).threads;
    const int asked = LimitsOf(Level::Master, 3).threads;
    const int strong = LimitsOf(Level::Strong, 3).threads;
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(cores, 1);
    EXPECT_EQ(master, 1);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(strong, 1);
    EXPECT_EQ(LimitsOf(Level::Master).threads, CPU_COUNT(&before));
}

TEST(SearcherTest, RepetitionScoresAsADraw) {
    const Position start =
        PositionOf({"H.....H", "...a...", "..a.a..", "...K...", "..a.d..", ".......", "H.....H"},
                   Side::Attackers);
    Searcher searcher(std::size_t{1} << 20);
    const Result free = searcher.Search(start, {}, {.depth = 3});
    ASSERT_NE(free.score, 0);
    // Every position one move away has stood before: whatever the attackers do repeats one.
    std::vector<std::uint64_t> seen;
    MoveList moves;
    start.GenerateMoves(moves);
    for (const Move m : moves) {
        Position p = start;
        Undo undo;
        p.Make(m, undo);
        ASSERT_EQ(p.outcome(), Outcome::None) << MoveText(m);
        seen.push_back(p.hash());
    }
    searcher.Clear();
    const Result repeated = searcher.Search(start, seen, {.depth = 3});
    // The side that searches holds a draw a little worse than an even game.
    EXPECT_EQ(repeated.score, -kWeights.drawContempt);
    EXPECT_NE(repeated.best, kNoMove);
}

// The position searched from is a position of the line like any other: coming back to it is a
// draw even when the game's history is empty. Here every move of both sides is forced, and the
// fourth brings the position back.
TEST(SearcherTest, ReturnToTheRootIsADrawWithAnEmptyGameHistory) {
    for (const Side side : {Side::Defenders, Side::Attackers}) {
        const Position start = PositionOf({"HHKHH", ".HHHa", "HaHH.", "HHd.H"}, side);
        Position line = start;
        for (int ply = 0; ply < 4; ++ply) {
            MoveList moves;
            line.GenerateMoves(moves);
            ASSERT_EQ(moves.size, 1) << "ply " << ply;
            Undo undo;
            line.Make(moves.moves[0], undo);
            ASSERT_EQ(line.outcome(), Outcome::None);
        }
        ASSERT_EQ(line.hash(), start.hash());
        Searcher searcher(std::size_t{1} << 20);
        EXPECT_EQ(searcher.Search(start, {}, {.depth = 4}).score, -kWeights.drawContempt);
    }
}

TEST(SearcherTest, StopsOnRequestAndReportsProgress) {
    testing::RecordingHost host;
    Game game(&host);
    testing::LoadDataLayout(game, "patf.txt");
    const Position start = Position::FromBoard(game.board(), Side::Defenders);
    MoveList legal;
    start.GenerateMoves(legal);
    std::set<Move> legalMoves(legal.begin(), legal.end());

    {
        // Asked to stop before it starts: a legal move at once.
        std::atomic<bool> stop{true};
        Searcher searcher(std::size_t{1} << 20);
        const Result result = searcher.Search(start, {}, {}, &stop);
        EXPECT_TRUE(legalMoves.count(result.best));
        EXPECT_EQ(result.depth, 0);
    }
    // Asked to stop from the progress report of depth 2: no deeper iteration completes, and
    // the reports came in order with legal moves. No limit is set: only the stop ends it.
    std::atomic<bool> stop{false};
    std::vector<Progress> reports;
    Searcher searcher(std::size_t{1} << 20);
    const Result result = searcher.Search(start, {}, {}, &stop, [&](const Progress& p) {
        reports.push_back(p);
        if (p.depth >= 2) stop = true;
    });
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].depth, 1);
    EXPECT_EQ(reports[1].depth, 2);
    EXPECT_LE(reports[0].nodes, reports[1].nodes);
    for (const Progress& p : reports) EXPECT_TRUE(legalMoves.count(p.best));
    EXPECT_EQ(result.depth, 2);
    EXPECT_EQ(result.best, reports.back().best);
}

TEST(SearcherTest, LimitedByDepthOrNodesTheResultRepeats) {
    for (const char* name : {"patf.txt", "lategame.txt", "brandubh7.txt"}) {
        testing::RecordingHost host;
        Game game(&host);
        testing::LoadDataLayout(game, name);
        for (const Limits& limits :
             {Limits{.depth = 4, .threads = 4}, Limits{.nodes = 30000, .threads = 4}}) {
            for (const Side side : {Side::Defenders, Side::Attackers}) {
                const Position start = Position::FromBoard(game.board(), side);
                Searcher first(std::size_t{1} << 20), second(std::size_t{1} << 20);
                const Result a = first.Search(start, {}, limits);
                const Result b = second.Search(start, {}, limits);
                EXPECT_EQ(a.best, b.best) << name;
                EXPECT_EQ(a.score, b.score) << name;
                EXPECT_EQ(a.nodes, b.nodes) << name;
                EXPECT_EQ(a.pv, b.pv) << name;
                if (limits.nodes > 0) {
                    EXPECT_EQ(a.nodes, limits.nodes) << name;
                }
            }
        }
    }
}

TEST(SearcherTest, LevelNamesReadWithoutRegardToCase) {
    const std::vector<std::pair<std::string, std::optional<Level>>> cases = {
        {"Classic", Level::Classic}, {"classic", Level::Classic}, {"GOOD", Level::Good},
        {"Strong", Level::Strong},   {"mAsTeR", Level::Master},   {"", std::nullopt},
        {"Goo", std::nullopt},       {"Strongest", std::nullopt}, {"master ", std::nullopt},
    };
    for (const auto& [text, level] : cases) EXPECT_EQ(ParseLevel(text), level) << text;
    for (const Level level : {Level::Classic, Level::Good, Level::Strong, Level::Master})
        EXPECT_EQ(ParseLevel(LevelName(level)), level);
    // Each searching level spends more than the one below it.
    EXPECT_LT(BudgetOf(Level::Good).milliseconds, BudgetOf(Level::Strong).milliseconds);
    EXPECT_LT(BudgetOf(Level::Strong).milliseconds, BudgetOf(Level::Master).milliseconds);
}

// A searching level's move goes through the game's own operation: the history, the event log
// and the end of the game read as they would after Classic's.
TEST(ComputerPlayerTest, PlaysThroughTheGamesOperations) {
    struct Case {
        std::vector<std::string> rows;
        Side side;
        std::string message;  // the end of the game it must bring
    };
    const std::vector<Case> cases = {
        {{"H.....H", ".......", ".......", ".K.a...", ".a.....", ".......", "H.....H"},
         Side::Defenders,
         "King Home !\nClick Reset to start a new game"},
        {{"H.....H", ".......", "...a...", "..aK..a", "...a...", ".......", "H.....H"},
         Side::Attackers,
         "King Captured !\nClick Reset to start a new game"},
    };
    for (const Case& c : cases) {
        testing::RecordingHost host;
        Game game(&host);
        testing::LoadRows(game, c.rows);
        ComputerPlayer player(Level::Good, std::size_t{1} << 20);
        ASSERT_TRUE(player.Play(game, c.side));
        EXPECT_TRUE(game.GameOver());
        EXPECT_EQ(game.Undo().size(), 1u);
        ASSERT_FALSE(host.messages.empty());
        EXPECT_EQ(host.messages.back().prompt, c.message);
        EXPECT_EQ(game.eventLog().size(), 2u);  // the load and the move
    }
}

TEST(ComputerPlayerTest, KingEntersHomeAsTheDragAllows) {
    // The only way Home is into the layout's Home cell at the end of the King's column.
    testing::RecordingHost host;
    Game game(&host);
    testing::LoadRows(
        game, {"H.aHa.H", "..a.a..", ".......", "...K...", ".aa.aa.", ".......", "Ha...aH"});
    ComputerPlayer player(Level::Good, std::size_t{1} << 20);
    ASSERT_TRUE(player.Play(game, Side::Defenders));
    EXPECT_TRUE(game.GameOver());
    EXPECT_FALSE(game.KingWasCaptured());
    EXPECT_EQ(game.board().KingRow, 1);
    EXPECT_EQ(game.board().KingCol, 4);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().prompt, "King at Home !\nClick Reset to start a new game");
}

TEST(ComputerPlayerTest, GameRecordCountsRepeatsSinceTheLastCapture) {
    testing::RecordingHost host;
    Game game(&host);
    testing::LoadRows(game, {"H...H", ".a...", "..K..", "...d.", "H...H"});
    GameRecord record;
    record.Reset(game.board(), Side::Defenders);
    // The attacker and the defender step there and back twice: the start stands three times.
    const int steps[4][4] = {{4, 4, 4, 5}, {2, 2, 2, 1}, {4, 5, 4, 4}, {2, 1, 2, 2}};
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i) {
            const auto& s = steps[i];
            if (i % 2 == 0) {
                game.PlayDefenderMove(s[0], s[1], s[2], s[3]);
            } else {
                game.PlayAttackerMove(s[0], s[1], s[2], s[3]);
            }
            record.Add(game.board(), i % 2 == 0 ? Side::Attackers : Side::Defenders);
        }
    }
    EXPECT_EQ(record.TimesCurrent(), 3);
    EXPECT_EQ(record.Before().size(), 8u);
}

}  // namespace
}  // namespace corvantis::search
