// Stand-in scheme reading until the colour-scheme module lands.
#pragma once

#include <string>
#include <vector>

#include "engine/game_host.h"
#include "files/program_paths.h"
#include "files/scheme_colours.h"
#include "files/settings.h"

namespace corvantis::files {
std::vector<std::string> SchemeNames(const std::string& allColPath);
bool LoadColourScheme(GameHost& host, const ProgramPaths& paths, Settings& settings, SchemeColours& table);
}  // namespace corvantis::files
