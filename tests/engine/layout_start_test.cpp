/*
 * Checks what starting a game from a layout line does to a game already under way. An accepted
 * line replaces the board, history, event log and editor state together; a refused one leaves
 * position, log and history as they were. Short cell text is still accepted. Each test makes its
 * own position, and the first two play a move first so that there is something to lose.
 */
#include <gtest/gtest.h>

#include "engine/classic/players.h"
#include "engine/game.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis {
namespace {

class LayoutStartTest : public ::testing::Test {
protected:
    LayoutStartTest() { game.SetAutoReply(false); }

    // Declaration order matters: the game takes the host's address and the players are built on
    // the game.
    testing::RecordingHost host;
    Game game{&host};
    classic::Players classic{game};
};

TEST_F(LayoutStartTest, ANewLayoutEndsTheGameUnderWayWhole) {
    testing::LoadRows(game, {"H...H", ".a...", "..K..", "...d.", "H...H"});
    game.PlayDefenderMove(4, 4, 4, 5);
    // Set so that the check after the load can see it cleared.
    game.editorShowing = true;
    ASSERT_FALSE(game.Undo().empty());

    ASSERT_TRUE(game.StartLayout(testing::DataLayout("tablut9.txt"), "tablut9.txt"));
    EXPECT_EQ(game.LayoutLine(), testing::DataLayout("tablut9.txt"));
    EXPECT_TRUE(game.Undo().empty());
    ASSERT_EQ(game.eventLog().size(), 1u);
    EXPECT_EQ(game.eventLog()[0], (EventLine{"Loaded Layout: tablut9.txt", 0, 8}));
    EXPECT_FALSE(game.editorShowing);
    EXPECT_FALSE(game.GameOver());
    EXPECT_TRUE(game.BoardEnabled());
    EXPECT_EQ(game.pieceCounts().attackers, 16);
    EXPECT_EQ(game.pieceCounts().defenders, 8);
    // The attacker's base weights of a fresh game: three times 400 next to each corner.
    for (const auto& [r, c] : {std::pair{1, 2}, {2, 1}, {1, 8}, {2, 9}, {9, 2}, {8, 1}, {9, 8}})
        EXPECT_EQ(classic.analysis().attacker.baseWeight[Board::Index(r, c)], 1200)
            << r << "," << c;
    // Cells are row then column in two digits, nearest first, left before right; nothing above or
    // below (3, 5) is reachable.
    EXPECT_EQ(game.reach().ReachList(3, 5), "0304,0303,0302,0301,0306,0307,0308,0309,");
}

TEST_F(LayoutStartTest, LinesThatAreNoLayoutChangeNothing) {
    testing::LoadRows(game, {"H...H", ".a...", "..K..", "...d.", "H...H"});
    game.PlayDefenderMove(4, 4, 4, 5);
    const std::string position = game.LayoutLine();
    const auto log = game.eventLog().OldestFirst();
    // The last four carry all nine cells of a 3 by 3 board, so only the King's cell is wrong: 0004
    // is row 0, column 4.
    const char* const refused[] = {
        "",
        "03",
        "0005",
        "1503",
        "0315",
        "xx11",
        "0303",    // no King
        "030302",  // half a King
        "03030004EEEEEEEEE",
        "03030400EEEEEEEEE",
        "03030401EEEEEEEEE",
        "03030104EEEEEEEEE",
    };
    for (const char* line : refused) {
        EXPECT_FALSE(game.StartLayout(line, "bad")) << '"' << line << '"';
        EXPECT_EQ(game.LayoutLine(), position) << line;
        EXPECT_EQ(game.eventLog().OldestFirst(), log) << line;
        EXPECT_EQ(game.Undo().size(), 1u) << line;
    }
}

TEST_F(LayoutStartTest, ShortAndOddTextLeavesEmptyCellsAndTheKingOnItsCell) {
    // Fourteen by fourteen, the King's cell written as Home, the rest of the text missing.
    ASSERT_TRUE(game.StartLayout("14140101HE1", "odd"));
    EXPECT_EQ(game.board().BoardRows, 14);
    EXPECT_TRUE(game.board().IsKingCell(1, 1));
    EXPECT_EQ(game.board().at(1, 1), CellDefender);
    // After eight digits of size and King's cell, H, E and 1 fill (1, 1), (1, 2) and (1, 3).
    EXPECT_EQ(game.board().at(1, 3), CellAttacker);
    EXPECT_EQ(game.board().at(7, 7), CellEmpty);
    EXPECT_EQ(game.board().at(14, 14), CellHome);
}

}  // namespace
}  // namespace corvantis
