// The computer's level and the side it plays, kept in "corvantis-play.cfg" beside the
// configuration: a file of their own, so that "corvantis.cfg" keeps the lines every build reads.
#pragma once

#include <string>

#include "engine/game.h"
#include "engine/search/level.h"

namespace corvantis::files {

inline constexpr char kPlayChoicesFileName[] = "corvantis-play.cfg";

struct PlayChoices {
    search::Level level = search::Level::Classic;
    ComputerSide computer = ComputerSide::Attackers;
    friend bool operator==(const PlayChoices&, const PlayChoices&) = default;
};

// "level=Strong" and "computer=Defenders", one a line. A missing file, or a line that names no
// known choice, leaves that choice at its default; lines the program does not know are skipped,
// so that a later build may add some.
PlayChoices ReadPlayChoices(const std::string& path);
bool WritePlayChoices(const std::string& path, const PlayChoices& choices);
std::string PlayChoicesText(const PlayChoices& choices);

// "Attackers", "Defenders", "Nobody".
std::string ComputerSideName(ComputerSide side);

}  // namespace corvantis::files
