// The random movers and the automatic game: what a random move changes, how its candidate is
// picked, and when the automatic game stops.
#include <gtest/gtest.h>

#include <functional>

#include "engine/classic/players.h"
#include "engine/game.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis {
namespace {

using testing::LoadRows;
using testing::RowsOf;

// A host that runs a hook whenever the game lets pending window events run.
class EventsHost : public testing::RecordingHost {
public:
    void ProcessEvents() override {
        // Counted before the hook runs, so a hook that reads calls sees the number of the current
        // call, starting at 1.
        ++calls;
        // Calling an empty std::function throws, so the tests that set no hook depend on this
        // check.
        if (onEvents) onEvents();
    }
    std::function<void()> onEvents;
    int calls = 0;
};

class RandomMovesTest : public ::testing::Test {
protected:
    RandomMovesTest() { game.SetAutoReply(false); }

    void LoadFile(const char* name) { testing::LoadDataLayout(game, name); }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& m : host.messages) prompts.push_back(m.prompt);
        return prompts;
    }

    // The order of these members matters: game takes the address of host, and classic is built
    // from game.
    EventsHost host;
    Game game{&host};
    classic::Players classic{game};
};

// The cells that differ between two positions.
std::vector<std::pair<int, int>> Changed(const std::vector<std::string>& a,
                                         const std::vector<std::string>& b) {
    std::vector<std::pair<int, int>> cells;
    // The bounds come from a, so b must be at least as large. Cells are found in board order, so
    // the two entries of a moved piece do not tell which one it left.
    for (std::size_t r = 0; r < a.size(); ++r) {
        for (std::size_t c = 0; c < a[r].size(); ++c) {
            if (a[r][c] != b[r][c]) cells.emplace_back(r + 1, c + 1);
        }
    }
    return cells;
}

TEST_F(RandomMovesTest, RandomMoveShiftsOnePieceAlongAFreeLine) {
    LoadFile("patf.txt");
    classic.Seed(4);
    const auto before = RowsOf(game);
    const std::string state = game.EncodeBoardState();
    classic.randomMover().RandomMove(CellDefender);
    const auto changed = Changed(before, RowsOf(game));
    // One cell emptied and one filled; a capture on the way would add a third.
    ASSERT_EQ(changed.size(), 2u);
    const auto [r1, c1] = changed[0];
    const auto [r2, c2] = changed[1];
    EXPECT_TRUE(r1 == r2 || c1 == c2);
    ASSERT_EQ(game.Undo().size(), 1u);
    EXPECT_EQ(game.Undo()[0].position, state);
    EXPECT_EQ(game.eventLog().size(), 1u) << "a random move writes no event line";
    // Every move of every defender and the King is a candidate, with a four-digit key.
    Board start;
    // The game has already moved on, so the start position is rebuilt from the saved text on a
    // board of its own. The King needs no separate count, because its cell also holds
    // CellDefender.
    start.SetupBoard(11, 11);
    start.DecodeBoardState(state);
    Reach reach;
    reach.ComputeReach(start);
    std::size_t moves = 0;
    for (int r = 1; r <= 11; ++r) {
        for (int c = 1; c <= 11; ++c) {
            if (start.at(r, c) == CellDefender) moves += reach.Targets(r, c).size();
        }
    }
    EXPECT_EQ(classic.analysis().randomMoves.size(), moves);
    for (const std::string& line : classic.analysis().randomMoves.Lines())
        EXPECT_EQ(line.size(), 14u) << line;
    // The analysis follows the new position.
    Reach fresh;
    // A reach computed from scratch equals the game's own only if the random move brought that one
    // up to date.
    fresh.ComputeReach(game.board());
    EXPECT_EQ(fresh.Flags(0), game.reach().Flags(0));
}

TEST_F(RandomMovesTest, TheKingFollowsItsRandomMove) {
    // The King is the only piece of its side and is closed in on three sides, so its moves are to
    // (5,4), (6,4) and (7,4). Whatever is drawn, it stays in column 4 and ends below row 4, so the
    // test needs no seed.
    LoadRows(game, {"H.....H", ".......", "..aaa..", "..aKa..", "..a.a..", ".......", "H.....H"});
    classic.randomMover().RandomMove(CellDefender);
    // KingRow and KingCol are held beside the cells, so a move of the King has to change both.
    EXPECT_EQ(game.board().KingCol, 4);
    EXPECT_GT(game.board().KingRow, 4);
    EXPECT_EQ(game.board().at(game.board().KingRow, 4), CellDefender);
    EXPECT_EQ(game.board().at(4, 4), CellEmpty);
}

