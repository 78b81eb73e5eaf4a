// A person at the board: a drag moves only a piece of the side to move, Undo and Redo step by
// the person's turns, the King wins only on a corner (a computer King beside one steps in as a
// move), the third repetition draws, and a side may resign. The console's steps keep the rules
// the computer players have always played by.
#include <gtest/gtest.h>

#include "engine/classic/players.h"
#include "engine/game.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis {
namespace {

using testing::LoadRows;
using testing::RowsOf;

const std::vector<std::string> kOpen = {
    "H.....H",  //
    ".a.....",  //
    ".......",  //
    "...K...",  //
    ".....d.",  //
    ".......",  //
    "H..a..H",
};

class CollectingRecorder : public MovesRecorder {
public:
    bool AppendLine(const std::string& line) override {
        lines.push_back(line);
        return true;
    }
    std::string FileName() const override { return "moveslogfile01010101.txt"; }
    std::vector<std::string> lines;
};

class PersonAtBoardTest : public ::testing::Test {
protected:
    PersonAtBoardTest() {
        game.SetPlayMode(PlayMode::PersonAtBoard);
        classic.Seed(3);
        LoadRows(game, kOpen);
    }

    void Drag(int fromRow, int fromCol, int toRow, int toCol) {
        game.PointerOverBoard(fromRow, fromCol);
        game.PressOnBoard(MouseButton::Left, fromRow, fromCol);
        game.PointerOverBoard(toRow, toCol);
        game.ReleaseOnBoard(MouseButton::Left);
    }
    std::string Newest() const { return game.eventLog()[0].text; }

