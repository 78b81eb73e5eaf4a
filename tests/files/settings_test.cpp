/*
 * Checks the reading and writing of the configuration file, eight lines of text: the scheme, the
 * layout, four symbol files, a line of four colours and a line of five display numbers. ReadConfig
 * fills a Settings and returns a ConfigResult that tells whether the file was read, whether
 * defaults were written and where a bad file was kept, which is the same path with .bad added. The
 * caller supplies the check for a file's existence, so tests can declare names present or missing
 * without making the files.
 */
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/settings.h"
#include "files/text_file.h"

namespace corvantis::files {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { path = (folder / kConfigFileName).string(); }
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // These two take the place of the file check passed to ReadConfig: with AllExist names are
    // kept as read, with NoneExist they fall back to defaults.
    static bool AllExist(const std::string&) { return true; }
    static bool NoneExist(const std::string&) { return false; }

    testing::TempFolder temp;
    // A reference into temp, which must therefore be declared first.
    const fs::path& folder = temp.path();
    std::string path;
};

// The exact bytes of a default file, blanks included. On the last line the grid style comes first
// and the grid letters second. Several tests below make a bad file by changing one spot in it.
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
    // Compares the whole file byte for byte, so a change in spacing or in the last line end counts
    // as a change of format.
    EXPECT_EQ(text.str(), kDefaultFile);
}

TEST_F(SettingsTest, RoundTrip) {
    Settings s;
    s.SchemeName = "ocean.col";
    // The comma and the blank matter: both separate numbers on the last two lines, but a name
    // takes its whole line.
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
    // AllExist is needed here, as none of these names is a real file and a missing one would be
    // replaced by its default.
    EXPECT_TRUE(ReadConfig(path, read, AllExist).read);
    EXPECT_EQ(read, s);
}

TEST_F(SettingsTest, BlankSchemeAndMissingFilesFallBackToDefaults) {
    // The colours are parted by a comma, a tab and a blank in turn, and must still read as 1, 2, 3
    // and 4.
    Write("   \nnowhere.txt\nx.ico\ny.ico\nz.ico\nw.ico\n1,2\t3 4\n2 1 1 1 0\n");
    Settings s;
    const ConfigResult result = ReadConfig(path, s, NoneExist);
    // Missing files do not make the configuration unreadable: the names are replaced one by one
    // and the numbers are kept.
    EXPECT_TRUE(result.read);
    EXPECT_EQ(s.SchemeName, "xp.col");
    EXPECT_EQ(s.CurrentLayoutPath, "patf.txt");
    EXPECT_EQ(s.SymbolFiles, kDefaultSymbolFiles);
    EXPECT_EQ(result.symbolReplaced, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(s.PieceColours, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(s.GridStyle, 2);
}

TEST_F(SettingsTest, FilesFromOtherSystemsReadTheSame) {
    // A byte-order mark left in place would become part of the scheme name, and a carriage return
    // part of every name.
    Write(
        "\xEF\xBB\xBFocean.col\r\npatf.txt\r\np.ico\r\nq.ico\r\nr.ico\r\ns.ico\r\n 1  2  3  4 \r\n "
        "0 1 1 0 0\r\n");
    Settings s;
    EXPECT_TRUE(ReadConfig(path, s, AllExist).read);
    EXPECT_EQ(s.SchemeName, "ocean.col");
    EXPECT_EQ(s.SymbolFiles[3], "s.ico");
    EXPECT_EQ(s.ShowGridLetters, 1);
}

// Changes the first occurrence alone. The text must contain what is looked for: otherwise find
// gives npos and replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    return text.replace(text.find(what), what.size(), with);
}

// A file that cannot be read is kept beside itself before the defaults take its place, and the
// reason is told; the next bad file replaces the copy.
TEST_F(SettingsTest, BadFilesAreKeptAsTheBadCopyAndReplacedByDefaults) {
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"xp.col\npatf.txt\n", "it has 2 lines instead of eight"},
        {Replaced(kDefaultFile, " 0 \n", " 0"), "it has 7 lines instead of eight"},
        {Replaced(kDefaultFile, "128", "abc"), "line 7 does not hold four colour numbers"},
        {Replaced(kDefaultFile, "8421504", "4294967296"),
         "line 7 does not hold four colour numbers"},
        {Replaced(kDefaultFile, " 0  1 ", " 0  1x "), "line 8 does not hold five display numbers"},
        {std::string(kDefaultFile) + "\f", ""},
        {std::string(kDefaultFile).insert(std::string(kDefaultFile).size() - 1, "\f"),
         "line 8 does not hold five display numbers"},
        {std::string("\0\1\2\3", 4), "it has 1 line instead of eight"},
        // A layout name with a line break, as an older version wrote it: nine lines.
        {Replaced(kDefaultFile, "patf.txt", "my\nlayout.txt"),
         "line 7 does not hold four colour numbers"},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(problem);
        Write(text);
        Settings s;
        // A value other than the default, so that the reset to xp.col can be seen.
        s.SchemeName = "ocean.col";
        s.ShowGridLetters = 1;
        const ConfigResult result = ReadConfig(path, s, AllExist);
        if (problem.empty()) {  // what follows the eighth line is not read
            EXPECT_TRUE(result.read);
            continue;
        }
        EXPECT_FALSE(result.read);
        EXPECT_TRUE(result.unreadable);
        EXPECT_EQ(result.problem, problem);
        EXPECT_EQ(result.keptAs, path + ".bad");
        EXPECT_EQ(s.SchemeName, "xp.col");
        std::ifstream kept(path + ".bad", std::ios::binary);
        // The copy holds the bad file's bytes unchanged, zero bytes included; each round expects
        // its own text there, not that of the round before.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text);
        Settings again;
        // A second start on the same path reads what the first one left behind.
        const ConfigResult next = ReadConfig(path, again, AllExist);
        EXPECT_TRUE(next.read) << "a fresh default file was written";
        EXPECT_FALSE(next.unreadable) << "so the next start is told nothing";
        EXPECT_EQ(again.ShowGridLetters, 1) << "the grid letters survive the reset";
    }
}

