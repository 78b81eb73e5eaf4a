// Test positions written as rows of text: '.' empty, 'H' Home, 'd' defender, 'a' attacker,
// 'K' the King. Corners are Home whatever the rows say, where the rules have Home corners.
#pragma once

#include <random>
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
// The rows as the rules core's position, with `toMove` to play under `rules`.
rules::Position PositionOf(const std::vector<std::string>& rows, rules::Side toMove,
                           const rules::RuleSet& rules = rules::kCorvantisRules);
std::vector<std::string> RowsOf(const rules::Position& position);
// One of the eight ways of turning a board over and round: mirrored left to right first, then
// turned clockwise by quarter turns. A rule with a direction or an end gives, on a turned board,
// the turned answer.
struct Turn {
    bool mirrored = false;
    int quarterTurns = 0;
};
inline constexpr Turn kAllTurns[8] = {{false, 0}, {false, 1}, {false, 2}, {false, 3},
                                      {true, 0},  {true, 1},  {true, 2},  {true, 3}};
std::string NameOf(Turn turn);
std::vector<std::string> Turned(const std::vector<std::string>& rows, Turn turn);
// Where a cell of a board of `rows` × `cols` lies on the turned board.
CellRef Turned(CellRef cell, int rows, int cols, Turn turn);

// A random layout line: each cell drawn in turn, an attacker, a defender or Home by the given
// shares and empty otherwise, with the King on `king`.
struct CellShares {
    double attackers = 0;
    double defenders = 0;
    double homes = 0;
};
std::string RandomLayoutLine(std::mt19937& rng, int rows, int cols, CellShares shares,
                             CellRef king);

// A shipped data file's full path.
std::string DataFile(const std::string& name);
// The layout line of a shipped layout file.
std::string DataLayout(const std::string& name);
// Starts a fresh game on a shipped layout, as loading the file does.
void LoadDataLayout(Game& game, const std::string& name);

}  // namespace corvantis::testing