    testing::RecordingHost host;
    Game game{&host};
    classic::Players classic{game};
};

TEST_F(PersonAtBoardTest, NoDragMovesTheSideThatIsNotToMove) {
    struct Case {
        const char* what;
        ComputerSide computer;
        bool attackersToMove;
        int fromRow, fromCol, toRow, toCol;
        bool moves;
    };
    const Case cases[] = {
        {"green on its turn", ComputerSide::Attackers, false, 5, 6, 6, 6, true},
        {"green on the computer's turn", ComputerSide::Attackers, true, 5, 6, 6, 6, false},
        {"red on its turn", ComputerSide::Defenders, true, 2, 2, 3, 2, true},
        {"red on the computer's turn", ComputerSide::Defenders, false, 2, 2, 3, 2, false},
        {"two people, red's turn, green", ComputerSide::Nobody, true, 5, 6, 6, 6, false},
        {"two people, red's turn, red", ComputerSide::Nobody, true, 2, 2, 3, 2, true},
    };
    game.SetAutoReply(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadRows(game, kOpen);
        game.SetComputerSide(c.computer);
        // The turn is brought about by a move of the other side, as a game brings it.
        if (c.attackersToMove) game.PlayDefenderMove(4, 4, 3, 4);
        const auto before = RowsOf(game);
        Drag(c.fromRow, c.fromCol, c.toRow, c.toCol);
        EXPECT_EQ(RowsOf(game) != before, c.moves);
    }
}

TEST_F(PersonAtBoardTest, UndoAgainstTheComputerTakesBackItsAnswerWithThePersonsMove) {
    // The rule-based attacker answers every move.
    Drag(5, 6, 6, 6);
    ASSERT_EQ(game.Undo().size(), 2u);
    const auto answered = RowsOf(game);
    Drag(6, 6, 6, 5);
    ASSERT_EQ(game.Undo().size(), 4u);
    const auto twice = RowsOf(game);

    game.UndoTurn();
    EXPECT_EQ(RowsOf(game), answered);
    EXPECT_EQ(game.SideToMove(), CellDefender);
    EXPECT_EQ(game.Undo().size(), 2u);
    game.UndoTurn();
    EXPECT_EQ(RowsOf(game), kOpen);
    EXPECT_TRUE(game.Undo().empty());
    game.UndoTurn();  // nothing left
    EXPECT_EQ(RowsOf(game), kOpen);

    game.RedoTurn();
    EXPECT_EQ(RowsOf(game), answered);
    EXPECT_EQ(game.SideToMove(), CellDefender);
    game.RedoTurn();
    EXPECT_EQ(RowsOf(game), twice);
    EXPECT_FALSE(game.CanRedo());

    // A history click that brings back the computer's turn is redone by itself alone.
    game.RestoreHistoryLine(0);
    EXPECT_EQ(game.SideToMove(), CellAttacker);
    game.RedoTurn();
    EXPECT_EQ(RowsOf(game), twice);

    // The console's undo stays one move.
    game.UndoLastMove();
    EXPECT_EQ(game.SideToMove(), CellAttacker);
    EXPECT_EQ(game.Undo().size(), 3u);
}

TEST_F(PersonAtBoardTest, UndoWithThePersonOnTheAttackersAndWithTwoPeople) {
    game.SetComputerSide(ComputerSide::Defenders);
    game.AnswerMove(CellDefender);  // the computer opens
    ASSERT_EQ(game.Undo().size(), 1u);
    const auto opened = RowsOf(game);
    Drag(2, 2, 3, 2);
    ASSERT_EQ(game.Undo().size(), 3u);
    game.UndoTurn();
    EXPECT_EQ(RowsOf(game), opened);
    EXPECT_EQ(game.SideToMove(), CellAttacker);
    game.UndoTurn();  // back to the start, where the computer is to move
    EXPECT_EQ(RowsOf(game), kOpen);
    EXPECT_EQ(game.SideToMove(), CellDefender);
    EXPECT_TRUE(game.ComputerIsDue());

    LoadRows(game, kOpen);
    game.SetComputerSide(ComputerSide::Nobody);
    Drag(5, 6, 6, 6);
    Drag(2, 2, 3, 2);
    game.UndoTurn();
    EXPECT_EQ(game.Undo().size(), 1u);
    EXPECT_EQ(game.SideToMove(), CellAttacker);
}

// The King walks beside a corner and, a move later, steps in; on the board turned every way.
const std::vector<std::string> kNearCorner = {
    "H..Ka.H",  //
    ".......",  //
    ".......",  //
    "...a...",  //
    ".......",  //
    "..d....",  //
    "H.....H",
};

TEST_F(PersonAtBoardTest, AComputerKingBesideACornerStepsInAsAMove) {
    for (const testing::Turn turn : testing::kAllTurns) {
        SCOPED_TRACE(testing::NameOf(turn));
        auto at = [turn](int row, int col) { return testing::Turned({row, col}, 7, 7, turn); };
        LoadRows(game, testing::Turned(kNearCorner, turn));
        game.SetComputerSide(ComputerSide::Defenders);
        game.SetAutoReply(false);
        const CellRef king = at(1, 4), beside = at(1, 2), corner = at(1, 1);
        game.PlayDefenderMove(king.row, king.col, beside.row, beside.col);
        EXPECT_FALSE(game.GameOver()) << "beside the corner is not Home yet";
        EXPECT_TRUE(host.messages.empty());

        const CellRef from = at(4, 4), to = at(4, 5);
        game.PlayAttackerMove(from.row, from.col, to.row, to.col);
        const std::size_t saved = game.Undo().size();
        game.AnswerMove(CellDefender);
        EXPECT_EQ(game.Ending(), GameEnding::KingHome);
        EXPECT_EQ(game.board().KingRow, corner.row);
        EXPECT_EQ(game.board().KingCol, corner.col);
        EXPECT_EQ(game.Undo().size(), saved + 1) << "the entry is a move of the history";
        EXPECT_EQ(Newest(), "  King Move " + CellName(beside.row, beside.col) + " > " +
                                CellName(corner.row, corner.col));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].prompt, "King at Home !\nClick Reset to start a new game");
        host.messages.clear();
    }
}

TEST_F(PersonAtBoardTest, TheRuleBasedDefenderPlaysItsKingAtHomeAsAMove) {
    // The King on the edge with a clear run to the corner: the ranking's "King at Home !".
    LoadRows(game, {"H..K..H", ".......", "...a...", ".......", ".......", "..d....", "H.....H"});
    game.SetComputerSide(ComputerSide::Defenders);
    classic.defender().GetDefenderRank();
    EXPECT_FALSE(game.GameOver()) << "a ranking alone ends nothing";
    classic.defender().MakeGreenAutoMove();
    EXPECT_EQ(game.Ending(), GameEnding::KingHome);
    EXPECT_EQ(game.Undo().size(), 1u);
    EXPECT_EQ(Newest(), "  King Move A4 > A1");

    // Among computer players the ranking declares the game over without a move, as always.
    game.SetPlayMode(PlayMode::Steps);
    LoadRows(game, {"H..K..H", ".......", "...a...", ".......", ".......", "..d....", "H.....H"});
    classic.defender().MakeGreenAutoMove();
    EXPECT_EQ(game.Ending(), GameEnding::KingHome);
    EXPECT_TRUE(game.Undo().empty());
}

