/*
 * Times the classic computer players and prints the median of each measurement. RunBench first has
 * both rankings timed on each bench position, then a seeded automatic game on the first of them. A
 * ranking is repeated on one loaded game, whereas each automatic game gets a new one, because
 * playing moves the pieces. A position that cannot be read ends the bench with a
 * std::runtime_error.
 */
#include "cli/bench.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/classic/players.h"
#include "files/layout_file.h"
#include "files/program_paths.h"

namespace corvantis::cli {

namespace {

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Takes its own copy to sort. The values must not be empty, which RunBench ensures by asking for
// at least one run. {5, 1, 3} gives 3, and {1, 2, 4, 10} gives (2 + 4) / 2 = 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Microseconds of each of `runs` calls, after a few calls to warm up.
template <typename Fn>
std::vector<double> TimeRuns(int runs, Fn&& fn) {
    for (int i = 0; i < 3; ++i) fn();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        fn();
        // The clock is read before push_back runs, so the growth of the vector is not timed.
        times.push_back(Micros(Clock::now() - start));
    }
    return times;
}

void BenchRankings(const std::string& appPath, const BenchPosition& position, int runs,
                   std::ostream& out) {
    GameHost host;
    Game game(&host);
    classic::Players classic(game);
    if (!LoadBenchPosition(game, appPath, position)) {
        throw std::runtime_error(std::string("cannot read bench position: ") + position.file);
    }
    const auto attacker = TimeRuns(runs, [&] { classic.attacker().GetAttackerRank(); });
    // The candidate count is read after the runs because the ranking itself fills the analysis.
    out << position.name << " attacker " << classic.analysis().attacker.trials << ' ' << runs << ' '
        << Median(attacker) << '\n';
    const auto defender = TimeRuns(runs, [&] { classic.defender().GetDefenderRank(); });
    out << position.name << " defender " << classic.analysis().defender.moves.size() << ' ' << runs
        << ' ' << Median(defender) << '\n';
}

void BenchAutoGame(std::uint64_t seed, const std::string& appPath, int runs, std::ostream& out) {
    constexpr int kMaxPlies = 500;
    const BenchPosition& position = kBenchPositions[0];
    out << kBenchGameColumns << '\n';
    std::vector<double> rates;
    int plies = 0;
    AutoGameResult result = AutoGameResult::NoMove;
    for (int i = 0; i < runs; ++i) {
        GameHost host;
        Game game(&host);
        classic::Players classic(game);
        if (!LoadBenchPosition(game, appPath, position)) {
            throw std::runtime_error(std::string("cannot read bench position: ") + position.file);
        }
        // Seeding each new game alike makes the runs comparable; `plies` and `result` are kept
        // from the last run only.
        classic.Seed(seed);
        const auto start = Clock::now();
        result = classic.autoGame().Play(kMaxPlies);
        const double seconds = Micros(Clock::now() - start) / 1e6;
        plies = classic.autoGame().plies();
        // The floor of a nanosecond keeps the division finite when the clock shows no time passed.
        rates.push_back(plies / std::max(seconds, 1e-9));
    }
    out << "autogame " << position.name << ' ' << plies << ' ' << AutoGameResultName(result) << ' '
        << runs << ' ' << Median(rates) << '\n';
}

}  // namespace

bool LoadBenchPosition(Game& game, const std::string& appPath, const BenchPosition& position) {
    const std::string path = files::WithTrailingSlash(appPath) + position.file;
    return files::LoadLayoutFile(game, path, path) == 0;
}

int RunBench(std::uint64_t seed, const std::string& appPath, std::ostream& out, BenchRuns runs) {
    out << "[Bench]\n" << kBenchRankingColumns << '\n';
    // Medians print with one decimal, 12.34 as 12.3; the setting stays on the caller's stream
    // afterwards.
    out.setf(std::ios::fixed);
    out.precision(1);
    for (const BenchPosition& position : kBenchPositions) {
        BenchRankings(appPath, position, std::max(runs.ranking, 1), out);
    }
    BenchAutoGame(seed, appPath, std::max(runs.game, 1), out);
    return 0;
}

}  // namespace corvantis::cli
