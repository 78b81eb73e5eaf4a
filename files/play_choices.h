// The computer's level and the side it plays and the rule set, kept in "corvantis-play.cfg" beside
// the configuration: a file of their own, so that "corvantis.cfg" keeps the lines every build
// reads. And the layout each rule set starts from.
#pragma once

#include <string>

#include "engine/game.h"
#include "engine/search/level.h"

namespace corvantis::files {

inline constexpr char kPlayChoicesFileName[] = "corvantis-play.cfg";

struct PlayChoices {
    search::Level level = search::Level::Classic;
    ComputerSide computer = ComputerSide::Attackers;
    // The name the player knows the current layout by while it is one of the program's own
    // files (the position a replay came back to, an edited layout); empty otherwise.
    std::string layoutName;
    // The rule set's name, as the window shows it.
    std::string rules = rules::kCorvantisRules.name;
    friend bool operator==(const PlayChoices&, const PlayChoices&) = default;
};

// What File > New game... chooses: the rule set, a layout file (empty: the set's own layout), the
// side the computer plays and its level.
struct NewGameChoice {
    std::string rules = rules::kCorvantisRules.name;
    std::string layout;
    ComputerSide computer = ComputerSide::Attackers;
    search::Level level = search::Level::Classic;
    friend bool operator==(const NewGameChoice&, const NewGameChoice&) = default;
};

// "level=Strong", "computer=Defenders", "rules=Copenhagen" and, when there is one,
// "layout=patf.txt", one a line. A missing file, or a line that names no known choice, leaves that
// choice at its default; lines the program does not know are skipped, so that a later build may
// add some.
PlayChoices ReadPlayChoices(const std::string& path);
bool WritePlayChoices(const std::string& path, const PlayChoices& choices);
std::string PlayChoicesText(const PlayChoices& choices);

// "Attackers", "Defenders", "Nobody".
std::string ComputerSideName(ComputerSide side);

// The shipped layout a rule set starts from: "patf.txt" for the game's own rules,
// "hnefatafl11.txt" for Copenhagen and Fetlar, "brandubh7.txt", "tablut9.txt".
std::string StandardLayout(const rules::RuleSet& rules);

}  // namespace corvantis::files
