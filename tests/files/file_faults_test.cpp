// Files that fight back: a folder that cannot be written, a configuration that is a folder, a disk
// that refuses writes, huge and binary files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "files/layout_file.h"
#include "files/program_paths.h"
#include "files/settings.h"
#include "files/text_file.h"
#include "tests/support/full_disk.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"
#include "tests/support/temp_folder.h"

namespace corvantis::files {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder of its own. Tests name files through Path and compare Names
// with an exact set, so a stray file left by a save fails the test too.
class FileFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {}
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    // Lists direct entries by name. Hidden files, folders and links that lead nowhere all count,
    // since the iterator reports entries without following them.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    testing::TempFolder temp;
    // Must stay below temp: members are initialised in the order they are declared, and this one
    // calls temp.path().
    const fs::path& folder = temp.path();
};

TEST_F(FileFaultsTest, ReadOnlyProgramFolderWritesToTheUserFolder) {
    // Root writes anywhere, so it is given a folder nobody may write into.
    std::string readOnly = "/proc/1/";
    if (::geteuid() != 0) {
        fs::create_directories(folder / "app");
        fs::permissions(folder / "app", fs::perms::owner_read | fs::perms::owner_exec);
        readOnly = (folder / "app").string();
    }
    const ProgramPaths paths(readOnly, Path("user"));
    EXPECT_EQ(paths.WritableFolder(), Path("user") + "/");
    EXPECT_EQ(paths.WritablePath(kConfigFileName), Path("user") + "/" + kConfigFileName);
    const ProgramPaths writable(folder.string());
    EXPECT_EQ(writable.WritableFolder(), folder.string() + "/");
    // The program folder is the same writable one as in the case above, so the third argument
    // alone accounts for the user folder being chosen.
    const ProgramPaths installed(folder.string(), Path("user"), true);
    EXPECT_EQ(installed.WritableFolder(), Path("user") + "/");
}

