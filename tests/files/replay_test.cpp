/*
 * Checks the replay of a recorded game with the player's answers scripted. RecordGame plays six
 * moves through a MovesLogFile and yields the log's path and the seven positions it should hold.
 * Tests then load another layout, fill host.answers and call ReplayMovesLog, which asks at each
 * step whether to stop. Yes keeps that step as the current game, No goes on, and Cancel, a bad
 * step or the end of the log brings back the position from before. The answers 6, 7 and 2 are the
 * Yes, No and Cancel of a Visual Basic message box.
 */
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>

#include "engine/message_style.h"
#include "files/layout_file.h"
#include "files/moves_log.h"
#include "files/replay.h"
#include "files/text_file.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis::files {
namespace {

namespace fs = std::filesystem;

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        paths = ProgramPaths(folder.string());
        // The moves are scripted for both sides; a reply by the computer would add positions that
        // the tests do not expect.
        game.SetAutoReply(false);
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    // Records an 11 x 11 game of six moves; the log ends with the final position.
    std::string RecordGame(std::vector<std::string>* positions) {
        // EXPECT is used here because the ASSERT macros return without a value and do not compile
        // in a function that returns a string.
        EXPECT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("patf.txt")));
        std::tm when{};
        // Months count from 0 in std::tm, so 11 is December and the name carries 12171405: month,
        // day, hour and minute.
        when.tm_mon = 11;
        when.tm_mday = 17;
        when.tm_hour = 14;
        when.tm_min = 5;
        std::string log;
        const auto recorder = MovesLogFile::Start(folder.string(), when, log);
        EXPECT_TRUE(recorder);
        EXPECT_EQ(log, Path("moveslogfile12171405.txt"));
        game.SetRecorder(recorder.get());
        // Each row is from row, from column, to row, to column. Even entries are defender moves
        // and odd ones attacker moves, which is how the loop picks the call.
        const int moves[6][4] = {{4, 6, 4, 3},  {1, 4, 3, 4}, {8, 6, 8, 3},
                                 {11, 4, 9, 4}, {6, 4, 6, 3}, {2, 6, 2, 2}};
        for (int i = 0; i < 6; ++i) {
            // Taken before the move, as the recorder writes its line: six moves give six lines,
            // and the position after the last move makes the seventh.
            positions->push_back(game.LayoutLine());
            const auto& m = moves[i];
            if (i % 2 == 0) {
                game.PlayDefenderMove(m[0], m[1], m[2], m[3]);
            } else {
                game.PlayAttackerMove(m[0], m[1], m[2], m[3]);
            }
        }
        positions->push_back(game.LayoutLine());
        game.SaveUndoState();  // recording stops: the final position
        // The recorder is destroyed when this function returns, so the game must let go of the
        // plain pointer first.
        game.SetRecorder(nullptr);
        return log;
    }

    testing::RecordingHost host;
    Game game{&host};
    Settings settings;
    ProgramPaths paths;
    testing::TempFolder temp;
    const fs::path& folder = temp.path();
};

TEST_F(ReplayTest, RecordedGameHasEveryPositionBeforeAMoveAndTheLast) {
    std::vector<std::string> positions;
    const std::string log = RecordGame(&positions);
    EXPECT_EQ(*ReadLines(log), positions);
    EXPECT_EQ(positions.size(), 7u);
}

TEST_F(ReplayTest, NoAtEveryStepComesBackToThePositionBefore) {
    std::vector<std::string> positions;
    const std::string log = RecordGame(&positions);
    ASSERT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("tablut9.txt")));
    // After this move the position matches no layout file, so reloading tablut9.txt could not
    // bring it back; it has to be saved before the replay.
    game.PlayDefenderMove(3, 5, 3, 2);
    const std::string before = game.LayoutLine();
    host.messages.clear();
    // Seven answers of 7, a No for each step.
    host.answers.assign(7, 7);
    ReplayMovesLog(game, settings, paths, log);
    EXPECT_EQ(game.LayoutLine(), before);
    // The earlier position comes back by way of the temporary layout file, which is then the
    // current layout.
    EXPECT_EQ(settings.CurrentLayoutPath, paths.WritablePath(kTempLayout));
    ASSERT_EQ(host.messages.size(), 7u);
    EXPECT_EQ(host.messages[2].prompt, "Step 3 of 7\nStop ?");
    EXPECT_EQ(host.messages[2].style, "vbquestion+vbYesNoCancel");
}

