// Who the person plays: the defenders against the computer's attackers (as the game always has),
// the attackers against the computer's defenders, or both sides in turn when two people share
// the board. The turn follows every move and comes back with every position of the history.
#include <gtest/gtest.h>

#include "engine/classic/players.h"
#include "engine/game.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis {
namespace {

using testing::LoadRows;
using testing::RowsOf;

// A host whose own player takes every move it is asked for, as a searching level does.
class AnsweringHost : public testing::RecordingHost {
public:
    bool AnswerMove(CellCode side) override {
        asked.push_back(side);
        return takesMoves;
    }
    void TurnChanged() override { ++turnChanges; }
    std::vector<CellCode> asked;
    bool takesMoves = true;
    int turnChanges = 0;
};

const std::vector<std::string> kOpen = {
    "H.a...H",  //
    ".......",  //
    "...d...",  //
    "a..K..a",  //
    ".......",  //
    ".......",  //
    "H..a..H",
};

class SidesTest : public ::testing::Test {
protected:
    SidesTest() { LoadRows(game, kOpen); }

    void Drag(int fromRow, int fromCol, int toRow, int toCol) {
        game.PointerOverBoard(fromRow, fromCol);
        game.PressOnBoard(MouseButton::Left, fromRow, fromCol);
        game.PointerOverBoard(toRow, toCol);
        game.ReleaseOnBoard(MouseButton::Left);
    }

