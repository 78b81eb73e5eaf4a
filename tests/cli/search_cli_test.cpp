// The console's levels, `search`, `match` and the bench signature: the output form, results that
// repeat under a depth or node limit, the pinned signature, Classic unchanged by the level options,
// and the errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "cli/commands.h"
#include "tests/cli/cli_run.h"

namespace corvantis::cli {
namespace {

// getline drops the line ends, so a last line counts the same with or without one, and an empty
// text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The output without the lines that hold times.
std::string Untimed(const std::string& text) {
    // Takes out the two lines that differ from run to run; rfind with position 0 is a test for a
    // prefix. The plain "nodes" count stays, because it has to repeat under a depth or node limit.
    std::string kept;
    for (const std::string& line : Lines(text)) {
        if (line.rfind("time ", 0) == 0 || line.rfind("nodes per second ", 0) == 0) continue;
        kept += line + "\n";
    }
    return kept;
}

// Accepts two cells of four digits joined by a hyphen, such as "0705-0703". The length is tested
// first, which keeps text[4] and substr(5) inside the text. Whether the cells lie on a board is
// not asked.
bool IsMoveText(const std::string& text) {
    return text.size() == 9 && text[4] == '-' &&
           text.substr(0, 4).find_first_not_of("0123456789") == std::string::npos &&
           text.substr(5).find_first_not_of("0123456789") == std::string::npos;
}

TEST(SearchCliTest, PrintsBestSearchAndLineAndRepeatsUnderALimit) {
    const std::vector<std::vector<std::string>> commands = {
        {"search", "patf.txt", "--depth", "3"},
        {"search", "patf.txt", "--side", "attackers", "--depth", "3"},
        {"search", "lategame.txt", "--nodes", "20000"},
        {"search", "brandubh7.txt", "--side", "defenders", "--nodes", "5000"},
    };
    for (const auto& command : commands) {
        // The same command is run twice, so that whatever one run leaves behind in the process
        // would show as a difference in the second.
        const CliRun first = Cli(command), second = Cli(command);
        ASSERT_EQ(first.status, 0) << first.err;
        EXPECT_EQ(Untimed(first.out), Untimed(second.out)) << command[1];
        const auto lines = Lines(first.out);
        // Nine lines are the least a search prints: [Best] and its move, [Search] and its four
        // figures, [PV] and one move. The fixed indexes below, up to lines[8], rely on this.
        ASSERT_GE(lines.size(), 9u) << first.out;
        EXPECT_EQ(lines[0], "[Best]");
        // The move ends at the first space; the score after it is not checked here.
        const std::string best = lines[1].substr(0, lines[1].find(' '));
        EXPECT_TRUE(IsMoveText(best)) << lines[1];
        EXPECT_EQ(lines[2], "[Search]");
        const char* labels[] = {"depth ", "nodes ", "time ", "nodes per second "};
        for (int i = 0; i < 4; ++i) {
            const std::string& line = lines[static_cast<std::size_t>(3 + i)];
            ASSERT_EQ(line.rfind(labels[i], 0), 0u) << line;
            // Only digits may follow the label. This also tells the second figure from the fourth,
            // since "nodes per second " starts with "nodes " too.
            EXPECT_EQ(line.find_first_not_of("0123456789", std::string(labels[i]).size()),
                      std::string::npos)
                << line;
        }
        EXPECT_EQ(lines[7], "[PV]");
        EXPECT_EQ(lines[8], best) << "the line starts with the best move";
        // The line of play runs to the end of the output, so a section added after [PV] would fail
        // here.
        for (std::size_t i = 8; i < lines.size(); ++i)
            EXPECT_TRUE(IsMoveText(lines[i])) << lines[i];
        // The commands in the list that set a depth all use 3, so the number is written out; one
        // with another depth needs this check changed.
        if (std::find(command.begin(), command.end(), "--depth") != command.end()) {
            EXPECT_EQ(lines[3], "depth 3");
        }
    }
}

TEST(SearchCliTest, WinsAndLossesAreCountedInPlies) {
    const std::string path = ::testing::TempDir() + "/king_near_home.txt";
    FILE* f = std::fopen(path.c_str(), "w");
    // The King in column 2 with its way up to the cell next to the corner clear.
    std::fputs("07070402HEEEEEHEEEEEEEEEEEEEE0E1EEEE1EEEEEEEEEEEEEHEEEEEH\n", f);
    // Closing writes the buffered line out, so it has to happen before the command opens the file
    // by its path.
    std::fclose(f);
    const CliRun win = Cli({"search", path, "--depth", "2"});
    ASSERT_EQ(win.status, 0) << win.err;
    // The King goes from 0402 straight up to 0102 and wins with that move, so the distance is one
    // ply although the search was allowed two.
    EXPECT_EQ(Lines(win.out)[1], "0402-0102 win 1");
}

// The bench signature pins what the searcher plays: a change to the moves, their order, the
// evaluation or the pruning changes some number here. A change meant to alter play updates these
// lines in the same commit and says why; any other change must leave them as they are.
TEST(SearchCliTest, SignatureIsPinned) {
    // One line for each layout and side: the search's depth, nodes, best move and score, then a
    // perft depth and its count. Perft counts move sequences without any evaluation, so a changed
    // perft number points to the move rules, while changed nodes or scores beside the same perft
    // point to the search. The two sides' scores have opposite signs in each pair, as with 267 and
    // -247.
    const std::vector<std::string> pinned = {
        "[Signature]",
        "patf.txt defenders depth 4 nodes 14128 best 0705-0703 score 267 perft 3 440056",
        "patf.txt attackers depth 4 nodes 19831 best 0104-0103 score -247 perft 3 806344",
        "brandubh7.txt defenders depth 5 nodes 52306 best 0304-0307 score 119 perft 4 975056",
        "brandubh7.txt attackers depth 5 nodes 32299 best 0401-0301 score -30 perft 4 1007392",
        "tablut9.txt defenders depth 4 nodes 54201 best 0305-0304 score 109 perft 3 225224",
        "tablut9.txt attackers depth 4 nodes 11795 best 0104-0103 score -131 perft 3 285728",
        "hnefatafl13.txt defenders depth 4 nodes 28437 best 0507-0504 score 469 perft 3 1041880",
        "hnefatafl13.txt attackers depth 4 nodes 36733 best 0105-0103 score -419 perft 3 1875176",
        "crowded14.txt defenders depth 3 nodes 24391 best 0507-0508 score -3619 perft 2 18229",
        "crowded14.txt attackers depth 3 nodes 103923 best 0608-0607 score 3952 perft 2 18374",
        "lategame.txt defenders depth 3 nodes 31103 best 0607-1107 score -559 perft 3 1933972",
        "lategame.txt attackers depth 3 nodes 65017 best 1306-1303 score 1443 perft 3 5156904",
    };
    const CliRun run = Cli({"signature"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Compared as a whole, so a line added, lost or moved fails as well as a changed number.
    EXPECT_EQ(Lines(run.out), pinned);
}

TEST(SearchCliTest, RefusesBadArguments) {
    // Covers unknown words, two limits at once, options without a value, arguments too many, and
    // thread counts on either side of the accepted range, 0 and 65.
    const std::vector<std::vector<std::string>> commands = {
        {"search", "patf.txt", "--side", "kings"},
        {"search", "patf.txt", "--depth", "3", "--nodes", "10"},
        {"search", "patf.txt", "--depth", "x"},
        {"search", "patf.txt", "--time"},
        {"search", "patf.txt", "extra"},
        {"match", "patf.txt", "--games", "0"},
        {"match", "patf.txt", "--rounds", "3"},
        {"--level", "grandmaster", "autogame", "patf.txt"},
        {"play", "patf.txt", "A", "--attackers"},
        {"signature", "patf.txt"},
        {"--threads", "0", "search", "patf.txt", "--time", "10"},
        {"--threads", "65", "search", "patf.txt", "--time", "10"},
        {"--threads", "two", "match", "patf.txt"},
        {"search", "patf.txt", "--threads"},
        // A search to a depth repeats exactly, which only one thread can.
        {"search", "patf.txt", "--depth", "3", "--threads", "2"},
    };
    for (const auto& command : commands) {
        const CliRun run = Cli(command);
        EXPECT_EQ(run.status, 2) << command.back();
        EXPECT_TRUE(run.out.empty()) << command.back();
        // A refusal is exactly one line on the error stream, starting with the program's name, and
        // leaves standard output empty.
        EXPECT_EQ(run.err.rfind("corvantis-cli: ", 0), 0u) << run.err;
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    }
}

TEST(SearchCliTest, ClassicLevelLeavesEveryCommandUnchanged) {
    // Both commands carry a seed, because Classic draws at random and two runs could not be
    // compared without one.
    const std::vector<std::vector<std::string>> commands = {
        {"--seed", "3", "autogame", "patf.txt", "--max-plies", "30"},
        {"--seed", "4", "play", "tablut9.txt", "D", "A", "D", "A"},
    };
    for (const auto& command : commands) {
        const CliRun plain = Cli(command);
        ASSERT_EQ(plain.status, 0) << plain.err;
        // The level is given once for both sides and once for each side, with different capitals,
        // so the names must be read without regard to case.
        for (const std::vector<std::string>& option :
             {std::vector<std::string>{"--level", "classic"},
              std::vector<std::string>{"--attackers", "Classic", "--defenders", "CLASSIC"}}) {
            std::vector<std::string> withLevel = option;
            // The option goes in front of the whole command, ahead of --seed; it is put into a
            // copy because the list's own entries are const.
            withLevel.insert(withLevel.end(), command.begin(), command.end());
            EXPECT_EQ(Cli(withLevel).out, plain.out) << command[2];
        }
    }
}

// --threads before the command or after it: a search bounded by time on two threads, and
// Master held to one thread at the board.
TEST(SearchCliTest, ThreadsServeSearchAndMaster) {
    for (const auto& command : {
             std::vector<std::string>{"--threads", "2", "search", "brandubh7.txt", "--time", "100"},
             std::vector<std::string>{"search", "brandubh7.txt", "--time", "100", "--threads", "2"},
         }) {
        const CliRun run = Cli(command);
        ASSERT_EQ(run.status, 0) << run.err;
        // Only the start of the output is checked: a search bounded by time on two threads need
        // not find the same move twice.
        EXPECT_EQ(run.out.rfind("[Best]\n", 0), 0u) << run.out;
    }
    const CliRun played =
        Cli({"--level", "master", "--threads", "1", "play", "brandubh7.txt", "D"});
    ASSERT_EQ(played.status, 0) << played.err;
}

TEST(SearchCliTest, SearchingLevelsPlayThroughTheGamesOperations) {
    const CliRun run = Cli({"--level", "good", "play", "brandubh7.txt", "D", "A"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    // Gives the lines under one header, up to the next line that starts with '['.
    auto section = [&](const std::string& name) {
        std::vector<std::string> found;
        bool inside = false;
        for (const std::string& line : lines) {
            if (!line.empty() && line.front() == '[') {
                inside = line == "[" + name + "]";
                continue;
            }
            if (inside) found.push_back(line);
        }
        return found;
    };
    // One undo entry for each of the two moves played, D and A.
    EXPECT_EQ(section("Undo").size(), 2u);
    const auto log = section("EventLog");
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.back().rfind("Loaded Layout:", 0), 0u);
    // The log runs from newest to oldest: the loading of the layout is its last entry and the
    // first move stands just before it. The check for three entries above keeps size() - 2 in
    // range.
    EXPECT_NE(log[log.size() - 2].find(" Move "), std::string::npos) << log[log.size() - 2];
    EXPECT_EQ(section("Enabled"), std::vector<std::string>{"yes"});

    const CliRun game =
        Cli({"--defenders", "Good", "autogame", "brandubh7.txt", "--max-plies", "6"});
    ASSERT_EQ(game.status, 0) << game.err;
    const auto result = Lines(game.out);
    ASSERT_GE(result.size(), 2u);
    // The last line of `autogame` is the number of plies played; stoi throws if it is anything but
    // a number.
    const int plies = std::stoi(result.back());
    EXPECT_LE(plies, 6);
    EXPECT_GE(plies, 1);
}

TEST(SearchCliTest, MatchPrintsEveryGameAndTheTotals) {
    const std::vector<std::string> command = {"--seed",    "9", "match",       "tablut9.txt",
                                              "--games",   "3", "--max-plies", "16",
                                              "--opening", "4"};
    const CliRun first = Cli(command), second = Cli(command);
    ASSERT_EQ(first.status, 0) << first.err;
    // Classic against Classic with a seed: the same games every time.
    const auto lines = Lines(first.out), again = Lines(second.out);
    // Ten lines: [Games], three games, [Results], three totals, the mean plies and the mean
    // seconds.
    ASSERT_EQ(lines.size(), 10u) << first.out;
    // The last line holds a measured time, so it is left out when the two runs are compared.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end() - 1),
              std::vector<std::string>(again.begin(), again.end() - 1));
    EXPECT_EQ(lines[0], "[Games]");
    int total = 0;
    for (int i = 1; i <= 3; ++i) {
        std::istringstream in(lines[static_cast<std::size_t>(i)]);
        int game = 0, plies = 0;
        std::string result;
        in >> game >> result >> plies;
        EXPECT_EQ(game, i);
        EXPECT_TRUE(result == "attackers" || result == "defenders" || result == "draw-limit" ||
                    result == "draw-repetition")
            << result;
        EXPECT_LE(plies, 16);
        total += plies;
    }
    EXPECT_EQ(lines[4], "[Results]");
    int counted = 0;
    for (int i = 5; i <= 7; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        // The count follows the last space of each total, and the three totals together must
        // account for the three games.
        counted += std::stoi(line.substr(line.rfind(' ') + 1));
    }
    EXPECT_EQ(counted, 3);
    char expected[64];
    // Dividing by 3.0 keeps the fraction: 40 plies in all would print as 13.3, where whole number
    // division would give 13.0.
    std::snprintf(expected, sizeof expected, "mean plies %.1f", total / 3.0);
    EXPECT_EQ(lines[8], expected);
    EXPECT_EQ(lines[9].rfind("mean seconds per move ", 0), 0u);
    // Progress goes to the error stream, which keeps it out of the results on standard output.
    EXPECT_EQ(Lines(first.err).size(), 3u) << "one progress line a game";
}

// The totals count every game by how it ended, a repetition as a draw as much as the ply limit.
TEST(SearchCliTest, MatchCountsEveryEndAndARepetitionAsADraw) {
    // Classic against Classic with this seed: one of the four games ends in a repetition.
    const CliRun run = Cli({"--seed", "4", "match", "brandubh7.txt", "--games", "4", "--max-plies",
                            "40", "--opening", "2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 11u) << run.out;
    // Tallies the ends from the game lines, to be held against the printed totals. Reading a key
    // that is not there gives 0, so a side without a win is compared with 0.
    std::map<std::string, int> ends;
    for (std::size_t i = 1; i <= 4; ++i) {
        std::istringstream in(lines[i]);
        int game = 0;
        std::string end;
        in >> game >> end;
        ++ends[end];
    }
    // Without a repetition among the games the draws check would not test what it is for. If a
    // change to Classic's play trips this, a seed that gives one has to be found.
    ASSERT_GT(ends["draw-repetition"], 0) << run.out;
    EXPECT_EQ(lines[6], "attackers " + std::to_string(ends["attackers"]));
    EXPECT_EQ(lines[7], "defenders " + std::to_string(ends["defenders"]));
    EXPECT_EQ(lines[8], "draws " + std::to_string(ends["draw-limit"] + ends["draw-repetition"]));
}

}  // namespace
}  // namespace corvantis::cli
