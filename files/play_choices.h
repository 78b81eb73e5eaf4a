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
    // The name the player knows the current layout by while it is one of the program's own
    // files (the position a replay came back to, an edited layout); empty otherwise.
    std::string layoutName;
    friend bool operator==(const PlayChoices&, const PlayChoices&) = default;
};

// "level=Strong", "computer=Defenders" and, when there is one, "layout=patf.txt", one a line. A
// missing file, or a line that names no known choice, leaves that choice at its default; lines the
// program does not know are skipped, so that a later build may add some.
PlayChoices ReadPlayChoices(const std::string& path);
bool WritePlayChoices(const std::string& path, const PlayChoices& choices);
std::string PlayChoicesText(const PlayChoices& choices);

// "Attackers", "Defenders", "Nobody".
std::string ComputerSideName(ComputerSide side);

}  // namespace corvantis::files
