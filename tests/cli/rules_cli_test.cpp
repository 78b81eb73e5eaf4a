// The console under the rule sets: `legal` and `record` on the rule tables agree with the rules
// core's cases, and `--rules` is refused where it cannot apply.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/rules/rule_set.h"
#include "tests/cli/cli_run.h"
#include "tests/support/position.h"
#include "tests/support/rule_table.h"
#include "tests/support/temp_folder.h"

namespace corvantis::cli {
namespace {

using testing::RuleCase;

// The lines of one section of the output, without its header.
std::vector<std::string> Section(const std::string& out, const std::string& name) {
    // Collects the lines between the header "[name]" and the next line that starts with '['. A
    // missing section and an empty one both give an empty vector, so a caller that takes front()
    // or back() relies on the section having a line.
    std::istringstream in(out);
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '[') {
            // Set afresh at each header, so the next header ends the section and the order of
            // sections in the output does not matter.
            inside = line == "[" + name + "]";
            continue;
        }
        if (inside) lines.push_back(line);
    }
    return lines;
}

// Writes the position under one fixed name, so each call replaces the file of the call before and
// only the latest layout can be run. The stream is a temporary: it is flushed and closed at the
// end of its statement, before the path is handed to a command.
std::string WriteLayout(const testing::TempFolder& folder, const std::vector<std::string>& rows) {
    const std::string path = folder.File("case.txt");
    std::ofstream(path) << testing::LayoutOf(rows) << '\n';
    return path;
}

// Builds the command line that plays a whole case: the set's console name, the layout, the side
// that makes the first move, then the moves in table order.
std::vector<std::string> RecordArgs(const RuleCase& c, const rules::RuleSet& rules,
                                    const std::string& layout) {
    std::vector<std::string> args = {
        "--rules", rules::ConsoleName(rules),
        "record",  layout,
        "--side",  c.side == rules::Side::Attackers ? "attackers" : "defenders"};
    for (const testing::TableMove& m : c.moves) args.push_back(testing::MoveTextOf(m));
    return args;
}

// Each set named by an expectation is run on its own. `record` plays the moves of the case through
// to the expected captures and result, and `legal` is asked about the starting layout, before a
// move is made.
TEST(RulesCliTest, RecordAndLegalAgreeWithTheRuleTables) {
    const testing::TempFolder folder;
    // Counts the checked runs. The loops pass without a single check if the table yields no cases,
    // and the last line of the test turns that into a failure.
    int runs = 0;
    for (const RuleCase& c : testing::ReadRuleTable(testing::RuleTablePath())) {
        const std::string layout = WriteLayout(folder, c.rows);
        for (const testing::Expectation& e : c.expected) {
            for (const rules::RuleSet* rules : e.sets) {
                const std::string where = c.name + ", " + rules->name;
                const CliRun run = Cli(RecordArgs(c, *rules, layout));
                ASSERT_EQ(run.status, 0) << where << ": " << run.err;
                const auto moves = Section(run.out, "Moves");
                // Asserted before back() is taken. A case needs at least one move, since back()
                // here and front() further down read it.
                ASSERT_EQ(moves.size(), c.moves.size()) << where;
                const std::string& last = moves.back();
                // The captured cells are the last field of a move line: in "3 attackers 0503-0403
                // -" the text after the last space is "-", no capture. Only the last move's
                // captures are compared, so the earlier moves of a case just set up the position.
                EXPECT_EQ(last.substr(last.rfind(' ') + 1), testing::CellsText(e.captured))
                    << where;
                EXPECT_EQ(Section(run.out, "Result"), std::vector<std::string>{e.result}) << where;
                // The side to move's legal moves follow while the game goes on.
                EXPECT_EQ(Section(run.out, "Legal").empty(), e.result != "none") << where;

                const std::string side =
                    c.side == rules::Side::Attackers ? "attackers" : "defenders";
                // Starts again from the layout, not from the position after the moves, so the
                // first move of the case must be listed and the refused ones must not.
                const CliRun legal =
                    Cli({"--rules", rules::ConsoleName(*rules), "legal", layout, "--side", side});
                ASSERT_EQ(legal.status, 0) << where << ": " << legal.err;
                const auto listed = Section(legal.out, "Legal");
                // Cells are written with fixed width and leading zeros, so text order is also the
                // order by row and column: "0406-0306" sorts before "0705-0703".
                EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end())) << where;
                auto has = [&](const testing::TableMove& m) {
                    return std::find(listed.begin(), listed.end(), testing::MoveTextOf(m)) !=
                           listed.end();
                };
                EXPECT_TRUE(has(c.moves.front())) << where;
                for (const testing::TableMove& refused : c.refused) {
                    EXPECT_FALSE(has(refused)) << where << ": " << testing::MoveTextOf(refused);
                    // Plays the refused move as the first of a record: the command must name it as
                    // move 1, exit with 2 and print nothing on standard output.
                    const CliRun refusedRun =
                        Cli({"--rules", rules::ConsoleName(*rules), "record", layout, "--side",
                             side, testing::MoveTextOf(refused)});
                    EXPECT_EQ(refusedRun.status, 2) << where;
                    EXPECT_NE(refusedRun.err.find("move 1 "), std::string::npos) << refusedRun.err;
                    EXPECT_EQ(refusedRun.out, "");
                }
                ++runs;
            }
        }
    }
    EXPECT_GT(runs, 0);
}