TEST_F(ReplayTest, YesKeepsTheStepAsAFreshGameOnTheLog) {
    std::vector<std::string> positions;
    const std::string log = RecordGame(&positions);
    // A 9 x 9 layout is loaded; the log's first line sets 11 x 11.
    ASSERT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("tablut9.txt")));
    // Three times No and then Yes stops at step 4, which is positions[3] counted from 0.
    host.answers = {7, 7, 7, 6};
    ReplayMovesLog(game, settings, paths, log);
    EXPECT_EQ(game.LayoutLine(), positions[3]);
    EXPECT_EQ(game.board().BoardRows, 11);
    // The kept step starts a new game: neither the moves before the replay nor the replayed steps
    // can be undone.
    EXPECT_TRUE(game.Undo().empty());
    EXPECT_EQ(settings.CurrentLayoutPath, log);
}

TEST_F(ReplayTest, CancelLeavesTheReplayAtOnce) {
    std::vector<std::string> positions;
    const std::string log = RecordGame(&positions);
    ASSERT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("brandubh7.txt")));
    const std::string before = game.LayoutLine();
    host.messages.clear();
    // No at step 1 and Cancel at step 2; two questions show that no third step was offered.
    host.answers = {7, 2};
    ReplayMovesLog(game, settings, paths, log);
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(game.LayoutLine(), before);
}

TEST_F(ReplayTest, EmptyOrUnreadableLogsAreReported) {
    ASSERT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("brandubh7.txt")));
    const std::string before = game.LayoutLine();
    const std::string empty = Path("empty.txt");
    // Opening and closing the stream makes a file of zero bytes.
    std::ofstream(empty).close();
    ReplayMovesLog(game, settings, paths, empty);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt, "No layouts in the Moves Log File:\n" + empty);
    EXPECT_EQ(host.messages[0].style, "vbcritical+vbok");
    ReplayMovesLog(game, settings, paths, Path("nowhere.txt"));
    // The messages are not cleared in between, so this second report has index 1.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].prompt, "The Moves Log File could not be opened:\n" +
                                           Path("nowhere.txt") + "\nThe file does not exist");
    EXPECT_EQ(game.LayoutLine(), before);
    EXPECT_TRUE(FileExists(paths.WritablePath(kTempLayout)));
}

TEST_F(ReplayTest, LogThatIsNotALayoutIsReportedAndThePositionKept) {
    ASSERT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("brandubh7.txt")));
    // Makes the position differ from brandubh7.txt, so that keeping it cannot be mistaken for
    // loading the file again.
    game.PlayDefenderMove(3, 4, 3, 2);
    const std::string before = game.LayoutLine();
    const std::string junk = Path("junk.txt");
    std::ofstream(junk) << "this is not a layout\n";
    ReplayMovesLog(game, settings, paths, junk);
    // The first two pairs of characters, "th" and "is", are no numbers and read as 0 x 0. The text
    // is the layout loader's, since the log's first line is loaded as a layout.
    EXPECT_EQ(host.messages.front().prompt,
              "Error reading Layout File:\n" + junk + "\nThe board size 0 x 0 is outside 1..14");
    EXPECT_EQ(game.LayoutLine(), before);
}