TEST_F(SettingsTest, MissingFileIsAFirstStartNotABadOne) {
    Settings s;
    const ConfigResult result = ReadConfig(path, s, AllExist);
    EXPECT_FALSE(result.unreadable);
    EXPECT_FALSE(fs::exists(path + ".bad"));
}

TEST_F(SettingsTest, BadFileBehindALinkIsCopiedAndTheLinkStays) {
    const std::string target = (folder / "elsewhere.cfg").string();
    std::ofstream(target, std::ios::binary) << "seven\nlines\n";
    fs::create_symlink(target, path);
    Settings s;
    // The contents have to be copied: renaming the path would move the link away and leave the bad
    // text in its target.
    const ConfigResult result = ReadConfig(path, s, AllExist);
    EXPECT_TRUE(result.unreadable);
    EXPECT_EQ(result.keptAs, path + ".bad");
    EXPECT_EQ(*ReadFirstLine(path + ".bad"), "seven");
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(*ReadFirstLine(target), "xp.col") << "the defaults went through the link";
}

// With nowhere to keep the old file, the defaults are used but never written over it: not
// through a link, nor in place of a plain file.
TEST_F(SettingsTest, BadFileThatCannotBeKeptIsLeftAlone) {
    const std::string target = (folder / "elsewhere.cfg").string();
    std::ofstream(target, std::ios::binary) << "seven\nlines\n";
    fs::create_symlink(target, path);
    // A folder under the copy's name cannot be replaced by a file.
    fs::create_directory(path + ".bad");  // the copy cannot be written
    Settings s;
    s.SchemeName = "ocean.col";
    const ConfigResult result = ReadConfig(path, s, AllExist);
    EXPECT_TRUE(result.unreadable);
    EXPECT_EQ(result.keptAs, "");
    EXPECT_FALSE(result.defaultsWritten);
    EXPECT_EQ(s.SchemeName, "xp.col") << "the defaults are in use";
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(*ReadFirstLine(target), "seven");
    // Removes the link and not its target. The folder named .bad is still there, so the plain file
    // that follows cannot be kept either.
    fs::remove(path);
    Write("seven\nlines\n");
    ReadConfig(path, s, AllExist);
    EXPECT_EQ(*ReadFirstLine(path), "seven");
}

