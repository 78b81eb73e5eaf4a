// Soak run: many seeded automatic games on every shipped layout and on random positions, with
// the position's consistency check after every refresh (checked builds stop at the first fault).
//   corvantis_soak DATA_DIR GAMES_PER_LAYOUT RANDOM_POSITIONS [FIRST_SEED]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/classic/players.h"
#include "engine/consistency.h"
#include "engine/game.h"
#include "files/text_file.h"

namespace {

using namespace corvantis;

class QuietHost final : public GameHost {
public:
    int MsgboxA(const std::string&, const std::string& style) override {
        return GameHost::MsgboxA({}, style);
    }
};

struct Tally {
    long games = 0;
    long plies = 0;
    long failures = 0;
    long kingOnCorner = 0;  // games that started with the King on a corner
    long kingLeftCorner = 0;
};

// A random position: any size, Home corners, the King on a free playing cell, pieces scattered.
// One in four has the King on a corner, as only a hand-made layout can have it, with a piece on
// each of its edges a few cells away, so that it is not simply home and dry.
std::string RandomLayout(std::mt19937_64& rng) {
    auto pick = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    const int rows = pick(3, 14), cols = pick(3, 14);
    const int attackers = pick(0, 45), defenders = pick(0, 30), homes = pick(0, 3);
    std::string cells(static_cast<std::size_t>(rows * cols), 'E');
    auto at = [&](int r, int c) -> char& {
        return cells[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(cols) +
                     static_cast<std::size_t>(c - 1)];
    };
    at(1, 1) = at(1, cols) = at(rows, 1) = at(rows, cols) = 'H';
    int kingRow = 0, kingCol = 0;
    if (pick(0, 3) == 0) {
        kingRow = pick(0, 1) ? 1 : rows;
        kingCol = pick(0, 1) ? 1 : cols;
        const int alongRow = std::min(cols - 2, pick(2, 4)),
                  alongCol = std::min(rows - 2, pick(2, 4));
        const char pieces[2] = {'0', '1'};
        at(kingRow, kingCol == 1 ? 1 + alongRow : cols - alongRow) = pieces[pick(0, 1)];
        at(kingRow == 1 ? 1 + alongCol : rows - alongCol, kingCol) = pieces[pick(0, 1)];
    } else {
        do {
            kingRow = pick(1, rows);
            kingCol = pick(1, cols);
        } while (at(kingRow, kingCol) != 'E');
    }
    at(kingRow, kingCol) = '0';
    for (const auto& [count, letter] :
         {std::pair{attackers, '1'}, {defenders, '0'}, {homes, 'H'}}) {
        for (int i = 0; i < count; ++i) {
            char& cell = at(pick(1, rows), pick(1, cols));
            if (cell == 'E') cell = letter;
        }
    }
    return TwoDigits(rows) + TwoDigits(cols) + TwoDigits(kingRow) + TwoDigits(kingCol) + cells;
}

void Play(const std::string& line, std::uint64_t seed, Tally& tally) {
    QuietHost host;
    Game game(&host);
    classic::Players classic{game};
    classic.Seed(seed);
    if (!game.StartLayout(line, "soak")) {
        std::fprintf(stderr, "unreadable position: %s\n", line.c_str());
        ++tally.failures;
        return;
    }
    const bool onCorner = game.board().IsKingOnCorner();
    classic.autoGame().Play(300);
    ++tally.games;
    if (onCorner) {
        ++tally.kingOnCorner;
        if (!game.board().IsKingOnCorner()) ++tally.kingLeftCorner;
    }
    tally.plies += classic.autoGame().plies();
    if (const std::string problem = PositionProblem(game); !problem.empty()) {
        std::fprintf(stderr, "seed %llu, %s: %s\n", static_cast<unsigned long long>(seed),
                     line.c_str(), problem.c_str());
        ++tally.failures;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(
            stderr,
            "usage: corvantis_soak DATA_DIR GAMES_PER_LAYOUT RANDOM_POSITIONS [FIRST_SEED]\n");
        return 2;
    }
    const std::filesystem::path data = argv[1];
    const long games = std::atol(argv[2]), positions = std::atol(argv[3]);
    const std::uint64_t firstSeed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
    Tally tally;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().extension() != ".txt") continue;
        // Text files that hold no layout are not played.
        const auto line = files::ReadFirstLine(entry.path().string());
        if (!line || !Game().StartLayout(*line, "probe")) continue;
        for (long g = 0; g < games; ++g)
            Play(*line, firstSeed + static_cast<std::uint64_t>(g), tally);
    }
    std::mt19937_64 rng(firstSeed);
    for (long p = 0; p < positions; ++p)
        Play(RandomLayout(rng), firstSeed + static_cast<std::uint64_t>(p), tally);
    std::printf("games %ld, plies %ld, failures %ld, King on a corner %ld (left it %ld)\n",
                tally.games, tally.plies, tally.failures, tally.kingOnCorner, tally.kingLeftCorner);
    return tally.failures == 0 ? 0 : 1;
}
