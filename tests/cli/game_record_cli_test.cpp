// The console's OpenTafl game records: every rule-table game that starts with its set's first
// mover, exported and imported, prints what `record` prints; a match game's record holds its
// moves; damaged records and moves that cannot be written are refused with the line and the
// reason.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/rules/rule_set.h"
#include "tests/cli/cli_run.h"
#include "tests/support/position.h"
#include "tests/support/rule_table.h"
#include "tests/support/temp_folder.h"

namespace corvantis::cli {
namespace {

// The temporary stream is destroyed at the end of its statement, so the text is flushed and the
// file closed before the path goes to a CLI run. A second call with the same name replaces the
// file's contents, which lets the loops below reuse one name for many cases.
std::string Write(const testing::TempFolder& folder, const std::string& name,
                  const std::string& text) {
    const std::string path = folder.File(name);
    std::ofstream(path) << text;
    return path;
}

// Blank lines are kept as empty strings, while the newline that ends the text adds no entry:
// "a\n\nb\n" gives "a", "" and "b". Empty text gives no lines, so callers check the size or use
// at() before relying on an index.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The rule tables' games under the standard sets, which a record plays as the console does.
TEST(GameRecordCliTest, ExportedGamesImportAsRecordPrintsThem) {
    const testing::TempFolder folder;
    int games = 0;
    for (const testing::RuleCase& c : testing::ReadRuleTable(testing::RuleTablePath())) {
        const std::string layout = Write(folder, "case.txt", testing::LayoutOf(c.rows) + "\n");
        for (const testing::Expectation& e : c.expected) {
            for (const rules::RuleSet* rules : e.sets) {
                if (rules->house || c.side != rules->firstToMove) continue;
                const std::string where = c.name + ", " + rules->name;
                // The command has to stay at index 2: after the export it is overwritten to run
                // `record` on the same rules, layout and moves.
                std::vector<std::string> args = {"--rules", rules::ConsoleName(*rules), "export",
                                                 layout};
                for (const testing::TableMove& m : c.moves) args.push_back(testing::MoveTextOf(m));
                const CliRun exported = Cli(args);
                ASSERT_EQ(exported.status, 0) << where << ": " << exported.err;
                const std::string record = Write(folder, "case.otg", exported.out);
                // No --rules here: the import has to find the rule set in the record itself, and
                // the command refuses the option.
                const CliRun imported = Cli({"import", record});
                ASSERT_EQ(imported.status, 0) << where << ": " << imported.err;
                args[2] = "record";
                EXPECT_EQ(imported.out, Cli(args).out) << where << "\n" << exported.out;
                ++games;
            }
        }
    }
    // Without this floor the test would pass when the table is empty or the filter above skips
    // every case.
    EXPECT_GT(games, 20);
}

TEST(GameRecordCliTest, ARecordCarriesTheTagsOfTheGame) {
    // The console's move counts rows from the top, the record's ranks from the bottom: 0104-0304
    // is column 4, rows 1 to 3, which on 11 rows becomes d11-d9 in the last line.
    const CliRun run = Cli({"--rules", "copenhagen", "export", "hnefatafl11.txt", "--tag",
                            "event:Club night", "--tag", "attackers:Smith, Ann", "0104-0304"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // An assertion that stops the test, since the checks below index up to lines[8]: seven tags, a
    // blank line and one turn.
    ASSERT_EQ(lines.size(), 9u) << run.out;
    EXPECT_EQ(lines[0], "[variant:Copenhagen]");
    // Only the shape of the date is checked, so the result does not depend on the day the test
    // runs.
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"(\[date:\d{4}\.\d\d\.\d\d\])")))
        << lines[1];
    EXPECT_EQ(lines[2], "[event:Club night]");
    EXPECT_EQ(lines[3], "[attackers:Smith, Ann]");
    EXPECT_EQ(lines[4], "[result:?]");
    EXPECT_EQ(lines[5], "[compiler:Corvantis]");
    EXPECT_EQ(lines[6],
              "[rules:dim:11 name:Copenhagen atkf:y tfr:w sw:s efe:y "
              "start:/3ttttt3/5t5/11/t4T4t/t3TTT3t/tt1TTKTT1tt/t3TTT3t/t4T4t/11/5t5/3ttttt3/]");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "1. d11-d9");
}