TEST_F(ReplayTest, StepShorterThanTheBoardIsReportedNotMixedWithThePreviousOne) {
    std::vector<std::string> positions;
    const std::string whole = RecordGame(&positions);
    auto lines = *ReadLines(whole);
    ASSERT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("brandubh7.txt")));
    const std::string before = game.LayoutLine();
    // Cut in the middle of the board, and cut before the first cell.
    for (const std::size_t keep : {std::size_t{60}, std::size_t{8}}) {
        auto cut = lines;
        // Index 3 is step 4. Keeping 60 characters leaves 52 cells of 121; keeping 8 leaves the
        // header alone, which still names a valid board.
        cut[3].resize(keep);
        const std::string log = Path("cut.txt");
        std::ofstream out(log, std::ios::binary);
        for (const std::string& line : cut) out << line << "\n";
        // The stream is still in scope when the replay starts, so it must be closed for the lines
        // to reach the file.
        out.close();
        host.messages.clear();
        host.answers.assign(7, 7);
        ReplayMovesLog(game, settings, paths, log);
        // Three questions and one report. Four answers are left over, so it is the bad step that
        // ends the replay and not a lack of answers.
        ASSERT_EQ(host.messages.size(), 4u) << keep;
        EXPECT_EQ(host.messages[2].prompt, "Step 3 of 7\nStop ?");
        EXPECT_EQ(host.messages[3].prompt,
                  "The Moves Log File has a step shorter than the board:\n" + log +
                      "\nStep 4 of 7 holds " + std::to_string(keep) + " of 129 characters");
        EXPECT_EQ(host.messages[3].style, "vbcritical+vbok");
        EXPECT_EQ(game.LayoutLine(), before) << "the replay ends as Cancel ends it";
    }
}

// A line cut on a full disk with the next one glued to it holds the fragment's cells first: it
// is refused, not decoded as a position that never stood.
TEST_F(ReplayTest, StepLongerThanTheBoardIsReportedNotReadFromItsStart) {
    std::vector<std::string> positions;
    const std::string whole = RecordGame(&positions);
    auto lines = *ReadLines(whole);
    ASSERT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("brandubh7.txt")));
    const std::string before = game.LayoutLine();
    // 70 characters of step 4 and the whole 129 of step 5 give 199, which has more than enough
    // cells to fill a board.
    lines[3] = lines[3].substr(0, 70) + lines[4];
    const std::string log = Path("glued.txt");
    std::ofstream out(log, std::ios::binary);
    for (const std::string& line : lines) out << line << "\n";
    out.close();
    host.messages.clear();
    host.answers.assign(7, 7);
    ReplayMovesLog(game, settings, paths, log);
    ASSERT_EQ(host.messages.size(), 4u);
    EXPECT_EQ(host.messages[3].prompt, "The Moves Log File has a step longer than the board:\n" +
                                           log + "\nStep 4 of 7 holds 199 of 129 characters");
    EXPECT_EQ(game.LayoutLine(), before);
}

// A log longer than the replay goes is replayed as far as it goes, and the player is told.
TEST_F(ReplayTest, LogLongerThanTheReplayShowsIsSaidToBe) {
    const std::string log = Path("long.txt");
    {
        std::ofstream out(log, std::ios::binary);
        // The bound is inclusive, so the log gets one line more than the limit. Each line is a
        // full 3 x 3 layout of 8 + 9 = 17 characters, so length is the one thing to report.
        for (std::size_t i = 0; i <= kMostReplaySteps; ++i) out << "03030202H1H101H1H\n";
    }
    ASSERT_TRUE(LoadLayout(game, settings, paths, testing::DataFile("brandubh7.txt")));
    host.messages.clear();
    // OK answers the notice, and Cancel at step 1 saves going through a million questions.
    host.answers = {kAnswerOk, kAnswerCancel};
    ReplayMovesLog(game, settings, paths, log);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].prompt, "The Moves Log File holds more than 1000000 steps:\n" + log +
                                           "\nThe replay shows the first 1000000");
    // The total shown is the number of steps that will be replayed, not the number of lines in the
    // log.
    EXPECT_EQ(host.messages[1].prompt, "Step 1 of 1000000\nStop ?");
}

}  // namespace
}  // namespace corvantis::files
