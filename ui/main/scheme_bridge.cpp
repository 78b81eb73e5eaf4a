// Stand-in scheme reading until the colour-scheme module lands.
#include <fstream>
#include <string>
#include <vector>

#include "engine/game_host.h"
#include "files/program_paths.h"
#include "files/scheme_colours.h"
#include "files/settings.h"

namespace corvantis::files {

// The name is whatever stands before the first ".col", so "Blue.col" gives "Blue"; other lines are
// skipped. A file that cannot be opened gives an empty list.
std::vector<std::string> SchemeNames(const std::string& allColPath) {
    std::vector<std::string> names;
    std::ifstream in(allColPath);
    std::string line;
    while (std::getline(in, line)) {
        const auto at = line.find(".col");
        if (at != std::string::npos) names.push_back(line.substr(0, at));
    }
    return names;
}

// The table is left untouched until a line equals the scheme name exactly; without a match the
// result is false.
bool LoadColourScheme(GameHost&, const ProgramPaths& paths, Settings& settings, SchemeColours& table) {
    std::ifstream in(paths.AppFile("all.col"));
    std::string line;
    while (std::getline(in, line)) {
        if (line != settings.SchemeName) continue;
        for (int i = 0; i < 13 && std::getline(in, line); ++i) {
            int r = 0, g = 0, b = 0;
            std::sscanf(line.c_str(), "%d;%d;%d", &r, &g, &b);
            // Red goes in the lowest byte: "255;128;0" becomes 255 + 256 * 128 = 33023.
            table[i] = r + 256 * g + 65536 * b;
        }
        return true;
    }
    return false;
}

}  // namespace corvantis::files
