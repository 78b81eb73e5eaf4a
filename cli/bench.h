// `corvantis-cli bench`: the computer players timed on fixed positions that ship with the game.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/game.h"

namespace corvantis::cli {

struct BenchPosition {
    const char* name;
    const char* file;  // in the program folder
};
// The default layout, a crowded 14 × 14 position and a position late in a game.
inline constexpr BenchPosition kBenchPositions[] = {
    {"default", "patf.txt"}, {"crowded14", "crowded14.txt"}, {"lategame", "lategame.txt"}};

// Loads the position as a layout load does; false when the file cannot be read.
bool LoadBenchPosition(Game& game, const std::string& appPath, const BenchPosition& position);

struct BenchRuns {
    int ranking = 300;  // timed runs of each ranking
    int game = 5;       // timed automatic games
};

// The header lines that name the columns of the lines below them.
inline constexpr char kBenchRankingColumns[] =
    "# position ranking candidates runs median-microseconds";
inline constexpr char kBenchGameColumns[] =
    "# autogame position plies result runs median-plies-per-second";

// One line per position and ranking, then one line for a seeded automatic game on the default
// layout, each kind under its header line.
int RunBench(std::uint64_t seed, const std::string& appPath, std::ostream& out,
             BenchRuns runs = {});

}  // namespace corvantis::cli