TEST_F(RandomMovesTest, BlockedSideChangesOnlyTheHistory) {
    LoadRows(game, {"H.....H", "...d...", "..dad..", "...d...", ".......", "...K...", "H.....H"});
    const auto before = RowsOf(game);
    // The one attacker, at (3,4), has a defender on each side, so there is no candidate. An undo
    // entry is added even so, which means that the length of Undo alone does not prove that a
    // piece moved.
    classic.randomMover().RandomMove(CellAttacker);
    EXPECT_EQ(RowsOf(game), before);
    EXPECT_TRUE(classic.analysis().randomMoves.empty());
    EXPECT_EQ(game.Undo().size(), 1u);
}

TEST_F(RandomMovesTest, EqualKeysFallBackToTextOrder) {
    // Look for a seed whose two smallest keys are equal; the first in text order is played.
    bool found = false;
    // Each try reloads the layout, because the move of the previous try changed the position.
    for (std::uint64_t seed = 1; seed <= 20000 && !found; ++seed) {
        LoadFile("patf.txt");
        classic.Seed(seed);
        classic.randomMover().RandomMove(CellDefender);
        const std::vector<std::string> lines = classic.analysis().randomMoves.Lines();
        // The first four characters are the key. The list is sorted by whole lines, so comparing
        // the first two is enough to find a tie for the smallest key.
        if (lines.size() < 2 || lines[0].substr(0, 4) != lines[1].substr(0, 4)) continue;
        found = true;
        const std::string& first = lines[0];  // "kkkk RRCC>RRCC"
        ASSERT_LT(first, lines[1]);
        // In a line such as "0123 0604>0605" the origin starts at character 5, after the key and a
        // space, and the destination at 10, after the ">".
        const CellRef from = ParseCellItem(first.substr(5, 4)),
                      to = ParseCellItem(first.substr(10, 4));
        EXPECT_EQ(game.board().at(from.row, from.col), CellEmpty) << first;
        EXPECT_EQ(game.board().at(to.row, to.col), CellDefender) << first;
    }
    // Without this check the test would pass with nothing tested if no seed gave a tie.
    EXPECT_TRUE(found);
}

TEST_F(RandomMovesTest, RedGreenRandomMakesTwentyMovesAndNoCaptures) {
    LoadFile("patf.txt");
    classic.Seed(9);
    // A copy, so the counts from before the moves are still there to compare with.
    const PieceCounts start = game.pieceCounts();
    classic.randomMover().RedGreenRandom();
    EXPECT_EQ(game.Undo().size(), 20u);
    EXPECT_EQ(game.pieceCounts().attackers, start.attackers);
    EXPECT_EQ(game.pieceCounts().defenders, start.defenders);
    EXPECT_FALSE(game.GameOver()) << "random moves test for nothing";
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(RandomMovesTest, SeededGamesRepeatAndStopWhenOver) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        std::vector<std::string> logs[2];
        AutoGameResult results[2];
        for (int round = 0; round < 2; ++round) {
            // Messages, position and seed are all reset before each round; anything carried over
            // from the first could make the second differ.
            host.messages.clear();
            LoadFile("patf.txt");
            classic.Seed(seed);
            results[round] = classic.autoGame().Play(300);
            for (const EventLine& line : game.eventLog()) logs[round].push_back(line.text);
        }
        EXPECT_EQ(results[0], results[1]) << "seed " << seed;
        EXPECT_EQ(logs[0], logs[1]) << "seed " << seed;
        EXPECT_GT(classic.autoGame().plies(), 0);
        // Only a win for one side ends the game itself. After Limit the position can still be
        // played on.
        const bool over =
            results[0] == AutoGameResult::Defenders || results[0] == AutoGameResult::Attackers;
        EXPECT_EQ(game.GameOver(), over) << "seed " << seed;
        EXPECT_EQ(host.messages.size(), over ? 1u : 0u) << "one notice, never repeated";
        if (results[0] == AutoGameResult::Limit) {
            EXPECT_EQ(classic.autoGame().plies(), 300);
        }
        // The attackers win with one fixed text, so it can be compared in full.
        if (results[0] == AutoGameResult::Attackers) {
            EXPECT_EQ(Prompts(),
                      std::vector<std::string>{"King Captured !\nClick Reset to start a new game"});
        }
        EXPECT_FALSE(classic.autoGame().Running());
    }
}

