/*
 * Tests single move records, from the bare "e5-e8" to the full form with piece, captures and king
 * mark, and their conversion to the game's own cell numbers. Text is read into a MoveRecord for a
 * given board size, and the writer gives back either the full or the simple form. The size matters
 * in both directions, because ranks are counted from the bottom of the board and rows from the
 * top.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/notation/move_record.h"

namespace corvantis::notation {
namespace {

constexpr BoardSize kEleven{11, 11};

TEST(MoveRecord, RecordsAreReadAndWrittenBackUnchanged) {
    // A leading letter is a piece only when a whole space follows it: in "kc5-c8" the k is the
    // piece, in "c5-c8" the c is the file. The reader has to keep the two apart for these texts to
    // come back the same.
    const char* const records[] = {
        "e5-e8",     "e5-e8xe9", "Ke5-e1-",      "Ke1-a1--",
        "a3-e3+",    "e3-e4++",  "ce6^e8",       "Ne6^=e8xce7/ne9/f8/d8",
        "Ne8=e4xe3", "---",      "k11-k1xk2/j1", "a10-a1xb1/a2/c1/a11++",
        "Te5-e8",    "c5-c8",    "kc5-c8",       "g1-g2xg3",
    };
    for (const char* text : records) {
        const Result<MoveRecord> move = ReadMoveRecord(text, kEleven);
        ASSERT_TRUE(move) << text << ": " << move.error();
        EXPECT_EQ(WriteMoveRecord(move.value(), kEleven, MoveForm::Full), text);
    }
}

TEST(MoveRecord, TheFullFormSaysWhoMovedWhatItTookAndWhatBecameOfTheKing) {
    const Result<MoveRecord> move = ReadMoveRecord("Ne6^=e8xce7/ne9/f8++", kEleven);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->piece, 'N');
    EXPECT_EQ(move->kind, "^=");
    ASSERT_EQ(move->captures.size(), 3u);
    // On 11 rows, e7 is row 11 - 7 + 1 = 5 and column 5. The last capture, f8, has no letter
    // before its space, so its piece is 0.
    EXPECT_EQ(move->captures[0], (CapturedPiece{'c', {5, 5}}));
    EXPECT_EQ(move->captures[1], (CapturedPiece{'n', {3, 5}}));
    EXPECT_EQ(move->captures[2], (CapturedPiece{0, {4, 6}}));
    EXPECT_EQ(move->mark, MoveMark::KingCaptured);
    const struct {
        const char* text;
        MoveMark mark;
    } marks[] = {{"a3-e3", MoveMark::None},
                 {"a3-e3+", MoveMark::KingThreatened},
                 {"Ke5-e1-", MoveMark::KingCanEscape},
                 {"e3-e4++", MoveMark::KingCaptured},
                 {"Ke1-a1--", MoveMark::KingEscaped}};
    for (const auto& c : marks) EXPECT_EQ(ReadMoveRecord(c.text, kEleven)->mark, c.mark) << c.text;
    // The three dashes are a record of their own, a resignation, and not the "--" mark with one
    // dash too many.
    EXPECT_TRUE(ReadMoveRecord("---", kEleven)->resigns);
}

// Files count columns from the left, ranks count rows from the bottom.
TEST(MoveRecord, SpacesNameTheGamesCellsTurnedUpsideDown) {
    // The row is the number of rows minus the rank plus 1, so d1 on 7 rows is row 7. The 3 by 5
    // board shows that a size gives rows first: b3 is row 3 - 3 + 1 = 1, while 5 rows would make
    // it 3.
    const struct {
        const char* space;
        BoardSize size;
        CellRef cell;
    } cases[] = {
        {"a1", kEleven, {11, 1}},  {"a11", kEleven, {1, 1}},   {"k1", kEleven, {11, 11}},
        {"k11", kEleven, {1, 11}}, {"f6", kEleven, {6, 6}},    {"d4", {7, 7}, {4, 4}},
        {"d1", {7, 7}, {7, 4}},    {"n14", {14, 14}, {1, 14}}, {"b3", {3, 5}, {1, 2}},
    };
    for (const auto& c : cases) {
        std::size_t used = 0;
        EXPECT_EQ(ReadSpace(c.space, c.size, used), c.cell) << c.space;
        // The count of characters read must cover the whole space, two-digit ranks included, since
        // a caller reads on from there.
        EXPECT_EQ(used, std::string(c.space).size()) << c.space;
        EXPECT_EQ(SpaceName(c.cell, c.size), c.space);
    }
    // The attacker at the top of the diamond's fourth column moves two rows down.
    const Result<MoveRecord> move = ReadMoveRecord("d11-d9", kEleven);
    ASSERT_TRUE(move);
    EXPECT_EQ(CellMoveText(move.value()), "0104-0304");
    const Result<MoveRecord> back = ReadCellMove("0104-0304", kEleven);
    ASSERT_TRUE(back);
    EXPECT_EQ(WriteMoveRecord(back.value(), kEleven, MoveForm::Simple), "d11-d9");
}

TEST(MoveRecord, TheSimpleFormIsTheTwoSpacesOnly) {
    const Result<MoveRecord> move = ReadMoveRecord("Kf6-f1xe1/g1--", kEleven);
    ASSERT_TRUE(move);
    EXPECT_EQ(WriteMoveRecord(move.value(), kEleven, MoveForm::Simple), "f6-f1");
    EXPECT_EQ(WriteMoveRecord(move.value(), kEleven, MoveForm::Full), "Kf6-f1xe1/g1--");
}

TEST(MoveRecord, TextsThatAreNoMoveAreRefusedWithTheirReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "no starting space on the board"},
        {"e5e8", "no '-' between the spaces"},
        {"e5-", "no ending space on the board"},
        {"e5-e8x", "a capture names no space on the board"},
        {"e5-e8xe9/", "a capture names no space on the board"},
        {"e5-e5", "the piece does not move"},
        {"z5-e8", "no starting space on the board"},
        {"e12-e8", "no starting space on the board"},
        {"e0-e8", "no starting space on the board"},
        {"e05-e8", "no starting space on the board"},
        {"E5-e8", "no starting space on the board"},
        {"e5-e8+++", "'+++' after the move is no mark"},
        {"e5-e8 ", "' ' after the move is no mark"},
        {"e5-e8?", "'?' after the move is no mark"},
    };
    for (const auto& c : cases) {
        const Result<MoveRecord> move = ReadMoveRecord(c.text, kEleven);
        EXPECT_FALSE(move) << c.text;
        EXPECT_EQ(move.error(), "'" + std::string(c.text) + "' is no move record: " + c.reason);
    }
    EXPECT_FALSE(ReadCellMove("104-304", kEleven));
    // Row 12 is well formed but off the board, so it gets a different reason from a text without
    // the dash.
    EXPECT_EQ(ReadCellMove("0104-1204", kEleven).error(), "'0104-1204' leaves the board");
    EXPECT_EQ(ReadCellMove("01040304", kEleven).error(), "'01040304' is no move RRCC-RRCC");
}

}  // namespace
}  // namespace corvantis::notation
