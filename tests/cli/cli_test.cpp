/*
 * Runs the console commands inside the test process and checks what a user would see: the exit
 * status, the text on standard output and the one line on standard error. Most tests pass their
 * words to Cli, which puts the test data folder in front as the program folder, then cut the
 * output into its bracketed sections with Section and compare those. Expected values come from
 * literals, from a second run that must print the same, or from a Game ranked directly in the
 * test. Layouts and logs that the data folder does not hold are written to the test folder first
 * and named by path. Steps and cells are written row first, two digits each, so 0304 is row 3,
 * column 4.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "cli/bench.h"
#include "cli/commands.h"
#include "engine/classic/players.h"
#include "files/replay.h"
#include "tests/cli/cli_run.h"
#include "tests/support/position.h"

namespace corvantis::cli {
namespace {

// The lines of one section, up to the next section header.
std::vector<std::string> Section(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    std::string line;
    // Stays false until the named header is met, so lines before it are dropped. A missing section
    // and one without lines both give an empty list; a section that holds one blank line gives a
    // list with one empty string.
    bool inside = false;
    while (std::getline(in, line)) {
        // The empty check must come first, because front and back of an empty string are
        // undefined. Any line in brackets counts as a header, so a section's own lines must not
        // have that form.
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            inside = line == "[" + name + "]";
            continue;
        }
        if (inside) lines.push_back(line);
    }
    return lines;
}

// A layout file in the test folder made of rows ('.' empty, 'H', 'd', 'a', 'K').
std::string WriteLayout(const std::string& name, const std::vector<std::string>& rows) {
    std::string path = ::testing::TempDir() + "/" + name;
    FILE* f = std::fopen(path.c_str(), "w");
    // The line has eight digits (rows, columns, the King's row and column) and then one character
    // per cell, so a 3 x 3 board takes 8 + 9 = 17 characters.
    std::fputs((testing::LayoutOf(rows) + "\n").c_str(), f);
    std::fclose(f);
    return path;
}

// The words of a line, however many blanks part them.
std::size_t WordCount(const std::string& line) {
    std::istringstream in(line);
    std::size_t n = 0;
    // The extraction skips blanks before a word and fails once only blanks are left, so trailing
    // blanks add no word and an empty line counts 0.
    for (std::string word; in >> word;) ++n;
    return n;
}

// A cell table as the console must print it: a row per line, its numbers parted by one blank.
std::vector<std::string> TableText(const Board& board, const classic::CellTable& table) {
    std::vector<std::string> rows;
    // Rows and columns count from 1, and Board::Index turns a pair into the table's own index.
    // Reading the table only this way leaves out whatever entries lie outside the board's rows and
    // columns.
    for (int r = 1; r <= board.BoardRows; ++r) {
        std::string row;
        for (int c = 1; c <= board.BoardCols; ++c) {
            // The blank goes in front of each number but the first, so a row has no blank at its
            // end. The comparison is to the letter, and one blank too many would fail it.
            if (c > 1) row += ' ';
            row += std::to_string(table[Board::Index(r, c)]);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(CliTest, RankAttackerPrintsListsAndTables) {
    const CliRun run = Cli({"rank-attacker", "patf.txt"});
    // ASSERT stops the test here: after a failed run the sections would be empty, and the lines
    // below read their first elements.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(Section(run.out, "AttackerMovesRank").empty());
    const auto moves = Section(run.out, "List2A");
    EXPECT_EQ(moves.size(), 116u);
    // The target stands first and the piece's own cell after the sign: the attacker on 0104 may go
    // to 0204.
    EXPECT_EQ(moves.front(), "0204 <0104") << "the first attacker's first target";
    const auto scored = Section(run.out, "List1A");
    ASSERT_FALSE(scored.empty());
    // This compares the lines as text, so the order it checks is that of their characters from the
    // left, not of a number read out of them.
    EXPECT_TRUE(std::is_sorted(scored.begin(), scored.end()));
    for (const std::string& line : scored) {
        // The fixed width has to hold before the next line looks at position 16: substr throws
        // when its start lies past the end of the string.
        ASSERT_EQ(line.size(), 21u) << line;
        EXPECT_EQ(line.substr(16, 1), ">") << line;
    }
    // The tables to the letter, against the game's own after the same ranking.
    Game game;
    // These players get no seed, unlike a game that is to be repeated. That is enough here because
    // the ranking draws no random numbers, which the last check of this test confirms by running
    // the command twice.
    classic::Players classic{game};
    testing::LoadDataLayout(game, "patf.txt");
    classic.attacker().GetAttackerRank();
    EXPECT_EQ(Section(run.out, "RA"), TableText(game.board(), classic.analysis().attacker.rank));
    EXPECT_EQ(Section(run.out, "RA0"),
              TableText(game.board(), classic.analysis().attacker.baseWeight));
    EXPECT_EQ(Section(run.out, "Messages"), std::vector<std::string>{});
    EXPECT_EQ(Cli({"rank-attacker", "patf.txt"}).out, run.out) << "a ranking has no chance in it";
}

TEST(CliTest, SameSeedSameAttackerMove) {
    // Four attacker moves share the best score.
    const std::string path =
        WriteLayout("cli-tie.txt", {"H.....KdH", ".........", "..aaaa...", ".........", ".........",
                                    ".........", ".........", ".........", "H.......H"});
    // A set keeps equal moves once, so its size is the number of different moves the eight seeds
    // chose.
    std::set<std::string> moves;
    for (const char* seed : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
        const CliRun run = Cli({"--seed", seed, "play", path, "A"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Cli({"--seed", seed, "play", path, "A"}).out, run.out) << "seed " << seed;
        // The event log of play is printed newest first, so its front line is the move just made
        // and not the line about loading the layout.
        moves.insert(Section(run.out, "EventLog").front());
    }
    EXPECT_GT(moves.size(), 1u) << "other seeds choose other moves of the tie";
}

TEST(CliTest, BenchTimesEveryPositionAndAGame) {
    std::ostringstream out;
    // The 2 in the braces returns below as the runs column of the ranking lines. The second call
    // uses 1 there, and the game's line must not change with it.
    ASSERT_EQ(RunBench(7, CORVANTIS_TEST_DATA_DIR, out, {2, 1}), 0);
    // Each kind of line sits under a header line that names its columns.
    const auto section = Section(out.str(), "Bench");
    ASSERT_FALSE(section.empty());
    // This has to be an ASSERT: the loop below calls headers.back() for each line that is no
    // header, which needs a header to have come first.
    ASSERT_EQ(section.front().rfind("# ", 0), 0u) << "the section opens with its column names";
    std::vector<std::string> lines, headers;
    for (const std::string& line : section) {
        if (line.rfind("# ", 0) == 0) {
            headers.push_back(line);
        } else {
            // The header's leading # counts as a word of its own, so a line with five values
            // belongs under a header of six words.
            EXPECT_EQ(WordCount(line) + 1, WordCount(headers.back())) << headers.back() << '\n'
                                                                      << line;
            lines.push_back(line);
        }
    }
    EXPECT_EQ(headers.size(), 2u) << "one header for the rankings, one for the game";
    EXPECT_EQ(section[section.size() - 2], headers.back()) << "the game's header above it";
    // Three positions with two rankings each give six lines, and the game adds the seventh.
    ASSERT_EQ(lines.size(), 7u) << out.str();
    const char* names[] = {"default", "crowded14", "lategame"};
    for (int i = 0; i < 6; ++i) {
        std::istringstream in(lines[static_cast<std::size_t>(i)]);
        std::string name, ranking;
        int candidates = 0, runs = 0;
        // A line that ends before its time column leaves this at -1, since an extraction that
        // finds no more characters does not touch the variable. The check for at least 0 then
        // fails.
        double micros = -1;
        in >> name >> ranking >> candidates >> runs >> micros;
        EXPECT_EQ(name, names[i / 2]);
        EXPECT_EQ(ranking, i % 2 ? "defender" : "attacker");
        EXPECT_GT(candidates, 0) << lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(runs, 2);
        EXPECT_GE(micros, 0);
    }
    EXPECT_EQ(lines[0].substr(0, 20), "default attacker 116");
    // "autogame default plies result runs rate": the seeded game is the same game every time.
    std::istringstream game(lines[6]);
    std::string word, name, result;
    int plies = 0;
    game >> word >> name >> plies >> result;
    EXPECT_EQ(word + " " + name, "autogame default");
    EXPECT_GT(plies, 0);
    std::ostringstream again;
    RunBench(7, CORVANTIS_TEST_DATA_DIR, again, {1, 1});
    const std::string repeat = Section(again.str(), "Bench").back();
    // Only the rate, the last word, depends on the machine's speed. Cutting both lines at their
    // last blank leaves the words that the seed settles: position, plies, result and runs.
    EXPECT_EQ(repeat.substr(0, repeat.rfind(' ')), lines[6].substr(0, lines[6].rfind(' ')));
}

TEST(CliTest, AutoGamePlaysARealGameTheSameEachTime) {
    const CliRun run = Cli({"autogame", "patf.txt", "--seed", "7"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto result = Section(run.out, "Result");
    // The section holds two lines, how the game ended and the number of plies, and both are read
    // by index below.
    ASSERT_EQ(result.size(), 2u);
    EXPECT_TRUE(result[0] == "defenders" || result[0] == "attackers" || result[0] == "no move" ||
                result[0] == "limit")
        << result[0];
    const int plies = std::stoi(result[1]);
    EXPECT_GT(plies, 0);
    const auto log = Section(run.out, "EventLog");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Loaded Layout: patf.txt") << "oldest first";
    // One line for loading plus at least one for each ply. It is a lower bound because a capture
    // writes a line of its own besides the move's.
    EXPECT_GE(log.size(), static_cast<std::size_t>(plies) + 1);
    // The first run had the seed after the command and this one has it before, so the comparison
    // covers both the place of the option and the repeatability of the game.
    EXPECT_EQ(Cli({"--seed", "7", "autogame", "patf.txt"}).out, run.out);
    const auto limited =
        Section(Cli({"--seed", "7", "autogame", "patf.txt", "--max-plies", "5"}).out, "Result");
    // A game stopped by the option reports limit as its result, and a count equal to the number
    // given.
    EXPECT_EQ(limited, (std::vector<std::string>{"limit", "5"}));
}

TEST(CliTest, RankDefenderAndComputerSteps) {
    const CliRun run = Cli({"rank-defender", "patf.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Section(run.out, "DefenderMovesRank"),
              std::vector<std::string>{"9999 0202, Attacker prefered move"});
    EXPECT_EQ(Section(run.out, "List2D").size(), 60u);
    EXPECT_EQ(Section(run.out, "List1D"), std::vector<std::string>{});
    Game game;
    classic::Players classic{game};
    testing::LoadDataLayout(game, "patf.txt");
    classic.defender().GetDefenderRank();
    EXPECT_EQ(Section(run.out, "RD"), TableText(game.board(), classic.analysis().defender.rank));
    // The defender's ranking ranks the attacker's moves first, so the one command prints the
    // attacker's sections as well.
    EXPECT_FALSE(Section(run.out, "AttackerMovesRank").empty());
    EXPECT_FALSE(Section(run.out, "List1A").empty());

    // A defender move, an attacker move, then a random move of each side.
    const CliRun play = Cli({"--seed", "3", "play", "patf.txt", "D", "A", "r:0", "r:1"});
    ASSERT_EQ(play.status, 0) << play.err;
    // All four moves can be undone, yet the log checked next holds three lines: the load and the
    // two ranked moves. The random moves are in the undo list only.
    EXPECT_EQ(Section(play.out, "Undo").size(), 4u);
    const auto log = Section(play.out, "EventLog");
    ASSERT_EQ(log.size(), 3u) << "random moves write no event line";
    EXPECT_EQ(log[0].substr(0, 16), "  Player 2 Move ");
    EXPECT_TRUE(log[1].rfind("  Player 1 Move ", 0) == 0 || log[1].rfind("  King Move ", 0) == 0)
        << log[1];
    EXPECT_EQ(Section(play.out, "Enabled"), std::vector<std::string>{"yes"});
    EXPECT_EQ(Cli({"--seed", "3", "play", "patf.txt", "D", "A", "r:0", "r:1"}).out, play.out);
}

TEST(CliTest, StatePrintsTheLayoutLine) {
    const CliRun run = Cli({"state", "patf.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.size(), 130u);  // 129 characters and the line end
    // Eleven rows, eleven columns and the King on row 6, column 6. The cells add 11 x 11 = 121
    // characters to these eight, which makes the 129.
    EXPECT_EQ(run.out.substr(0, 8), "11110606");
}

TEST(CliTest, ErrorsGoToStandardErrorWithStatusTwo) {
    // Bad file names, commands, steps, options and counts of arguments all end the same way. The
    // u: step is here because its cell 99, 99 is on no board; a drag between real cells that the
    // rules forbid is no error and leaves the status at 0.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"state", "no-such-layout.txt"},
                                               {"frobnicate", "patf.txt"},
                                               {"play", "patf.txt", "q"},
                                               {"play", "patf.txt", "u:0101-9999"},
                                               {"play", "patf.txt", "d:06-0606"},
                                               {"--bogus", "state", "patf.txt"},
                                               {"state"},
                                               {"state", "patf.txt", "extra"},
                                               {"autogame", "patf.txt", "--max-plies", "x"},
                                               {"autogame", "patf.txt", "--max-plies", "0"}}) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, 2) << args.front();
        EXPECT_EQ(run.out, "");
        // This check also covers an empty text. There the next one would pass by itself, since
        // find gives npos and size() - 1 wraps round to the same value.
        EXPECT_EQ(run.err.rfind("corvantis-cli: ", 0), 0u) << run.err;
        // The first line end must be the last character, so the message is exactly one line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
    }
}

// A step is checked in the position it meets: a move that is not the side's is refused before
// anything is printed, whatever steps came before it.
TEST(CliTest, StepsThatAreNoLegalMoveOfTheirSideAreRefused) {
    // The King stands on 0101, the attacker on 0304 and the defender on 0502, with the centre cell
    // at 0404. After a:0304-0302 the attacker is in column 2 between 0502 and 0102, which is why
    // the defender's move along that column, legal at the start, is refused as a second step.
    const std::string corner =
        WriteLayout("cli-corner.txt",
                    {"K.....H", ".......", "...a...", ".......", ".d.....", ".......", "H.....H"});
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"play", "patf.txt", "a:0101-0606"}, "not a legal move of the attackers: a:0101-0606"},
        {{"play", "patf.txt", "d:0606-0101"}, "not a legal move of the defenders: d:0606-0101"},
        {{"play", "patf.txt", "a:0406-0403"}, "not a legal move of the attackers: a:0406-0403"},
        {{"play", "patf.txt", "d:0104-0103"}, "not a legal move of the defenders: d:0104-0103"},
        {{"play", "patf.txt", "a:0104-0105"}, "not a legal move of the attackers: a:0104-0105"},
        {{"play", "patf.txt", "a:0401-0411"}, "not a legal move of the attackers: a:0401-0411"},
        {{"play", "patf.txt", "d:0406-0507"}, "not a legal move of the defenders: d:0406-0507"},
        {{"play", "patf.txt", "d:0303-0304"}, "not a legal move of the defenders: d:0303-0304"},
        // Only the King ends on the centre cell; the move before makes the way free.
        {{"play", corner, "a:0304-0404"}, "not a legal move of the attackers: a:0304-0404"},
        {{"play", corner, "d:0502-0504", "d:0504-0404"},
         "not a legal move of the defenders: d:0504-0404"},
        // A move that was legal before the one in front of it took its way.
        {{"play", corner, "a:0304-0302", "d:0502-0102"},
         "not a legal move of the defenders: d:0502-0102"},
    };
    for (const auto& [args, error] : cases) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, 2) << args.back();
        // Where the wrong step is the second one, the first has already been played by then, and
        // still no part of its result may be printed.
        EXPECT_EQ(run.out, "") << args.back();
        EXPECT_EQ(run.err, "corvantis-cli: " + error + "\n");
    }
    // The same sides' legal moves play, the King onto a corner as the drag allows it too.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"play", "patf.txt", "a:0104-0103", "d:0406-0403"},
             {"play", corner, "d:0101-0201", "a:0304-0301", "d:0502-0102"},
         }) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, 0) << run.err;
    }
}

TEST(CliTest, NumbersAreReadWholeAndOptionsNameTheirMissingValue) {
    // The large numbers sit at the edges of the integer types. 4294967297 is 2^32 + 1, which cut
    // to 32 bits would become a plausible 1, so it shows that the value is refused and not
    // shortened. 18446744073709551615 is 2^64 - 1, the largest seed; one more is refused.
    // 2147483647, the largest 32-bit int, is still a good ply limit.
    const struct {
        std::vector<std::string> args;
        std::string error;  // empty: the run succeeds
    } cases[] = {
        {{"play", "patf.txt", "h:4294967297"}, "bad history line: 4294967297"},
        {{"play", "patf.txt", "h:-1"}, "bad history line: -1"},
        {{"play", "patf.txt", "h:1x"}, "bad history line: 1x"},
        {{"--seed", "18446744073709551615", "state", "patf.txt"}, ""},
        {{"--seed", "18446744073709551616", "state", "patf.txt"}, "bad seed: 18446744073709551616"},
        {{"--seed", "+7", "state", "patf.txt"}, "bad seed: +7"},
        {{"state", "patf.txt", "--seed"}, "missing value for --seed"},
        {{"--seed"}, "missing value for --seed"},
        {{"state", "patf.txt", "--app-path"}, "missing value for --app-path"},
        {{"autogame", "patf.txt", "--max-plies"}, "missing value for --max-plies"},
        {{"state", "patf.txt", "--level"}, "missing value for --level"},
        {{"search", "patf.txt", "--depth"}, "missing value for --depth"},
        {{"match", "patf.txt", "--games"}, "missing value for --games"},
        {{"autogame", "patf.txt", "--max-plies", "4294967297"}, "bad plies: 4294967297"},
        // The word that is out of place is the one named.
        {{"autogame", "patf.txt", "--max-plies", "5", "stray"},
         "autogame: unexpected argument: stray"},
        {{"autogame", "patf.txt", "stray", "--max-plies", "5"},
         "autogame: unexpected argument: stray"},
        {{"autogame", "patf.txt", "--max-plies", "2147483647", "--seed", "3"}, ""},
    };
    for (const auto& [args, error] : cases) {
        const CliRun run = Cli(args);
        if (error.empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
        } else {
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "corvantis-cli: " + error + "\n");
        }
    }
    // The largest seed is a seed like any other: the same one plays the same game.
    const auto game = [] {
        return Cli({"--seed", "18446744073709551615", "autogame", "patf.txt", "--max-plies", "6"})
            .out;
    };
    EXPECT_EQ(game(), game());
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode and the string's own length put every byte in the file as given, NUL bytes
    // included. The unnamed stream is closed at the end of the statement, so the file is complete
    // before a command reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(CliTest, UnreadableLayoutsAndLogsSayWhy) {
    const std::string folder = ::testing::TempDir();
    const std::string big = folder + "/cli-big.txt";
    const std::string cut = folder + "/cli-cut.txt";
    const std::string glued = folder + "/cli-glued.txt";
    const std::string shortLayout = folder + "/cli-short.txt";
    const std::string zeroes = folder + "/cli-zeroes.txt";
    // The header announces 15 rows and 11 columns, and the size is refused before the missing
    // cells matter.
    WriteFile(big, "15110606\n");
    // A 3 x 3 step takes 17 characters; the second line here has 11.
    WriteFile(cut, "03030202H1H101H1H\n03030202H1H\n");
    // A line cut on a full disk, and the next recording's first line glued to it.
    WriteFile(glued, "03030202H1H101H1H\n03030202H1H03030202H1H101H1H\n");
    // Takes the 129 characters of the layout without the line end that the command prints after
    // them.
    const std::string patf = Cli({"state", "patf.txt"}).out.substr(0, 129);
    WriteFile(shortLayout, patf.substr(0, 60) + "\n");
    // The rest of the line as a crash can leave it: NUL bytes.
    WriteFile(zeroes, patf.substr(0, 60) + std::string(69, '\0') + "\n");
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"state", "no-such-layout.txt"},
         "cannot read layout: no-such-layout.txt: the file does not exist"},
        {{"reach", big},
         "cannot read layout: " + big + ": the board size 15 x 11 is outside 1..14"},
        {{"state", folder}, "cannot read layout: " + folder + ": it is a folder, not a file"},
        {{"replay", big},
         "cannot read moves log: " + big + ": the board size 15 x 11 is outside 1..14"},
        {{"replay", cut}, "moves log step 2 is shorter than the board: " + cut},
        {{"replay", glued}, "moves log step 2 is longer than the board: " + glued},
        {{"state", shortLayout},
         "cannot read layout: " + shortLayout +
             ": the line is shorter than the board: it holds 60 of 129 characters"},
        {{"play", zeroes, "D"},
         "cannot read layout: " + zeroes +
             ": the line is shorter than the board: it holds 60 of 129 characters"},
        {{"replay", shortLayout}, "moves log step 1 is shorter than the board: " + shortLayout},
    };
    for (const auto& [args, error] : cases) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "corvantis-cli: " + error + "\n");
    }
}

// The console only reads: with a program folder it may not write, it makes no folder of the
// user's either.
TEST(CliTest, ReadOnlyCommandsCreateNothing) {
    // The process number keeps this folder apart from that of another test run at the same time,
    // whose files would spoil the check that nothing was created.
    const std::string home = ::testing::TempDir() + "/cli-home-" + std::to_string(::getpid());
    std::filesystem::create_directories(home);
    const std::string layout = WriteLayout("cli-readonly.txt", {"HaH", "aKa", "HaH"});
    const char* oldHome = std::getenv("HOME");
    // Copied before the variable is changed, because the pointer from getenv may no longer be good
    // after setenv.
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    // Calls RunCli directly, since Cli would put the test data folder in as the program folder and
    // this test needs its own.
    std::ostringstream out, err;
    // Root may write anywhere, but not into a process's folder of the system.
    const int status = RunCli({"--app-path", "/proc/1/", "state", layout}, out, err);
    ::setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(status, 0) << err.str();
    // With XDG_CONFIG_HOME unset, .config in the home folder is the standard place for a user's
    // settings, so it is where a folder made by mistake would show.
    EXPECT_FALSE(std::filesystem::exists(home + "/.config"));
    std::filesystem::remove_all(home);
}

TEST(CliTest, ReachSections) {
    const CliRun run = Cli({"reach", "brandubh7.txt"});
    ASSERT_EQ(run.status, 0);
    const auto reach = Section(run.out, "Reach");
    ASSERT_EQ(reach.size(), 13u);  // 8 attackers, 4 defenders and the King
    // The piece on 0104 slides left and then right, the nearest cell first in each direction. The
    // corners 0101 and 0107 are not among its targets, and each target is followed by a comma, the
    // last one too.
    EXPECT_EQ(reach.front(), "0104 0103,0102,0105,0106,");
    // One line for each of the board's seven rows.
    EXPECT_EQ(Section(run.out, "Flags").size(), 7u);
    // The section is there with one blank line, which is different from a section without lines.
    EXPECT_EQ(Section(run.out, "KingCaptureSpots"), std::vector<std::string>{""});
}

TEST(CliTest, PlayShowsAGameWithCapturesNewestFirst) {
    const std::string layout = testing::LayoutOf({"H......H", "........", "d..a....", "..d.....",
                                                  "........", "...K....", "........", "H......H"});
    const auto dir = ::testing::TempDir();
    const std::string path = dir + "/cli-play.txt";
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs((layout + "\n").c_str(), f);
    std::fclose(f);
    // The attacker goes from 0304 to 0302, beside the defender on 0301. The person's drag to 0303
    // then closes it in from the other side and takes it. The log names cells by row letter and
    // column, so 0302 is C2.
    const CliRun run = Cli({"play", path, "a:0304-0302", "u:0403-0303", "d:0303-0304", "z", "h:0"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Section(run.out, "EventLog"),
              (std::vector<std::string>{"  Player 1 Move C3 > C4", "  Player 1 captures C2",
                                        "  Player 1 Move D3 > C3", "  Player 2 Move C4 > C2",
                                        "Loaded Layout: " + path}));
    // Undo and history clicks change the position only, not the log.
    EXPECT_EQ(Section(run.out, "Undo").size(), 2u);
    // Line 0 after the undo is the position before the person's move.
    EXPECT_EQ(Section(run.out, "Layout"), std::vector<std::string>{testing::LayoutOf(
                                              {"H......H", "........", "da......", "..d.....",
                                               "........", "...K....", "........", "H......H"})});
    EXPECT_EQ(Section(run.out, "Enabled"), std::vector<std::string>{"yes"});
    EXPECT_EQ(Section(run.out, "Messages"), std::vector<std::string>{});
}

TEST(CliTest, PersonsDragIsValidatedLikeThePointer) {
    // Onto the centre cell: refused, nothing happens.
    const CliRun run = Cli({"play", "brandubh7.txt", "u:0304-0303", "u:0403-0404"});
    ASSERT_EQ(run.status, 0);
    // The second drag is passed over: one entry in the undo list, and the newest log line is still
    // the first move. A d: step that is not legal would have ended the run with status 2 instead.
    EXPECT_EQ(Section(run.out, "Undo").size(), 1u);
    EXPECT_EQ(Section(run.out, "EventLog").front(), "  Player 1 Move C4 > C3");
}

TEST(CliTest, KingHomeEndsTheGame) {
    const std::string layout =
        testing::LayoutOf({"H.K..H", "......", "......", "...a..", "......", "H....H"});
    const std::string path = ::testing::TempDir() + "/cli-home.txt";
    FILE* f = std::fopen(path.c_str(), "w");
    std::fputs((layout + "\n").c_str(), f);
    std::fclose(f);
    // The King slides from 0103 along the free top row to the corner 0101. The step after it comes
    // when the game is over; it is accepted without an error and adds no second message.
    const CliRun run = Cli({"play", path, "u:0103-0101", "u:0404-0405"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(Section(run.out, "Messages"),
              std::vector<std::string>{
                  "vbhappy+vbok | King at Home ! / Click Reset to start a new game"});
    EXPECT_EQ(Section(run.out, "Enabled"), std::vector<std::string>{"no"});
}

// Once the King is captured no step moves a piece; undo or a history click brings the game
// back, and redo ends it again.
TEST(CliTest, AnEndedGameMovesNothingUntilTakenBack) {
    // The King on 0104 stands at the top edge with attackers on 0103 and 0204. The move
    // a:0305-0105 fills the last free side and captures him, with no fourth attacker needed on the
    // side of the edge.
    const std::vector<std::string> start = {"H.aK.H", "...a..", "....a.",
                                            "...a..", "...d..", "H....H"};
    const std::vector<std::string> captured = {"H.aKaH", "...a..", "......",
                                               "...a..", "...d..", "H....H"};
    const std::string path = WriteLayout("cli-captured.txt", start);
    // One step of each kind that moves a piece: the computer for either side, random moves, named
    // moves and a drag. On an ended game they do nothing, and the status stays 0.
    const std::vector<std::string> moves = {"A",           "D",           "r:0",        "r:1",
                                            "a:0404-0405", "d:0504-0502", "u:0504-0502"};
    struct Case {
        std::vector<std::string> steps;
        std::vector<std::string> layout;
        const char* enabled;
        // The entries expected in the undo list. Undo takes the capturing move out and leaves 0,
        // while a history click shows the earlier position and keeps the entry, so h:0 leaves 1.
        std::size_t history;
    };
    const std::vector<Case> cases = {
        {moves, captured, "no", 1},        {{"z"}, start, "yes", 0},
        {{"z", "y"}, captured, "no", 1},   {{"h:0"}, start, "yes", 1},
        {{"h:0", "y"}, captured, "no", 1}, {{"h:0", "y", "y"}, captured, "no", 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--seed", "3", "play", path, "a:0305-0105"};
        args.insert(args.end(), c.steps.begin(), c.steps.end());
        const CliRun run = Cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string steps = ::testing::PrintToString(c.steps);
        EXPECT_EQ(Section(run.out, "Layout"), std::vector<std::string>{testing::LayoutOf(c.layout)})
            << steps;
        EXPECT_EQ(Section(run.out, "Enabled"), std::vector<std::string>{c.enabled}) << steps;
        EXPECT_EQ(Section(run.out, "Undo").size(), c.history) << steps;
        EXPECT_EQ(Section(run.out, "EventLog").size(), 2u) << steps << ": the move and the load";
        // The message is expected once in each case, also where redo brings the capture back:
        // returning to the end does not announce it again.
        EXPECT_EQ(Section(run.out, "Messages"),
                  std::vector<std::string>{
                      "vbcritical+vbok | King Captured ! / Click Reset to start a new game"})
            << steps;
    }
    // Taken back, the game goes on.
    const CliRun again = Cli({"--seed", "3", "play", path, "a:0305-0105", "z", "d:0504-0502"});
    EXPECT_EQ(Section(again.out, "Undo").size(), 1u);
    EXPECT_EQ(Section(again.out, "EventLog").front(), "  Player 1 Move E4 > E2");
}

// Undoing moves and redoing them all prints what the moves alone print.
TEST(CliTest, RedoGivesBackWhatUndoTook) {
    const std::vector<std::string> moves = {"--seed",      "5", "play",        "patf.txt",
                                            "u:0406-0403", "A", "u:0806-0803", "A"};
    // The seed makes the computer's two moves the same in each run below, so whole outputs can be
    // compared, log and messages included.
    const CliRun played = Cli(moves);
    ASSERT_EQ(played.status, 0) << played.err;
    for (const std::vector<std::string>& back :
         {std::vector<std::string>{"z", "z", "z", "y", "y", "y"},
          std::vector<std::string>{"h:2", "z", "y", "y"}, std::vector<std::string>{"y"}}) {
        std::vector<std::string> args = moves;
        args.insert(args.end(), back.begin(), back.end());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.out, played.out) << ::testing::PrintToString(back);
    }
    std::vector<std::string> args = moves;
    // Two undos leave two of the four moves and the drag makes three. It repeats a move just
    // undone, yet still clears the redo list; if the final y found something to redo, the count
    // would be 4.
    for (const char* step : {"z", "z", "u:0806-0803", "y"}) args.push_back(step);
    const CliRun moved = Cli(args);
    EXPECT_EQ(Section(moved.out, "Undo").size(), 3u) << "a new move leaves nothing to redo";
}

// A log longer than a replay shows is refused whole, rather than cut without a word.
TEST(CliTest, ReplayOfALogLongerThanTheReplayShowsIsAnError) {
    const std::string path = ::testing::TempDir() + "/cli-long-log.txt";
    {
        std::ofstream out(path, std::ios::binary);
        // The <= writes one step more than the limit, the shortest log that has to be refused. The
        // braces around the stream close the file before the command reads it.
        for (std::size_t i = 0; i <= files::kMostReplaySteps; ++i) out << "03030202H1H101H1H\n";
    }
    const CliRun run = Cli({"replay", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "corvantis-cli: moves log holds more than 1000000 steps: " + path + "\n");
    // Removed because a million lines of 18 bytes come to about 18 MB.
    std::filesystem::remove(path);
}

// A stream that takes nothing, as standard output on a full disk or closed.
class LostOutput : public std::streambuf {
protected:
    // Returning eof is how a stream buffer reports that a character was not taken; the stream
    // above it then goes into its failed state.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Text is handed over in blocks through this function, and a count smaller than the length
    // asked for is a failed write as well.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CliTest, OutputThatCannotBeWrittenIsAFailure) {
    const std::string log = ::testing::TempDir() + "/cli-lost-log.txt";
    WriteFile(log, "03030202H1H101H1H\n");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"state", "patf.txt"}, {"replay", log}, {"--help"}}) {
        // Made anew for each command, because the failed state stays on a stream and would carry
        // over into the next run.
        LostOutput lost;
        std::ostream out(&lost);
        std::ostringstream err;
        std::vector<std::string> withPath = {"--app-path", CORVANTIS_TEST_DATA_DIR};
        withPath.insert(withPath.end(), args.begin(), args.end());
        EXPECT_EQ(RunCli(withPath, out, err), 2) << args.front();
        EXPECT_EQ(err.str(), "corvantis-cli: cannot write the output\n");
    }
}

// The usage lists --help among the options that may follow the command.
TEST(CliTest, HelpIsAnOptionBeforeOrAfterTheCommand) {
    const std::string usage = Cli({"--help"}).out;
    ASSERT_EQ(usage.rfind("Usage: corvantis-cli", 0), 0u);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"state", "patf.txt", "--help"},
             {"play", "patf.txt", "D", "--help"},
             {"--seed", "3", "autogame", "patf.txt", "--help", "--max-plies", "4"}}) {
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, 0) << args.front();
        // The output must be the usage and nothing else, so the command named beside --help was
        // not carried out, wherever the option stood.
        EXPECT_EQ(run.out, usage);
        EXPECT_EQ(run.err, "");
    }
}

TEST(CliTest, ReplayPrintsEveryStepWithTheFirstLinesSize) {
    const std::string path = ::testing::TempDir() + "/cli-log.txt";
    FILE* f = std::fopen(path.c_str(), "w");
    // The second line claims 9 x 9 but carries nine cells, the number a 3 x 3 board needs. It is
    // accepted and printed with 0303 in place of its own 0909, since the first line sets the size
    // for the whole log.
    std::fputs("03030202H1H101H1H\n09090202H1HE0EH1H\n", f);
    std::fclose(f);
    const CliRun run = Cli({"replay", path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Section(run.out, "Steps"),
              (std::vector<std::string>{"03030202H1H101H1H", "03030202H1HE0EH1H"}));
}

}  // namespace
}  // namespace corvantis::cli
