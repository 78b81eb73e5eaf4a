/*
 * Runs one console command from start to finish: reads the options, checks the arguments, loads a
 * layout into a Session where the command needs one, and prints the result. RunCli is the way in;
 * it hands Run a buffer, so a command that fails part way leaves none of its buffered output
 * behind. Replay and engine write to the real stream instead. Faults in the input travel as
 * CliError up to RunCli, which prints one line and returns status 2.
 */
#include "cli/commands.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "cli/bench.h"
#include "cli/console_host.h"
#include "cli/engine_command.h"
#include "cli/game_record_commands.h"
#include "cli/rules_commands.h"
#include "cli/search_commands.h"
#include "engine/classic/players.h"
#include "engine/game.h"
#include "files/layout_file.h"
#include "files/program_paths.h"
#include "files/replay.h"
#include "files/text_file.h"

namespace corvantis::cli {

namespace {

// A fault in what the user asked for. Its text becomes the whole line after "corvantis-cli: ", so
// it should name the offending argument. It must stay derived from std::runtime_error, the type
// RunCli catches.
struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the options add up to, wherever they stand around the command. TakeOption fills it in, and
// Run starts a command only after the last argument is read, so the order of options matters only
// when one is repeated: the later value replaces the earlier.
struct Options {
    // Without a seed a Session leaves the classic players unseeded, while bench falls back to a
    // fixed one.
    std::optional<std::uint64_t> seed;
    std::string appPath;
    bool autoReply = false;
    bool help = false;
    bool version = false;
    SideLevels levels;
    // Lets the engine command tell a level that was asked for from the default one held in
    // `levels`.
    bool levelGiven = false;
    // Given by --rules; without it every command plays the game's own rules as it always has.
    const rules::RuleSet* rules = nullptr;
    // Hides the null pointer from commands that just need rules to play by. Those that must know
    // whether --rules was given, such as import and engine, test `rules` itself.
    const rules::RuleSet& RuleSet() const { return rules ? *rules : rules::kCorvantisRules; }
};

// An explicit --app-path wins; otherwise the search for the program folder starts from the
// executable's folder.
std::string AppPathOf(const Options& options) {
    if (!options.appPath.empty()) return options.appPath;
    return files::FindProgramFolder(files::ExecutableFolder()).path;
}

// Nothing ties this text to the parsing, so a new command, step or option has to be added here as
// well as in Run, ParseStep or TakeOption.
constexpr char kUsage[] =
    "Usage: corvantis-cli [OPTIONS] COMMAND LAYOUT [ARGS...]\n"
    "       corvantis-cli [OPTIONS] bench\n"
    "       corvantis-cli [OPTIONS] signature\n"
    "       corvantis-cli [OPTIONS] engine [--threads N]\n"
    "\n"
    "Runs the rules and both computer players of Corvantis without a window.\n"
    "\n"
    "Commands:\n"
    "  state LAYOUT                   the layout line of the loaded position\n"
    "  reach LAYOUT                   where every piece can move, the reach map, capture spots\n"
    "  rank-attacker LAYOUT           the computer attacker's ranking of the position\n"
    "  rank-defender LAYOUT           the computer defender's ranking of the position\n"
    "  play LAYOUT STEP...            carry out steps, then print the position, history and log\n"
    "  autogame LAYOUT [--max-plies N]  the computer plays both sides (default 500 plies)\n"
    "  replay LOG                     every step of a recorded moves log (1000000 at most)\n"
    "  bench                          time the computer players on the shipped positions\n"
    "  signature                      the searcher's nodes and the move counts on the shipped\n"
    "                                 layouts, which change only when play changes\n"
    "  search LAYOUT [--side attackers|defenders] [--depth N | --nodes N | --time MS]\n"
    "                                 the searcher's best move, its score and line\n"
    "  match LAYOUT [--games N] [--max-plies N] [--opening K]\n"
    "                                 games between the levels of --attackers and --defenders\n"
    "  legal LAYOUT [--side attackers|defenders]\n"
    "                                 every legal move of one side (default: the side the rules\n"
    "                                 let move first), one RRCC-RRCC a line\n"
    "  record LAYOUT [--side attackers|defenders] MOVE...\n"
    "                                 plays the moves (RRCC-RRCC, the sides in turn) and prints\n"
    "                                 each with its captures, the position, the side to move,\n"
    "                                 the result and that side's legal moves\n"
    "  export LAYOUT [--tag NAME:VALUE]... MOVE...\n"
    "                                 an OpenTafl game record of the moves (RRCC-RRCC, the\n"
    "                                 rules' first mover first), with its tags and rules\n"
    "  export LAYOUT --match [--max-plies N] [--opening K] [--tag NAME:VALUE]...\n"
    "                                 the record of a game between --attackers and\n"
    "                                 --defenders, as match plays its first with that --seed\n"
    "  import RECORD                  reads an OpenTafl game record and prints what record\n"
    "                                 prints for its game, under the rules it names\n"
    "  engine [--threads N]           an engine for OpenTafl's engine protocol on standard\n"
    "                                 input and output; its time comes from the host's clock\n"
    "                                 (a second a move without one, at most --level's when\n"
    "                                 given), on N threads (default: the level's)\n"
    "\n"
    "Steps of play (cells as RRCC): u:RRCC-RRCC a person's drag, a:RRCC-RRCC attacker move,\n"
    "  d:RRCC-RRCC defender move, A computer attacker, D computer defender, r:0 r:1 random move,\n"
    "  z undo, h:N restore history line N (0 the newest), y redo the last z or h:N\n"
    "  A z with no history, an h:N with no line N and a y with nothing to redo do nothing.\n"
    "  Once the game is over (the King captured or at Home) no step makes a move until z or\n"
    "  h:N brings back a position from before its end; [Enabled] shows whether play goes on.\n"
    "  The King's u: step into a corner is a move like any other: it puts its line in [Undo]\n"
    "  and its move in [EventLog], and one z takes it back.\n"
    "\n"
    "Options (before the command or after it):\n"
    "  --seed N        seed the random choices once, so they repeat exactly\n"
    "  --app-path DIR  the program folder (all.col and the shipped layouts)\n"
    "  --auto-reply    answer every person's move with the computer attacker\n"
    "  --level L       the computer's level for both sides: Classic (the default), Good,\n"
    "                  Strong or Master; --attackers L and --defenders L set one side's\n"
    "  --threads N     threads, 1 to 64: of search and engine (default 1, and the engine\n"
    "                  level's), and of Master in play, autogame and match (default every\n"
    "                  core the console may use)\n"
    "  --rules NAME    the rule set of search, match, autogame, legal, record and export:\n"
    "                  corvantis (the default, the game's own rules), copenhagen, fetlar,\n"
    "                  brandubh or tablut, in any case; Classic plays only corvantis\n"
    "  -h, --help      this text\n"
    "  --version       the version of the console\n"
    "\n"
    "Errors print one line starting \"corvantis-cli: \" and exit with status 2; among them a\n"
    "layout whose line is shorter than its board, a moves log step shorter or longer than the\n"
    "board, and output that cannot be written.\n";

// A whole decimal number of the type's range; anything else, an overflow too, is an error.
template <typename Number>
Number ParseNumber(const std::string& text, const std::string& what) {
    Number value{};
    const char* end = text.data() + text.size();
    // std::from_chars would accept a minus sign for a signed type and would stop quietly at the
    // first foreign character, so the digits are tested separately. "-5", "7x" and "" all fail,
    // and so does "3000000000" for a 32-bit int, through the error code.
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (!digits || error != std::errc() || ptr != end) throw CliError("bad " + what + ": " + text);
    return value;
}

void PrintSection(std::ostream& out, const std::string& name) {
    out << '[' << name << "]\n";
}

template <typename Lines>
void PrintList(std::ostream& out, const std::string& name, const Lines& list) {
    PrintSection(out, name);
    for (const std::string& line : list) out << line << '\n';
}

// Prints one line for each board row, the cells parted by single spaces. Rows and columns count
// from 1, and Board::Index turns them into the table's flat position.
void PrintTable(std::ostream& out, const std::string& name, const Board& board,
                const classic::CellTable& table) {
    PrintSection(out, name);
    for (int r = 1; r <= board.BoardRows; ++r) {
        for (int c = 1; c <= board.BoardCols; ++c) {
            out << (c > 1 ? " " : "") << table[Board::Index(r, c)];
        }
        out << '\n';
    }
}

void PrintMessages(std::ostream& out, const ConsoleHost& host) {
    PrintSection(out, "Messages");
    for (const std::string& line : host.messages()) out << line << '\n';
}

// A session of the console: one game on one layout.
class Session {
public:
    Session(const Options& options, const std::string& layoutPath)
        : paths_(AppPathOf(options)), game_(&host_), classic_(game_) {
        // The rules have to be set before Load, because whether a layout is accepted depends on
        // them.
        if (options.seed) classic_.Seed(*options.seed);
        game_.SetAutoReply(options.autoReply);
        game_.SetRules(options.RuleSet());
        Load(layoutPath);
    }

