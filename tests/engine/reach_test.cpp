/*
 * Checks where pieces can slide on small boards and which empty cells would complete a capture.
 * Each test loads rows of text into a Game and at once reads the results through reach(), with no
 * move or other call between. Cells come back as text, two digits of row and two of column,
 * counted from 1 and closed by a comma, so the comparisons fix the order as well as the cells.
 * ReachInDirection is given the board itself and answers for one direction.
 */
#include <gtest/gtest.h>

#include "engine/game.h"
#include "tests/support/position.h"

namespace corvantis {
namespace {

TEST(ReachTest, ListsUpDownLeftRightEachFromTheNearestCell) {
    Game game;
    testing::LoadRows(
        game, {"H.....H", ".......", "da..d..", "..d....", ".......", "...K...", "H.....H"});
    // The left run is empty because a defender stands at (3,1); the right run stops at (3,4),
    // before the defender at (3,5).
    EXPECT_EQ(game.reach().ReachList(3, 2), "0202,0102,0402,0502,0602,0702,0303,0304,");
    // The attacker of the example: up (2,3) (1,3), blocked below, left (3,2), right (3,4) (3,5).
    testing::LoadRows(
        game, {"H.....H", ".......", "d.a..d.", "..d....", ".......", "...K...", "H.....H"});
    EXPECT_EQ(game.reach().ReachList(3, 3), "0203,0103,0302,0304,0305,");
}

TEST(ReachTest, BlockedPieceHasNoReachAndSetsNoFlags) {
    Game game;
    testing::LoadRows(game, {"H.d.H", ".dad.", "..d..", ".....", "H.K.H"});
    EXPECT_EQ(game.reach().ReachList(2, 3), "");
    EXPECT_EQ(game.reach().ReachFlag(CellAttacker, 1, 3), 0);
    for (int r = 1; r <= 5; ++r) {
        // The enclosed piece is the only attacker, so no cell at all may carry the attackers'
        // flag.
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(game.reach().ReachFlag(CellAttacker, r, c), 0);
    }
}

TEST(ReachTest, TopRowPieceNeverListsTheRingOrTheCorners) {
    Game game;
    testing::LoadRows(game, {"H.a.H", ".....", ".....", "....K", "H...H"});
    EXPECT_EQ(game.reach().ReachList(1, 3), "0203,0303,0403,0503,0102,0104,");
}

// A listed cell is one the piece can slide to or across, not always one where it may stop.
TEST(ReachTest, CentreCellIsListedForOrdinaryPieces) {
    Game game;
    testing::LoadRows(game, {"H.d.H", ".....", ".....", ".....", "H.K.H"});
    EXPECT_NE(game.reach().ReachList(1, 3).find("0303,"), std::string::npos);
}

TEST(ReachTest, FlagsFollowTheSideOfThePiece) {
    Game game;
    testing::LoadRows(game, {"H...H", "a....", ".....", "....d", "H.K.H"});
    EXPECT_EQ(game.reach().ReachFlag(CellAttacker, 2, 5), 1);
    EXPECT_EQ(game.reach().ReachFlag(CellDefender, 2, 5), 1);
    // The defender at (4,5) slides along row 4 and column 5, the King along row 5 and column 3, so
    // neither reaches (3,1).
    EXPECT_EQ(game.reach().ReachFlag(CellDefender, 3, 1), 0);
    EXPECT_EQ(game.reach().ReachFlag(CellAttacker, 3, 1), 1);
    EXPECT_EQ(game.reach().ReachFlag(CellDefender, 5, 2),
              1);  // the King's moves count for its side
}

TEST(ReachTest, DirectionLetters) {
    Game game;
    testing::LoadRows(game, {"H...H", ".....", "..K..", ".....", "H...H"});
    EXPECT_EQ(ReachInDirection(game.board(), 3, 3, 'l'), ReachInDirection(game.board(), 3, 3, 'L'));
    EXPECT_EQ(ReachInDirection(game.board(), 3, 3, 'L'), "0302,0301,");
    EXPECT_EQ(ReachInDirection(game.board(), 3, 3, 'X'), "");
    EXPECT_EQ(ReachInDirection(game.board(), 3, 3, 'u'), "0203,0103,");
}

TEST(ReachTest, CaptureSpots) {
    Game game;
    testing::LoadRows(game, {"H....H", "da....", "......", "aK....", "......", "H....H"});
    // defender, attacker, empty on row 2: the empty cell once for the defenders.
    EXPECT_EQ(game.reach().DefenderCaptureSpots, "0203,");
    // attacker, King, empty on row 4: the empty cell for the attackers and for the King.
    EXPECT_EQ(game.reach().AttackerCaptureSpots, "0403,");
    // The same cell stands in both lists, so the attackers' list includes spots against the King.
    EXPECT_EQ(game.reach().KingCaptureSpots, "0403,");
}

TEST(ReachTest, KingMayEnterACornerAtTheEndOfAClearLine) {
    Game game;
    testing::LoadRows(game, {"H...KH", "......", "......", "......", "......", "H....H"});
    EXPECT_TRUE(game.IsAcceptableTarget(1, 5, 1, 1));
    // Acceptance of the corner therefore cannot rest on the reach list alone.
    EXPECT_FALSE(game.reach().Contains(1, 5, 1, 1));  // a Home cell is never in a reach list
    testing::LoadRows(game, {"H.a.KH", "......", "......", "......", "......", "H....H"});
    EXPECT_FALSE(game.IsAcceptableTarget(1, 5, 1, 1));
}

}  // namespace
}  // namespace corvantis
