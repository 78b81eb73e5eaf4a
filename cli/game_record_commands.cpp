/*
 * Turns games into record text and record text back into printed results. Export gathers moves
 * from a computer match or from its arguments, merges the tags and writes the record as its last
 * step, so an error thrown before that leaves `out` untouched. Import goes from lines to text, to
 * a record, to a game, and then replays the moves. Typed moves and imported ones both run through
 * RecordPlay, which holds the position between moves, so they must be played in order.
 */
#include "cli/game_record_commands.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <random>
#include <stdexcept>

#include "cli/rules_commands.h"
#include "engine/notation/game_record.h"
#include "engine/notation/played_moves.h"
#include "engine/notation/recorded_game.h"
#include "engine/search/match.h"
#include "files/text_file.h"

namespace corvantis::cli {

namespace {

using notation::GameTag;

// "event:Open 2025": a tag as written on the command line.
GameTag TagArgument(const std::string& text) {
    const std::size_t colon = text.find(':');
    // Without a colon, `colon` is npos and the whole text counts as the key; the check below then
    // refuses it.
    const std::string key = text.substr(0, std::min(colon, text.size()));
    const bool keyFits = !key.empty() && std::all_of(key.begin(), key.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-';
    });
    if (colon == std::string::npos || !keyFits)
        throw std::runtime_error("bad tag: " + text + " (a tag is NAME:VALUE, NAME in a-z0-9-)");
    if (key == "rules" || key == "position")
        throw std::runtime_error("export: the " + key + " tag is the game's own");
    // Must follow the colon check, because npos + 1 would wrap to 0. Only the first colon splits,
    // so "event:Cup: Final" has the value "Cup: Final"; an empty value passes.
    const std::string value = text.substr(colon + 1);
    if (value.find_first_of("[]\r\n") != std::string::npos)
        throw std::runtime_error("bad tag: " + text +
                                 " (a value holds no brackets or line breaks)");
    return {key, value};
}

// Replaces the tag of the same key where it stands, or appends a new one, so the order of the tags
// holds and the last value set for a key wins.
void SetTag(std::vector<GameTag>& tags, GameTag tag) {
    for (GameTag& own : tags) {
        if (own.key == tag.key) {
            own = std::move(tag);
            return;
        }
    }
    tags.push_back(std::move(tag));
}

std::string Where(const std::string& path, int line) {
    return "import: " + path + (line > 0 ? " line " + std::to_string(line) : std::string()) + ": ";
}

}  // namespace

