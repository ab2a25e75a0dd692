// The level catalogue: reading and checking the shipped file (what the first Load of a run
// pays; goal 20 ms or less), and looking a record up once it is in memory.
#include <benchmark/benchmark.h>

#include "engine/Services.h"
#include "game/board/LevelCatalogue.h"
#include "game/board/UtilsScript.h"

using namespace ww;

namespace {

void ReadAndCheckTheCatalogue(benchmark::State& state) {
    engine::Services services;
    services.resources.SetRoot(WW_BENCH_ASSETS_DIR);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = services.resources.ReadText(game::LevelCatalogue::RESOURCE);
        if (!text) {
            state.SkipWithError("levels.json cannot be read");
            return;
        }
        bytes = text->size();
        auto catalogue = game::LevelCatalogue::FromText(*text);
        benchmark::DoNotOptimize(catalogue.size());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ReadAndCheckTheCatalogue)->Unit(benchmark::kMillisecond);

void LoadALevel(benchmark::State& state) {
    engine::Services services;
    services.resources.SetRoot(WW_BENCH_ASSETS_DIR);
    game::UtilsScript::Load(0, 0, 0);
    int level = 0;
    for (auto _ : state) {
        auto record = game::UtilsScript::Load(9, 4, level);
        benchmark::DoNotOptimize(record.get());
        level = (level + 1) % 18;
    }
}
BENCHMARK(LoadALevel);

}  // namespace

BENCHMARK_MAIN();
