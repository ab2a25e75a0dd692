// What the definitions cost and where: reading the shipped file (paid once, when the first
// card opens, never at start-up), and opening the gameplay scene, which must not read it
// (its counter definitions_read stays 0).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/NullBackend.h"
#include "engine/Services.h"
#include "engine/sdl/FontLibrary.h"
#include "game/board/GameStateScript.h"
#include "game/definitions/WordDefinitions.h"
#include "scenes/Scenes.h"

using namespace ww;

namespace {

void ReadTheDefinitions(benchmark::State& state) {
    engine::Services services;
    services.resources.SetRoot(WW_BENCH_ASSETS_DIR);
    std::size_t bytes = 0, words = 0;
    for (auto _ : state) {
        auto text = services.resources.ReadText(game::WordDefinitions::RESOURCE);
        if (!text) {
            state.SkipWithError("definitions.json cannot be read");
            return;
        }
        bytes = text->size();
        auto definitions = game::WordDefinitions::FromText(*text);
        words = definitions.size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["bytes"] = double(bytes);
    state.counters["words"] = double(words);
}
BENCHMARK(ReadTheDefinitions)->Unit(benchmark::kMillisecond);

// The first level's scene, built and through its first frame, on the null backend.
void OpenTheGameplayScene(benchmark::State& state) {
    bool loaded = false;
    for (auto _ : state) {
        engine::Services services;
        services.resources.SetRoot(WW_BENCH_ASSETS_DIR);
        engine::Engine engine(
            std::make_unique<engine::NullBackend>(std::make_unique<engine::sdl::FontLibrary>()));
        scenes::RegisterScenes(engine);
        game::GameStateScript::currentWorld = game::GameStateScript::currentSubWorld = 0;
        game::GameStateScript::currentLevel = 1;
        engine.LoadScene(scenes::GAMEPLAY_SCENE);
        engine.RunFrames(2);
        loaded = loaded || game::WordDefinitions::SharedLoaded();
    }
    state.counters["definitions_read"] = loaded ? 1 : 0;
}
BENCHMARK(OpenTheGameplayScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
