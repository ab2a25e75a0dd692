// Idle CPU: the game's main loop (FrameLoop, as `wordwheel` runs it in a window) on a still
// screen, for a fixed wall time each: the home screen, the gameplay scene of a 7-letter
// level, and that scene with the pause dialog open; beside a bare SDL program that presented
// one frame and blocks in SDL_WaitEventTimeout, in the same run. The figure is CPU time (user
// and system, every thread of the process, so SDL_mixer's too) per second of wall time, in
// percent of one core. Goal: within 1 percentage point of the bare program.
// It needs a display: scripts/run-benchmarks runs it under xvfb-run when there is none.
// Without one SDL's offscreen driver stands in, which has no blocking wait (it polls), and
// the report says so.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "baseline/SdlBaseline.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/sdl/SdlBackend.h"
#include "framework/CUtils.h"
#include "framework/DialogController.h"
#include "framework/ScreenFader.h"
#include "game/board/GameStateScript.h"
#include "scenes/Scenes.h"
#include "scenes/theme/SoundBank.h"

using namespace ww;
using engine::Vec2;

namespace {

constexpr Vec2 WINDOW{540, 960};
constexpr double MEASURE_SECONDS = 5;
constexpr double SETTLE_SECONDS = 2;

double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Percent of one core that `work` uses over the wall time it takes.
double CpuPercent(const std::function<void()>& work) {
    const double cpu = CpuSeconds(), wall = WallSeconds();
    work();
    return 100.0 * (CpuSeconds() - cpu) / (WallSeconds() - wall);
}

// The game as the app sets it up for a window, with its interactive loop.
struct Game {
    engine::Services services;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::FrameLoop> loop;
    std::string driver;

    Game() {
        engine::sdl::SdlBackendOptions options;
        options.windowSize = WINDOW;
        auto backend = engine::sdl::SdlBackend::Create(options);
        if (!backend) return;
        driver = backend->videoDriver();
        scenes::theme::LoadSounds(backend->audio());
        engine = std::make_unique<engine::Engine>(std::move(backend));
        scenes::RegisterScenes(*engine);
        engine->LoadScene(scenes::HOME_SCENE);
        loop = std::make_unique<engine::FrameLoop>(*engine, engine::FrameLoop::Options{});
    }
    void RunFor(double seconds) {
        const double end = WallSeconds() + seconds;
        while (WallSeconds() < end)
            loop->Iterate();
    }
    // Runs until the fader is done, then lets the screen come to rest.
    void Settle() {
        const double end = WallSeconds() + 10;
        while (WallSeconds() < end &&
               (engine->sceneChangePending() ||
                (framework::ScreenFader::instance && framework::ScreenFader::instance->IsBusy())))
            loop->Iterate();
        RunFor(SETTLE_SECONDS);
    }
};

struct Row {
    std::string what;
    double percent;
    long frames;
};

}  // namespace

// `--screenshots=DIR` also saves each still screen as DIR/idle-N.png, to look at.
int main(int argc, char** argv) {
    std::string shots;
    for (int i = 1; i < argc; ++i)
        if (std::string arg = argv[i]; arg.rfind("--screenshots=", 0) == 0) shots = arg.substr(14);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetLevel(engine::LogLevel::Error);
    std::vector<Row> rows;
    std::string driver;
    {
        Game game;
        if (!game.engine) {
            std::fprintf(stderr, "idle_bench: no window could be opened\n");
            return 1;
        }
        driver = game.driver;
        auto measure = [&](const std::string& what) {
            game.Settle();
            const auto frames = game.engine->time().frameCount;
            const double percent = CpuPercent([&] { game.RunFor(MEASURE_SECONDS); });
            rows.push_back({what, percent, long(game.engine->time().frameCount - frames)});
            if (rows.back().frames == 0 && game.engine->activeSceneIndex() < 0)
                rows.back().what += " (no scene)";
            if (!shots.empty()) {
                int w = 0, h = 0;
                std::string error;
                const std::string path = shots + "/idle-" + std::to_string(rows.size()) + ".png";
                if (!game.engine->backend().SaveScreenshot(path, w, h, error))
                    std::fprintf(stderr, "idle_bench: %s\n", error.c_str());
            }
        };
        measure("home screen");
        // A 7-letter wheel, as the drag benchmark uses.
        game::GameStateScript::currentWorld = 6;
        game::GameStateScript::currentSubWorld = 0;
        game::GameStateScript::currentLevel = 13;
        framework::CUtils::LoadScene(scenes::GAMEPLAY_SCENE, true);
        measure("gameplay scene");
        if (framework::DialogController::instance)
            framework::DialogController::instance->ShowDialog(framework::DialogType::Pause);
        measure("pause dialog open");
    }
    double bare = 0;
    {
        engine::sdl::StillWindow still(WINDOW);
        if (!still.ok()) {
            std::fprintf(stderr, "idle_bench: the bare window could not be opened\n");
            return 1;
        }
        bare = CpuPercent([&] { still.Wait(MEASURE_SECONDS, 0.25); });
    }

    namespace report = ww::bench;
    const std::string note = driver == "offscreen" ? " (offscreen: SDL polls)" : "";
    std::printf("%-36s %7s %8s\n", ("idle, " + driver + " driver").c_str(), "CPU", "frames");
    for (const Row& row : rows) {
        std::printf("%-36s %6.2f%% %8ld\n", row.what.c_str(), row.percent, row.frames);
        report::ReportFigure(
            "idle CPU: " + row.what + note,
            report::Format("%.2f %%", row.percent) + " / " + report::Format("%.2f %%", bare),
            "<= bare + 1 pt", report::Format("%+.2f pt", row.percent - bare),
            report::AtMost(row.percent - bare, 1.0));
    }
    std::printf("%-36s %6.2f%%\n", "bare SDL_WaitEventTimeout window", bare);
    return 0;
}
