// The console's OpenTafl game records: `export` (the record of moves played on a layout, or of
// a game between two levels) and `import` (the sections `record` prints, of the game a record
// holds).
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/search_commands.h"
#include "engine/game.h"

namespace corvantis::cli {

// `export`: `game` holds the loaded layout under its rules; `args` the command's own.
void CommandExport(Game& game, const SideLevels& levels, std::optional<std::uint64_t> seed,
                   const std::vector<std::string>& args, std::ostream& out);
// `import`: `path` as given, found where a layout would be.
void CommandImport(const std::string& path, const std::string& resolved, std::ostream& out);

}  // namespace corvantis::cli