TEST_F(PersonAtBoardTest, ThePersonsKingStepsIntoTheCornerBesideIt) {
    LoadRows(game, {"HK....H", ".......", "...a...", ".......", ".......", "..d....", "H.....H"});
    EXPECT_TRUE(game.IsLegalMove(CellDefender, 1, 2, 1, 1));
    EXPECT_FALSE(game.IsLegalMove(CellDefender, 1, 2, 2, 1)) << "only straight in";
    Drag(1, 2, 1, 1);
    EXPECT_EQ(game.Ending(), GameEnding::KingHome);
    EXPECT_EQ(Newest(), "  King Move A2 > A1");

    // Among computer players the King beside a corner is Home already; it never steps in.
    game.SetPlayMode(PlayMode::Steps);
    LoadRows(game, {"HK....H", ".......", "...a...", ".......", ".......", "..d....", "H.....H"});
    EXPECT_FALSE(game.IsLegalMove(CellDefender, 1, 2, 1, 1));
    game.PlayDefenderMove(6, 3, 6, 4);
    EXPECT_EQ(game.Ending(), GameEnding::KingHome);
    EXPECT_EQ(host.messages.back().prompt, "King Home !\nClick Reset to start a new game");
}

TEST_F(PersonAtBoardTest, TheThirdRepetitionDrawsAndUndoPlaysOn) {
    game.SetComputerSide(ComputerSide::Nobody);
    auto shuffle = [this] {
        Drag(5, 6, 6, 6);
        Drag(2, 2, 3, 2);
        Drag(6, 6, 5, 6);
        Drag(3, 2, 2, 2);
    };
    shuffle();  // the start stands the second time
    EXPECT_FALSE(game.GameOver());
    EXPECT_EQ(game.TimesPositionStood(), 2);
    // Stopping a recording saves the board as it stands: it does not count as standing again.
    CollectingRecorder recorder;
    game.SetRecorder(&recorder);
    game.StopRecording();
    EXPECT_EQ(game.TimesPositionStood(), 2);
    Drag(5, 6, 6, 6);
    Drag(2, 2, 3, 2);
    Drag(6, 6, 5, 6);
    EXPECT_FALSE(game.GameOver());
    Drag(3, 2, 2, 2);
    EXPECT_EQ(game.Ending(), GameEnding::Repetition);
    EXPECT_FALSE(game.BoardEnabled());
    EXPECT_TRUE(host.messages.empty()) << "the banner says so, no question stops the game";
    const auto drawn = RowsOf(game);
    Drag(5, 6, 6, 6);
    EXPECT_EQ(RowsOf(game), drawn);

    game.UndoTurn();
    EXPECT_FALSE(game.GameOver());
    EXPECT_TRUE(game.BoardEnabled());
    game.RedoTurn();
    EXPECT_EQ(game.Ending(), GameEnding::Repetition);

    // The console's steps never draw.
    game.SetPlayMode(PlayMode::Steps);
    LoadRows(game, kOpen);
    game.SetComputerSide(ComputerSide::Nobody);
    shuffle();
    shuffle();
    shuffle();
    EXPECT_FALSE(game.GameOver());
}

TEST_F(PersonAtBoardTest, StoppingARecordingKeepsWhatCanBeRedone) {
    game.SetAutoReply(false);
    CollectingRecorder recorder;
    game.SetRecorder(&recorder);
    game.PlayDefenderMove(5, 6, 6, 6);
    game.UndoLastMove();
    ASSERT_TRUE(game.CanRedo());
    game.StopRecording();
    EXPECT_FALSE(game.Recording());
    EXPECT_EQ(recorder.lines.size(), 2u) << "the move's line and the final position";
    EXPECT_EQ(game.Undo().size(), 1u);
    EXPECT_TRUE(game.CanRedo());
    game.Redo();
    EXPECT_EQ(RowsOf(game)[5], ".....d.");
}

TEST_F(PersonAtBoardTest, ResigningGivesTheGameToTheOtherSide) {
    game.SetAutoReply(false);
    game.Resign();  // the person plays the defenders
    EXPECT_EQ(game.Ending(), GameEnding::DefendersResigned);
    EXPECT_FALSE(game.BoardEnabled());

    LoadRows(game, kOpen);
    game.SetComputerSide(ComputerSide::Nobody);
    game.PlayDefenderMove(5, 6, 6, 6);
    game.Resign();  // red is to move
    EXPECT_EQ(game.Ending(), GameEnding::AttackersResigned);
    game.Resign();  // over already: nothing changes
    EXPECT_EQ(game.Ending(), GameEnding::AttackersResigned);
    game.UndoLastMove();
    EXPECT_FALSE(game.GameOver());
}

}  // namespace
}  // namespace corvantis
