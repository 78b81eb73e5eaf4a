/*
 * Reads the options of the searching commands, runs the searcher or two computer players, and
 * prints the outcome in bracketed sections. The option helpers share one convention: they look at
 * args[i] and, when it is theirs, leave i on its value so that the caller's loop steps past it. A
 * match loads the layout before each game, keeps the same two players and random generator
 * throughout, and gathers totals that are printed after the last game. Bad input is thrown as a
 * std::runtime_error.
 */
#include "cli/search_commands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <ostream>
#include <random>
#include <stdexcept>

#include "engine/search/match.h"
#include "engine/search/signature.h"
#include "files/layout_file.h"
#include "files/program_paths.h"

namespace corvantis::cli {

namespace {

using rules::Side;
using search::Level;

// Eighteen digits at most always fit a long long, so stoll cannot overflow. Signs are refused,
// which rules out negative values, but 0 passes and callers that need at least 1 must test for it.
long long Count(const std::string& text, const std::string& what) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != text.npos) {
        throw std::runtime_error("bad " + what + ": " + text);
    }
    return std::stoll(text);
}

Level LevelArgument(const std::string& text) {
    const auto level = search::ParseLevel(text);
    if (!level) throw std::runtime_error("bad level: " + text);
    return *level;
}

// The value after option args[i], moving i onto it.
const std::string& ValueOf(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size()) throw std::runtime_error("missing value for " + args[i]);
    // The result refers into `args`, so it stays valid just as long as that vector is left
    // unchanged.
    return args[++i];
}

// "attackers: king captured", "draw: repetition", "draw: ply limit".
std::string ReasonLine(const search::MatchGame& g) {
    // Only wins take their reason from the game; a draw's reason follows from how it ended. The
    // ply limit has no rules result of its own and drops out of the switch to the fixed text.
    switch (g.end) {
        case search::MatchEnd::Attackers:
            return rules::ResultText({rules::Winner::Attackers, g.reason});
        case search::MatchEnd::Defenders:
            return rules::ResultText({rules::Winner::Defenders, g.reason});
        case search::MatchEnd::DrawRepetition:
            return rules::ResultText({rules::Winner::Draw, rules::Reason::Repetition});
        case search::MatchEnd::DrawLimit:
            break;
    }
    return "draw: ply limit";
}

// Text longer than the buffer would be cut short, not overrun it.
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

bool TakeLevelOption(const std::vector<std::string>& args, std::size_t& i, SideLevels& levels) {
    // Bound to the element, not to i, so it still names the option after ValueOf has moved i onto
    // the value.
    const std::string& option = args[i];
    if (option != "--level" && option != "--attackers" && option != "--defenders") return false;
    const Level level = LevelArgument(ValueOf(args, i));
    // "--level" passes both tests and sets both sides. Later options override earlier ones:
    // `--level` followed by `--attackers` changes the attackers alone.
    if (option != "--defenders") levels.attackers = level;
    if (option != "--attackers") levels.defenders = level;
    return true;
}

bool TakeThreadsOption(const std::vector<std::string>& args, std::size_t& i, int& threads) {
    if (args[i] != "--threads") return false;
    const std::string& text = ValueOf(args, i);
    const long long value = Count(text, "threads");
    // The range is checked before the cast; 4294967297 could otherwise shrink to 1 in an int.
    if (value < 1 || value > kMostThreads) throw std::runtime_error("bad threads: " + text);
    threads = static_cast<int>(value);
    return true;
}

