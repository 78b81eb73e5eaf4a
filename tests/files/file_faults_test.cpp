// Files that fight back: a folder that cannot be written, a configuration that is a folder, a disk
// that refuses writes, huge and binary files.
#include <gtest/gtest.h>

#include <unistd.h>
#include "tests/support/temp_folder.h"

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

namespace corvantis::files {
namespace {

namespace fs = std::filesystem;

class FileFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {}
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    testing::TempFolder temp;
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
    const ProgramPaths installed(folder.string(), Path("user"), true);
    EXPECT_EQ(installed.WritableFolder(), Path("user") + "/");
}

// HOME and XDG_CONFIG_HOME as a test sets them, as they were afterwards.
class Environment {
public:
    Environment() {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~Environment() {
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
    const std::string account = [] {
        ::unsetenv("HOME");
        return HomeFolder();
    }();
    ASSERT_FALSE(account.empty()) << "the account's home folder";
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
    EXPECT_EQ(paths.PrepareWritablePath(kConfigFileName), user + kConfigFileName);
    EXPECT_TRUE(fs::is_directory(user));
}

TEST_F(FileFaultsTest, ConfigurationThatIsAFolderKeepsTheDefaultsInMemory) {
    fs::create_directories(Path(kConfigFileName));
    Settings settings;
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
            EXPECT_FALSE(fs::is_symlink(path));
            EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".new"))) << "left as it was";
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
    EXPECT_TRUE(fs::is_symlink(Path(kConfigFileName)));
    EXPECT_EQ(*ReadFirstLine(target), "ocean.col");
    // A loop of links names no file at all.
    fs::create_symlink(Path("loop-b"), Path("loop-a"));
    fs::create_symlink(Path("loop-a"), Path("loop-b"));
    EXPECT_FALSE(WriteConfig(Path("loop-a"), changed));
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
    EXPECT_EQ(game.board().at(1, 3), CellAttacker);
    const auto lines = ReadLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 1001u);
    EXPECT_EQ((*lines)[0].size(), kMaxLineLength);
    EXPECT_EQ((*lines)[1].substr(0, 8), "09090505");
}

}  // namespace
}  // namespace corvantis::files
