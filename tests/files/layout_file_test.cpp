/*
 * Checks how layout files are read, refused, saved and named, on files in a temporary folder and
 * the shipped samples. A layout is one line of text: two digits each for the rows, the columns,
 * the King's row and the King's column, then one character per cell. Tests call LoadLayout on a
 * shared game and settings, then compare game.LayoutLine(), the stored path and the dialogs caught
 * by the recording host. A refused load falls back to the layout named in CurrentLayoutPath, and
 * to the built-in one when that fails too.
 */
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "files/layout_file.h"
#include "files/text_file.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis::files {
namespace {

namespace fs = std::filesystem;

class LayoutFileTest : public ::testing::Test {
protected:
    void SetUp() override { paths = ProgramPaths(CORVANTIS_TEST_DATA_DIR); }
    // Binary mode keeps line ends and zero bytes as given. The stream is a temporary, so the file
    // is flushed and closed before its path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Members are built in the order they stand here: host must precede the game that is given its
    // address, and temp must precede the reference taken from it.
    testing::RecordingHost host;
    Game game{&host};
    Settings settings;
    ProgramPaths paths;
    testing::TempFolder temp;
    const fs::path& folder = temp.path();
};

TEST_F(LayoutFileTest, DefaultLayoutIsTheBuiltInCopy) {
    const auto line = ReadFirstLine(testing::DataFile("patf.txt"));
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, kBuiltInLayout);
    // 8 header digits and 11 x 11 = 121 cells make 129 characters.
    EXPECT_EQ(line->size(), 129u);
}

TEST_F(LayoutFileTest, LoadStartsAFreshGame) {
    ASSERT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("tablut9.txt")));
    game.SetAutoReply(false);
    // Leaves a move in the undo list and the event log, so the second load has something to clear.
    game.PlayDefenderMove(3, 5, 3, 2);
    ASSERT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("patf.txt")));
    EXPECT_EQ(game.board().BoardRows, 11);
    EXPECT_TRUE(game.Undo().empty());
    // The single entry belongs to the second load; the first load and the move are gone from the
    // log.
    ASSERT_EQ(game.eventLog().size(), 1u);
    EXPECT_EQ(game.eventLog()[0].text, "Loaded Layout: " + testing::DataFile("patf.txt"));
    EXPECT_EQ(settings.CurrentLayoutPath, testing::DataFile("patf.txt"));
    EXPECT_EQ(game.pieceCounts().defenders, 12);
    EXPECT_EQ(game.pieceCounts().attackers, 24);
    EXPECT_TRUE(game.BoardEnabled());
}

TEST_F(LayoutFileTest, UnreadableLayoutsAreRefusedWithTheirReasonAndThePreviousOneComesBack) {
    ASSERT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("tablut9.txt")));
    const std::string previousLine = game.LayoutLine();
    fs::create_symlink("/dev/null", folder / "device.txt");
    // Write runs while the table is built, so the files exist before the first load. The size is
    // checked before the King, and the King before the length: "03" fails on its columns, which
    // read as 0, and not for being short. Header digits that cannot be read count as 0, so "xx11"
    // is 0 x 11. Zero bytes do not count as cells: zeroes.txt is 129 bytes long but is said to
    // hold 60.
    const struct {
        std::string path;
        std::string reason;
    } bad[] = {
        {Write("empty.txt", ""), "The file is empty"},
        {Write("blank.txt",
               "\n0303"
               "0202H1H101H1H\n"),
         "The first line is empty"},
        {Write("big.txt",
               "1515"
               "0808" +
                   std::string(225, 'E')),
         "The board size 15 x 15 is outside 1..14"},
        {Write("zero.txt",
               "0005"
               "0101EEEEE"),
         "The board size 0 x 5 is outside 1..14"},
        {Write("letters.txt",
               "xx11"
               "0101"),
         "The board size 0 x 11 is outside 1..14"},
        {Write("kingoff.txt",
               "0303"
               "0404EEEEEEEEE"),
         "The King at row 4, column 4 is not on a playing cell of the 3 x 3 board"},
        {Write("kingzero.txt",
               "0303"
               "0000EEEEEEEEE"),
         "The King at row 0, column 0 is not on a playing cell of the 3 x 3 board"},
        {Write("nosize.txt", "03"), "The board size 3 x 0 is outside 1..14"},
        {Write("binary.txt", std::string("\x00\x01\x02\xff\xfe", 5)),
         "The board size 0 x 0 is outside 1..14"},
        // Cut short, the missing cells would load empty: another position than the one saved.
        {Write("cut.txt", std::string(kBuiltInLayout).substr(0, 60) + "\n"),
         "The line is shorter than the board: it holds 60 of 129 characters"},
        {Write("zeroes.txt", std::string(kBuiltInLayout).substr(0, 60) + std::string(69, '\0')),
         "The line is shorter than the board: it holds 60 of 129 characters"},
        {Write("nocells.txt", "03030202\n"),
         "The line is shorter than the board: it holds 8 of 17 characters"},
        {(folder / "missing.txt").string(), "The file does not exist"},
        {folder.string(), "It is a folder, not a file"},
        {(folder / "device.txt").string(), "It is not a regular file"},
    };
    for (const auto& [path, reason] : bad) {
        host.messages.clear();
        EXPECT_FALSE(LoadLayout(game, settings, paths, path)) << path;
        // The refused file must leave no trace on the board, and the next round relies on the
        // earlier layout being back.
        EXPECT_EQ(game.LayoutLine(), previousLine) << path;
        EXPECT_EQ(settings.CurrentLayoutPath, testing::DataFile("tablut9.txt"));
        // One dialog per refusal: bringing the previous layout back is silent.
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].prompt, "Error reading Layout File:\n" + path + "\n" + reason);
        EXPECT_EQ(host.messages[0].style, "vbcritical+vbok");
    }
}