// The copy is a file of its own: a link found under its name is replaced, not written through.
TEST_F(SettingsTest, BadCopyIsNeverWrittenThroughALink) {
    const std::string victim = (folder / "victim.txt").string();
    const std::string target = (folder / "elsewhere.cfg").string();
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a configuration behind a link" : "a plain configuration");
        std::ofstream(victim) << "precious\n";
        // In the second round the first one's configuration is still here, and a link cannot be
        // made under a name that is taken. Removing a missing file, as in the first round, is no
        // error.
        fs::remove(path);
        if (linked) {
            std::ofstream(target, std::ios::binary) << "seven\nlines\n";
            fs::create_symlink(target, path);
        } else {
            Write("seven\nlines\n");
        }
        // Clears the copy left by the first round, for the same reason.
        fs::remove(path + ".bad");
        fs::create_symlink(victim, path + ".bad");
        Settings s;
        EXPECT_EQ(ReadConfig(path, s, AllExist).keptAs, path + ".bad");
        EXPECT_FALSE(fs::is_symlink(path + ".bad"));
        EXPECT_EQ(*ReadFirstLine(path + ".bad"), "seven");
        EXPECT_EQ(*ReadFirstLine(victim), "precious");
    }
}

// Each symbol line is checked for its own file: only the missing one takes its default.
TEST_F(SettingsTest, EachSymbolFileIsCheckedOnItsOwnLine) {
    Write("xp.col\nlayout.txt\np.ico\nq.ico\nr.ico\ns.ico\n 1  2  3  4 \n 0 1 0 0 0 \n");
    const std::vector<std::string> names = {"p.ico", "q.ico", "r.ico", "s.ico"};
    // Each round reads the same file with another name missing. This works because the defaults
    // put in for missing symbols are not written back to it.
    for (std::size_t missing = 0; missing < names.size(); ++missing) {
        Settings s;
        const ConfigResult result =
            ReadConfig(path, s, [&](const std::string& name) { return name != names[missing]; });
        ASSERT_TRUE(result.read);
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(result.symbolReplaced[i], i == missing) << names[missing] << " " << i;
            EXPECT_EQ(s.SymbolFiles[i], i == missing ? kDefaultSymbolFiles[i] : names[i]);
        }
        EXPECT_EQ(s.CurrentLayoutPath, "layout.txt");
    }
}

TEST_F(SettingsTest, NameWithALineBreakIsNeverWritten) {
    for (const std::string broken : {"my\nlayout.txt", "my\rlayout.txt", "layout.txt\n"}) {
        Settings s;
        s.CurrentLayoutPath = broken;
        s.SymbolFiles[2] = broken;
        s.SchemeName = broken;
        s.GridStyle = 2;
        ASSERT_TRUE(WriteConfig(path, s));
        // A line break written as it stands would make nine lines and shift those after it, and
        // the next start would refuse the whole file.
        EXPECT_EQ(ReadLines(path)->size(), 8u);
        Settings read;
        ASSERT_TRUE(ReadConfig(path, read, AllExist).read);
        EXPECT_EQ(read.CurrentLayoutPath, "patf.txt");
        EXPECT_EQ(read.SymbolFiles[2], "home0.ico");
        EXPECT_EQ(read.SchemeName, "xp.col");
        EXPECT_EQ(read.GridStyle, 2) << "the other settings are kept";
    }
}

TEST_F(SettingsTest, FailedWriteKeepsTheOldFile) {
    Write(kDefaultFile);
    // Nothing can be created in the folder now, though the file's own permissions still allow
    // writing. The write is expected to fail, so it must go through a new file and not over the
    // old one.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    Settings s;
    s.SchemeName = "sand.col";
    const bool written = WriteConfig(path, s);
    // Restored before the first check, so the folder can be cleaned up whatever the checks find.
    fs::permissions(folder, fs::perms::owner_all);
    if (::geteuid() != 0) {  // root writes anywhere
        EXPECT_FALSE(written);
        Settings read;
        EXPECT_TRUE(ReadConfig(path, read, AllExist).read);
        EXPECT_EQ(read.SchemeName, "xp.col");
    }
    // On Linux this device can be opened, but every write to it fails for lack of space.
    EXPECT_FALSE(WriteConfig("/dev/full", s));
    EXPECT_FALSE(WriteConfig(folder.string(), s)) << "a folder is not a configuration file";
}

}  // namespace
}  // namespace corvantis::files