void CommandSearch(const Game& game, const std::vector<std::string>& args, int threads,
                   std::ostream& out) {
    Side side = game.rules().firstToMove;
    search::Limits limits;
    bool limited = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--side") {
            const std::string& value = ValueOf(args, i);
            if (value == "attackers") {
                side = Side::Attackers;
            } else if (value == "defenders") {
                side = Side::Defenders;
            } else {
                throw std::runtime_error("bad side: " + value);
            }
        } else if (option == "--depth" || option == "--nodes" || option == "--time") {
            // A second limit is refused even when it repeats the same option.
            if (limited) throw std::runtime_error("search: one limit only");
            const long long value = Count(ValueOf(args, i), option.substr(2));
            // Count lets no negative value through, so a value below 1 can only be 0, as the
            // message says.
            if (value < 1) throw std::runtime_error("bad " + option.substr(2) + ": 0");
            // Depth and time are held in an int, so larger values are cut to 1000 and to
            // 1073741824 milliseconds instead of being refused. Nodes keep the whole value.
            if (option == "--depth") limits.depth = static_cast<int>(std::min(value, 1000LL));
            if (option == "--nodes") limits.nodes = static_cast<std::uint64_t>(value);
            if (option == "--time")
                limits.milliseconds = static_cast<int>(std::min(value, 1LL << 30));
            limited = true;
        } else {
            throw std::runtime_error("search: unexpected argument: " + option);
        }
    }
    // Without a limit the search takes what the level "Strong" takes for a move.
    if (!limited) limits = search::LimitsOf(Level::Strong);
    // Runs after the default limits are filled in, so the test inside covers those too. With 0 the
    // limits keep their own number of threads.
    if (threads > 0) {
        // A search to a depth or a number of nodes repeats exactly, which only one thread can.
        if (limits.depth > 0 || limits.nodes > 0)
            throw std::runtime_error("search: --threads applies to a search limited by time");
        limits.threads = threads;
    }

    search::Searcher searcher;
    const search::Result result = searcher.Search(game.RulesPosition(side), {}, limits);
    out << "[Best]\n"
        << rules::MoveText(result.best) << ' ' << search::ScoreText(result.score) << '\n';
    const long long ms = result.milliseconds;
    // A search that took 0 ms is counted as 1 ms to avoid dividing by zero: 5000 nodes in 250 ms
    // give 20000, and 300 nodes in 0 ms give 300000. The product is formed as a double, so it
    // cannot overflow an integer.
    const auto perSecond = static_cast<long long>(static_cast<double>(result.nodes) * 1000.0 /
                                                  static_cast<double>(ms > 0 ? ms : 1));
    out << "[Search]\n"
        << "depth " << result.depth << '\n'
        << "nodes " << result.nodes << '\n'
        << "time " << ms << '\n'
        << "nodes per second " << perSecond << '\n';
    out << "[PV]\n";
    for (const rules::Move m : result.pv) out << rules::MoveText(m) << '\n';
}