// HOME and XDG_CONFIG_HOME as a test sets them, as they were afterwards.
class Environment {
public:
    Environment() {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            // nullopt keeps an unset variable apart from an empty one, so each can be put back as
            // it was. The value is copied because a later setenv may invalidate getenv's pointer.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~Environment() {
        // Runs also when an ASSERT returns early from the test, so later tests in the process see
        // the variables they would have seen without it.
        for (const auto& [name, value] : saved_) Set(name, value);
    }
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(FileFaultsTest, UserFolderFollowsTheXdgRulesAndIsNeverShared) {
    const Environment environment;
    // With HOME gone, HomeFolder has to find the folder some other way. The answer varies between
    // machines, so it is taken once and used in the expected paths.
    const std::string account = [] {
        ::unsetenv("HOME");
        return HomeFolder();
    }();
    ASSERT_FALSE(account.empty()) << "the account's home folder";
    // XDG_CONFIG_HOME counts only when absolute, HOME likewise, and each falls through to the next
    // source. With HOME "/h" and XDG "relative" the result is /h/.config/corvantis/; with HOME
    // empty instead, the account's folder replaces /h. The "/x/" row checks that a closing slash
    // is not doubled.
    const struct {
        std::optional<std::string> home, xdg;
        std::string folder;
    } cases[] = {
        {"/h", "/x", "/x/corvantis/"},
        {"/h", "/x/", "/x/corvantis/"},
        {"/h", "relative", "/h/.config/corvantis/"},
        {"/h", "", "/h/.config/corvantis/"},
        {"/h", std::nullopt, "/h/.config/corvantis/"},
        {"", "relative", account + "/.config/corvantis/"},
        {"relative", std::nullopt, account + "/.config/corvantis/"},
        {std::nullopt, std::nullopt, account + "/.config/corvantis/"},
    };
    for (const auto& [home, xdg, expected] : cases) {
        Environment::Set("HOME", home);
        Environment::Set("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(UserConfigFolder(), expected)
            << home.value_or("(unset)") << " " << xdg.value_or("(unset)");
    }
}

TEST_F(FileFaultsTest, UserFolderIsMadeOnlyWhenTheProgramWrites) {
    const Environment environment;
    Environment::Set("HOME", Path("home"));
    Environment::Set("XDG_CONFIG_HOME", std::nullopt);
    const std::string readOnly = ::geteuid() == 0 ? "/proc/1/" : [&] {
        fs::create_directories(folder / "app");
        fs::permissions(folder / "app", fs::perms::owner_read | fs::perms::owner_exec);
        return Path("app");
    }();
    const ProgramPaths paths(readOnly);
    const std::string user = Path("home") + "/.config/corvantis/";
    EXPECT_EQ(paths.WritablePath(kConfigFileName), user + kConfigFileName);
    EXPECT_FALSE(fs::exists(Path("home"))) << "looking up the path creates nothing";
    // Returns the same path as WritablePath but also makes the missing folders, so the check that
    // nothing exists has to come before this call.
    EXPECT_EQ(paths.PrepareWritablePath(kConfigFileName), user + kConfigFileName);
    EXPECT_TRUE(fs::is_directory(user));
}

TEST_F(FileFaultsTest, ConfigurationThatIsAFolderKeepsTheDefaultsInMemory) {
    fs::create_directories(Path(kConfigFileName));
    Settings settings;
    // Something other than the default, so that the xp.col expected below proves the settings were
    // reset and not merely left alone.
    settings.SchemeName = "ocean.col";
    const ConfigResult result =
        ReadConfig(Path(kConfigFileName), settings, [](const std::string&) { return true; });
    EXPECT_FALSE(result.read);
    EXPECT_FALSE(result.defaultsWritten);
    EXPECT_TRUE(result.unreadable);
    EXPECT_EQ(result.problem, "it is a folder, not a file");
    EXPECT_EQ(result.keptAs, "") << "a folder is not moved aside";
    EXPECT_EQ(settings.SchemeName, "xp.col");
    EXPECT_FALSE(WriteConfig(Path(kConfigFileName), settings));
    EXPECT_TRUE(fs::is_directory(Path(kConfigFileName)));
}

TEST_F(FileFaultsTest, DiskThatRefusesWritesLeavesTheOldConfigurationIntact) {
    Settings old;
    old.SchemeName = "sand.col";
    ASSERT_TRUE(WriteConfig(Path(kConfigFileName), old));
    Settings changed;
    changed.SchemeName = "ocean.col";
    {
        const testing::FullDisk full(16);
        EXPECT_FALSE(WriteConfig(Path(kConfigFileName), changed));
    }
    Settings read;
    ASSERT_TRUE(
        ReadConfig(Path(kConfigFileName), read, [](const std::string&) { return true; }).read);
    // Three names tell the outcomes apart: sand.col is the old file, ocean.col would be the
    // refused save, and xp.col would mean the defaults had taken over.
    EXPECT_EQ(read.SchemeName, "sand.col");
    EXPECT_EQ(Names(), std::set<std::string>{kConfigFileName}) << "no half-written file is left";
}

// Whatever stands under the name the old way of saving wrote first, the save neither writes
// through it nor removes it, and the file itself is replaced.
TEST_F(FileFaultsTest, SavingNeverWritesThroughANamePlantedBesideTheFile) {
    testing::RecordingHost host;
    Game game(&host);
    ASSERT_TRUE(game.StartLayout(testing::LayoutOf({"HaH", "aKa", "HaH"}), "test"));
    const std::string victim = Path("victim.txt");
    std::ofstream(victim) << "precious\n";
    const struct {
        const char* what;
        std::function<void(const std::string&)> plant;
    } plants[] = {
        {"a link to another file", [&](const std::string& at) { fs::create_symlink(victim, at); }},
        {"a link to nowhere",
         [&](const std::string& at) { fs::create_symlink(Path("nowhere"), at); }},
        {"a folder", [](const std::string& at) { fs::create_directory(at); }},
        {"a link to a full disk",
         [](const std::string& at) { fs::create_symlink("/dev/full", at); }},
    };
    for (const auto& [what, plant] : plants) {
        SCOPED_TRACE(what);
        for (const std::string name : {"lay.txt", kConfigFileName}) {
            const std::string path = Path(name);
            std::ofstream(path) << "old\n";
            plant(path + ".new");
            if (name == kConfigFileName) {
                EXPECT_TRUE(WriteConfig(path, Settings{}));
                EXPECT_EQ(*ReadFirstLine(path), "xp.col");
            } else {
                EXPECT_TRUE(SaveLayoutFile(game, path));
                EXPECT_EQ(*ReadFirstLine(path), game.LayoutLine());
            }
            // Had the save used the planted name and renamed it over the file, path would now be
            // the link itself.
            EXPECT_FALSE(fs::is_symlink(path));
            // symlink_status looks at the entry itself. Plain exists follows links and would
            // report the link to nowhere as missing.
            EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".new"))) << "left as it was";
            // Removes a planted folder as well as a link, and for a link the link alone, so
            // victim.txt survives for the next round.
            fs::remove_all(path + ".new");
            EXPECT_EQ(*ReadFirstLine(victim), "precious");
        }
    }
    EXPECT_EQ(Names(), (std::set<std::string>{"lay.txt", "victim.txt", kConfigFileName}));
}

