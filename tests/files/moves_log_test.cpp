// The moves log under faults: each recording in a file of its own in the user's data folder,
// lines appended only to a regular file and never waiting on one, and a line that does not fit
// on the disk taken back whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "files/moves_log.h"
#include "files/program_paths.h"
#include "files/text_file.h"
#include "tests/support/full_disk.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"
#include "tests/support/temp_folder.h"

namespace corvantis::files {
namespace {

namespace fs = std::filesystem;

constexpr char kLine[] = "03030202H1H101H1H";

std::tm December17At1405() {
    std::tm when{};
    when.tm_mon = 11;
    when.tm_mday = 17;
    when.tm_hour = 14;
    when.tm_min = 5;
    return when;
}

// Ends the test run should an operation wait for ever: a hang would otherwise pass for a slow
// test until the suite's time runs out.
class Watchdog {
public:
    Watchdog() {
        thread_ = std::thread([this] {
            for (int i = 0; i < 200 && !done_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!done_) {
                std::fputs("an operation waited for ever\n", stderr);
                std::abort();
            }
        });
    }
    ~Watchdog() {
        done_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

class MovesLogTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return temp.File(name); }

    testing::TempFolder temp;
};

TEST_F(MovesLogTest, EachRecordingHasAFileOfItsOwnInAFolderMadeForIt) {
    const std::string data = Path("share/corvantis");
    std::string first, second;
    const auto a = MovesLogFile::Start(data, December17At1405(), first);
    ASSERT_TRUE(a);
    EXPECT_EQ(first, data + "/moveslogfile12171405.txt");
    EXPECT_EQ(a->FileName(), first);
    for (const std::string& made : {Path("share"), data})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    ASSERT_TRUE(a->AppendLine(kLine));
    // In the same minute the name is taken, and the next one is a link to nowhere: neither is
    // written to, and nothing is made where the link points.
    fs::create_symlink(Path("elsewhere.txt"), data + "/moveslogfile12171405-2.txt");
    const auto b = MovesLogFile::Start(data, December17At1405(), second);
    ASSERT_TRUE(b);
    EXPECT_EQ(second, data + "/moveslogfile12171405-3.txt");
    ASSERT_TRUE(b->AppendLine("0101"));
    EXPECT_EQ(*ReadLines(first), std::vector<std::string>{kLine});
    EXPECT_EQ(*ReadLines(second), std::vector<std::string>{"0101"});
    EXPECT_FALSE(fs::exists(Path("elsewhere.txt")));
    // A folder that cannot be made: no recording, and the file it would have had is named.
    std::ofstream(Path("plain")) << "a file\n";
    std::string tried;
    EXPECT_FALSE(MovesLogFile::Start(Path("plain/corvantis"), December17At1405(), tried));
    EXPECT_EQ(tried, Path("plain/corvantis") + "/moveslogfile12171405.txt");
}

TEST_F(MovesLogTest, TheDataFolderFollowsTheXdgRules) {
    const char* savedHome = std::getenv("HOME");
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const std::string home = savedHome ? savedHome : "", data = savedData ? savedData : "";
    const struct {
        const char* home;
        const char* xdg;
        std::string folder;
    } cases[] = {
        {"/h", "/x", "/x/corvantis/"},
        {"/h", "/x/", "/x/corvantis/"},
        {"/h", "relative", "/h/.local/share/corvantis/"},
        {"/h", "", "/h/.local/share/corvantis/"},
        {"/h", nullptr, "/h/.local/share/corvantis/"},
    };
    for (const auto& c : cases) {
        ::setenv("HOME", c.home, 1);
        if (c.xdg) {
            ::setenv("XDG_DATA_HOME", c.xdg, 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(UserDataFolder(), c.folder) << (c.xdg ? c.xdg : "(unset)");
    }
    savedHome ? ::setenv("HOME", home.c_str(), 1) : ::unsetenv("HOME");
    savedData ? ::setenv("XDG_DATA_HOME", data.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

// Whatever stands in the log's place, a line is never written into it, and nothing waits.
TEST_F(MovesLogTest, LinesGoOnlyToARegularFileAndNothingWaits) {
    const Watchdog watchdog;
    const std::string victim = Path("victim.txt");
    std::ofstream(victim) << "precious\n";
    int reader = -1;
    const struct {
        const char* what;
        std::function<void(const std::string&)> plant;
    } plants[] = {
        {"a fifo nobody reads",
         [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a fifo somebody reads",
         [&](const std::string& at) {
             ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
             reader = ::open(at.c_str(), O_RDONLY | O_NONBLOCK);
             ASSERT_GE(reader, 0);
         }},
        {"a link to a file", [&](const std::string& at) { fs::create_symlink(victim, at); }},
        {"a link to /dev/null", [](const std::string& at) { fs::create_symlink("/dev/null", at); }},
        {"a folder", [](const std::string& at) { fs::create_directory(at); }},
        {"nothing", [](const std::string&) {}},
    };
    for (const auto& [what, plant] : plants) {
        SCOPED_TRACE(what);
        const std::string path = Path("moveslogfile12171405.txt");
        plant(path);
        MovesLogFile log(path);
        EXPECT_FALSE(log.AppendLine(kLine));
        if (reader >= 0) {
            char byte = 0;
            EXPECT_LE(::read(reader, &byte, 1), 0) << "the fifo got a line";
            ::close(reader);
            reader = -1;
        }
        EXPECT_EQ(*ReadFirstLine(victim), "precious");
        fs::remove_all(path);
    }
    // The game stops recording and says so.
    testing::RecordingHost host;
    Game game(&host);
    testing::LoadRows(game, {"H...H", ".a...", "..K..", "...d.", "H...H"});
    const std::string fifo = Path("moveslogfile12171406.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    MovesLogFile log(fifo);
    game.SetRecorder(&log);
    host.messages.clear();
    game.SetAutoReply(false);
    game.PlayDefenderMove(4, 4, 4, 5);
    EXPECT_FALSE(game.Recording());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].prompt,
              "Moves log could not be written:\n" + fifo + "\nRecording stopped");
}

// On a full disk the line that does not fit is taken back: the log ends in whole lines, and the
// next recording, in a file of its own, glues nothing to a fragment.
TEST_F(MovesLogTest, ALineThatDoesNotFitIsTakenBack) {
    std::string first, second;
    const auto a = MovesLogFile::Start(temp.path().string(), December17At1405(), first);
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->AppendLine(kLine));
    const auto whole = fs::file_size(first);
    {
        const testing::FullDisk full(whole + 10);  // room for part of the next line only
        EXPECT_FALSE(a->AppendLine(kLine));
    }
    EXPECT_EQ(fs::file_size(first), whole);
    const auto b = MovesLogFile::Start(temp.path().string(), December17At1405(), second);
    ASSERT_TRUE(b);
    ASSERT_NE(second, first);
    ASSERT_TRUE(b->AppendLine(kLine));
    EXPECT_EQ(*ReadLines(first), std::vector<std::string>{kLine});
    EXPECT_EQ(*ReadLines(second), std::vector<std::string>{kLine});
}

}  // namespace
}  // namespace corvantis::files
