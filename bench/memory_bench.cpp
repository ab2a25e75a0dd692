// Memory in long play: 10 000 words tried by dragging across the 7-letter wheel of a real
// level (down on a letter, through two more, up: the checks, the sounds, the feedback and
// the saved state of each try), on the null backend as an interactive game runs it, with no
// automation listening. The figure is how much the resident memory grew over them, after a
// warm-up that lets the caches of the first words fill. Goal: at most 1 MB.
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchReport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NullBackend.h"
#include "engine/sdl/FontLibrary.h"
#include "framework/ScreenFader.h"
#include "game/board/GameStateScript.h"
#include "game/wheel/PanScript.h"
#include "scenes/Scenes.h"

using namespace ww;
using engine::Vec2;

namespace {

constexpr int WARM_UP_DRAGS = 200;
constexpr int DRAGS = 10'000;
constexpr int FRAMES_PER_LETTER = 2;

}  // namespace

int main() {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Services services;
    services.resources.SetRoot(WW_BENCH_ASSETS_DIR);
    engine::Engine engine(std::make_unique<engine::NullBackend>(
        std::make_unique<engine::sdl::FontLibrary>(), Vec2{540, 960}));
    scenes::RegisterScenes(engine);
    game::GameStateScript::currentWorld = 6;
    game::GameStateScript::currentSubWorld = 0;
    game::GameStateScript::currentLevel = 13;
    engine.LoadScene(scenes::GAMEPLAY_SCENE);
    engine.RunFrames(5);
    for (int i = 0;
         i < 600 && framework::ScreenFader::instance && framework::ScreenFader::instance->IsBusy();
         ++i)
        engine.RunFrame();
    engine.RunFrames(120);
    auto* pan = game::PanScript::instance;
    if (!pan || pan->letterPositions->size() != 7) {
        std::fprintf(stderr, "memory_bench: the gameplay scene has no 7-letter wheel\n");
        return 1;
    }
    std::vector<Vec2> slots;
    for (const engine::Vec3& p : *pan->letterPositions)
        slots.push_back(engine.camera().WorldToScreenPoint(p));

    // Three letters a try, walking round the wheel so the words differ.
    auto drag = [&](int n) {
        const std::size_t first = std::size_t(n) % slots.size();
        engine.input().QueuePointerDown(slots[first]);
        engine.RunFrames(FRAMES_PER_LETTER);
        for (std::size_t k = 1; k < 3; ++k) {
            engine.input().QueuePointerMove(slots[(first + k * 2) % slots.size()]);
            engine.RunFrames(FRAMES_PER_LETTER);
        }
        engine.input().QueuePointerUp(slots[(first + 4) % slots.size()]);
        engine.RunFrames(FRAMES_PER_LETTER);
    };
    for (int n = 0; n < WARM_UP_DRAGS; ++n)
        drag(n);
    const double before = bench::ResidentMegabytes();
    for (int n = 0; n < DRAGS; ++n)
        drag(WARM_UP_DRAGS + n);
    engine.RunFrames(120);
    const double growth = bench::ResidentMegabytes() - before;

    std::printf("%-36s %8.2f MB (resident %.1f MB before)\n", "growth over 10 000 drags", growth,
                before);
    bench::ReportFigure("resident memory growth, 10 000 drags", bench::Format("%.2f MB", growth),
                        "<= 1 MB", "", bench::AtMost(growth, 1.0));
    return 0;
}