    AnsweringHost host;
    Game game{&host};
    classic::Players classic{game};
};

TEST_F(SidesTest, TheTurnFollowsMovesAndComesBackWithTheHistory) {
    game.SetAutoReply(false);
    EXPECT_EQ(game.SideToMove(), CellDefender);
    game.PlayDefenderMove(3, 4, 3, 6);
    EXPECT_EQ(game.SideToMove(), CellAttacker);
    game.PlayAttackerMove(7, 4, 6, 4);
    EXPECT_EQ(game.SideToMove(), CellDefender);
    game.UndoLastMove();
    EXPECT_EQ(game.SideToMove(), CellAttacker);
    game.Redo();
    EXPECT_EQ(game.SideToMove(), CellDefender);
    game.RestoreHistoryLine(1);  // the position the game started from
    EXPECT_EQ(game.SideToMove(), CellDefender);
    game.Redo();
    EXPECT_EQ(game.SideToMove(), CellDefender);
    // A new layout starts with the defenders, whoever was to move.
    game.PlayDefenderMove(3, 6, 2, 6);
    LoadRows(game, kOpen);
    EXPECT_EQ(game.SideToMove(), CellDefender);
    EXPECT_GT(host.turnChanges, 0);
}

TEST_F(SidesTest, WhichPiecesThePersonMayDrag) {
    game.SetAutoReply(false);
    struct Case {
        ComputerSide computer;
        int fromRow, fromCol, toRow, toCol;
        bool moves;
    };
    const Case cases[] = {
        {ComputerSide::Attackers, 3, 4, 3, 6, true},   // a defender, as always
        {ComputerSide::Attackers, 4, 1, 5, 1, false},  // an attacker is not the person's
        {ComputerSide::Defenders, 4, 1, 5, 1, true},   // now it is
        {ComputerSide::Defenders, 3, 4, 3, 6, false},  // and the defender is the computer's
        {ComputerSide::Defenders, 7, 4, 4, 4, false},  // the King's cell is taken
        {ComputerSide::Defenders, 1, 3, 1, 1, false},  // never onto a corner
        {ComputerSide::Defenders, 1, 3, 1, 2, true},   // beside it is fine
        {ComputerSide::Nobody, 4, 1, 5, 1, false},     // the defenders move first
        {ComputerSide::Nobody, 3, 4, 3, 6, true},
    };
    for (const Case& c : cases) {
        LoadRows(game, kOpen);
        game.SetComputerSide(c.computer);
        const auto before = RowsOf(game);
        Drag(c.fromRow, c.fromCol, c.toRow, c.toCol);
        const bool moved = RowsOf(game) != before;
        EXPECT_EQ(moved, c.moves) << static_cast<int>(c.computer) << ' ' << c.fromRow << ','
                                  << c.fromCol << " > " << c.toRow << ',' << c.toCol;
    }
}

TEST_F(SidesTest, AnAttackerMayNotStopOnTheCentre) {
    game.SetAutoReply(false);
    LoadRows(game, {
                       "H.....H",  //
                       ".......",  //
                       ".......",  //
                       "a......",  //
                       ".......",  //
                       "...K...",  //
                       "H.....H",
                   });
    game.SetComputerSide(ComputerSide::Defenders);
    Drag(4, 1, 4, 4);
    EXPECT_EQ(RowsOf(game)[3], "a......");
    Drag(4, 1, 4, 5);  // through the centre is fine
    EXPECT_EQ(RowsOf(game)[3], "....a..");
}

TEST_F(SidesTest, TwoPeopleTakeTurns) {
    game.SetComputerSide(ComputerSide::Nobody);
    Drag(3, 4, 3, 6);  // green
    Drag(3, 6, 2, 6);  // green again: not its turn
    EXPECT_EQ(RowsOf(game)[2], ".....d.");
    Drag(7, 4, 6, 4);  // red
    EXPECT_EQ(RowsOf(game)[6], "H.....H");
    EXPECT_EQ(game.SideToMove(), CellDefender);
    // Nobody answers, however the box is set.
    EXPECT_TRUE(host.asked.empty());
    game.UndoLastMove();
    EXPECT_EQ(game.SideToMove(), CellAttacker);
    Drag(3, 6, 2, 6);  // after the undo it is red's turn, not green's
    EXPECT_EQ(RowsOf(game)[2], ".....d.");
}

TEST_F(SidesTest, ThePersonsAttackerCapturesAndIsAnsweredForTheDefenders) {
    LoadRows(game, {
                       "H.....H",  //
                       ".......",  //
                       "..a....",  //
                       "..d....",  //
                       "......a",  //
                       "K......",  //
                       "H.....H",
                   });
    game.SetComputerSide(ComputerSide::Defenders);
    host.asked.clear();
    host.pauses.clear();
    Drag(5, 7, 5, 3);  // the defender on 4,3 now lies between two attackers
    EXPECT_EQ(RowsOf(game)[3], ".......");
    EXPECT_EQ(RowsOf(game)[4], "..a....");
    // The move asked the host for the defenders' answer; the only pause is the capture's (the
    // person's own move shows no arrow).
    EXPECT_EQ(host.asked, (std::vector<CellCode>{CellDefender}));
    EXPECT_EQ(host.pauses.size(), 1u);
    EXPECT_EQ(game.Undo().size(), 1u);
}

TEST_F(SidesTest, TheRuleBasedPlayerAnswersWhenTheHostHasNone) {
    host.takesMoves = false;
    game.SetComputerSide(ComputerSide::Defenders);
    Drag(4, 1, 5, 1);
    // The rule-based defender answered: the defenders are not to move any more.
    EXPECT_EQ(game.SideToMove(), CellAttacker);
    EXPECT_EQ(game.Undo().size(), 2u);
}

TEST_F(SidesTest, WithoutRuleBasedPlayersNobodyAnswers) {
    host.takesMoves = false;
    Game alone(&host);
    {
        classic::Players gone(alone);
        EXPECT_EQ(alone.ruleBasedPlayers(), &gone);
    }
    EXPECT_EQ(alone.ruleBasedPlayers(), nullptr) << "the players detach when they go";
    LoadRows(alone, kOpen);
    alone.PointerOverBoard(3, 4);
    alone.PressOnBoard(MouseButton::Left, 3, 4);
    alone.PointerOverBoard(3, 6);
    alone.ReleaseOnBoard(MouseButton::Left);
    EXPECT_EQ(alone.SideToMove(), CellAttacker) << "the person's move stands unanswered";
    EXPECT_EQ(alone.Undo().size(), 1u);
    // A second set of players in the game's life answers again.
    classic::Players again(alone);
    alone.PlayRuleBasedMove(CellAttacker);
    EXPECT_EQ(alone.SideToMove(), CellDefender);
}

TEST_F(SidesTest, TheComputerIsDueOnlyOnItsOwnTurn) {
    EXPECT_FALSE(game.ComputerIsDue());  // attackers' computer, defenders to move
    game.SetComputerSide(ComputerSide::Defenders);
    EXPECT_TRUE(game.ComputerIsDue());
    game.SetAutoReply(false);
    EXPECT_FALSE(game.ComputerIsDue());
    game.SetAutoReply(true);
    game.SetComputerSide(ComputerSide::Nobody);
    EXPECT_FALSE(game.ComputerIsDue());
}

TEST_F(SidesTest, AHintStaysUntilThePersonActs) {
    game.SetAutoReply(false);
    game.ShowHint(3, 4, 3, 6);
    EXPECT_TRUE(game.overlay().hintVisible);
    EXPECT_FALSE(game.overlay().lineVisible);  // the drag's line stays free for the drag
    game.PressOnBoard(MouseButton::Left, 3, 4);
    EXPECT_FALSE(game.overlay().hintVisible);
    game.ShowHint(3, 4, 3, 6);
    game.PlayAttackerMove(7, 4, 6, 4);
    EXPECT_FALSE(game.overlay().hintVisible);
}

}  // namespace
}  // namespace corvantis