void CommandMatch(Game& game, const std::function<void()>& load, const SideLevels& levels,
                  std::optional<std::uint64_t> seed, bool reasons,
                  const std::vector<std::string>& args, std::ostream& out, std::ostream& progress) {
    int games = 10;
    search::MatchRules rules;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--games" || option == "--max-plies" || option == "--opening") {
            // Cut to 2^30 before the casts, so each value fits an int.
            const long long value = std::min(Count(ValueOf(args, i), option.substr(2)), 1LL << 30);
            if (option == "--games") games = static_cast<int>(value);
            if (option == "--max-plies") rules.maxPlies = static_cast<int>(value);
            if (option == "--opening") rules.openingPlies = static_cast<int>(value);
            // An opening of 0 plies is allowed, while 0 games or a limit of 0 plies is an error.
            // The mean further down divides by `games` and relies on this.
            if (value < 1 && option != "--opening")
                throw std::runtime_error("bad " + option.substr(2) + ": 0");
        } else {
            throw std::runtime_error("match: unexpected argument: " + option);
        }
    }
    // Without a seed the clock supplies one, so the random numbers differ from run to run; a given
    // seed repeats their sequence.
    std::mt19937_64 random(seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    // Built once, outside the loop, so the same two players meet in every game.
    search::ComputerPlayer attackers(levels.attackers), defenders(levels.defenders);
    attackers.SetThreads(levels.threads);
    defenders.SetThreads(levels.threads);
    int wins[2] = {0, 0}, draws = 0;
    long long plies = 0, timedMoves = 0;
    double seconds = 0;
    std::vector<std::string> lines;
    // How often each result was reached, in the order first seen.
    std::vector<std::pair<std::string, int>> seen;
    for (int n = 1; n <= games; ++n) {
        load();
        const search::MatchGame g =
            search::PlayMatchGame(game, attackers, defenders, rules, random);
        const std::string reason = ReasonLine(g);
        auto counted = std::find_if(seen.begin(), seen.end(),
                                    [&](const auto& entry) { return entry.first == reason; });
        if (counted == seen.end()) {
            seen.emplace_back(reason, 1);
        } else {
            ++counted->second;
        }
        if (g.end == search::MatchEnd::Attackers) ++wins[0];
        if (g.end == search::MatchEnd::Defenders) ++wins[1];
        // Both kinds of draw share one count; the reasons list keeps them apart.
        if (g.end == search::MatchEnd::DrawLimit || g.end == search::MatchEnd::DrawRepetition)
            ++draws;
        plies += g.plies;
        timedMoves += g.timedMoves;
        seconds += g.seconds;
        lines.push_back(std::to_string(n) + ' ' + search::MatchEndName(g.end) + ' ' +
                        std::to_string(g.plies));
        // The stored line begins with the game's number, which is cut off at the first space
        // because the prefix already gives it. std::endl flushes, so each game shows up as soon as
        // it ends.
        progress << "game " << n << " of " << games << ": "
                 << lines.back().substr(lines.back().find(' ') + 1) << std::endl;
    }
    out << "[Games]\n";
    for (const std::string& line : lines) out << line << '\n';
    // 155 plies over 10 games print as 15.5. Seconds are divided by the timed moves, not by the
    // plies, and print as 0.000 when no move was timed.
    out << "[Results]\n"
        << "attackers " << wins[0] << '\n'
        << "defenders " << wins[1] << '\n'
        << "draws " << draws << '\n'
        << "mean plies " << Fixed(static_cast<double>(plies) / games, 1) << '\n'
        << "mean seconds per move "
        << Fixed(timedMoves > 0 ? seconds / static_cast<double>(timedMoves) : 0.0, 3) << '\n';
    if (!reasons) return;
    out << "[Reasons]\n";
    for (const auto& [reason, count] : seen) out << reason << ' ' << count << '\n';
}

// Works on a game of its own. The host is declared before the game that points to it and is
// therefore destroyed after it. One searcher serves every layout and side, and the lines come out
// in table order, defenders first.
void CommandSignature(const std::string& appPath, std::ostream& out) {
    GameHost host;
    Game game(&host);
    search::Searcher searcher(search::kSignatureTableBytes);
    out << "[Signature]\n";
    for (const search::SignatureLayout& layout : search::kSignatureLayouts) {
        const std::string path = files::WithTrailingSlash(appPath) + layout.file;
        if (files::LoadLayoutFile(game, path, path) != 0)
            throw std::runtime_error(std::string("cannot read layout: ") + layout.file);
        for (const Side side : {Side::Defenders, Side::Attackers}) {
            const search::SignatureLine line =
                search::SignatureOf(game.board(), side, layout, searcher);
            out << search::SignatureText(layout, side, line) << '\n';
        }
    }
}

// The player lives for this one step, so the next step starts with a new one.
void PlayLevelStep(Game& game, Side side, Level level, int threads) {
    search::ComputerPlayer player(level);
    player.SetThreads(threads);
    player.Play(game, side);
}

// `plies` is handed on by reference for the called function to use.
AutoGameResult AutoGameWithLevels(Game& game, const SideLevels& levels, int maxPlies, int& plies) {
    search::ComputerPlayer attackers(levels.attackers), defenders(levels.defenders);
    attackers.SetThreads(levels.threads);
    defenders.SetThreads(levels.threads);
    return search::AutoGameAtLevels(game, attackers, defenders, maxPlies, plies);
}

}  // namespace corvantis::cli
