// Engine costs: one frame of a scene of 500 objects each with a running tween, and creating
// and destroying 1000 objects from a template.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/NullBackend.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

using namespace ww::engine;

namespace {

// Members are built in declaration order and destroyed in reverse, so services exists before the
// engine and outlives it.
struct World {
    Services services;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(
        std::make_unique<NullBackend>(std::make_unique<sdl::FontLibrary>()));
    World(std::function<void(Scene&)> build) {
        engine->RegisterScene(0, "Bench", std::move(build));
        engine->LoadScene(0);
        // This frame runs during setup, so its cost stays out of the timed loops.
        engine->RunFrame();
    }
};

void FrameWith500Tweens(benchmark::State& state) {
    World w([](Scene& s) {
        auto& canvas = s.CreateObject("Canvas");
        canvas.localScale = {1 / CANVAS_PX_PER_UNIT, 1 / CANVAS_PX_PER_UNIT, 1};
        for (int i = 0; i < 500; ++i) {
            auto& o = canvas.CreateChild("Cell" + std::to_string(i));
            o.size = {80, 80};
            o.AddComponent<Image>();
        }
    });
    auto& canvas = *w.engine->activeScene()->roots()[0];
    // Gives each of the 500 cells one linear move with x target 0 to 4; the 1000 is meant to
    // outlast the measurement.
    auto restart = [&] {
        for (auto& c : canvas.children())
            w.engine->tweens()
                .MoveTo(*c, {float(std::rand() % 5), 1, 90}, 1000.f)
                .Ease(EaseType::Linear);
    };
    restart();
    for (auto _ : state) {
        w.engine->RunFrame();
        benchmark::DoNotOptimize(w.engine->BuildDrawList());
    }
    // Read after the loop, so a count below 500 reveals that tweens ended while being timed.
    state.SetLabel(std::to_string(w.engine->tweens().size()) + " tweens");
}
BENCHMARK(FrameWith500Tweens)->Unit(benchmark::kMicrosecond);

void CreateAndDestroy1000(benchmark::State& state) {
    World w([](Scene& s) { s.CreateObject("Root"); });
    GameObject& root = *w.engine->activeScene()->roots()[0];
    // Each cell is two objects, an image and a child with text, so 1000 instantiations build 2000
    // objects.
    Template cell = [](GameObject& o) {
        o.size = {80, 80};
        o.AddComponent<Image>();
        o.CreateChild("Letter").AddComponent<Text>().text = "A";
    };
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            w.engine->Instantiate(cell, "Cell", &root);
        for (auto& c : root.children())
            c->Destroy();
        // Timed with the rest: a result of 2000 us means 2 us per cell, including its share of
        // this frame.
        w.engine->RunFrame();
    }
}
BENCHMARK(CreateAndDestroy1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
