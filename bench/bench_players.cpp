// Benchmarks of the computer players on the positions that ship with the game: the attacker's
// and the defender's ranking, a seeded automatic game, and the literal attacker trials that the
// fast ones replace (for comparison).
#include <benchmark/benchmark.h>

#include <string>

#include "cli/bench.h"
#include "cli/commands.h"
#include "engine/classic/players.h"
#include "engine/game.h"
#include "files/program_paths.h"
#ifdef CORVANTIS_HAVE_LITERAL
#include "tests/support/literal_players.h"
#endif

namespace corvantis {
namespace {

const std::string& AppPath() {
    static const std::string path = files::ExecutableFolder();
    return path;
}

// A fresh game on bench position `index`; skips the benchmark when the file is missing.
bool Load(benchmark::State& state, Game& game, std::size_t index) {
    const cli::BenchPosition& position = cli::kBenchPositions[index];
    state.SetLabel(position.name);
    if (cli::LoadBenchPosition(game, AppPath(), position)) return true;
    state.SkipWithError("bench position missing");
    return false;
}

void BM_AttackerRank(benchmark::State& state) {
    GameHost host;
    Game game(&host);
    classic::Players classic{game};
    if (!Load(state, game, static_cast<std::size_t>(state.range(0)))) return;
    for (auto _ : state) classic.attacker().GetAttackerRank();
    const int trials = classic.analysis().attacker.trials;
    state.counters["candidates"] = trials;
    state.counters["per_candidate"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * trials,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AttackerRank)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_DefenderRank(benchmark::State& state) {
    GameHost host;
    Game game(&host);
    classic::Players classic{game};
    if (!Load(state, game, static_cast<std::size_t>(state.range(0)))) return;
    for (auto _ : state) classic.defender().GetDefenderRank();
    state.counters["moves"] = static_cast<double>(classic.analysis().defender.moves.size());
}
BENCHMARK(BM_DefenderRank)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_AutoGame(benchmark::State& state) {
    std::int64_t plies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameHost host;
        Game game(&host);
        classic::Players classic{game};
        if (!Load(state, game, 0)) return;
        classic.Seed(7);
        state.ResumeTiming();
        classic.autoGame().Play(500);
        plies += classic.autoGame().plies();
    }
    state.counters["plies_per_second"] =
        benchmark::Counter(static_cast<double>(plies), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoGame)->Unit(benchmark::kMillisecond);

#ifdef CORVANTIS_HAVE_LITERAL
// The ranking as it reads: the tactic pass, then every trial on a board copy with two reach
// refreshes and the grid wave per corner.
void BM_LiteralAttackerRank(benchmark::State& state) {
    GameHost host;
    Game game(&host);
    classic::Players classic{game};
    if (!Load(state, game, static_cast<std::size_t>(state.range(0)))) return;
    std::size_t trials = 0;
    for (auto _ : state) {
        classic.attacker().RankAttackerTactics();
        const literal::Ranking ranking =
            literal::RankMoves(game.board(), classic.analysis().attacker.rank);
        trials = ranking.trials.size();
        benchmark::DoNotOptimize(ranking.scored.data());
    }
    state.counters["candidates"] = static_cast<double>(trials);
    state.counters["per_candidate"] =
        benchmark::Counter(static_cast<double>(state.iterations() * trials),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LiteralAttackerRank)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
}  // namespace corvantis

BENCHMARK_MAIN();