TEST_F(FileFaultsTest, FileThatIsALinkIsWrittenThroughTheLink) {
    fs::create_directories(folder / "real");
    const std::string target = Path("real/settings.txt");
    ASSERT_TRUE(WriteConfig(target, Settings{}));
    fs::create_symlink("real/settings.txt", Path(kConfigFileName));
    Settings changed;
    changed.SchemeName = "ocean.col";
    ASSERT_TRUE(WriteConfig(Path(kConfigFileName), changed));
    // Replacing the file by renaming over the link would leave a plain file here and the old text
    // in the target.
    EXPECT_TRUE(fs::is_symlink(Path(kConfigFileName)));
    EXPECT_EQ(*ReadFirstLine(target), "ocean.col");
    // A loop of links names no file at all.
    fs::create_symlink(Path("loop-b"), Path("loop-a"));
    // Each link points to the other, so following them never ends at a file; the system gives up
    // with an error, and the save must report failure.
    fs::create_symlink(Path("loop-a"), Path("loop-b"));
    EXPECT_FALSE(WriteConfig(Path("loop-a"), changed));
}

// Only a link the user made to a file of their own is written through. Nothing is made through
// a link to nowhere, and a link or a file of someone else's (as another user plants them in a
// shared folder) is left as it is.
TEST_F(FileFaultsTest, OnlyTheUsersOwnLinkToTheirOwnFileIsWrittenThrough) {
    testing::RecordingHost host;
    Game game(&host);
    ASSERT_TRUE(game.StartLayout(testing::LayoutOf({"HaH", "aKa", "HaH"}), "test"));
    const std::string victim = Path("victim.txt");
    constexpr uid_t kSomeoneElse = 4242;
    const bool root = ::geteuid() == 0;  // only root can give a file to someone else
    const struct {
        const char* what;
        std::function<void(const std::string&)> plant;
        bool needsRoot;
    } plants[] = {
        {"a link to nowhere", [&](const std::string& at) { fs::create_symlink(victim, at); },
         false},
        {"a link to a folder", [&](const std::string& at) { fs::create_symlink(folder, at); },
         false},
        {"a link to someone else's file",
         [&](const std::string& at) {
             std::ofstream(victim) << "precious\n";
             ASSERT_EQ(::chown(victim.c_str(), kSomeoneElse, kSomeoneElse), 0);
             fs::create_symlink(victim, at);
         },
         true},
        {"someone else's link to the user's file",
         [&](const std::string& at) {
             std::ofstream(victim) << "precious\n";
             fs::create_symlink(victim, at);
             // lchown changes the owner of the link itself, where chown would follow it and give
             // away victim.txt.
             ASSERT_EQ(::lchown(at.c_str(), kSomeoneElse, kSomeoneElse), 0);
         },
         true},
    };
    for (const auto& [what, plant, needsRoot] : plants) {
        if (needsRoot && !root) continue;
        SCOPED_TRACE(what);
        for (const std::string name : {"lay.txt", kConfigFileName}) {
            const std::string path = Path(name);
            plant(path);
            const bool written = name == kConfigFileName ? WriteConfig(path, Settings{})
                                                         : SaveLayoutFile(game, path);
            EXPECT_FALSE(written);
            EXPECT_TRUE(fs::is_symlink(path));
            // For the link to nowhere victim.txt should be absent. If a save did create it, its
            // first line would not be "precious", so this check catches that too.
            if (fs::exists(victim)) {
                EXPECT_EQ(*ReadFirstLine(victim), "precious");
            }
            // Takes away the link and not what it leads to, which matters for the link to the test
            // folder. On the next line, removing a victim.txt that is absent is no error.
            fs::remove(path);
            fs::remove(victim);
        }
    }
    // Read at start-up, a configuration that is a link to nowhere makes nothing either.
    fs::create_symlink(victim, Path(kConfigFileName));
    Settings settings;
    const ConfigResult result =
        ReadConfig(Path(kConfigFileName), settings, [](const std::string&) { return true; });
    EXPECT_FALSE(result.defaultsWritten);
    EXPECT_FALSE(fs::exists(victim));
}

