// Seeded games between two sets of the evaluation's weights at one searching level, for the weight
// tuning (tools/tune_weights.py): each pair of games shares its random opening, the trial weights
// playing the attackers in one and the defenders in the other.
//   corvantis_tune_games LAYOUT [--rules NAME] [--level L] [--pairs N] [--seed S]
//                        [--max-plies N] [--opening K] [--trial NAME=V,...] [--base NAME=V,...]
//   corvantis_tune_games --weights     (every weight's name and value)
// Prints one line a game ("trial attackers|defenders RESULT PLIES") and then "points P of G",
// the trial's points (a draw is half a point).
#include <cstdint>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "engine/rules/rule_set.h"
#include "engine/search/computer_player.h"
#include "engine/search/level.h"
#include "engine/search/match.h"
#include "engine/search/weights.h"
#include "files/layout_file.h"
#include "files/program_paths.h"

namespace corvantis {
namespace {

using search::Weights;

// Every weight by name; the arrays' entries as NAME.N.
std::vector<std::pair<std::string, int*>> Named(Weights& w) {
    // The pointers lead into the caller's `w`, so the list must not outlive it. Parse writes
    // through them and --weights reads through them; a weight left out of this list can be neither
    // set nor printed.
    std::vector<std::pair<std::string, int*>> named = {
        {"attacker", &w.attacker},
        {"defender", &w.defender},
        {"kingMobility", &w.kingMobility},
        {"kingThreat", &w.kingThreat},
        {"kingRoute", &w.kingRoute},
        {"kingDistance", &w.kingDistance},
        {"allSealed", &w.allSealed},
        {"freeAttackerShortage", &w.freeAttackerShortage},
        {"defenderMobility", &w.defenderMobility},
        {"kingPressure", &w.kingPressure},
        {"regionCell", &w.regionCell},
        {"enclosed", &w.enclosed},
        {"farGuardShare", &w.farGuardShare},
        {"lineBlock", &w.lineBlock},
        {"tempo", &w.tempo},
        {"drawContempt", &w.drawContempt},
    };
    // The entries count from 0, so the first is set as "kingHemmed.0=V".
    for (std::size_t n = 0; n < w.kingHemmed.size(); ++n)
        named.emplace_back("kingHemmed." + std::to_string(n), &w.kingHemmed[n]);
    for (std::size_t n = 0; n < w.cornerGuard.size(); ++n)
        named.emplace_back("cornerGuard." + std::to_string(n), &w.cornerGuard[n]);
    return named;
}

// Starts from the built-in weights and overrides the named ones, so "attacker=120,tempo=5" changes
// two and keeps the rest. An empty text gives the built-in weights. A name that occurs twice ends
// with its last value.
Weights Parse(const std::string& text) {
    Weights w = search::kWeights;
    const auto named = Named(w);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(',', at);
        // The last item has no comma after it: `end` becomes the text's size, and `at` then lands
        // one past it, which ends the loop.
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(at, end - at);
        const std::size_t equals = item.find('=');
        bool found = false;
        for (const auto& [name, value] : named) {
            // An item without '=' matches no name, so it is reported below as an unknown weight.
            if (equals == std::string::npos || item.substr(0, equals) != name) continue;
            *value = std::stoi(item.substr(equals + 1));
            found = true;
        }
        if (!found) throw std::runtime_error("unknown weight: " + item);
        at = end + 1;
    }
    return w;
}

// Takes the arguments without the program's name and throws on a fault, which main turns into a
// message and status 2.
int Run(const std::vector<std::string>& args) {
    if (args.size() == 1 && args[0] == "--weights") {
        Weights w = search::kWeights;
        for (const auto& [name, value] : Named(w)) std::cout << name << '=' << *value << '\n';
        return 0;
    }
    if (args.empty()) throw std::runtime_error("no layout given");
    const std::string layout = args[0];
    const rules::RuleSet* ruleSet = &rules::kCorvantisRules;
    search::Level level = search::Level::Good;
    int pairs = 1;
    std::uint64_t seed = 1;
    search::MatchRules match;
    // With neither --trial nor --base both sides play the same weights.
    Weights trial = search::kWeights, base = search::kWeights;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Each option here takes a value, so this is checked before the option is known: an
        // unknown word at the very end is reported as missing its value.
        if (i + 1 >= args.size()) throw std::runtime_error("missing value for " + args[i]);
        const std::string& option = args[i];
        const std::string& value = args[++i];
        if (option == "--rules") {
            ruleSet = rules::FindRuleSet(value);
            if (!ruleSet) throw std::runtime_error("unknown rule set: " + value);
        } else if (option == "--level") {
            const auto parsed = search::ParseLevel(value);
            if (!parsed || !search::IsSearching(*parsed))
                throw std::runtime_error("not a searching level: " + value);
            level = *parsed;
        } else if (option == "--pairs") {
            pairs = std::stoi(value);
        } else if (option == "--seed") {
            seed = std::stoull(value);
        } else if (option == "--max-plies") {
            match.maxPlies = std::stoi(value);
        } else if (option == "--opening") {
            match.openingPlies = std::stoi(value);
        } else if (option == "--trial") {
            // Parse begins again from the built-in weights, so a second --trial replaces the first
            // instead of adding to it.
            trial = Parse(value);
        } else if (option == "--base") {
            base = Parse(value);
        } else {
            throw std::runtime_error("unexpected argument: " + option);
        }
    }
    // The layout is looked up in the executable's folder, whatever the current directory is.
    const std::string path = files::WithTrailingSlash(files::ExecutableFolder()) + layout;
    GameHost host;
    Game game(&host);
    game.SetRules(*ruleSet);
    double points = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        for (const rules::Side trialSide : {rules::Side::Attackers, rules::Side::Defenders}) {
            // All the games share one Game object, so the layout is loaded again to clear away the
            // moves of the game before.
            if (files::LoadLayoutFile(game, path, path) != 0)
                throw std::runtime_error("cannot read layout: " + layout);
            // New players for each game, so that neither object brings anything over from the game
            // before.
            search::ComputerPlayer attackers(level), defenders(level);
            const bool trialAttacks = trialSide == rules::Side::Attackers;
            attackers.SetWeights(trialAttacks ? trial : base);
            defenders.SetWeights(trialAttacks ? base : trial);
            // Both games of a pair open alike.
            std::mt19937_64 random(seed * 1000003 + static_cast<std::uint64_t>(pair));
            // The generator depends on the seed and the pair, not on trialSide. With seed 1, pair
            // 2 starts from 1000005 in both of its games; seed 2 begins at 2000006, so two
            // neighbouring seeds do not overlap until a run has more than 1000003 pairs.
            const search::MatchGame g =
                search::PlayMatchGame(game, attackers, defenders, match, random);
            // Any end other than a win for one side keeps the half point. If the attackers win
            // both games of a pair, the trial gets 1 for the first and 0 for the second.
            double won = 0.5;
            if (g.end == search::MatchEnd::Attackers) won = trialAttacks ? 1 : 0;
            if (g.end == search::MatchEnd::Defenders) won = trialAttacks ? 0 : 1;
            points += won;
            std::cout << "trial " << (trialAttacks ? "attackers " : "defenders ")
                      << search::MatchEndName(g.end) << ' ' << g.plies << std::endl;
        }
    }
    // Each pair is two games, so three pairs are counted out of 6.
    std::cout << "points " << points << " of " << 2 * pairs << '\n';
    return 0;
}

}  // namespace
}  // namespace corvantis

int main(int argc, char** argv) {
    // std::stoi and std::stoull report bad numbers with exceptions that are not
    // std::runtime_error, so the handler catches the common base class.
    try {
        return corvantis::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "corvantis_tune_games: " << error.what() << '\n';
        return 2;
    }
}