    // Starts the game afresh on the layout.
    void Load(const std::string& layoutPath) {
        std::string problem;
        const std::string path = paths_.Resolve(layoutPath);
        if (files::LoadLayoutFile(game_, path, layoutPath, &problem) == 0) return;
        // A layout that other rules play is one these rules cannot play.
        Game other;
        // Both ways end in an exception; this second load only chooses the message. It uses a
        // separate Game with its default rules, and tells a layout that the chosen rules do not
        // suit from one that cannot be read at all. Under the house rules the question does not
        // arise, so the load is skipped.
        if (!game_.rules().house && files::LoadLayoutFile(other, path, layoutPath) == 0) {
            throw CliError(rules::ConsoleName(game_.rules()) + " cannot be played on " +
                           layoutPath + ": " + problem);
        }
        throw CliError("cannot read layout: " + layoutPath + ": " + problem);
    }

    Game& game() { return game_; }
    classic::Players& classic() { return classic_; }
    const ConsoleHost& host() const { return host_; }

private:
    // The order of these members matters, since they are built from top to bottom: game_ is given
    // a pointer to host_, and classic_ is built on game_. Destruction runs the other way, so each
    // goes before what it was built on.
    ConsoleHost host_;
    files::ProgramPaths paths_;
    Game game_;
    classic::Players classic_;
};

// Reads RRCC, two digits for the row and two for the column: "0611" is row 6, column 11. The test
// for exactly four digits means std::stoi cannot throw here, which matters because RunCli does not
// catch its exceptions. Whether the cell lies on the board is left to RequirePlaying.
CellRef ParseCell(const std::string& text) {
    if (text.size() != 4 || text.find_first_not_of("0123456789") != std::string::npos) {
        throw CliError("bad cell: " + text);
    }
    return {std::stoi(text.substr(0, 2)), std::stoi(text.substr(2, 2))};
}

struct MoveArg {
    CellRef from, to;
};

// `text` is the part after the step's prefix, and `step` is the whole, kept for the message.
// "a:0104-0107" arrives with the text "0104-0107" and gives (1, 4) to (1, 7). The split is at the
// first dash; a second one ends up in the target cell and makes that a bad cell.
MoveArg ParseMove(const std::string& step, const std::string& text) {
    const auto dash = text.find('-');
    if (dash == std::string::npos) throw CliError("bad step: " + step);
    MoveArg move{ParseCell(text.substr(0, dash)), ParseCell(text.substr(dash + 1))};
    return move;
}

void RequirePlaying(const Board& board, CellRef cell, const std::string& step) {
    if (!board.IsPlayingCell(cell.row, cell.col))
        throw CliError("cell off the board in step: " + step);
}

// The game's computer moves are legal by construction; a move written in a step is checked in
// the position it meets, since playing anything else would break the position.
void RequireLegal(const Game& game, CellCode side, const MoveArg& m, const std::string& step) {
    if (!game.IsLegalMove(side, m.from.row, m.from.col, m.to.row, m.to.col)) {
        throw CliError(std::string("not a legal move of the ") +
                       (side == CellAttacker ? "attackers" : "defenders") + ": " + step);
    }
}

// Every step is read before any is carried out, and a move is checked as it is played; the
// output is printed only at the end, so a bad step prints nothing but the error.
using Step = std::function<void(Session&)>;

// Turns the text of a step into a function that carries it out later. Faults in the wording throw
// here, before anything has moved. The board serves only to check that cells exist; the functions
// take the position from the Session they are given. They capture by value, so they do not depend
// on this call's arguments staying alive.
Step ParseStep(const std::string& step, const Board& board, const SideLevels& levels) {
    // The tests for a searching level come before the plain "A" and "D" below, which would
    // otherwise send those steps to the classic players whatever the level.
    if (step == "A" && levels.attackers != search::Level::Classic) {
        return [level = levels.attackers, threads = levels.threads](Session& s) {
            PlayLevelStep(s.game(), rules::Side::Attackers, level, threads);
        };
    }
    if (step == "D" && levels.defenders != search::Level::Classic) {
        return [level = levels.defenders, threads = levels.threads](Session& s) {
            PlayLevelStep(s.game(), rules::Side::Defenders, level, threads);
        };
    }
    if (step == "A") return [](Session& s) { s.classic().attacker().MakeRedAutoMove(); };
    if (step == "D") return [](Session& s) { s.classic().defender().MakeGreenAutoMove(); };
    if (step == "z") return [](Session& s) { s.game().UndoLastMove(); };
    if (step == "y") return [](Session& s) { s.game().Redo(); };
    if (step == "r:0") return [](Session& s) { s.classic().randomMover().RandomMove(0); };
    if (step == "r:1") return [](Session& s) { s.classic().randomMover().RandomMove(1); };
    // rfind with position 0 is a test for the prefix. "h:2" leaves "2" to be parsed, and a bare
    // "h:" leaves an empty text, which ParseNumber refuses.
    if (step.rfind("h:", 0) == 0) {
        const int line = ParseNumber<int>(step.substr(2), "history line");
        return [line](Session& s) { s.game().RestoreHistoryLine(line); };
    }
    // The length is tested first so that step[1] exists; a bare "u:" falls through to the unknown
    // step.
    if (step.size() > 2 && step[1] == ':' && (step[0] == 'u' || step[0] == 'a' || step[0] == 'd')) {
        const MoveArg m = ParseMove(step, step.substr(2));
        RequirePlaying(board, m.from, step);
        RequirePlaying(board, m.to, step);
        switch (step[0]) {
            case 'u':
                // A person's move goes through the game's pointer handling: move to the piece,
                // press, move to the target, release. The four calls must keep this order to make
                // a drag. Unlike a: and d:, there is no RequireLegal here, so the game itself
                // decides what becomes of the drag.
                return [m](Session& s) {
                    Game& g = s.game();
                    g.PointerOverBoard(m.from.row, m.from.col);
                    g.PressOnBoard(MouseButton::Left, m.from.row, m.from.col);
                    g.PointerOverBoard(m.to.row, m.to.col);
                    g.ReleaseOnBoard(MouseButton::Left);
                };
            case 'a':
                return [m, step](Session& s) {
                    RequireLegal(s.game(), CellAttacker, m, step);
                    s.game().PlayAttackerMove(m.from.row, m.from.col, m.to.row, m.to.col);
                };
            default:
                return [m, step](Session& s) {
                    RequireLegal(s.game(), CellDefender, m, step);
                    s.game().PlayDefenderMove(m.from.row, m.from.col, m.to.row, m.to.col);
                };
        }
    }
    throw CliError("unknown step: " + step);
}

void CommandState(Session& s, std::ostream& out) {
    out << s.game().LayoutLine() << '\n';
}

// Prints the reach data the game holds for the loaded position: first a line for each defender and
// attacker cell with its list, then a map with one character for each cell, then the three strings
// of capture spots.
void CommandReach(Session& s, std::ostream& out) {
    const Game& g = s.game();
    const Board& b = g.board();
    PrintSection(out, "Reach");
    for (int r = 1; r <= b.BoardRows; ++r) {
        for (int c = 1; c <= b.BoardCols; ++c) {
            const CellCode code = b.at(r, c);
            if (code == CellDefender || code == CellAttacker) {
                out << CellText(r, c) << ' ' << g.reach().ReachList(r, c) << '\n';
            }
        }
    }
    PrintSection(out, "Flags");
    for (int r = 1; r <= b.BoardRows; ++r) {
        for (int c = 1; c <= b.BoardCols; ++c) {
            const bool d = g.reach().ReachFlag(CellDefender, r, c);
            const bool a = g.reach().ReachFlag(CellAttacker, r, c);
            // 'b' marks a cell that both sides' flags cover, 'd' the defenders' alone, 'a' the
            // attackers' alone and '.' neither.
            out << (d && a ? 'b' : d ? 'd' : a ? 'a' : '.');
        }
        out << '\n';
    }
    PrintSection(out, "AttackerCaptureSpots");
    out << g.reach().AttackerCaptureSpots << '\n';
    PrintSection(out, "DefenderCaptureSpots");
    out << g.reach().DefenderCaptureSpots << '\n';
    PrintSection(out, "KingCaptureSpots");
    out << g.reach().KingCaptureSpots << '\n';
}

void CommandRankAttacker(Session& s, std::ostream& out) {
    const Game& g = s.game();
    // The ranking has to run before the lists are printed, since it is what fills the analysis
    // that `a` refers to.
    s.classic().attacker().GetAttackerRank();
    const classic::AttackerAnalysis& a = s.classic().analysis().attacker;
    PrintList(out, "AttackerMovesRank", a.reasons.Lines());
    PrintList(out, "List2A", a.moves.Lines());
    PrintList(out, "List1A", a.scored.Lines());
    PrintTable(out, "RA", g.board(), a.rank);
    PrintTable(out, "RA0", g.board(), a.baseWeight);
    PrintMessages(out, s.host());
}

void CommandRankDefender(Session& s, std::ostream& out) {
    const Game& g = s.game();
    // Fills both halves of the analysis, which is why the attacker's lists can be printed further
    // down without a call of their own.
    s.classic().defender().GetDefenderRank();
    const classic::Analysis& analysis = s.classic().analysis();
    const classic::DefenderAnalysis& d = analysis.defender;
    PrintList(out, "DefenderMovesRank", d.reasons.Lines());
    PrintList(out, "List2D", d.moves.Lines());
    PrintList(out, "List1D", d.scored.Lines());
    PrintTable(out, "RD", g.board(), d.rank);
    // The attacker's ranking that the defender's ran inside it.
    PrintList(out, "AttackerMovesRank", analysis.attacker.reasons.Lines());
    PrintList(out, "List1A", analysis.attacker.scored.Lines());
    PrintMessages(out, s.host());
}

void CommandPlay(Session& s, const std::vector<std::string>& steps, const SideLevels& levels,
                 std::ostream& out) {
    Game& g = s.game();
    std::vector<Step> parsed;
    parsed.reserve(steps.size());
    // No step has run yet, so the cells are checked against the board of the layout as loaded.
    for (const std::string& step : steps) parsed.push_back(ParseStep(step, g.board(), levels));
    for (const Step& step : parsed) step(s);
    PrintSection(out, "Layout");
    out << g.LayoutLine() << '\n';
    PrintSection(out, "Undo");
    for (const Game::HistoryLine& line : g.Undo()) out << line.position << '\n';
    PrintSection(out, "EventLog");
    for (const EventLine& line : g.eventLog()) out << line.text << '\n';
    PrintMessages(out, s.host());
    PrintSection(out, "Enabled");
    out << (g.BoardEnabled() ? "yes" : "no") << '\n';
}

void CommandAutoGame(Session& s, int maxPlies, const SideLevels& levels, std::ostream& out) {
    Game& g = s.game();
    classic::AutoGame& autoGame = s.classic().autoGame();
    int plies = 0;
    // Two different loops can play the game. The classic one keeps its own count of plies, fetched
    // on the next line, while AutoGameWithLevels hands its count back through `plies`.
    const AutoGameResult result =
        levels.classic() ? autoGame.Play(maxPlies) : AutoGameWithLevels(g, levels, maxPlies, plies);
    if (levels.classic()) plies = autoGame.plies();
    PrintSection(out, "EventLog");
    // Printed from the oldest event on, whereas the play command prints the log in the order in
    // which it is stored.
    for (const EventLine& line : g.eventLog().OldestFirst()) out << line.text << '\n';
    PrintMessages(out, s.host());
    PrintSection(out, "Result");
    // The console's game always ends by itself: nothing stops it from outside.
    out << AutoGameResultName(result) << '\n' << plies << '\n';
}

// Two readings of the log: the first checks every step, so that a bad log prints nothing but
// the error, the second prints them; neither holds more than a line of it.
void CommandReplay(const Options& options, const std::string& logPath, std::ostream& out) {
    const files::ProgramPaths paths(AppPathOf(options));
    const std::string resolved = paths.Resolve(logPath);
    files::LineReader log(resolved);
    if (!log.ok())
        throw CliError("cannot read moves log: " + logPath + ": " + files::FileProblem(resolved));
    const std::size_t steps = log.CountLines(files::kMostReplaySteps);
    if (steps == 0) throw CliError("no layouts in the moves log: " + logPath);
    if (steps > files::kMostReplaySteps) {
        throw CliError("moves log holds more than " + std::to_string(files::kMostReplaySteps) +
                       " steps: " + logPath);
    }
    ConsoleHost host;
    Game game(&host);
    std::string line;
    // The first line serves twice: here it starts the game and so fixes the board's size, and
    // after the Rewind below it is read again as step 1.
    log.Next(line);
    std::string problem;
    if (!game.StartLayout(line, logPath, &problem))
        throw CliError("cannot read moves log: " + logPath + ": " + problem);
    // Every step is decoded with the size of the first line, as the replay does.
    const int rows = game.board().BoardRows, cols = game.board().BoardCols;
    for (int pass = 0; pass < 2; ++pass) {
        log.Rewind();
        if (pass == 1) PrintSection(out, "Steps");
        // The count bounds the loop, and log.Next also ends it if the file yields fewer lines than
        // were counted.
        for (std::size_t step = 1; step <= steps && log.Next(line); ++step) {
            const files::StepFit fit = files::FitOfStep(line, rows, cols);
            if (fit != files::StepFit::Whole) {
                throw CliError("moves log step " + std::to_string(step) + " is " +
                               (fit == files::StepFit::Short ? "shorter" : "longer") +
                               " than the board: " + logPath);
            }
            if (pass == 0) continue;
            // The cells start after the line's first four characters. The fit test above has to
            // come first: substr throws std::out_of_range on a line shorter than that, a type
            // RunCli does not catch.
            game.DecodeBoardState(std::string_view(line).substr(4));
            out << game.LayoutLine() << '\n';
        }
    }
}

// Takes the option at args[i], if it is one, moving i past its value.
bool TakeOption(const std::vector<std::string>& args, std::size_t& i, Options& options) {
    // The level and thread options have parsers of their own, which say whether they took the
    // argument. That a level was given is noted here, as the levels alone would not show it.
    if (TakeLevelOption(args, i, options.levels)) {
        options.levelGiven = true;
        return true;
    }
    if (TakeThreadsOption(args, i, options.levels.threads)) return true;
    // Moves i onto the value as it reads it, so an option may call it only once. With "--seed 7"
    // at 0 and 1, i ends at 1 and the caller's loop goes on to 2. When the value is missing, i
    // still stands on the option, which the message then names.
    auto value = [&]() -> const std::string& {
        if (i + 1 >= args.size()) throw CliError("missing value for " + args[i]);
        return args[++i];
    };
    if (args[i] == "--seed") {
        options.seed = ParseNumber<std::uint64_t>(value(), "seed");
    } else if (args[i] == "--app-path") {
        options.appPath = value();
    } else if (args[i] == "--auto-reply") {
        options.autoReply = true;
    } else if (args[i] == "--help" || args[i] == "-h") {
        options.help = true;
    } else if (args[i] == "--version") {
        options.version = true;
    } else if (args[i] == "--rules") {
        const std::string& name = value();
        options.rules = rules::FindRuleSet(name);
        if (!options.rules) {
            throw CliError("unknown rule set: " + name +
                           " (corvantis, copenhagen, fetlar, brandubh or tablut)");
        }
    } else {
        // Nothing was taken and i has not moved, so the caller decides: before the command this is
        // an unknown option, after it an operand such as --max-plies.
        return false;
    }
    return true;
}

// `engine`: the level of both sides, and the engine's own --threads.
int RunEngineCommand(const Options& options, const std::vector<std::string>& args,
                     std::ostream& out) {
    // The test is for the option itself, so even "--rules corvantis" is refused here.
    if (options.rules) throw CliError("engine: the host gives the rules, not --rules");
    EngineOptions engine;
    if (options.levelGiven) {
        // The engine has one level for whichever side it plays. --attackers and --defenders are
        // accepted as long as they agree; setting just one of them to something other than the
        // default is refused.
        if (options.levels.attackers != options.levels.defenders)
            throw CliError("engine: one level for the engine, --level L");
        if (options.levels.attackers == search::Level::Classic)
            throw CliError(
                "engine: Classic plays only the game's own rules; choose Good, Strong "
                "or Master");
        // Set only when a level was given, so that otherwise the default in EngineOptions stands.
        engine.level = options.levels.attackers;
    }
    // --threads is read with the other options, by the parser every command shares.
    if (!args.empty()) throw CliError("engine: unexpected argument: " + args.front());
    engine.threads = options.levels.threads;
    // `out` is the direct stream here, not the buffer: a host in conversation with the engine
    // needs each answer before it sends more, and the buffer is written only when the command has
    // ended.
    return RunEngine(engine, STDIN_FILENO, out);
}

// `out` holds the output until the command has succeeded; `direct` takes what is printed as it
// is made (a replay's steps, which may be many).
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& direct,
        std::ostream& err) {
    Options options;
    // --help and --version answer whatever else is asked, before the command or after it.
    auto answered = [&] {
        // Help wins when both flags are set. That can happen only with options after the command,
        // since the loop before it stops at the first of the two.
        if (options.help) {
            out << kUsage;
        } else if (options.version) {
            out << "corvantis-cli " << CORVANTIS_VERSION << '\n';
        }
        return options.help || options.version;
    };
    std::size_t i = 0;
    // The words before the command must all be options; the first that does not start with '-' is
    // the command. A lone "-" counts as a command too.
    for (; i < args.size() && args[i].size() > 1 && args[i][0] == '-'; ++i) {
        if (!TakeOption(args, i, options)) {
            throw CliError("unknown option: " + args[i] + " (corvantis-cli --help lists them)");
        }
        // Stops reading at once, so "--help --bogus" prints the usage instead of complaining about
        // the second word.
        if (options.help || options.version) break;
    }
    if (answered()) return 0;
    if (i >= args.size()) throw CliError("no command given");
    const std::string& command = args[i++];
    // The options may follow the command too ("autogame patf.txt --seed 7").
    std::vector<std::string> operands;
    for (; i < args.size(); ++i) {
        // What TakeOption does not know is kept for the command to judge, so --side or --depth
        // reaches search through here, and so does a misspelt option.
        if (!TakeOption(args, i, options)) operands.push_back(args[i]);
    }
    // Asked before the operands are checked, so that "play --help" works without a layout.
    if (answered()) return 0;
    if (command == "bench") {
        if (!operands.empty()) throw CliError("bench takes no arguments");
        // A fixed seed by default, so that one bench and the next time the same automatic game.
        return RunBench(options.seed.value_or(7), AppPathOf(options), out);
    }
    if (command == "signature") {
        if (!operands.empty()) throw CliError("signature takes no arguments");
        CommandSignature(AppPathOf(options), out);
        return 0;
    }
    // Handled before the test for a layout, because the engine takes no operands.
    if (command == "engine") return RunEngineCommand(options, operands, direct);
    if (operands.empty()) throw CliError(command + ": no layout given");
    const std::string layout = operands.front();
    const std::vector<std::string> rest(operands.begin() + 1, operands.end());
    auto noArguments = [&] {
        if (!rest.empty()) throw CliError(command + ": unexpected argument: " + rest.front());
    };
    if (command == "replay") {
        noArguments();
        CommandReplay(options, layout, direct);
        return 0;
    }
    if (command == "import") {
        noArguments();
        if (options.rules) throw CliError("import: the record gives the rules, not --rules");
        CommandImport(layout, files::ProgramPaths(AppPathOf(options)).Resolve(layout), out);
        return 0;
    }
    // The commands that can play under rules other than the game's own. A new command of that kind
    // has to be added here, or the check below turns it away.
    const bool ruled = command == "search" || command == "match" || command == "autogame" ||
                       command == "legal" || command == "record" || command == "export";
    // Only other rule sets are restricted; "--rules corvantis" passes for any command that gets
    // this far.
    if (options.rules && !options.rules->house) {
        // Names a misspelt command as unknown before the next check could blame --rules for it.
        if (!ruled && command != "state" && command != "reach" && command != "play" &&
            command != "rank-attacker" && command != "rank-defender") {
            throw CliError("unknown command: " + command);
        }
        if (!ruled) {
            throw CliError(command +
                           ": --rules applies to search, match, autogame, legal, record and "
                           "export");
        }
        // Classic is the default level, so "match --rules fetlar" without any level stops here,
        // and so does setting a level for just one side.
        if ((command == "match" || command == "autogame") &&
            (options.levels.attackers == search::Level::Classic ||
             options.levels.defenders == search::Level::Classic)) {
            throw CliError(command + ": Classic plays only the corvantis rules; choose Good, " +
                           "Strong or Master for both sides");
        }
    }
    if (command == "export") {
        Session session(options, layout);
        CommandExport(session.game(), options.levels, options.seed, rest, out);
        return 0;
    }
    if (command == "legal" || command == "record") {
        Session session(options, layout);
        if (command == "legal") {
            CommandLegal(session.game(), rest, out);
        } else {
            CommandRecord(session.game(), rest, out);
        }
        return 0;
    }
    if (command == "search" || command == "match") {
        Session session(options, layout);
        if (command == "search") {
            CommandSearch(session.game(), rest, options.levels.threads, out);
        } else {
            // The match plays on this session's single game, so it is handed a way to put the
            // starting layout back. The flag passed further on tells it whether --rules was given,
            // which the rule set in the game alone would not show.
            auto load = [&] { session.Load(layout); };
            CommandMatch(session.game(), load, options.levels, options.seed,
                         options.rules != nullptr, rest, out, err);
        }
        return 0;
    }
    // Tested before the session is made, so that a mistyped command is reported as such and not as
    // a layout that cannot be read.
    if (command != "state" && command != "reach" && command != "play" &&
        command != "rank-attacker" && command != "rank-defender" && command != "autogame") {
        throw CliError("unknown command: " + command);
    }
    int maxPlies = 500;
    if (command == "autogame") {
        for (std::size_t k = 0; k < rest.size(); ++k) {
            if (rest[k] != "--max-plies")
                throw CliError("autogame: unexpected argument: " + rest[k]);
            if (k + 1 >= rest.size()) throw CliError("missing value for --max-plies");
            maxPlies = ParseNumber<int>(rest[++k], "plies");
            // The game itself takes 0 for "no limit"; the console always stops.
            if (maxPlies < 1) throw CliError("bad plies: " + rest[k]);
        }
    } else if (command != "play") {
        // Of the commands left, play takes the rest as its steps and autogame has read its own
        // option above; the others accept nothing after the layout.
        noArguments();
    }
    // Loading comes after all the checks on arguments, though the steps of play are parsed later
    // still, as they need the board's size.
    Session session(options, layout);
    // The command is known to be one of these six, so exactly one of the tests holds.
    if (command == "state") CommandState(session, out);
    if (command == "reach") CommandReach(session, out);
    if (command == "play") CommandPlay(session, rest, options.levels, out);
    if (command == "rank-attacker") CommandRankAttacker(session, out);
    if (command == "rank-defender") CommandRankDefender(session, out);
    if (command == "autogame") CommandAutoGame(session, maxPlies, options.levels, out);
    return 0;
}

}  // namespace

// Returns the exit status: what Run gave on success, 2 after a reported fault or when the output
// could not be written. Faults go to `err`, which keeps `out` to the command's own output.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::ostringstream buffered;
    int status = 2;
    try {
        // Run gets the buffer for ordinary output and the real stream for what must appear as it
        // is made. If it throws, the next line is skipped and the buffered text is dropped.
        status = Run(args, buffered, out, err);
        out << buffered.str();
    } catch (const std::runtime_error& error) {  // CliError, or a bench position that is missing
        err << "corvantis-cli: " << error.what() << '\n';
        return 2;
    }
    // Output lost on a full disk or a closed stream is a failure, not a success.
    if (!out.flush()) {
        err << "corvantis-cli: cannot write the output\n";
        return 2;
    }
    return status;
}

}  // namespace corvantis::cli