// A write interrupted for good (the program killed) leaves its temporary file; the next write
// in that folder removes such leftovers, and nothing else: not a file another writer holds or
// has just made, nor a link, nor a name that only looks like one.
TEST_F(FileFaultsTest, LeftoversOfInterruptedWritesAreRemovedAndNothingElse) {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    auto plant = [&](const std::string& name, bool stale) {
        std::ofstream(Path(name)) << "part of a file\n";
        // Back-dated by two hours so that it counts as abandoned; a file with a fresh time may
        // belong to a write still under way.
        if (stale) fs::last_write_time(Path(name), old);
    };
    plant(".corvantis-0123abcd.new", true);
    plant(".corvantis-0123456789abcdef.new", true);  // as earlier versions named them
    plant(".corvantis-89abcdef.new", false);         // a write under way in another copy
    plant(".corvantis-aaaaaaaa.new", true);
    // flock needs only an open descriptor, so reading is enough. The lock lasts as long as the
    // descriptor, which is why it is closed after the save. The file is stale, so its age does not
    // protect it.
    const int held = ::open(Path(".corvantis-aaaaaaaa.new").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);  // ... one that is taking its time
    // Four near misses, all stale, so age cannot be what spares them: capital hex digits, text
    // after .new, no leading dot, and seven digits instead of eight.
    plant(".corvantis-0123ABCD.new", true);
    plant(".corvantis-0123abcd.new.txt", true);
    plant("corvantis-0123abcd.new", true);
    plant(".corvantis-0123abc.new", true);
    fs::create_symlink(Path("victim.txt"), Path(".corvantis-bbbbbbbb.new"));
    // Snapshot of everything planted so far. Taking out the two names that should vanish leaves
    // the exact set expected, so removing too much fails like removing too little.
    std::set<std::string> kept = Names();
    kept.erase(".corvantis-0123abcd.new");
    kept.erase(".corvantis-0123456789abcdef.new");
    if (::geteuid() == 0) {  // only root can give a file to someone else
        plant(".corvantis-cccccccc.new", true);
        ASSERT_EQ(::chown(Path(".corvantis-cccccccc.new").c_str(), 4242, 4242), 0);
        fs::last_write_time(Path(".corvantis-cccccccc.new"), old);
        kept.insert(".corvantis-cccccccc.new");
    }
    kept.insert(kConfigFileName);
    ASSERT_TRUE(WriteConfig(Path(kConfigFileName), Settings{}));
    ::close(held);
    EXPECT_EQ(Names(), kept);
}

