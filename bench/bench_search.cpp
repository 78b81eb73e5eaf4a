// Benchmarks of the searcher on the positions that ship with the game: nodes per second on the
// default layout and on the late-game position, and the time to depths 4, 5 and 6 from the default
// layout, each from an empty table on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "cli/bench.h"
#include "cli/commands.h"
#include "engine/game.h"
#include "engine/search/searcher.h"
#include "files/program_paths.h"

namespace corvantis {
namespace {

// Bench position `index` (0 the default layout, 2 the late game) with `side` to move, under
// `rules`.
bool Load(benchmark::State& state, std::size_t index, rules::Side side, rules::Position& out,
          const rules::RuleSet& rules = rules::kCorvantisRules) {
    static const std::string appPath = files::ExecutableFolder();
    const cli::BenchPosition& position = cli::kBenchPositions[index];
    GameHost host;
    Game game(&host);
    game.SetRules(rules);
    if (!cli::LoadBenchPosition(game, appPath, position)) {
        state.SkipWithError("bench position missing");
        return false;
    }
    std::string label = position.name;
    if (!rules.house) {
        label += ' ';
        label += rules::ConsoleName(rules);
    }
    label += side == rules::Side::Defenders ? " defenders" : " attackers";
    state.SetLabel(label);
    out = game.RulesPosition(side);
    return true;
}

// One search of `start` under `limits` per iteration, each from an empty table, timed without
// the clearing; `searched` gets the nodes of each.
template <typename Searched>
void TimeSearches(benchmark::State& state, const rules::Position& start,
                  const search::Limits& limits, Searched searched) {
    search::Searcher searcher;
    for (auto _ : state) {
        state.PauseTiming();
        searcher.Clear();
        state.ResumeTiming();
        searched(searcher.Search(start, {}, limits).nodes);
    }
}

// Nodes per second over a search of a fixed number of nodes.
void BM_SearchNodes(benchmark::State& state) {
    rules::Position start;
    const auto side = state.range(1) == 0 ? rules::Side::Defenders : rules::Side::Attackers;
    if (!Load(state, static_cast<std::size_t>(state.range(0)), side, start)) return;
    std::uint64_t nodes = 0;
    TimeSearches(state, start, {.nodes = 2'000'000}, [&nodes](std::uint64_t n) { nodes += n; });
    state.counters["nodes_per_second"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SearchNodes)
    ->ArgsProduct({{0, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Nodes per second on the default layout under each rule set (the 11 x 11 layout is Copenhagen's
// and Fetlar's as well): what each set's own rules cost the searcher.
void BM_SearchNodesByRules(benchmark::State& state) {
    rules::Position start;
    const rules::RuleSet& rules = rules::AllRuleSets()[static_cast<std::size_t>(state.range(0))];
    const auto side = state.range(1) == 0 ? rules::Side::Defenders : rules::Side::Attackers;
    if (!Load(state, 0, side, start, rules)) return;
    std::uint64_t nodes = 0;
    TimeSearches(state, start, {.nodes = 2'000'000}, [&nodes](std::uint64_t n) { nodes += n; });
    state.counters["nodes_per_second"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SearchNodesByRules)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The time to finish the iteration of a given depth from the default layout.
void BM_SearchToDepth(benchmark::State& state) {
    rules::Position start;
    const auto side = state.range(1) == 0 ? rules::Side::Defenders : rules::Side::Attackers;
    if (!Load(state, 0, side, start)) return;
    std::uint64_t nodes = 0;
    TimeSearches(state, start, {.depth = static_cast<int>(state.range(0))},
                 [&nodes](std::uint64_t n) { nodes = n; });
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_SearchToDepth)
    ->ArgsProduct({{4, 5, 6}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The time until a search on several threads has completed a given depth from the default layout
// (the search is bounded by time, as a search on helper threads must be, and stopped there).
void BM_SearchToDepthThreads(benchmark::State& state) {
    rules::Position start;
    const auto side = state.range(1) == 0 ? rules::Side::Defenders : rules::Side::Attackers;
    if (!Load(state, 0, side, start)) return;
    const int depth = static_cast<int>(state.range(0));
    const search::Limits limits{.milliseconds = 1 << 30,
                                .threads = static_cast<int>(state.range(2))};
    std::uint64_t nodes = 0;
    search::Searcher searcher;
    for (auto _ : state) {
        state.PauseTiming();
        searcher.Clear();
        std::atomic<bool> stop{false};
        state.ResumeTiming();
        const search::Result result =
            searcher.Search(start, {}, limits, &stop, [&](const search::Progress& p) {
                if (p.depth >= depth) stop = true;
            });
        nodes = result.nodes;
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_SearchToDepthThreads)
    ->ArgsProduct({{8}, {0, 1}, {1, 2, 3, 6}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace corvantis

BENCHMARK_MAIN();