void CommandExport(Game& game, const SideLevels& levels, std::optional<std::uint64_t> seed,
                   const std::vector<std::string>& args, std::ostream& out) {
    bool match = false;
    bool matchOption = false;
    search::MatchRules matchRules;
    std::vector<GameTag> given;
    std::vector<std::string> moves;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on to the value, so the loop's own step then passes it. `arg` still refers to
        // the option, which is why the error can name it. The value is taken as it stands, even if
        // it starts with "--".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::runtime_error("missing value for " + arg);
            return args[++i];
        };
        if (arg == "--match") {
            match = true;
        } else if (arg == "--tag") {
            given.push_back(TagArgument(value()));
        } else if (arg == "--max-plies" || arg == "--opening") {
            const std::string& text = value();
            // Digits only rules out signs, and at most nine of them keep std::stoi within a 32-bit
            // int: 999999999 fits, while ten digits may not.
            if (text.empty() || text.size() > 9 ||
                text.find_first_not_of("0123456789") != text.npos)
                throw std::runtime_error("bad " + arg.substr(2) + ": " + text);
            const int number = std::stoi(text);
            // Zero is refused for --max-plies alone; "--opening 0" is accepted.
            if (arg == "--max-plies" && number < 1) throw std::runtime_error("bad plies: " + text);
            (arg == "--max-plies" ? matchRules.maxPlies : matchRules.openingPlies) = number;
            matchOption = true;
        } else if (arg.rfind("--", 0) == 0) {
            throw std::runtime_error("export: unexpected argument: " + arg);
        } else {
            moves.push_back(arg);
        }
    }
    // Checked after the loop, so the options may come in any order, such as --max-plies before
    // --match.
    if (match && !moves.empty()) throw std::runtime_error("export: --match plays its own moves");
    if (matchOption && !match)
        throw std::runtime_error("export: --max-plies and --opening go with --match");

    const rules::RuleSet& rules = game.rules();
    const std::string start = game.LayoutLine();
    // Defaults, set first so that a --tag of the same key can replace them further down.
    std::vector<GameTag> tags = {{"variant", rules.name}, {"date", notation::TodayTagValue()}};
    std::vector<rules::Move> played;
    if (match) {
        // One Classic side is enough to refuse the match when the rules are not the house rules.
        if (!rules.house && (levels.attackers == search::Level::Classic ||
                             levels.defenders == search::Level::Classic)) {
            throw std::runtime_error(
                "export: Classic plays only the corvantis rules; choose Good, Strong or Master "
                "for both sides");
        }
        // A given seed starts the generator in the same state each time; without one, the clock's
        // tick count does.
        std::mt19937_64 random(seed.value_or(static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count())));
        search::ComputerPlayer attackers(levels.attackers), defenders(levels.defenders);
        const search::MatchGame g =
            search::PlayMatchGame(game, attackers, defenders, matchRules, random);
        played = g.moves;
        tags.push_back({"attackers", "Corvantis " + search::LevelName(levels.attackers)});
        tags.push_back({"defenders", "Corvantis " + search::LevelName(levels.defenders)});
        // The match ends these games itself; the rules would play on.
        if (g.end == search::MatchEnd::DrawLimit) {
            tags.push_back({"result", "0"});
            tags.push_back({"termination", "Draw at the limit of " +
                                               std::to_string(matchRules.maxPlies) + " plies"});
        }
    } else {
        RecordPlay play(game.RulesPosition(rules.firstToMove));
        for (std::size_t n = 0; n < moves.size(); ++n) {
            const std::string number = std::to_string(n + 1);
            // Each argument is read against the position that the moves before it have reached, so
            // a move has to be played before the next one is parsed. The number in the errors
            // counts from 1.
            switch (play.Play(MoveArgument(play.position(), moves[n]))) {
                case RecordPlay::Refusal::None:
                    break;
                case RecordPlay::Refusal::AfterTheEnd:
                    throw std::runtime_error("export: move " + number + " (" + moves[n] +
                                             ") comes after the end of the game");
                case RecordPlay::Refusal::NotLegal:
                    throw std::runtime_error(
                        "export: move " + number + " (" + moves[n] + ") is not legal for the " +
                        (play.position().toMove() == rules::Side::Attackers ? "attackers"
                                                                            : "defenders"));
            }
        }
        played = play.moves();
    }
    // Applied last, so the user's tags win over those set above: "--tag result:1" overwrites the
    // "0" of a match that hit its limit, and of two --tag event values the second stays.
    for (GameTag& tag : given) SetTag(tags, std::move(tag));
    const notation::Result<notation::GameRecord> record =
        notation::RecordOfGame(rules, start, played, false, tags);
    if (!record) {
        throw std::runtime_error("export: the game has no OpenTafl record: " + record.error());
    }
    out << notation::WriteGameRecord(record.value());
}

void CommandImport(const std::string& path, const std::string& resolved, std::ostream& out) {
    // `resolved` is the path that gets opened, while the errors show `path`. Asking for the
    // problem first gives the error a reason, which the failed read below cannot add.
    if (const std::string problem = files::FileProblem(resolved); !problem.empty())
        throw std::runtime_error("cannot read game record: " + path + ": " + problem);
    // Asks for one line more than the limit, so that a file of exactly the limit passes and a
    // longer one shows itself by the extra line, without being read to its end.
    const auto lines = files::ReadLines(resolved, notation::kMostGameRecordLines + 1);
    if (!lines) throw std::runtime_error("cannot read game record: " + path);
    if (lines->size() > notation::kMostGameRecordLines) {
        throw std::runtime_error("game record holds more than " +
                                 std::to_string(notation::kMostGameRecordLines) +
                                 " lines: " + path);
    }
    std::string text;
    for (const std::string& line : *lines) text.append(line).append("\n");
    const notation::Result<notation::GameRecord> record = notation::ReadGameRecord(text);
    if (!record) throw std::runtime_error(Where(path, record.line()) + record.error());
    const notation::Result<notation::RecordedGame> game = notation::GameOfRecord(record.value());
    if (!game) throw std::runtime_error(Where(path, game.line()) + game.error());
    const rules::RuleSet played = game->rules.AtBoard();
    const auto start =
        notation::PositionOfGrid(notation::StartOf(record.value()), played.firstToMove, played);
    RecordPlay play(start.value());
    for (const rules::Move m : game->moves) play.Play(m);
    // The resignation is a flag of the game and not one of its moves, so it is applied once they
    // have all been replayed.
    if (game->resigned) play.Resign();
    play.Print(out);
}

}  // namespace corvantis::cli
