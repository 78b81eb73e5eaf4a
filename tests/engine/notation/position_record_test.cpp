/*
 * Takes board positions from the game's layout lines to position records and back, with
 * PositionGrid as the form in between. A layout line holds the board's size and the King's cell in
 * eight digits, then a letter for each cell from the top row down; a record runs from the bottom
 * rank up and counts empty spaces. Each direction can refuse what the other form cannot hold, and
 * the refusals are compared word for word, so a changed message fails here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/notation/position_record.h"
#include "tests/support/position.h"

namespace corvantis::notation {
namespace {

constexpr const char* kEleven =
    "/3ttttt3/5t5/11/t4T4t/t3TTT3t/tt1TTKTT1tt/t3TTT3t/t4T4t/11/5t5/3ttttt3/";

// A layout that cannot be read is reported and gives an empty record, so the caller's comparison
// fails too instead of taking the value of a failed result.
std::string RecordOfLayout(const std::string& line) {
    const Result<PositionGrid> grid = PositionOfLayout(line);
    EXPECT_TRUE(grid) << grid.error();
    return grid ? WritePositionRecord(grid.value()) : "";
}

TEST(PositionRecord, EveryShippedLayoutBecomesARecordAndComesBackWhole) {
    int layouts = 0;
    for (const auto& file : std::filesystem::directory_iterator(CORVANTIS_TEST_DATA_DIR)) {
        if (file.path().extension() != ".txt") continue;
        const std::string line = testing::DataLayout(file.path().filename().string());
        const std::string record = RecordOfLayout(line);
        const Result<PositionGrid> read = ReadPositionRecord(record);
        ASSERT_TRUE(read) << file.path() << ": " << read.error();
        const Result<std::string> back = LayoutOfPosition(read.value());
        ASSERT_TRUE(back) << file.path() << ": " << back.error();
        EXPECT_EQ(back.value(), line) << file.path();
        // The record must survive the round trip as well as the layout, so the grid that was read
        // is written once more.
        EXPECT_EQ(WritePositionRecord(read.value()), record) << file.path();
        ++layouts;
    }
    // With no layout files in the directory the loop would check nothing and pass; this floor
    // makes that a failure.
    EXPECT_GE(layouts, 6);
}

TEST(PositionRecord, TheStandardLayoutsAreTheRecordsOtherProgramsWrite) {
    EXPECT_EQ(RecordOfLayout(testing::DataLayout("patf.txt")), kEleven);
    EXPECT_EQ(RecordOfLayout(testing::DataLayout("brandubh7.txt")),
              "/3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/");
    EXPECT_EQ(RecordOfLayout(testing::DataLayout("tablut9.txt")),
              "/3ttt3/4t4/4T4/t3T3t/ttTTKTTtt/t3T3t/4T4/4t4/3ttt3/");
}

// Rank 1 is the bottom row: the record lists the layout's rows from its last.
TEST(PositionRecord, TheFirstRankIsTheLayoutsLastRow) {
    // Top row: an attacker in the middle; the King in the centre; a defender bottom left.
    const std::string line = "03030202H1HE0E0EH";
    // The rows are H1H, E0E and 0EH. The last, 0EH, becomes rank 1 as T2, and the first, H1H,
    // becomes rank 3 as 1t1. The King is a '0' like the defenders, and the King's cell 0202 in the
    // digits makes him K.
    EXPECT_EQ(RecordOfLayout(line), "/T2/1K1/1t1/");
    const Result<PositionGrid> grid = ReadPositionRecord("/T2/1K1/1t1/");
    ASSERT_TRUE(grid);
    // Cells are row and column with row 1 at the top, so {1, 2} lies on rank 3 and {3, 1} on rank
    // 1.
    EXPECT_EQ(grid->at({1, 2}), 't');
    EXPECT_EQ(grid->at({3, 1}), 'T');
    EXPECT_EQ(KingCell(grid.value()), (CellRef{2, 2}));
    EXPECT_EQ(LayoutOfPosition(grid.value()).value(), line);
}

TEST(PositionRecord, EmptyCornersAreHomeInTheLayoutAndPiecesOnCornersStay) {
    // A corner written 'E' in a layout is Home to the game all the same.
    EXPECT_EQ(LayoutOfPosition(PositionOfLayout("03030202EEEE0EEEE").value()).value(),
              "03030202HEHE0EHEH");
    // Rank 3, 2T, becomes the top row HE0 and rank 1, t2, the bottom row 1EH: a piece's letter
    // takes the place of the corner's H, and the two bare corners get theirs.
    const Result<PositionGrid> grid = ReadPositionRecord("/t2/1K1/2T/");
    ASSERT_TRUE(grid);
    EXPECT_EQ(LayoutOfPosition(grid.value()).value(), "03030202HE0E0E1EH");
}

TEST(PositionRecord, DamagedRecordsAreRefusedWithTheirReason) {
    // Widths are sums over a rank: 3t3 is 3 + 1 + 3 = 7 and 4t is 4 + 1 = 5, so the second is
    // refused against the first. A count is read as a whole number, which makes '100' one bad
    // count.
    const struct {
        const char* record;
        const char* reason;
    } cases[] = {
        {"", "a position record starts and ends with '/'"},
        {"/", "a position record starts and ends with '/'"},
        {"3t3/", "a position record starts and ends with '/'"},
        {"/3t3", "a position record starts and ends with '/'"},
        {"//", "rank 1 is empty"},
        {"/3t3//", "rank 2 is empty"},
        {"/3t3/4t/", "rank 2 is 5 spaces wide, rank 1 7"},
        {"/3x3/", "rank 1 holds 'x', which is no piece"},
        {"/0t/", "rank 1 '0' is no count of empty spaces"},
        {"/100/", "rank 1 '100' is no count of empty spaces"},
        {"/19t/", "rank 1 is too wide"},
        {"/1/1/1/1/1/1/1/1/1/1/1/1/1/1/1/1/1/1/1/1/", "a position record has at most 19 ranks"},
    };
    for (const auto& c : cases) {
        const Result<PositionGrid> grid = ReadPositionRecord(c.record);
        EXPECT_FALSE(grid) << c.record;
        EXPECT_EQ(grid.error(), c.reason) << c.record;
    }
    // Nineteen spaces are the widest rank, one fewer than '/19t/' above. One rank is enough, so
    // the reader does not ask for a square board.
    EXPECT_TRUE(ReadPositionRecord("/19/"));
}

TEST(PositionRecord, LayoutsAndPositionsTheOtherSideCannotHoldAreRefused) {
    // A 3 x 3 line needs 8 + 9 = 17 characters, and 03030202EEE has 8 + 3 = 11. Home is refused
    // off the corners because a record has no sign for it and it would be lost without notice.
    const struct {
        const char* layout;
        const char* reason;
    } layouts[] = {
        {"0303", "a layout line starts with eight digits"},
        {"03030202EEE", "a 3 x 3 layout line has 17 characters, not 11"},
        {"030302xx", "a layout line starts with eight digits"},
        {"15150101", "a board has 1 to 14 rows and columns"},
        {"03030202EHEE0EEEE", "cell 0102 is a Home cell, which a position record cannot hold"},
        {"03030202EEEE1EEEE", "the King's cell 0202 holds no defender"},
        {"03030404EEEE0EEEE", "the King's cell 0404 holds no defender"},
        {"03030202EEEE0EEEx", "cell 0303 holds 'x', which is no cell letter"},
    };
    for (const auto& c : layouts) {
        const Result<PositionGrid> grid = PositionOfLayout(c.layout);
        EXPECT_FALSE(grid) << c.layout;
        EXPECT_EQ(grid.error(), c.reason) << c.layout;
    }
    const struct {
        const char* record;
        const char* reason;
    } positions[] = {
        {"/15/15/15/15/15/15/15/15/15/15/15/15/15/15/15/",
         "the game's boards have at most 14 rows and columns"},
        {"/3/1K1/1c1/", "the commander at b3: the game has taflmen and one King only"},
        {"/3/1t1/3/", "the position has no King"},
        {"/K2/1K1/3/", "the position has two Kings"},
    };
    for (const auto& c : positions) {
        // The record's value is taken unchecked, so each record here must be readable: fifteen
        // ranks pass the reader's limit of 19 and fail at the layout's 14.
        const Result<std::string> line = LayoutOfPosition(ReadPositionRecord(c.record).value());
        EXPECT_FALSE(line) << c.record;
        EXPECT_EQ(line.error(), c.reason) << c.record;
    }
}

}  // namespace
}  // namespace corvantis::notation
