// Test positions written as rows of text: '.' empty, 'H' Home, 'd' defender, 'a' attacker,
// 'K' the King. Corners are Home whatever the rows say.
#pragma once

#include <string>
#include <vector>

#include "engine/game.h"

namespace corvantis::testing {

// The layout line of the rows.
std::string LayoutOf(const std::vector<std::string>& rows);
// Loads the rows as a layout would be loaded (a fresh game).
void LoadRows(Game& game, const std::vector<std::string>& rows);
// The board's playing cells written back as rows.
std::vector<std::string> RowsOf(const Game& game);
// A shipped data file's full path.
std::string DataFile(const std::string& name);
// The layout line of a shipped layout file.
std::string DataLayout(const std::string& name);
// Starts a fresh game on a shipped layout, as loading the file does.
void LoadDataLayout(Game& game, const std::string& name);

}  // namespace corvantis::testing
