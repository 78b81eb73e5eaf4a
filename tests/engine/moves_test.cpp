/*
 * Tests what moves do to a Game: captures, the end of play, dragging, undo and redo, log texts,
 * recording and hover texts. A test loads a position from rows of letters and makes moves, either
 * with the Play calls or with the pointer and button calls of a person's drag. It then compares
 * the board, the event log, the history and what the recording host was told. Calls count rows and
 * columns from 1, while the vector from RowsOf counts rows from 0.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/classic/players.h"
#include "engine/consistency.h"
#include "engine/game.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis {
namespace {

using testing::LoadRows;
using testing::RowsOf;

// In the rows 'a' is an attacker, 'd' a defender, 'K' the King, 'H' a home cell and '.' an empty
// one. The first string is row 1, so "...a....." as the second string puts an attacker on (2, 4).
class MovesTest : public ::testing::Test {
protected:
    // With automatic replies off, the tests make the moves of both sides themselves, and the exact
    // history and log counts below hold.
    MovesTest() { game.SetAutoReply(false); }

    // A person's drag from one cell to another, as the board sees it.
    void Drag(int fromRow, int fromCol, int toRow, int toCol) {
        // The pointer has to be over the origin before the press, since a press alone leaves the
        // cell last pointed at as the drop.
        game.PointerOverBoard(fromRow, fromCol);
        game.PressOnBoard(MouseButton::Left, fromRow, fromCol);
        game.PointerOverBoard(toRow, toCol);
        // The release takes no cell: the drop is the cell the pointer was last over.
        game.ReleaseOnBoard(MouseButton::Left);
    }

    std::vector<std::string> EventTexts() const {
        std::vector<std::string> texts;
        // The log keeps its newest line first, so the expected lists run from the last event back
        // to the loading of the layout.
        for (const EventLine& line : game.eventLog()) texts.push_back(line.text);
        return texts;
    }

    // Members are built in this order and destroyed in reverse. The game takes the host's address
    // and the players take the game, so host must stay first and classic last.
    testing::RecordingHost host;
    Game game{&host};
    classic::Players classic{game};
};

// The attacker lands on C3 between defenders on C2 and C4, which have attackers behind them on C1
// and C5, so both go. The step from (2, 4) to (3, 3) is diagonal: unlike a drag, PlayAttackerMove
// does not hold its caller to straight lines.
TEST_F(MovesTest, AttackerCapturesTwoDefendersInOneMoveLeftFirst) {
    LoadRows(game, {"H.......H", "...a.....", "ad.da....", ".........", "....K....", ".........",
                    ".........", ".........", "H.......H"});
    game.PlayAttackerMove(2, 4, 3, 3);
    EXPECT_EQ(RowsOf(game)[2], "a.a.a....");
    EXPECT_EQ(EventTexts(),
              (std::vector<std::string>{"  Player 2 captures C4", "  Player 2 captures C2",
                                        "  Player 2 Move B4 > C3", "Loaded Layout: test"}));
    EXPECT_EQ(host.captureMarks, (std::vector<std::pair<int, int>>{{3, 2}, {3, 4}}));
    // A second to show the move, then one per capture.
    EXPECT_EQ(host.pauses, (std::vector<int>{1000, 1000, 1000}));
    // The King still stands on (5, 5), so he is not counted among the defenders.
    EXPECT_EQ(game.pieceCounts().defenders, 0);
}

TEST_F(MovesTest, KingIsNeverTakenAndStopsTheCaptureSearch) {
    // The King to the left is found first; the defender below would also be enclosed but stays.
    LoadRows(game, {"H......H", "...a....", ".aK.....", "...d....", "...a....", "........",
                    "........", "H......H"});
    // On (3, 4) the attacker closes in the King on (3, 3) against (3, 2), and the defender on (4,
    // 4) against (5, 4). The result depends on the left neighbour being looked at before the one
    // below.
    game.PlayAttackerMove(2, 4, 3, 4);
    EXPECT_EQ(game.board().at(3, 3), CellDefender);
    EXPECT_EQ(game.board().at(4, 4), CellDefender);
    EXPECT_TRUE(host.captureMarks.empty());
}

TEST_F(MovesTest, CornerEnclosesForEitherSideButTheRingNever) {
    // The attacker on (1, 2) ends up between the corner (1, 1) and the defender arriving on (1,
    // 3). In the next layout the defender on (2, 1) is caught between the same corner and (3, 1).
    LoadRows(game, {"Ha.d..H", ".......", ".......", "...K...", ".......", ".......", "H.....H"});
    game.PlayDefenderMove(1, 4, 1, 3);
    EXPECT_EQ(game.board().at(1, 2), CellEmpty) << "the corner encloses the attacker";
    LoadRows(game, {"H.....H", "d......", ".......", "a..K...", ".......", ".......", "H.....H"});
    game.PlayAttackerMove(4, 1, 3, 1);
    EXPECT_EQ(game.board().at(2, 1), CellEmpty) << "the corner encloses the defender";
    // A defender on the edge with the guard ring beyond it is not enclosed by the ring.
    LoadRows(game, {"H.d...H", ".......", "..a....", "...K...", ".......", ".......", "H.....H"});
    game.PlayAttackerMove(3, 3, 2, 3);
    EXPECT_EQ(game.board().at(1, 3), CellDefender);
}

TEST_F(MovesTest, HomeCellsOtherThanCornersDoNotEnclose) {
    // The home cell (3, 1) lies behind the defender on (3, 2) when the attacker lands on (3, 3).
    // It is written 'H' like the corners, so the rule has to go by where the cell is.
    LoadRows(game, {"H.....H", "..a....", "Hd.....", ".......", "...K...", ".......", "H.....H"});
    game.PlayAttackerMove(2, 3, 3, 3);
    EXPECT_EQ(game.board().at(3, 2), CellDefender);
}

TEST_F(MovesTest, MoverIsNotCapturedByMovingBetweenEnemies) {
    LoadRows(game, {"H.....H", ".......", "a.a....", ".d.....", "...K...", ".......", "H.....H"});
    // The defender steps between attackers on (3, 1) and (3, 3) and stays, because the enclosing
    // side did not make the move.
    game.PlayDefenderMove(4, 2, 3, 2);
    EXPECT_EQ(game.board().at(3, 2), CellDefender);
}

TEST_F(MovesTest, KingOnEdgeIsCapturedByThreeAfterAnAttackerMove) {
    LoadRows(game, {"H.aK.H", "...a..", "....a.", "......", "......", "H....H"});
    // The King on (1, 4) already has attackers on (1, 3) and (2, 4); the move to (1, 5) closes the
    // last side he has on the board.
    game.PlayAttackerMove(3, 5, 1, 5);
    EXPECT_TRUE(game.GameOver());
    EXPECT_FALSE(game.BoardEnabled());
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().prompt, "King Captured !\nClick Reset to start a new game");
    // Styles are compared as text, so the order of the words counts: here vbcritical comes first,
    // in the failed recording's message vbok does.
    EXPECT_EQ(host.messages.back().style, "vbcritical+vbok");
}

TEST_F(MovesTest, SurroundedKingIsNotTestedAfterADefenderMove) {
    // The King is shut in by (1, 3), (1, 5) and (2, 4) from the moment the layout loads, so a test
    // made after the defender's step elsewhere would wrongly end the game.
    LoadRows(game, {"H.aKaH", "...a..", "....d.", "......", "..a...", "H....H"});
    game.PlayDefenderMove(3, 5, 3, 6);
    EXPECT_FALSE(game.GameOver());
    EXPECT_TRUE(game.BoardEnabled());
}

// The winning move is saved and logged like any other, so Undo takes back exactly that move.
TEST_F(MovesTest, KingDraggedOntoCornerWinsAsAMoveOfTheHistory) {
    const std::vector<std::string> start = {"H.K...H", ".......", ".......", "...a...",
                                            ".......", ".......", "H.....H"};
    LoadRows(game, start);
    Drag(1, 3, 1, 1);
    EXPECT_TRUE(game.GameOver());
    EXPECT_EQ(game.Ending(), GameEnding::KingHome);
    EXPECT_FALSE(game.BoardEnabled());
    EXPECT_EQ(game.board().KingRow, 1);
    EXPECT_EQ(game.board().KingCol, 1);
    // The King has no cell value of his own: his cell holds CellDefender, and KingRow and KingCol
    // tell it from the other defenders. The three have to change together.
    EXPECT_EQ(game.board().at(1, 1), CellDefender);
    ASSERT_EQ(game.Undo().size(), 1u);
    EXPECT_EQ(EventTexts(),
              (std::vector<std::string>{"  King Move A3 > A1", "Loaded Layout: test"}));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "King at Home !\nClick Reset to start a new game");
    EXPECT_EQ(host.messages[0].style, "vbhappy+vbok");
    // The board takes no more drags.
    const auto before = RowsOf(game);
    Drag(4, 4, 4, 5);
    EXPECT_EQ(RowsOf(game), before);

    // Undo takes back the King's move alone, and play goes on; Redo wins again.
    game.UndoLastMove();
    EXPECT_EQ(RowsOf(game), start);
    // Undo must lift the ending along with the move, or the board would stay closed to drags.
    EXPECT_FALSE(game.GameOver());
    EXPECT_TRUE(game.BoardEnabled());
    EXPECT_TRUE(game.Undo().empty());
    game.Redo();
    EXPECT_EQ(game.Ending(), GameEnding::KingHome);
    EXPECT_EQ(game.board().at(1, 1), CellDefender);
}

// A hand-made layout may put the King on a corner; every way of leaving it gives the corner back
// as Home, and undo puts the King back on it.
TEST_F(MovesTest, KingLeavingACornerLeavesItHome) {
    const std::vector<std::string> rows = {"K.....H", ".......", "...a...", ".......",
                                           ".......", ".......", "H.....H"};
    // The closures hold references and run only after LoadRows has set the position, so one list
    // serves every pass of the loop.
    const struct {
        const char* how;
        std::function<void()> leave;
    } ways[] = {
        {"a defender move next to the corner", [&] { game.PlayDefenderMove(1, 1, 2, 1); }},
        {"a defender move along the edge", [&] { game.PlayDefenderMove(1, 1, 1, 5); }},
        {"a random move", [&] { classic.randomMover().RandomMove(CellDefender); }},
        {"random moves of both sides",
         [&] {
             // The King is the only piece on the defenders' side, so the random defender move has
             // to be his. He moves last, which lets the single undo below put him back on the
             // corner.
             classic.randomMover().RandomMove(CellAttacker);
             classic.randomMover().RandomMove(CellDefender);
         }},
        {"a person's drag", [&] { Drag(1, 1, 5, 1); }},
    };
    for (const auto& [how, leave] : ways) {
        SCOPED_TRACE(how);
        LoadRows(game, rows);
        leave();
        EXPECT_FALSE(game.board().IsKingCell(1, 1));
        // An ordinary cell turns into CellEmpty when its piece leaves; a corner has to become
        // CellHome again.
        EXPECT_EQ(game.board().at(1, 1), CellHome);
        EXPECT_EQ(PositionProblem(game), "");
        game.UndoLastMove();
        EXPECT_TRUE(game.board().IsKingCell(1, 1));
        EXPECT_EQ(game.board().at(1, 1), CellDefender);
        EXPECT_EQ(PositionProblem(game), "");
    }
}

// After a release the pointer moves on without a button: no cell it passes may become a target
// measured from the cell the last drag started on, whatever stands there now.
TEST_F(MovesTest, DragEndsWithTheRelease) {
    // Both hover cells are in line with the old origin: (3, 1) is in the column of (1, 1), and (4,
    // 3) is beside (4, 2), where an attacker stands by then. An origin that outlived the release
    // would make them look like targets.
    const struct {
        const char* what;
        std::vector<std::string> rows;
        int from[2], to[2];                  // the person's move
        std::function<void()> meanwhile;     // what changes the old origin
        int hover[2], press[2], release[2];  // the next gesture, on empty cells
    } cases[] = {
        {"the King left its corner",
         {"K.....H", ".......", "...d...", ".......", ".......", "...a...", "H.....H"},
         {1, 1},
         {1, 5},
         [] {},
         {3, 1},
         {3, 1},
         {3, 1}},
        {"an attacker moved in",
         {"H.....H", ".a.....", ".......", ".d.....", ".......", "...K...", "H.....H"},
         {4, 2},
         {4, 5},
         [&] { game.PlayAttackerMove(2, 2, 4, 2); },
         {4, 3},
         {4, 3},
         {4, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadRows(game, c.rows);
        Drag(c.from[0], c.from[1], c.to[0], c.to[1]);
        c.meanwhile();
        const auto before = RowsOf(game);
        game.PointerOverBoard(c.hover[0], c.hover[1]);
        EXPECT_FALSE(game.overlay().lineVisible);
        game.PressOnBoard(MouseButton::Left, c.press[0], c.press[1]);
        game.PointerOverBoard(c.release[0], c.release[1]);
        game.ReleaseOnBoard(MouseButton::Left);
        EXPECT_EQ(RowsOf(game), before);
        EXPECT_EQ(PositionProblem(game), "");
    }
}

TEST_F(MovesTest, RefusedDrags) {
    LoadRows(game, {"H.....H", "...d...", ".......", "a.....d", ".......", ".......", "H..K..H"});
    const auto start = RowsOf(game);
    // The centre of this 7 by 7 board is (4, 4). A defender may cross it, as the drag from D2 to
    // D5 in a later test does, but not stop on it.
    Drag(2, 4, 4, 4);  // onto the centre cell
    Drag(4, 7, 4, 1);  // onto an occupied cell
    Drag(4, 7, 4, 9);  // off the board
    Drag(4, 1, 3, 1);  // an attacker cannot be dragged
    Drag(2, 4, 3, 5);  // not in line
    EXPECT_EQ(RowsOf(game), start);
    EXPECT_TRUE(game.Undo().empty());
    EXPECT_FALSE(game.overlay().lineVisible);
    EXPECT_FALSE(game.overlay().markerVisible);
}

// A press with no pointer move before it (a tap) leaves the cell last under the pointer as the
// drop: only a move the rules allow is made from the pressed piece to it, never a jump through
// pieces or into a corner.
TEST_F(MovesTest, APressWithoutAMoveDropsOnlyWhereTheRulesAllow) {
    const std::vector<std::string> rows = {"H.....H", ".......", "...d...", "..aK...",
                                           ".......", ".......", "H.....H"};
    // In the last case the pointer was over (3, 1) and the press is on (3, 4): same row, with (3,
    // 3) and (3, 2) empty, so the release makes the move. In the first, (4, 4) and (1, 1) share
    // neither row nor column.
    const struct {
        const char* what;
        int over[2], press[2];
        bool moves;
    } cases[] = {
        {"the King tapped, a corner last under the pointer", {1, 1}, {4, 4}, false},
        {"a defender tapped, a cell beyond an attacker under the pointer", {4, 1}, {3, 4}, false},
        {"a defender tapped, a cell in its line under the pointer", {3, 1}, {3, 4}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadRows(game, rows);
        game.PointerOverBoard(c.over[0], c.over[1]);
        game.PressOnBoard(MouseButton::Left, c.press[0], c.press[1]);
        game.ReleaseOnBoard(MouseButton::Left);
        EXPECT_EQ(RowsOf(game) != rows, c.moves);
        EXPECT_FALSE(game.GameOver());
        EXPECT_EQ(game.Undo().size(), c.moves ? 1u : 0u);
    }
}

TEST_F(MovesTest, DefenderDragMakesTheMoveAndLogsIt) {
    LoadRows(game, {"H.....H", ".......", ".......", ".d...a.", ".......", "...K...", "H.....H"});
    Drag(4, 2, 4, 5);
    EXPECT_EQ(RowsOf(game)[3], "....da.");
    EXPECT_EQ(game.eventLog().front(), (EventLine{"  Player 1 Move D2 > D5", 0, 1}));
    EXPECT_EQ(game.Undo().size(), 1u);
}

// Rows are letters without a gap, so row 11 is K, and columns are numbers. MakeMove is given no
// side: the piece on the origin cell decides whether the text names the King or a player.
TEST_F(MovesTest, MoveTextsForTheKingAndTwoDigitColumns) {
    LoadRows(game, {"H..........H", "............", "............", "............", "............",
                    "............", "............", "............", "............", "............",
                    "......K....a", "H..........H"});
    game.MakeMove(11, 7, 11, 10);
    EXPECT_EQ(game.eventLog().front(), (EventLine{"  King Move K7 > K10", 0, 0}));
    game.MakeMove(11, 12, 3, 12);
    EXPECT_EQ(game.eventLog().front(), (EventLine{"  Player 2 Move K12 > C12", 0, 2}));
}

TEST_F(MovesTest, UndoStepsBackOneMoveAtATime) {
    LoadRows(game, {"H.....H", ".d.....", ".......", "...K...", ".......", ".....a.", "H.....H"});
    const auto start = RowsOf(game);
    game.PlayDefenderMove(2, 2, 2, 5);
    game.PlayAttackerMove(6, 6, 6, 2);
    const auto afterTwo = RowsOf(game);
    game.PlayDefenderMove(4, 4, 4, 1);
    ASSERT_EQ(game.Undo().size(), 3u);
    const auto moved = RowsOf(game);
    game.RestoreHistoryLine(3);  // one past the last line: no such line either
    EXPECT_EQ(RowsOf(game), moved);
    EXPECT_FALSE(game.CanRedo()) << "nothing was restored";
    game.RestoreHistoryLine(2);  // the position before the third-newest move
    EXPECT_EQ(RowsOf(game), start);
    EXPECT_EQ(game.Undo().size(), 3u);
    game.RestoreHistoryLine(7);  // no such line
    EXPECT_EQ(RowsOf(game), start);
    game.RestoreHistoryLine(0);
    EXPECT_EQ(RowsOf(game), afterTwo);
    for (int i = 0; i < 3; ++i) game.UndoLastMove();
    EXPECT_EQ(RowsOf(game), start);
    EXPECT_TRUE(game.Undo().empty());
    game.UndoLastMove();
    EXPECT_EQ(RowsOf(game), start);
}

TEST_F(MovesTest, UndoDoesNothingWhileEditingAndTakesBackTheLosingMove) {
    LoadRows(game, {"H.aK.H", "...a..", "....a.", "......", "......", "H....H"});
    game.PlayAttackerMove(3, 5, 1, 5);
    ASSERT_TRUE(game.GameOver());
    game.editorShowing = true;
    game.UndoLastMove();
    EXPECT_EQ(game.Undo().size(), 1u);
    game.editorShowing = false;
    game.UndoLastMove();
    EXPECT_TRUE(game.Undo().empty());
    EXPECT_FALSE(game.GameOver());
    EXPECT_TRUE(game.BoardEnabled()) << "the person plays on from before the losing move";
}

// Keeps recorded lines in memory in place of a file. With failing set, AppendLine stores nothing
// and returns false, which is how a recorder reports that a line could not be written.
class CollectingRecorder : public MovesRecorder {
public:
    bool AppendLine(const std::string& line) override {
        if (failing) return false;
        lines.push_back(line);
        return true;
    }
    std::string FileName() const override { return "moveslogfile01010101.txt"; }
    std::vector<std::string> lines;
    bool failing = false;
};

// The line is the layout as it was before the move, so LayoutLine is taken first. Saving an undo
// state alone and undoing twice must add no further line.
TEST_F(MovesTest, RecordingAppendsThePositionBeforeEachMoveOnly) {
    LoadRows(game, {"H...H", ".d...", "..K..", "...a.", "H...H"});
    CollectingRecorder recorder;
    game.SetRecorder(&recorder);
    const std::string before = game.LayoutLine();
    game.PlayDefenderMove(2, 2, 2, 3);
    game.SaveUndoStateOnly();
    game.UndoLastMove();
    game.UndoLastMove();
    ASSERT_EQ(recorder.lines.size(), 1u);
    EXPECT_EQ(recorder.lines[0], before);
    EXPECT_EQ(recorder.lines[0].substr(0, 4), "0505");
}

// The first failed append shows the message and turns recording off, so the second move appends
// nothing and no second message appears.
TEST_F(MovesTest, FailedRecordingIsReportedOnceAndStops) {
    LoadRows(game, {"H...H", ".d...", "..K..", "...a.", "H...H"});
    CollectingRecorder recorder;
    recorder.failing = true;
    game.SetRecorder(&recorder);
    game.PlayDefenderMove(2, 2, 2, 3);
    game.PlayAttackerMove(4, 4, 4, 3);
    EXPECT_FALSE(game.Recording());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].style, "vbok+vbcritical");
    EXPECT_NE(host.messages[0].prompt.find("moveslogfile01010101.txt"), std::string::npos);
}

TEST_F(MovesTest, RightButtonLightsTheReachUntilReleased) {
    LoadRows(game, {"H...H", ".....", "..K..", ".....", "H...H"});
    game.PointerOverBoard(3, 3);
    game.PressOnBoard(MouseButton::Right, 3, 3);
    // From the centre of this board the King reaches two cells in each of four directions: 4 x 2 =
    // 8.
    EXPECT_EQ(game.litTargets().size(), 8u);
    game.ReleaseOnBoard(MouseButton::Right);
    EXPECT_TRUE(game.litTargets().empty());
}

TEST_F(MovesTest, HoverReadOuts) {
    LoadRows(game, {"H.........H", "...........", "...........", "...........", "...........",
                    ".....K....a", "...........", "...........", "...........", "...........",
                    "H.........H"});
    const CellInfo info = game.ShowCellInfo(2, 3);
    // The index counts cells row by row: (2 - 1) x 11 + 3 = 14. Neither the King on (6, 6) nor the
    // attacker on (6, 11) is in line with (2, 3), so no colour is named.
    EXPECT_EQ(info.label5, "Index= 14 R= 2 C= 3 Who=-1");
    EXPECT_EQ(info.label1, " can move here");
    EXPECT_EQ(classic.WeightsText(2, 3), "RA0= 10 RA= 0 : RD= 0");
    EXPECT_EQ(classic.WeightsText(0, 3), "") << "off the board";
    // Only the King's column holds (2, 6), while (6, 10) lies in row 6 between King and attacker,
    // so both colours are named there.
    EXPECT_EQ(game.ShowCellInfo(2, 6).label1, "Green can move here");
    EXPECT_EQ(game.ShowCellInfo(6, 10).label1, "Red Green can move here");
    EXPECT_EQ(game.ShowCellInfo(6, 11).label1.substr(0, 28), "P= 1 this piece can move to ");
}

}  // namespace
}  // namespace corvantis