// A game between two levels: the moves the match played, as `match` plays its first game.
TEST(GameRecordCliTest, AMatchGamesRecordHoldsItsMoves) {
    const testing::TempFolder folder;
    // Both runs need the same seed, layout and ply limit; with any of them different they could
    // play different games and the lengths could not be compared.
    const CliRun exported =
        Cli({"--seed", "5", "export", "patf.txt", "--match", "--max-plies", "40"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_NE(exported.out.find("[attackers:Corvantis Classic]"), std::string::npos);
    const CliRun match =
        Cli({"--seed", "5", "match", "patf.txt", "--games", "1", "--max-plies", "40"});
    ASSERT_EQ(match.status, 0) << match.err;
    const std::string game = Lines(match.out).at(1);  // "1 RESULT PLIES"
    // The plies are whatever follows the last space, so the form of the result before it does not
    // matter.
    const int plies = std::stoi(game.substr(game.rfind(' ') + 1));
    const CliRun imported = Cli({"import", Write(folder, "match.otg", exported.out)});
    ASSERT_EQ(imported.status, 0) << imported.err;
    std::vector<std::string> moves;
    // Each line ahead of the [Layout] heading, apart from the [Moves] heading, counts as one move.
    for (const std::string& line : Lines(imported.out)) {
        if (line == "[Layout]") break;
        if (line != "[Moves]") moves.push_back(line);
    }
    EXPECT_EQ(static_cast<int>(moves.size()), plies) << exported.out;
}

TEST(GameRecordCliTest, DamagedRecordsAreRefusedWithTheLineAndTheReason) {
    const testing::TempFolder folder;
    const std::string copenhagen =
        "[rules:dim:11 name:Copenhagen atkf:y tfr:w sw:s efe:y "
        "start:/3ttttt3/5t5/11/t4T4t/t3TTT3t/tt1TTKTT1tt/t3TTT3t/t4T4t/11/5t5/3ttttt3/]\n\n";
    // An error that belongs to no single line, such as a missing rules tag, follows the file name
    // with a colon instead of a line number.
    const struct {
        std::string text;
        std::string error;  // after "import: FILE"
    } cases[] = {
        {"[event:x]\n\n1. d11-d9\n", " line 3: the moves come before the rules tag"},
        {"[event:x]\n", ": the record has no rules tag"},
        {copenhagen + "1. d11-d9 f8-c8\n2. a4-a1\n",
         " line 4: turn 2, the attackers' move a4-a1: it is not a legal move of the attackers"},
        {copenhagen + "1. d11-d9 f8-c8xc9\n",
         " line 3: turn 1, the defenders' move f8-c8xc9: the captures it lists are not the "
         "move's own (none)"},
        {copenhagen + "1. d11-d9 ---\n2. a4-a3\n",
         " line 4: turn 2 has a move after the resignation"},
        {copenhagen + "1. d11-d9 f8^c8\n",
         " line 3: turn 1, the defenders' move f8^c8: the game has no jumps and no berserk moves"},
        {"[date:2024.01.01]\n[rules:dim:7 name:Brandub surf:n atkf:y ks:w cenh: cenhe: "
         "start:/3t3/3t3/3T3/ttTKTtt/3T3/3t3/3t3/]\n\n",
         " line 2: the rules tag: no rule set of the game plays these rules; the nearest is "
         "Brandubh"},
        {"[rules:dim:11 atkf:y efe:y start:/11/11/11/11/11/11/11/11/11/11/11/]\n",
         " line 1: the rules tag: the game does not play start (no King)"},
        {copenhagen + "hello\n", " line 3: 'hello' is neither a tag, a turn nor a comment"},
    };
    for (const auto& c : cases) {
        const std::string path = Write(folder, "damaged.otg", c.text);
        const CliRun run = Cli({"import", path});
        EXPECT_EQ(run.status, 2) << c.text;
        // Nothing may reach standard output even when the turns before the fault were good, as in
        // the cases that fail at turn 2.
        EXPECT_EQ(run.out, "") << c.text;
        const std::string expected = "corvantis-cli: import: " + path + c.error;
        // Only the start of the message is compared, so a case may leave off its tail, as the
        // Brandub one does after the nearest set's name. A message shorter than expected simply
        // compares unequal.
        EXPECT_EQ(run.err.substr(0, expected.size()), expected) << c.text;
    }
}

TEST(GameRecordCliTest, WhatCannotBeExportedIsAnError) {
    const testing::TempFolder folder;
    std::string oblong(63, 'E');
    // Of the 63 squares, 7 rows of 9, this is index 31, the middle one. Counted from one it is row
    // 4, column 5, which agrees with the 0405 that ends the layout's header.
    oblong[3 * 9 + 4] = '0';
    const std::string oblongLayout = Write(folder, "oblong.txt", "07090405" + oblong + "\n");
    // In the first case the opening move is legal and empties 0104, so the second, which starts
    // from that square on the defenders' turn, is the one reported as move 2.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--rules", "copenhagen", "export", "hnefatafl11.txt", "0104-0304", "0104-0105"},
         "export: move 2 (0104-0105) is not legal for the defenders"},
        {{"export", oblongLayout},
         "export: the game has no OpenTafl record: an OpenTafl board is square, not 7 x 9"},
        {{"export", "patf.txt", "--tag", "rules:x"}, "export: the rules tag is the game's own"},
        {{"export", "patf.txt", "--tag", "Event:x"}, "bad tag: Event:x"},
        {{"export", "patf.txt", "--tag", "event:a]b"}, "bad tag: event:a]b"},
        {{"export", "patf.txt", "--match", "0606-0603"}, "export: --match plays its own moves"},
        {{"export", "patf.txt", "--max-plies", "9"},
         "export: --max-plies and --opening go with --match"},
        {{"--rules", "tablut", "export", "tablut9.txt", "--match"}, "Classic plays only"},
        {{"--rules", "tablut", "import", "x.otg"}, "import: the record gives the rules"},
        {{"import", "no-such-record.otg"}, "cannot read game record: no-such-record.otg"},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, 2) << c.error;
        EXPECT_EQ(run.out, "") << c.error;
        // The text is searched for anywhere in the message, because some of the entries are only a
        // fragment of it.
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace corvantis::cli
