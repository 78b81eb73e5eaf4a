// Files that fight back: a folder that cannot be written, a configuration that is a folder, a disk
// that refuses writes, huge and binary files.
#include <gtest/gtest.h>

#include <unistd.h>
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>

#include "files/layout_file.h"
#include "files/program_paths.h"
#include "files/settings.h"
#include "files/text_file.h"
#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis::files {
namespace {

namespace fs = std::filesystem;

class FileFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {}
    std::string Path(const std::string& name) const { return (folder / name).string(); }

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

TEST_F(FileFaultsTest, ConfigurationThatIsAFolderKeepsTheDefaultsInMemory) {
    fs::create_directories(Path(kConfigFileName));
    Settings settings;
    settings.SchemeName = "ocean.col";
    const ConfigResult result =
        ReadConfig(Path(kConfigFileName), settings, [](const std::string&) { return true; });
    EXPECT_FALSE(result.read);
    EXPECT_FALSE(result.defaultsWritten);
    EXPECT_EQ(settings.SchemeName, "xp.col");
    EXPECT_FALSE(WriteConfig(Path(kConfigFileName), settings));
    EXPECT_TRUE(fs::is_directory(Path(kConfigFileName)));
}

TEST_F(FileFaultsTest, DiskThatRefusesWritesLeavesTheOldConfigurationIntact) {
    Settings old;
    old.SchemeName = "sand.col";
    ASSERT_TRUE(WriteConfig(Path(kConfigFileName), old));
    // The new file is written beside the old one first: send that write to a full disk.
    fs::create_symlink("/dev/full", Path(std::string(kConfigFileName) + ".new"));
    Settings changed;
    changed.SchemeName = "ocean.col";
    EXPECT_FALSE(WriteConfig(Path(kConfigFileName), changed));
    Settings read;
    ASSERT_TRUE(
        ReadConfig(Path(kConfigFileName), read, [](const std::string&) { return true; }).read);
    EXPECT_EQ(read.SchemeName, "sand.col");
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path(std::string(kConfigFileName) + ".new"))));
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