TEST_F(LayoutFileTest, UnreadableFileSaysSo) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string path = Write("locked.txt", testing::LayoutOf({"HaH", "aKa", "HaH"}));
    // With no permission bits the file still exists and is a regular file, so the failure comes
    // from opening it and carries the system's own reason.
    fs::permissions(path, fs::perms::none);
    std::string problem;
    // LoadLayoutFile shows no dialog itself; it returns -1 and hands the reason back through the
    // last argument.
    EXPECT_EQ(LoadLayoutFile(game, path, path, &problem), -1);
    EXPECT_EQ(problem, "the file cannot be read (Permission denied)");
}

TEST_F(LayoutFileTest, WhenThePreviousLayoutFailsTooTheBuiltInDefaultIsPlayed) {
    // The requested file and the one to fall back on are the same missing path, so both attempts
    // fail and the built-in line is the last resort.
    settings.CurrentLayoutPath = (folder / "gone.txt").string();
    EXPECT_FALSE(LoadLayout(game, settings, paths, settings.CurrentLayoutPath));
    EXPECT_EQ(game.LayoutLine(), kBuiltInLayout);
    EXPECT_TRUE(game.BoardEnabled());
}

TEST_F(LayoutFileTest, CrLfAndByteOrderMarkReadAsIfAbsent) {
    const std::string line = testing::LayoutOf({"HaH", "aKa", "HaH"});
    // The three leading bytes are the UTF-8 byte-order mark. Were they kept, the first header
    // digits would not be read as a size. The second line must have no effect.
    const std::string path = Write("windows.txt", "\xEF\xBB\xBF" + line + "\r\nsecond line\r\n");
    ASSERT_TRUE(LoadLayout(game, settings, paths, path));
    EXPECT_EQ(game.LayoutLine(), line);
}

TEST_F(LayoutFileTest, SaveWritesOneLineAndLoadsBack) {
    ASSERT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("patf.txt")));
    game.SetAutoReply(false);
    // Moves a piece so that the saved position differs from patf.txt; a save that merely copied
    // the loaded file would be noticed.
    game.PlayDefenderMove(6, 4, 6, 3);
    const std::string path = (folder / "saved.txt").string();
    ASSERT_TRUE(SaveLayoutFile(game, path));
    const auto lines = ReadLines(path);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ((*lines)[0].size(), 129u);
    // Taken before the reload, which replaces the game's position.
    const std::string saved = game.LayoutLine();
    ASSERT_TRUE(LoadLayout(game, settings, paths, path));
    EXPECT_EQ(game.LayoutLine(), saved);
}

TEST_F(LayoutFileTest, ExtensionIsAddedOnlyWithoutADot) {
    std::string a = "game";
    // The name is changed in place, and any extension already there is kept, even if it is not the
    // one asked for.
    AddExtension(a, "txt");
    EXPECT_EQ(a, "game.txt");
    std::string b = "game.lay";
    AddExtension(b, "txt");
    EXPECT_EQ(b, "game.lay");
}

TEST_F(LayoutFileTest, OverwriteIsAskedOnlyForANonEmptyFile) {
    const std::string empty = Write("empty.txt", "");
    EXPECT_TRUE(ConfirmOverwrite(game, empty));
    EXPECT_TRUE(host.messages.empty());
    const std::string full = Write("full.txt", "0303");
    // 7 is No and 6 is Yes, as a Visual Basic message box returns them.
    host.answers = {7};
    EXPECT_FALSE(ConfirmOverwrite(game, full));
    EXPECT_TRUE(FileExists(full));
    host.answers = {6};
    EXPECT_TRUE(ConfirmOverwrite(game, full));
    EXPECT_TRUE(FileExists(full)) << "the old file stays until the new one replaces it";
    // The messages are not cleared between the two questions, so the count covers both; the empty
    // file added none.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].prompt, "OverWrite file?\n" + full);
    EXPECT_EQ(host.messages[0].style, "vbYesNo+vbquestion");
}

TEST_F(LayoutFileTest, LayoutNameIsThePartAfterTheLastSeparator) {
    EXPECT_EQ(LayoutDisplayName("/a/b/patf.txt"), "patf.txt");
    // A backslash separates folders here too, whatever system the program runs on.
    EXPECT_EQ(LayoutDisplayName("C:\\games\\my.txt"), "my.txt");
    EXPECT_EQ(LayoutDisplayName("patf.txt"), "patf.txt");
}

TEST_F(LayoutFileTest, MovesLogFirstLineLoadsAsLayout) {
    // The log's two lines differ in one move, the 'a' going from row 1 to row 2 in column 3, so
    // loading the wrong line would show.
    const std::string first = testing::LayoutOf({"H.aH", ".K..", "..d.", "H..H"});
    const std::string path =
        Write("moveslogfile12171405.txt",
              first + "\n" + testing::LayoutOf({"H..H", ".Ka.", "..d.", "H..H"}) + "\n");
    ASSERT_TRUE(LoadLayout(game, settings, paths, path));
    EXPECT_EQ(game.LayoutLine(), first);
}

}  // namespace
}  // namespace corvantis::files
