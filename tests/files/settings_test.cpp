#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>

#include "files/settings.h"
#include "files/text_file.h"

namespace corvantis::files {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { path = (folder / kConfigFileName).string(); }
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static bool AllExist(const std::string&) { return true; }
    static bool NoneExist(const std::string&) { return false; }

    testing::TempFolder temp;
    const fs::path& folder = temp.path();
    std::string path;
};

constexpr char kDefaultFile[] =
    "xp.col\npatf.txt\nplayer00.ico\nplayer10.ico\nhome0.ico\nking0.ico\n"
    " 32768  128  8421504  0 \n 0  1  0  0  0 \n";

TEST_F(SettingsTest, FirstStartWritesTheDefaults) {
    Settings s;
    const ConfigResult result = ReadConfig(path, s, AllExist);
    EXPECT_FALSE(result.read);
    EXPECT_TRUE(result.defaultsWritten);
    EXPECT_EQ(s.CurrentLayoutPath, "patf.txt");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), kDefaultFile);
}

TEST_F(SettingsTest, RoundTrip) {
    Settings s;
    s.SchemeName = "ocean.col";
    s.CurrentLayoutPath = "/home/someone/my, layout.txt";
    s.SymbolFiles = {"a.ico", "b.bmp", "c.gif", "d.jpg"};
    s.PieceColours = {1, 2, 3, -4};
    s.GridStyle = 2;
    s.CellInset = 3;
    s.ShowGridLetters = 1;
    s.PieceDisplay = 1;
    s.ButtonColour = 12345;
    ASSERT_TRUE(WriteConfig(path, s));
    Settings read;
    EXPECT_TRUE(ReadConfig(path, read, AllExist).read);
    EXPECT_EQ(read, s);
}

TEST_F(SettingsTest, BlankSchemeAndMissingFilesFallBackToDefaults) {
    Write("   \nnowhere.txt\nx.ico\ny.ico\nz.ico\nw.ico\n1,2\t3 4\n2 1 1 1 0\n");
    Settings s;
    const ConfigResult result = ReadConfig(path, s, NoneExist);
    EXPECT_TRUE(result.read);
    EXPECT_EQ(s.SchemeName, "xp.col");
    EXPECT_EQ(s.CurrentLayoutPath, "patf.txt");
    EXPECT_EQ(s.SymbolFiles, kDefaultSymbolFiles);
    EXPECT_EQ(result.symbolReplaced, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(s.PieceColours, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(s.GridStyle, 2);
}

TEST_F(SettingsTest, FilesFromOtherSystemsReadTheSame) {
    Write(
        "\xEF\xBB\xBFocean.col\r\npatf.txt\r\np.ico\r\nq.ico\r\nr.ico\r\ns.ico\r\n 1  2  3  4 \r\n "
        "0 1 1 0 0\r\n");
    Settings s;
    EXPECT_TRUE(ReadConfig(path, s, AllExist).read);
    EXPECT_EQ(s.SchemeName, "ocean.col");
    EXPECT_EQ(s.SymbolFiles[3], "s.ico");
    EXPECT_EQ(s.ShowGridLetters, 1);
}

TEST_F(SettingsTest, BadFilesAreReplacedByDefaults) {
    for (const std::string& text :
         {std::string("xp.col\npatf.txt\n"),
          std::string(kDefaultFile).replace(std::string(kDefaultFile).find("128"), 3, "abc"),
          std::string("\0\1\2\3", 4)}) {
        Write(text);
        Settings s;
        s.SchemeName = "ocean.col";
        s.ShowGridLetters = 1;
        const ConfigResult result = ReadConfig(path, s, AllExist);
        EXPECT_FALSE(result.read);
        EXPECT_EQ(s.SchemeName, "xp.col");
        Settings again;
        EXPECT_TRUE(ReadConfig(path, again, AllExist).read) << "a fresh default file was written";
        EXPECT_EQ(again.ShowGridLetters, 1) << "the grid letters survive the reset";
    }
}

TEST_F(SettingsTest, FailedWriteKeepsTheOldFile) {
    Write(kDefaultFile);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    Settings s;
    s.SchemeName = "sand.col";
    const bool written = WriteConfig(path, s);
    fs::permissions(folder, fs::perms::owner_all);
    if (::geteuid() != 0) {  // root writes anywhere
        EXPECT_FALSE(written);
        Settings read;
        EXPECT_TRUE(ReadConfig(path, read, AllExist).read);
        EXPECT_EQ(read.SchemeName, "xp.col");
    }
    EXPECT_FALSE(WriteConfig("/dev/full", s));
    EXPECT_FALSE(WriteConfig(folder.string(), s)) << "a folder is not a configuration file";
}

}  // namespace
}  // namespace corvantis::files