// The new file is named in its folder, not by a path longer than the file's own: a file whose
// path is as long as the system takes is replaced like any other.
TEST_F(FileFaultsTest, FileWithThePathTheSystemAllowsAtMostIsReplaced) {
    std::string deep = folder.string();
    const std::string name = "corvantis.cfg";
    // PATH_MAX counts the closing null, so the longest path is PATH_MAX - 1. With 4096 and a start
    // of 20 characters, twenty levels of 201 give 4040; the line after the loop adds a slash and
    // 40 letters, and another slash and the 13 of the name bring it to 4095.
    while (deep.size() + 1 + 200 + 1 + name.size() < PATH_MAX - 1)
        deep += "/" + std::string(200, 'd');
    // Pads with what the loop left over, at most 200 letters, so no single folder name passes the
    // usual limit of 255.
    deep += "/" + std::string(PATH_MAX - 1 - deep.size() - 2 - name.size(), 'e');
    fs::create_directories(deep);
    const std::string path = deep + "/" + name;
    ASSERT_EQ(path.size(), std::size_t{PATH_MAX - 1});
    Settings s;
    s.SchemeName = "ocean.col";
    ASSERT_TRUE(WriteConfig(path, s));
    EXPECT_EQ(*ReadFirstLine(path), "ocean.col");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(deep)) ++files;
    EXPECT_EQ(files, 1u);
}

TEST_F(FileFaultsTest, ReplacedFileKeepsItsPermissionsAndItsLongName) {
    testing::RecordingHost host;
    Game game(&host);
    ASSERT_TRUE(game.StartLayout(testing::LayoutOf({"HaH", "aKa", "HaH"}), "test"));
    // Four characters short of the longest name the folder takes.
    const std::string path = Path(std::string(247, 'x') + ".txt");
    std::ofstream(path) << "old\n";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(SaveLayoutFile(game, path));
    EXPECT_EQ(*ReadFirstLine(path), game.LayoutLine());
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileFaultsTest, HugeLayoutFileReadsOnlyItsFirstLine) {
    const std::string path = Path("huge.txt");
    {
        std::ofstream out(path, std::ios::binary);
        // No line break follows, so the letters written next lengthen this same first line. The
        // layout has to load all the same, from the characters at its start.
        out << testing::LayoutOf({"H.a.H", ".....", "..K..", ".....", "H...H"});
        const std::string block(1 << 20, 'E');
        for (int i = 0; i < 50; ++i) out << block;  // one line of 50 MB
        out << "\n";
        for (int i = 0; i < 1000; ++i) out << "09090505" << std::string(81, '1') << "\n";
    }
    testing::RecordingHost host;
    Game game(&host);
    Settings settings;
    const ProgramPaths paths(folder.string());
    ASSERT_TRUE(LoadLayout(game, settings, paths, path));
    EXPECT_EQ(game.board().BoardRows, 5);
    // Rows and columns count from 1: the a in "H.a.H" is row 1, column 3.
    EXPECT_EQ(game.board().at(1, 3), CellAttacker);
    const auto lines = ReadLines(path);
    ASSERT_TRUE(lines);
    // The long line plus the 1000 short ones. A line cut at the limit must have its remainder
    // dropped; if the rest were handed out as further lines, the count would be far higher.
    EXPECT_EQ(lines->size(), 1001u);
    EXPECT_EQ((*lines)[0].size(), kMaxLineLength);
    EXPECT_EQ((*lines)[1].substr(0, 8), "09090505");
}

}  // namespace
}  // namespace corvantis::files