TEST(RulesCliTest, RecordPrintsThePositionTheSideToMoveAndTheEnd) {
    const testing::TempFolder folder;
    // Four attackers round the King in the open; the fourth arrives with the second move.
    const std::string layout = WriteLayout(
        folder, {"H.....H", "..a....", ".aKa...", ".......", ".......", "..a..d.", "H.....H"});
    // No --side is given, so the set's first mover, the attackers, begins. The King stands on 0303
    // with attackers on 0203, 0302 and 0304; the piece from 0603 goes by 0503 to 0403 and closes
    // the last side.
    const CliRun run =
        Cli({"--rules", "Copenhagen", "record", layout, "0603-0503", "0606-0605", "0503-0403"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The whole text is compared. The layout line is rows, columns, King's row and King's column
    // in two digits each, then the cells, where the captured King still shows as a 0 in the third
    // row. Although the game is over, [ToMove] names the defenders and [Legal] keeps its header
    // with no lines under it.
    EXPECT_EQ(run.out,
              "[Moves]\n"
              "1 attackers 0603-0503 -\n"
              "2 defenders 0606-0605 -\n"
              "3 attackers 0503-0403 -\n"
              "[Layout]\n"
              "07070303HEEEEEHEE1EEEEE101EEEEE1EEEEEEEEEEEEEEE0EEHEEEEEH\n"
              "[ToMove]\n"
              "defenders\n"
              "[Result]\n"
              "attackers: king captured\n"
              "[Legal]\n");
    // Nothing more is played after the end.
    const CliRun after = Cli({"--rules", "copenhagen", "record", layout, "0603-0503", "0606-0605",
                              "0503-0403", "0605-0606"});
    // Three legal moves come before the refused one, yet none of them is printed: a record is
    // reported whole or not at all.
    EXPECT_EQ(after.status, 2);
    EXPECT_NE(after.err.find("move 4 (0605-0606) comes after the end of the game"),
              std::string::npos)
        << after.err;
    EXPECT_EQ(after.out, "");
}

TEST(RulesCliTest, TheFirstMoverAndTheLayoutsOfEachSet) {
    // Under the game's own rules the defenders move first, under the others the attackers.
    EXPECT_EQ(Section(Cli({"legal", "patf.txt"}).out, "Legal").front(), "0406-0306");
    // Without --side the list is that of the set's first mover, so its first line shows which side
    // that is.
    EXPECT_EQ(Section(Cli({"--rules", "fetlar", "legal", "hnefatafl11.txt"}).out, "Legal").front(),
              "0104-0102");
    // Tablut's corners are cells like any other: the layout's H reads as empty.
    const CliRun tablut = Cli({"--rules", "tablut", "record", "tablut9.txt"});
    ASSERT_EQ(tablut.status, 0) << tablut.err;
    // Eight digits of sizes and King's cell come first, so index 8 is the cell 0101, the top left
    // corner.
    EXPECT_EQ(Section(tablut.out, "Layout").front().substr(8, 1), "E");
    const CliRun search = Cli({"--rules", "brandubh", "search", "brandubh7.txt", "--depth", "2"});
    ASSERT_EQ(search.status, 0) << search.err;
    // Copied, not bound by reference, because the vector that Section returns is gone after this
    // statement.
    const std::string best = Section(search.out, "Best").front();
    // The set's first mover searched: the best move is one of the attackers'.
    const auto attackers = Section(
        Cli({"--rules", "brandubh", "legal", "brandubh7.txt", "--side", "attackers"}).out, "Legal");
    // The first nine characters are the move itself, four digits, a hyphen and four digits; what
    // follows on the line is left out of the comparison.
    EXPECT_NE(std::find(attackers.begin(), attackers.end(), best.substr(0, 9)), attackers.end())
        << best;
}

TEST(RulesCliTest, RefusesWhatTheRulesCannotDo) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Each case pairs a command with a piece of the error it must give. "0104-3304" names a row
    // off the board and is a bad move before legality is asked, while "0406-0104" is well formed
    // but changes both row and column, so it is refused as not legal. The `autogame` case names no
    // level and the `match` case sets only the attackers', which leaves Classic on a side.
    const Case cases[] = {
        {{"--rules", "ardri", "legal", "patf.txt"}, "unknown rule set: ardri"},
        {{"--rules", "copenhagen", "legal", "crowded14.txt"},
         "copenhagen cannot be played on crowded14.txt: Copenhagen has a throne"},
        {{"--rules", "tablut", "play", "tablut9.txt", "A"},
         "play: --rules applies to search, match, autogame, legal, record and export"},
        {{"--rules", "brandubh", "autogame", "brandubh7.txt"}, "Classic plays only"},
        {{"--rules", "fetlar", "--attackers", "good", "match", "patf.txt"}, "Classic plays only"},
        {{"--rules", "copenhagen", "record", "patf.txt", "0104-0304", "0406-0104"},
         "move 2 (0406-0104) is not legal for the defenders"},
        {{"--rules", "copenhagen", "record", "patf.txt", "0104-3304"}, "bad move: 0104-3304"},
        {{"--rules", "copenhagen", "legal", "patf.txt", "--side", "both"}, "bad side: both"},
        {{"--rules"}, "missing value for --rules"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(c.args);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_EQ(run.out, "") << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST(RulesCliTest, MatchAndAutogameNameTheirResults) {
    const CliRun match = Cli({"--seed", "5", "--rules", "brandubh", "--level", "good", "match",
                              "brandubh7.txt", "--games", "2", "--max-plies", "6"});
    ASSERT_EQ(match.status, 0) << match.err;
    // Both games run into the limit of six plies, so the section holds one line: the reason, then
    // the number of games that ended by it.
    EXPECT_EQ(Section(match.out, "Reasons"), std::vector<std::string>{"draw: ply limit 2"});
    // Without --rules the output is as it always was.
    const CliRun plain = Cli({"--seed", "5", "--level", "good", "match", "brandubh7.txt", "--games",
                              "1", "--max-plies", "6"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out.find("[Reasons]"), std::string::npos);

    const CliRun autogame = Cli({"--seed", "5", "--rules", "tablut", "--level", "good", "autogame",
                                 "tablut9.txt", "--max-plies", "400"});
    ASSERT_EQ(autogame.status, 0) << autogame.err;
    const auto result = Section(autogame.out, "Result");
    // The section must have two lines, but only the first, which names the result, is compared
    // with the allowed words.
    ASSERT_EQ(result.size(), 2u);
    EXPECT_TRUE(result[0] == "attackers" || result[0] == "defenders" || result[0] == "draw" ||
                result[0] == "limit")
        << result[0];
}

}  // namespace
}  // namespace corvantis::cli
