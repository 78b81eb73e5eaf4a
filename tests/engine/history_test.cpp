// The end of a game and the way back from it: once the game is over no move is made; undo and
// history clicks bring back a position to play on from; Redo is their exact inverse.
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

// Everything an undo or a redo may touch, and the event log, which they leave alone.
struct Snapshot {
    std::vector<std::string> rows;
    std::vector<Game::HistoryLine> history;
    std::vector<EventLine> log;
    bool over = false;
    bool enabled = true;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
    for (const std::string& row : s.rows) out << row << '/';
    return out << " history " << s.history.size() << " log " << s.log.size()
               << (s.over ? " over" : " live") << (s.enabled ? " enabled" : " disabled");
}

class CollectingRecorder : public MovesRecorder {
public:
    bool AppendLine(const std::string& line) override {
        lines.push_back(line);
        return true;
    }
    std::string FileName() const override { return "moveslogfile01010101.txt"; }
    std::vector<std::string> lines;
};

class HistoryTest : public ::testing::Test {
protected:
    HistoryTest() { game.SetAutoReply(false); }

    Snapshot Now() const {
        return {RowsOf(game), game.Undo().OldestFirst(), game.eventLog().OldestFirst(),
                game.GameOver(), game.BoardEnabled()};
    }
    // The same position and history; the log is not undone.
    static Snapshot WithLog(Snapshot s, const std::vector<EventLine>& log) {
        s.log = log;
        return s;
    }
    void Drag(int fromRow, int fromCol, int toRow, int toCol) {
        game.PointerOverBoard(fromRow, fromCol);
        game.PressOnBoard(MouseButton::Left, fromRow, fromCol);
        game.PointerOverBoard(toRow, toCol);
        game.ReleaseOnBoard(MouseButton::Left);
    }

    testing::RecordingHost host;
    Game game{&host};
    classic::Players classic{game};
};

const std::vector<std::string> kOpen = {"H.....H", ".a.....", ".......", "...K...",
                                        ".....d.", ".......", "H.....H"};

TEST_F(HistoryTest, RedoIsTheExactInverseOfUndoMoveByMove) {
    LoadRows(game, kOpen);
    std::vector<Snapshot> after{Now()};
    game.PlayDefenderMove(5, 6, 6, 6);
    after.push_back(Now());
    game.PlayAttackerMove(2, 2, 2, 5);
    after.push_back(Now());
    game.PlayDefenderMove(6, 6, 6, 4);
    after.push_back(Now());
    const std::vector<EventLine> log = after[3].log;

    EXPECT_FALSE(game.CanRedo());
    for (int back = 2; back >= 0; --back) {
        game.UndoLastMove();
        EXPECT_EQ(Now(), WithLog(after[back], log)) << "undo to " << back;
    }
    game.UndoLastMove();  // nothing left to undo: nothing to redo for it either
    for (int forward = 1; forward <= 3; ++forward) {
        ASSERT_TRUE(game.CanRedo());
        game.Redo();
        EXPECT_EQ(Now(), WithLog(after[forward], log)) << "redo to " << forward;
    }
    EXPECT_FALSE(game.CanRedo());
    game.Redo();
    EXPECT_EQ(Now(), after[3]);

    // A new move after an undo forgets what could have been redone.
    game.UndoLastMove();
    game.UndoLastMove();
    game.PlayDefenderMove(4, 4, 4, 1);
    EXPECT_FALSE(game.CanRedo());
    const Snapshot moved = Now();
    game.Redo();
    EXPECT_EQ(Now(), moved);
}

TEST_F(HistoryTest, HistoryClicksAreRedoneAndEditingHoldsBoth) {
    LoadRows(game, kOpen);
    game.PlayDefenderMove(5, 6, 6, 6);
    game.PlayAttackerMove(2, 2, 2, 5);
    const Snapshot end = Now();
    game.RestoreHistoryLine(1);
    const Snapshot clicked = Now();
    EXPECT_EQ(clicked.rows, kOpen);
    EXPECT_EQ(clicked.history, end.history) << "a click leaves the history as it is";
    game.UndoLastMove();
    game.editorShowing = true;
    const Snapshot editing = Now();
    game.Redo();
    EXPECT_EQ(Now(), editing) << "nothing is redone under the editor";
    game.editorShowing = false;
    game.Redo();
    EXPECT_EQ(Now(), clicked);
    game.Redo();
    EXPECT_EQ(Now(), end);
    game.RestoreHistoryLine(5);  // no such line: nothing to redo either
    EXPECT_FALSE(game.CanRedo());
}

// Every way a game ends, each with the move before it.
// Every way a game ends, each after a move that did not end it; (4, 4) holds an attacker.
struct Ending {
    const char* name;
    std::vector<std::string> rows;
    std::function<void(Game&)> play;
};

const std::vector<Ending> kEndings = {
    {"attacker captures the King",
     {"H.aK.H", "...a..", "....a.", "...a..", "...d..", "H....H"},
     [](Game& g) {
         g.PlayDefenderMove(5, 4, 5, 2);
         g.PlayAttackerMove(3, 5, 1, 5);
     }},
    {"person's King into a corner",
     {"H.K...H", ".......", ".......", "...a...", ".......", "d......", "H.....H"},
     [](Game& g) {
         g.PlayDefenderMove(6, 1, 6, 3);
         g.PointerOverBoard(1, 3);
         g.PressOnBoard(MouseButton::Left, 1, 3);
         g.PointerOverBoard(1, 1);
         g.ReleaseOnBoard(MouseButton::Left);
     }},
    {"computer's King next to Home",
     {"H..K..H", ".......", ".......", "...a...", ".......", "d......", "H.....H"},
     [](Game& g) {
         g.PlayDefenderMove(6, 1, 6, 3);
         g.PlayDefenderMove(1, 4, 1, 2);
     }},
};