TEST_F(RandomMovesTest, AutomaticGameStopsWhenASideCannotMove) {
    // No attacker: the defender moves once, then the attacker has no move.
    LoadRows(game, {"H.....H", ".......", ".......", "...K...", ".......", "...d...", "H.....H"});
    // The defenders move first, and plies counts moves made, so the attacker's failed turn adds
    // nothing to the 1.
    EXPECT_EQ(classic.autoGame().Play(100), AutoGameResult::NoMove);
    EXPECT_EQ(classic.autoGame().plies(), 1);
    EXPECT_EQ(Prompts(), std::vector<std::string>{
                             "No move for the Attacker\nClick Reset to start another Game"});
    EXPECT_TRUE(game.BoardEnabled());

    // The defenders are boxed in: nothing is played at all.
    host.messages.clear();
    LoadRows(game, {"H.....H", ".......", "..aa...", ".aKda..", "..aa...", ".......", "H.....H"});
    // A defender side that cannot move stops the game without a notice, unlike the attacker above.
    // The messages were cleared first so that the earlier notice is not counted here.
    EXPECT_EQ(classic.autoGame().Play(100), AutoGameResult::NoMove);
    EXPECT_EQ(classic.autoGame().plies(), 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(RandomMovesTest, AutomaticGameOnAFinishedGame) {
    // The defender's ranking finds the King's run Home: the game ends before any move.
    LoadRows(game, {"H..K.aH", ".......", "...a...", ".......", ".......", "...d...", "H.....H"});
    // The cells (1,3) and (1,2) between the King and the corner are empty. The ranking itself
    // announces the end, which is why there is one message but no ply.
    EXPECT_EQ(classic.autoGame().Play(100), AutoGameResult::Defenders);
    EXPECT_EQ(classic.autoGame().plies(), 0);
    EXPECT_EQ(host.messages.size(), 1u);
    // Started again on the finished game, it plays nothing and says nothing.
    EXPECT_EQ(classic.autoGame().Play(100), AutoGameResult::Defenders);
    EXPECT_EQ(host.messages.size(), 1u);

    // A game the attackers won stays theirs.
    LoadRows(game, {"H.aK.H", "...a..", "....a.", "......", "......", "H....H"});
    // The attacker goes from (3,5) up to (1,5). With the others at (1,3) and (2,4) it closes the
    // King in against the top edge.
    game.PlayAttackerMove(3, 5, 1, 5);
    // Stops the test here if the capture failed, since Play would otherwise go on with a live
    // game.
    ASSERT_TRUE(game.GameOver());
    EXPECT_EQ(classic.autoGame().Play(100), AutoGameResult::Attackers);
    EXPECT_EQ(classic.autoGame().plies(), 0);
}

TEST_F(RandomMovesTest, AutomaticGameStopsAtTheLimitOrWhenPressedAgain) {
    LoadFile("patf.txt");
    classic.Seed(2);
    EXPECT_EQ(classic.autoGame().Play(3), AutoGameResult::Limit);
    EXPECT_EQ(classic.autoGame().plies(), 3);
    EXPECT_EQ(game.Undo().size(), 3u);

    // "AutoGame" pressed again while the game runs, from inside its event processing.
    LoadFile("patf.txt");
    // Starts at a value other than the expected one, so the test fails if the hook never makes its
    // nested call.
    AutoGameResult nested = AutoGameResult::Limit;
    // The hook counts calls from the start of the next game, so those of the first Play must not
    // be included.
    host.calls = 0;
    host.onEvents = [&] {
        EXPECT_TRUE(classic.autoGame().Running());
        // A call to Play during a running game starts no second game. It asks the running one to
        // stop, and both calls return Stopped.
        if (host.calls == 3) nested = classic.autoGame().Play(100);
    };
    EXPECT_EQ(classic.autoGame().Play(100), AutoGameResult::Stopped);
    EXPECT_EQ(nested, AutoGameResult::Stopped);
    // A pass is one defender move and one attacker move. The press comes in the third call, before
    // that pass has moved, so 2 × 2 = 4 plies; the nested call leaves the count alone.
    EXPECT_EQ(classic.autoGame().plies(), 4) << "two passes before the press, none after";
    EXPECT_FALSE(classic.autoGame().Running());
    // The hook refers to local variables of this test and expects a particular game, so it is
    // removed before the next one.
    host.onEvents = nullptr;
    EXPECT_EQ(classic.autoGame().Play(2), AutoGameResult::Limit)
        << "a stop does not outlive its game";
}

}  // namespace
}  // namespace corvantis
