// The level and the computer's side survive a restart in a file of their own; whatever that file
// holds, reading it never fails: what cannot be understood is the default.
#include <gtest/gtest.h>

#include <fstream>

#include "files/play_choices.h"
#include "files/settings.h"
#include "tests/support/temp_folder.h"

namespace corvantis::files {
namespace {

using search::Level;

class PlayChoicesTest : public ::testing::Test {
protected:
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    testing::TempFolder temp;
    std::string path = (temp.path() / kPlayChoicesFileName).string();
};

TEST_F(PlayChoicesTest, WrittenChoicesReadBack) {
    for (const Level level : {Level::Classic, Level::Good, Level::Strong, Level::Master}) {
        for (const ComputerSide side :
             {ComputerSide::Attackers, ComputerSide::Defenders, ComputerSide::Nobody}) {
            for (const rules::RuleSet& set : rules::AllRuleSets()) {
                const PlayChoices choices{level, side, "patf.txt (edited)", set.name};
                ASSERT_TRUE(WritePlayChoices(path, choices));
                EXPECT_EQ(ReadPlayChoices(path), choices) << PlayChoicesText(choices);
            }
        }
    }
}

TEST_F(PlayChoicesTest, WhatCannotBeUnderstoodIsTheDefault) {
    const PlayChoices defaults;
    struct Case {
        const char* text;
        PlayChoices expected;
    };
    const Case cases[] = {
        {"", defaults},
        {"level=Expert\ncomputer=Both\n", defaults},
        {"garbage\n\x01\x02\n=\n", defaults},
        // Case, blanks, Windows line ends and a byte-order mark are forgiven.
        {"\xEF\xBB\xBF LEVEL = strong \r\nComputer=nobody\r\n",
         {Level::Strong, ComputerSide::Nobody, {}}},
        // One good line keeps its choice when the other is bad; unknown keys are skipped.
        {"colour=blue\nlevel=Good\ncomputer=Both\n", {Level::Good, ComputerSide::Attackers, {}}},
        // The last word counts.
        {"level=Good\nlevel=Master\n", {Level::Master, ComputerSide::Attackers, {}}},
        // The layout's shown name is read as it stands.
        {"layout= my layout.txt \n", {Level::Classic, ComputerSide::Attackers, "my layout.txt"}},
        // A rule set by its name in any case; one the program does not know is the game's own.
        {"rules=TABLUT\n", {Level::Classic, ComputerSide::Attackers, {}, "Tablut"}},
        {"rules=Ard Ri\n", defaults},
    };
    for (const Case& c : cases) {
        Write(c.text);
        EXPECT_EQ(ReadPlayChoices(path), c.expected) << c.text;
    }
    std::filesystem::remove(path);
    EXPECT_EQ(ReadPlayChoices(path), defaults);
}

TEST_F(PlayChoicesTest, TheConfigurationIsNotTouched) {
    const std::string config = (temp.path() / kConfigFileName).string();
    std::ofstream(config, std::ios::binary) << "keep me\n";
    ASSERT_TRUE(WritePlayChoices(path, {Level::Strong, ComputerSide::Defenders, {}}));
    std::ifstream in(config);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "keep me");
}

}  // namespace
}  // namespace corvantis::files