class EndingTest : public HistoryTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(EndingTest, NothingMovesUntilUndoBringsBackALivePosition) {
    const Ending& ending = kEndings[GetParam()];
    SCOPED_TRACE(ending.name);
    LoadRows(game, ending.rows);
    ending.play(game);
    ASSERT_TRUE(game.GameOver());
    const Snapshot over = Now();
    EXPECT_FALSE(over.enabled);
    const std::size_t messages = host.messages.size();

    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"attacker move", [&] { game.PlayAttackerMove(4, 4, 4, 5); }},
        {"defender move", [&] { game.PlayDefenderMove(6, 3, 6, 4); }},
        {"computer attacker", [&] { classic.attacker().MakeRedAutoMove(); }},
        {"computer defender", [&] { classic.defender().MakeGreenAutoMove(); }},
        {"random attacker", [&] { classic.randomMover().RandomMove(CellAttacker); }},
        {"random defender", [&] { classic.randomMover().RandomMove(CellDefender); }},
        {"ten random rounds", [&] { classic.randomMover().RedGreenRandom(); }},
        {"automatic game", [&] { classic.autoGame().Play(50); }},
        {"person's drag", [&] { Drag(6, 3, 6, 4); }},
    };
    for (const auto& [name, move] : moves) {
        move();
        EXPECT_EQ(Now(), over) << name;
    }
    EXPECT_EQ(host.messages.size(), messages) << "no notices either";

    // Ranking alone still works on the final position.
    classic.attacker().GetAttackerRank();
    EXPECT_FALSE(classic.analysis().attacker.moves.empty());

    game.UndoLastMove();
    EXPECT_FALSE(game.GameOver());
    EXPECT_TRUE(game.BoardEnabled());
    const Snapshot live = Now();
    game.Redo();
    EXPECT_EQ(Now(), over) << "redo ends the game again";
    game.RestoreHistoryLine(0);
    EXPECT_FALSE(game.GameOver());
    EXPECT_TRUE(game.BoardEnabled());
    game.Redo();
    EXPECT_EQ(Now(), over);
    game.UndoLastMove();
    EXPECT_EQ(Now(), live);
    game.PlayAttackerMove(4, 4, 4, 5);
    EXPECT_EQ(game.board().at(4, 5), CellAttacker) << "play goes on";
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingTest, ::testing::Range<std::size_t>(0, kEndings.size()));

// Stopping a recording after the end saves the final position in the history; going back to it
// finds the game still over, one line further it goes on.
TEST_F(HistoryTest, TheFinalPositionInTheHistoryStaysOver) {
    LoadRows(game, kEndings[0].rows);
    kEndings[0].play(game);
    ASSERT_TRUE(game.GameOver());
    const Snapshot over = Now();
    game.SaveUndoState();
    game.RestoreHistoryLine(0);
    EXPECT_EQ(Now().rows, over.rows);
    EXPECT_TRUE(game.GameOver());
    EXPECT_TRUE(game.KingWasCaptured());
    EXPECT_FALSE(game.BoardEnabled());
    game.RestoreHistoryLine(1);
    EXPECT_FALSE(game.GameOver());
    game.UndoLastMove();
    EXPECT_EQ(Now().rows, over.rows);
    EXPECT_TRUE(game.GameOver());
    game.UndoLastMove();
    EXPECT_FALSE(game.GameOver());
    EXPECT_TRUE(game.BoardEnabled());
    game.Redo();
    EXPECT_TRUE(game.GameOver());
    EXPECT_EQ(game.Undo().size(), 2u);
    game.Redo();  // the final line back in the history; the board as the click on line 1 left it
    EXPECT_FALSE(game.GameOver());
    EXPECT_EQ(game.Undo().size(), 3u);
    game.Redo();
    game.Redo();
    EXPECT_EQ(Now().rows, over.rows);
    EXPECT_TRUE(game.GameOver());
    game.UndoLastMove();
    EXPECT_TRUE(game.GameOver()) << "the line put back keeps what it stood for";
}

TEST_F(HistoryTest, GameOverIsAnnouncedWhenItChanges) {
    LoadRows(game, {"H.aK.H", "...a..", "....a.", "......", "...d..", "H....H"});
    host.gameOverChanges = 0;
    game.PlayAttackerMove(3, 5, 1, 5);
    EXPECT_EQ(host.gameOverChanges, 1);
    game.UndoLastMove();
    EXPECT_EQ(host.gameOverChanges, 2);
    game.PlayDefenderMove(5, 4, 5, 2);
    EXPECT_EQ(host.gameOverChanges, 2) << "a move that does not end the game says nothing";
}

TEST_F(HistoryTest, ARecordingGetsTheLineOfEachRedoneMove) {
    LoadRows(game, kOpen);
    CollectingRecorder recorder;
    game.SetRecorder(&recorder);
    game.PlayDefenderMove(5, 6, 6, 6);
    game.PlayAttackerMove(2, 2, 2, 5);
    const std::vector<std::string> made = recorder.lines;
    ASSERT_EQ(made.size(), 2u);
    game.RestoreHistoryLine(1);
    game.Redo();  // a history click redone makes no move: nothing is written
    game.UndoLastMove();
    game.UndoLastMove();
    EXPECT_EQ(recorder.lines, made) << "undo and history clicks write nothing";
    game.Redo();
    game.Redo();
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{made[0], made[1], made[0], made[1]}));
}

}  // namespace
}  // namespace corvantis
