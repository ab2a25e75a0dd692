// The level catalogue: reading and checking the shipped file (what the first Load of a run
// pays; goal 20 ms or less), and looking a record up once it is in memory.
#include <benchmark/benchmark.h>

#include "BenchReport.h"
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

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv, [](const benchmark::BenchmarkReporter::Run& run) {
        if (run.benchmark_name() != "ReadAndCheckTheCatalogue") return;
        const double ms = run.GetAdjustedRealTime();  // the run's unit is milliseconds
        bench::ReportFigure("read and check the level catalogue", bench::Format("%.2f ms", ms),
                            "<= 20 ms", "", bench::AtMost(ms, 20));
    });
}
