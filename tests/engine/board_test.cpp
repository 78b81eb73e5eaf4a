/*
 * Checks the board by itself: the frame that setup lays round the playing cells, the coded text
 * and its reading, the piece counts, the questions about the King, and the small number and cell
 * texts. A bare Board must have SetupBoard called before it is read or decoded into, because the
 * coded text holds the King's cell and the cells but not the size. Tests that need a drawn
 * position load it through a Game and ask that game or its board.
 */
#include <gtest/gtest.h>

#include "engine/board.h"
#include "tests/support/position.h"

namespace corvantis {
namespace {

TEST(BoardTest, SetupPutsHomeRingInsideTwoEmptyRings) {
    Board b;
    b.SetupBoard(11, 11);
    // The playing cells are 1 to 11, so the home ring lies at 0 and 12, and the empty rings
    // outside it at -1 and 13 and beyond.
    for (auto [r, c] : {std::pair{0, 5}, {12, 5}, {5, 0}, {5, 12}, {0, 0}, {12, 12}}) {
        EXPECT_EQ(b.at(r, c), CellHome) << r << "," << c;
    }
    for (auto [r, c] : {std::pair{-1, 5}, {13, 5}, {-2, -2}, {13, 13}, {5, 13}}) {
        EXPECT_EQ(b.at(r, c), CellEmpty) << r << "," << c;
    }
    // The corner playing cells are home cells too, straight from setup.
    for (auto [r, c] : {std::pair{1, 1}, {1, 11}, {11, 1}, {11, 11}})
        EXPECT_EQ(b.at(r, c), CellHome);
    EXPECT_EQ(b.at(5, 5), CellEmpty);
    EXPECT_EQ(b.CentreRow, 6);
    EXPECT_EQ(b.CentreCol, 6);
}

TEST(BoardTest, CentreOfEvenBoardIsBelowTheMiddle) {
    Board b;
    b.SetupBoard(10, 7);
    // Of the two middle rows, 5 and 6, the lower is taken: 10 / 2 + 1 = 6. Seven columns have a
    // true middle, 7 / 2 + 1 = 4.
    EXPECT_EQ(b.CentreRow, 6);
    EXPECT_EQ(b.CentreCol, 4);
}

TEST(BoardTest, EncodeDecodeRoundTripKeepsCellsAndKing) {
    for (const char* name : {"patf.txt", "brandubh7.txt", "tablut9.txt", "hnefatafl13.txt"}) {
        Game game;
        testing::LoadDataLayout(game, name);
        const Board original = game.board();
        const std::string text = original.EncodeBoardState();
        // Four digits for the King's cell, then one character a cell.
        EXPECT_EQ(text.size(),
                  4u + static_cast<std::size_t>(original.BoardRows * original.BoardCols));
        Board copy;
        copy.SetupBoard(original.BoardRows, original.BoardCols);
        copy.DecodeBoardState(text);
        EXPECT_EQ(copy, original);
    }
}

TEST(BoardTest, ThreeByThreeExampleText) {
    Game game;
    testing::LoadRows(game, {"HaH", "aKa", "HaH"});
    // The King is written as 0 like a defender, so only the leading 0202 tells which 0 he is.
    EXPECT_EQ(game.EncodeBoardState(), "0202H1H101H1H");
}

TEST(BoardTest, DecodeLeavesCellsForUnknownLettersAndMissingText) {
    Board b;
    b.SetupBoard(3, 3);
    b.DecodeBoardState("0202H1H101H1H");
    // The second and fourth cells get an "e" and keep their attackers; the last three get nothing
    // and stay.
    b.DecodeBoardState("0202HeHe0e");  // lower case letters and a short text
    EXPECT_EQ(b.EncodeBoardState(), "0202H1H101H1H");
}

// Whatever the text, decoding stays inside the tables and keeps the King on a playing cell.
TEST(BoardTest, DecodeSurvivesHostileText) {
    const std::string junk[] = {"",
                                "9",
                                "9999EEEE",
                                "-1-1000",
                                "0303" + std::string(500, '1'),
                                "  1 1H",
                                std::string("\xff\xfe\x00\x01", 4),
                                "0000",
                                "1515111",
                                "02020"};
    for (const std::string& text : junk) {
        Board b;
        b.SetupBoard(3, 3);
        // Starts from a good position, so the King has a cell that bad text could take from him.
        b.DecodeBoardState("0202EEEE0EEEE");
        b.DecodeBoardState(text);
        EXPECT_TRUE(b.IsPlayingCell(b.KingRow, b.KingCol)) << text;
        EXPECT_EQ(b.at(1, 1), CellHome);
        EXPECT_EQ(b.at(0, 2), CellHome);
    }
}

TEST(BoardTest, CountsPiecesWithoutTheKing) {
    Game game;
    testing::LoadRows(game, {"HaH", "dKd", "HaH"});
    EXPECT_EQ(game.pieceCounts().defenders, 2);
    EXPECT_EQ(game.pieceCounts().attackers, 2);
}

TEST(BoardTest, CellTexts) {
    EXPECT_EQ(CellKey(1, 10), "0110,");
    EXPECT_EQ(CellKey(3, 12), "0312,");
    EXPECT_EQ(CellText(4, 2), "0402");
    EXPECT_EQ(ZeroPadded(50, 4), "0050");
    EXPECT_EQ(ZeroPadded(99999, 4), "99999");
    EXPECT_EQ(SignedText(3), " 3");
    EXPECT_EQ(SignedText(-1), "-1");
}

TEST(BoardTest, LeadingNumberReadsLikeTheFileReader) {
    // Spaces in front are skipped, reading stops at the first character that is no digit, and no
    // number at all gives 0.
    EXPECT_EQ(LeadingNumber("11"), 11);
    EXPECT_EQ(LeadingNumber(" 7"), 7);
    EXPECT_EQ(LeadingNumber("7x"), 7);
    EXPECT_EQ(LeadingNumber("x7"), 0);
    EXPECT_EQ(LeadingNumber("-1"), -1);
    EXPECT_EQ(LeadingNumber(""), 0);
}

TEST(BoardTest, KingOnCorner) {
    Board b;
    b.SetupBoard(5, 5);
    b.KingRow = 1;
    b.KingCol = 5;
    EXPECT_TRUE(b.IsKingOnCorner());
    b.KingCol = 2;
    EXPECT_FALSE(b.IsKingOnCorner());
}

TEST(BoardTest, KingNeighboursOnTheTopRowIgnoreTheRing) {
    Game game;
    testing::LoadRows(game, {"H.Ka.", "..d..", ".....", ".....", "H...H"});
    // The King is on 0103: an attacker to the right, a defender below, 0102 empty. The ring above
    // counts as nothing, so the counts add up to three.
    const KingNeighbours n = game.board().CountKingNeighbours();
    EXPECT_EQ(n.attackers, 1);
    EXPECT_EQ(n.defenders, 1);
    EXPECT_EQ(n.empties, 1);
    EXPECT_EQ(n.emptyRow, 1);
    EXPECT_EQ(n.emptyCol, 2);
}

TEST(BoardTest, LastEmptyKingNeighbourIsDownBeforeRightBeforeUpBeforeLeft) {
    Game game;
    testing::LoadRows(game, {"H...H", ".....", "..K..", ".....", "H...H"});
    const KingNeighbours n = game.board().CountKingNeighbours();
    // All four are empty, and the one kept is 0403, below the King.
    EXPECT_EQ(n.empties, 4);
    EXPECT_EQ(n.emptyRow, 4);
    EXPECT_EQ(n.emptyCol, 3);
}

}  // namespace
}  // namespace corvantis
