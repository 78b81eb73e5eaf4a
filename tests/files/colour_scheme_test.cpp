/*
 * Checks how a scheme file turns into a table of colours, both for applying a scheme and for
 * previewing it. A scheme is a name line followed by colour lines that go to entries 0 to 12 in
 * order. Loading then replaces entry 3 with a lightened entry 2 and entry 5 with a darkened entry
 * 4, while the preview keeps the lines as written and returns entry 2 of a scheme it finds. The
 * fixture's tests start from a table of marker values, so an entry that was not written shows. The
 * later tests change a table directly, and the last one reads the shipped file.
 */
#include "files/colour_scheme.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include "tests/support/temp_folder.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "tests/support/position.h"
#include "tests/support/recording_host.h"

namespace corvantis::files {
namespace {

namespace fs = std::filesystem;

// Packs red into the lowest byte, green into the next and blue into the third, so Rgb(1, 2, 3) is
// 1 + 512 + 196608 = 197121. The parts are not clamped: one above 255 would spill into its
// neighbour.
std::int32_t Rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// A table whose every entry is recognisably untouched.
SchemeColours Untouched() {
    SchemeColours table;
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::int32_t>(1000 + i);
    return table;
}

// Thirteen colour lines; entries 3 and 5 say nonsense that only the preview takes.
constexpr char kShades[] =
    "shades.col\n"
    "1;2;3\n4;5;6\n"
    "225;224;10\n"  // 2: lightened, 225 gives 257 and then 254, 224 gives 256 and then 255
    "anything\n"    // 3
    "32;33;200\n"   // 4: darkened, 32 falls to 0 and becomes 8, 33 falls to 1 and stays
    "9;9;9\n"       // 5
    "7;7;7\n7;7;7\n7;7;7\n7;7;7\n7;7;7\n7;7;7\n7;7;7\n";

class ColourSchemeTest : public ::testing::Test {
protected:
    void SetUp() override { path = (folder / kSchemeFileName).string(); }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before a test reads it, and binary mode keeps the line ends exactly as
    // given.
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    testing::TempFolder temp;
    // Refers into temp, so temp has to be declared first: members are initialised in the order of
    // their declaration.
    const fs::path& folder = temp.path();
    std::string path;
    testing::RecordingHost host;
    SchemeColours table = Untouched();
    std::string schemeName = "before.col";
};

TEST_F(ColourSchemeTest, LoadingDerivesTheMenuAndDarkButtonShades) {
    // The first block has one line of 78 letters instead of thirteen lines, so shades.col has to
    // be found by its name line; stepping fourteen lines per scheme would miss it.
    Write(std::string("first.col\n") + std::string(13 * 6, 'x') + "\n" + kShades);
    ASSERT_TRUE(LoadColourScheme(path, "shades.col", table, schemeName, host));
    EXPECT_EQ(table[0], Rgb(1, 2, 3));
    EXPECT_EQ(table[2], Rgb(225, 224, 10));
    // The file's own line for entry 3 is overwritten. Each part of entry 2 gains 32, which takes
    // the blue from 10 to 42.
    EXPECT_EQ(table[3], Rgb(254, 255, 42));
    EXPECT_EQ(table[4], Rgb(32, 33, 200));
    // Entry 5 loses its 9;9;9 in the same way: each part of entry 4 drops by 32, so the blue goes
    // from 200 to 168.
    EXPECT_EQ(table[5], Rgb(8, 1, 168));
    EXPECT_EQ(table[12], Rgb(7, 7, 7));
    EXPECT_EQ(table[13], 1013) << "the user's own button colour is not part of a scheme";
    // A successful load leaves the name alone, even though it differs from the scheme loaded;
    // keeping the two in step is up to the caller.
    EXPECT_EQ(schemeName, "before.col");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ColourSchemeTest, PreviewTakesEveryLineAsWritten) {
    Write(kShades);
    EXPECT_EQ(PreviewColourScheme(path, "shades.col", table, schemeName, host), Rgb(225, 224, 10));
    EXPECT_EQ(table[3], 0) << "a line that is not a number counts as black";
    EXPECT_EQ(table[5], Rgb(9, 9, 9));
    EXPECT_EQ(table[4], Rgb(32, 33, 200));
    EXPECT_EQ(table[13], 1013);
}

TEST_F(ColourSchemeTest, ColourLinesAreReadForgivingly) {
    struct Case {
        int entry;
        const char* line;
        std::int32_t colour;
    };
    // Parts above 255 become 255 and negative ones 0. A missing or unreadable part counts as 0,
    // text after the leading number is ignored, so 20.9 gives 20, and a fourth part is dropped.
    // The empty line still takes up entry 7; skipping it would shift the entries after it.
    const std::vector<Case> cases = {
        {0, "300;256;1000000", Rgb(255, 255, 255)},
        {1, "abc;5;6", Rgb(0, 5, 6)},
        {6, "7", Rgb(7, 0, 0)},
        {7, "", 0},
        {8, " 12 ;\t34;56;99", Rgb(12, 34, 56)},
        {9, "-5;1;1", Rgb(0, 1, 1)},
        {10, "8;;9", Rgb(8, 0, 9)},
        {11, "10x;20.9;+30", Rgb(10, 20, 30)},
        {12, "1;2;3", Rgb(1, 2, 3)},
    };
    // Entries 2 to 5 stay out of the cases, because loading derives 3 and 5 from 2 and 4 and would
    // hide what their own lines say.
    std::vector<std::string> lines(13, "0;0;0");
    for (const Case& c : cases) lines[c.entry] = c.line;
    std::string text = "odd.col\n";
    for (const std::string& line : lines) text += line + "\n";
    Write(text);
    ASSERT_TRUE(LoadColourScheme(path, "odd.col", table, schemeName, host));
    for (const Case& c : cases) EXPECT_EQ(table[c.entry], c.colour) << '"' << c.line << '"';
}

// The table "xp.col" gives when it is loaded for applying.
SchemeColours XpApplied(const SchemeColours& before) {
    // Starting from the caller's table keeps entry 13 and whatever else a scheme does not write.
    SchemeColours xp = before;
    const std::int32_t written[13] = {Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(236, 233, 216),
                                      Rgb(254, 254, 248), Rgb(198, 211, 239), Rgb(166, 179, 207),
                                      Rgb(20, 20, 20),    Rgb(128, 128, 128), Rgb(255, 255, 255),
                                      Rgb(0, 0, 128),     Rgb(0, 128, 0),     Rgb(128, 0, 0),
                                      Rgb(192, 192, 192)};
    for (int i = 0; i < 13; ++i) xp[i] = written[i];
    // 236 and 233 rise to 268 and 265, past the top, and both become 254; 216 rises to 248 and
    // stays.
    xp[3] = Rgb(254, 254, 248);  // entry 2 lightened
    // 198, 211 and 239 each less 32; no part comes near zero here.
    xp[5] = Rgb(166, 179, 207);  // entry 4 darkened
    return xp;
}

// A scheme that is not there is reported; applying then falls back to "xp.col" (from the file,
// or built in when the file has lost it too), while the preview leaves the table alone.
TEST_F(ColourSchemeTest, MissingSchemeIsReportedAndFallsBack) {
    constexpr char kOddXp[] =
        "xp.col\n9;9;9\n9;9;9\n100;110;120\n0;0;0\n50;60;70\n0;0;0\n"
        "9;9;9\n9;9;9\n9;9;9\n9;9;9\n9;9;9\n9;9;9\n9;9;9\n";
    std::ofstream((folder / "withxp.col").string(), std::ios::binary)
        << std::string(kShades) + kOddXp;
    Write(kShades);
    struct Case {
        const char* file;
        const char* name;
        bool xpInFile;
    };
    for (const Case c :
         {Case{"all.col", "SHADES.col", false}, Case{"all.col", "shades", false},
          Case{"nowhere.col", "shades.col", false}, Case{"withxp.col", "nosuch.col", true}}) {
        const std::string file = (folder / c.file).string();
        // Cleared for each case, since the count below expects just the notices of one load and
        // one preview.
        host.messages.clear();
        schemeName = "before.col";
        table = Untouched();
        EXPECT_FALSE(LoadColourScheme(file, c.name, table, schemeName, host));
        // Failure still changes the caller's state: the name now says which scheme the table
        // really holds.
        EXPECT_EQ(schemeName, "xp.col");
        if (c.xpInFile) {
            EXPECT_EQ(table[2], Rgb(100, 110, 120)) << "the file's own xp.col comes first";
            // Derived from the file's 100;110;120 by adding 32, not taken from its 0;0;0 line.
            // Entry 5 likewise comes from 50;60;70 less 32.
            EXPECT_EQ(table[3], Rgb(132, 142, 152));
            EXPECT_EQ(table[5], Rgb(18, 28, 38));
        } else {
            EXPECT_EQ(table, XpApplied(Untouched())) << c.file << " " << c.name;
        }
        EXPECT_EQ(table[13], 1013);
        // Reset after the fallback has filled the table, so that the comparison below can show the
        // preview wrote nothing.
        table = Untouched();
        EXPECT_EQ(PreviewColourScheme(file, c.name, table, schemeName, host), 0);
        EXPECT_EQ(schemeName, "default.col");
        EXPECT_EQ(table, Untouched());
        ASSERT_EQ(host.messages.size(), 2U) << "one notice each, none for the fallback";
        for (const auto& message : host.messages) {
            EXPECT_EQ(message.prompt, std::string("Colour Scheme: ") + c.name + " not found");
            EXPECT_EQ(message.style, "vbok+vbcritical");
        }
    }
}

// "default.col", the help page's built-in pink, is applied as well as previewed: the menu bar
// takes the lightened pink rather than the preview's black.
TEST_F(ColourSchemeTest, DefaultIsAppliedAsTheBuiltInPink) {
    for (const char* name : {"default.col", "DEFAULT.col", "Default.Col"}) {
        table = Untouched();
        schemeName = name;
        ASSERT_TRUE(
            LoadColourScheme((folder / "nowhere.col").string(), name, table, schemeName, host));
        // The pink scheme differs from xp only in entries 2 to 5. Lightening 255;192;192 gives
        // 287, held at 254, and 224 twice; darkening it gives 223 and 160 twice.
        SchemeColours expected = XpApplied(Untouched());
        expected[2] = Rgb(255, 192, 192);
        expected[3] = Rgb(254, 224, 224);
        expected[4] = Rgb(255, 192, 192);
        expected[5] = Rgb(223, 160, 160);
        EXPECT_EQ(table, expected) << name;
        // The spelling the caller used is kept, not brought to lower case.
        EXPECT_EQ(schemeName, name);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ColourSchemeTest, DefaultPreviewIsTheBuiltInPinkWithoutTheFile) {
    for (const char* name : {"default.col", "DeFault.COL"}) {
        table = Untouched();
        const std::int32_t pink = Rgb(255, 192, 192);
        EXPECT_EQ(PreviewColourScheme(path, name, table, schemeName, host), pink);
        // Only three entries change. Entry 5 keeps its marker 1005, because the preview derives no
        // dark shade.
        SchemeColours expected = Untouched();
        expected[2] = pink;
        expected[3] = 0;
        expected[4] = pink;
        EXPECT_EQ(table, expected);
    }
    EXPECT_EQ(schemeName, "before.col");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ColourSchemeTest, FilesFromOtherSystemsReadTheSame) {
    // The three bytes are a UTF-8 byte order mark, which must not become part of the first name.
    // The last escape ends at the w because that is no hex digit; a name starting with a to f
    // would be swallowed into it.
    std::string text = "\xEF\xBB\xBFwin.col\r\n";
    for (int i = 0; i < 13; ++i) text += "10;20;30\r\n";
    // A name line with no colour lines after it is still listed.
    text += "next.col\r\n";
    Write(text);
    EXPECT_EQ(SchemeNames(path), (std::vector<std::string>{"win", "next"}));
    ASSERT_TRUE(LoadColourScheme(path, "win.col", table, schemeName, host));
    EXPECT_EQ(table[12], Rgb(10, 20, 30));
}

TEST_F(ColourSchemeTest, BlockCutShortFillsWhatItHas) {
    Write("short.col\n1;1;1\n2;2;2\n100;100;100\nx\n50;60;70\n");
    ASSERT_TRUE(LoadColourScheme(path, "short.col", table, schemeName, host));
    EXPECT_EQ(table[3], Rgb(132, 132, 132));
    EXPECT_EQ(table[4], Rgb(50, 60, 70));
    EXPECT_EQ(table[5], 1005) << "its line is not there, so nothing is derived";
    EXPECT_EQ(table[12], 1012);
    // The shorter file replaces the first, but the table is kept. With no line for entry 2, the
    // preview returns the 100;100;100 left there by the earlier load.
    Write("short.col\n1;1;1\n");
    EXPECT_EQ(PreviewColourScheme(path, "short.col", table, schemeName, host), Rgb(100, 100, 100));
    EXPECT_EQ(table[0], Rgb(1, 1, 1));
}

TEST_F(ColourSchemeTest, SchemeNamesStopAtTheFirstDotCol) {
    // The cut comes at the first .col anywhere in the line, so my.colours.col gives my. Lines
    // without .col, such as colour lines, are passed over.
    Write("xp.col\n1;2;3\nmy.colours.col\nplain\na.col.col\n");
    EXPECT_EQ(SchemeNames(path), (std::vector<std::string>{"xp", "my", "a"}));
    EXPECT_TRUE(SchemeNames((folder / "nowhere.col").string()).empty());
}

TEST(AdjustButtonColourTest, StepsEachPartWithinItsLimits) {
    struct Case {
        AdjustButton button;
        std::int32_t before;
        std::int32_t after;
    };
    // Left takes 10 from each part and Right adds 10, held between 10 and 255: 15 falls to 5 and
    // becomes 10, 250 rises to 260 and becomes 255. Other takes no step but still applies the
    // limits, so 5 becomes 10.
    const std::vector<Case> cases = {
        {AdjustButton::Left, Rgb(15, 100, 255), Rgb(10, 90, 245)},
        {AdjustButton::Left, Rgb(5, 20, 11), Rgb(10, 10, 10)},
        {AdjustButton::Right, Rgb(250, 100, 0), Rgb(255, 110, 10)},
        {AdjustButton::Other, Rgb(5, 128, 255), Rgb(10, 128, 255)},
    };
    for (const Case& c : cases) {
        SchemeColours table = Untouched();
        table[4] = c.before;
        AdjustButtonColour(table, c.button);
        EXPECT_EQ(table[4], c.after) << c.before;
        // The new colour is also stored as the user's own, while the derived shades in entries 3
        // and 5 are not worked out again.
        EXPECT_EQ(table[13], c.after);
        EXPECT_EQ(table[3], 1003);
        EXPECT_EQ(table[5], 1005);
    }
}

TEST(ApplyingSchemesTest, TheUsersButtonColourReplacesTheSchemesWhenThereIsOne) {
    struct Case {
        std::int32_t custom;
        std::int32_t buttons;
    };
    // 0 means the user has set no colour, so pure black cannot be chosen as one. The buttons then
    // keep the scheme's entry 4, here 1004.
    const std::vector<Case> cases = {
        {Rgb(1, 2, 3), Rgb(1, 2, 3)},
        {0, 1004},
        // A system colour (the top bit set) is no colour of the user's.
        {static_cast<std::int32_t>(0x8000000F), 1004},
    };
    for (const Case& c : cases) {
        SchemeColours table = Untouched();
        table[kCustomButtonEntry] = c.custom;
        ApplyCustomButtonColour(table);
        EXPECT_EQ(ButtonColour(table), c.buttons) << c.custom;
        EXPECT_EQ(table[kCustomButtonEntry], c.custom);
        EXPECT_EQ(WindowColour(table), 1002);
        EXPECT_EQ(MenuColour(table), 1003);
    }
}

TEST(ApplyingSchemesTest, OnlySchemesNotNamedDefaultColourTheMenuBar) {
    // The word default counts anywhere in the name and in any case, but it must be whole:
    // defaul.col still colours the menu bar, and so does an empty name.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"xp.col", true},           {"default.col", false}, {"DEFAULT.COL", false},
        {"my Default", false},      {"defaul.col", true},   {"", true},
        {"oldDEFAULTs.col", false},
    };
    for (const auto& [name, colours] : cases)
        EXPECT_EQ(SchemeColoursMenuBar(name), colours) << name;
}

// Relative luminance contrast of two colours, 1 (none) to 21 (black on white).
double Contrast(std::int32_t a, std::int32_t b) {
    auto luminance = [](std::int32_t c) {
        auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        // Unpacks the bytes in the order Rgb packs them, red lowest; swapping them would give red
        // and blue each other's weight.
        return 0.2126 * linear(c & 0xFF) + 0.7152 * linear((c >> 8) & 0xFF) +
               0.0722 * linear((c >> 16) & 0xFF);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The shipped collection: "xp.col" is the default and the fallback, and every scheme loads
// fully and keeps the dark grey text readable on its windows and buttons.
TEST(ShippedSchemesTest, EverySchemeIsCompleteAndReadable) {
    const std::string path = testing::DataFile(kSchemeFileName);
    const std::vector<std::string> names = SchemeNames(path);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "xp");
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Counts every line of the file, so a stray blank line fails here as well as a missing colour.
    ASSERT_EQ(lines.size(), names.size() * 14) << "a name line and thirteen colour lines each";
    const std::int32_t text = Rgb(20, 20, 20);
    for (const std::string& name : names) {
        testing::RecordingHost host;
        // Both this table and the built-in one start at zero, so entries that neither fills
        // compare equal.
        SchemeColours table{};
        std::string schemeName = name + ".col";
        ASSERT_TRUE(LoadColourScheme(path, name + ".col", table, schemeName, host)) << name;
        if (name == "xp") {
            SchemeColours builtIn{};
            FillBuiltInScheme(builtIn);
            EXPECT_EQ(table, builtIn) << "the built-in copy of xp.col matches the shipped one";
        }
        // The text's luminance is about 0.007, so a ratio of 7 needs a background luminance of
        // about 0.35, and the 4.5 for buttons about 0.21.
        EXPECT_GE(Contrast(table[2], text), 7.0) << name << ": window";
        EXPECT_GE(Contrast(table[3], text), 7.0) << name << ": menu bar";
        EXPECT_GE(Contrast(table[4], text), 4.5) << name << ": buttons";
    }
}

}  // namespace
}  // namespace corvantis::files
