// The SDL backend against SDL on its own, side by side in one run:
//   start-up  the game up to its first presented frame of the home scene (sounds synthesised,
//             SDL's dummy audio driver; in a window also with the machine's own audio setting,
//             as a player starts it) / a program that opens a window and presents a frame,
//             and / one that also opens the same font (fontconfig, SDL_ttf) and the audio
//             device (SDL_mixer) and draws one line of text: what the game cannot avoid.
//             In a window with the renderer the game picks there (what a player starts; it
//             needs a display: scripts/run-benchmarks gives it a virtual one) and headless
//             with the software renderer. Headless, drawing the home screen once more from
//             the textures the first frame made is reported too: the renderer's own share,
//             which no start-up work can remove;
//   frame     one frame of a busy gameplay screen (7-letter wheel, 12-line board, a tween on
//             every cell) / the same number of textured quads drawn by SDL alone, at 540x960
//             and 1080x1920;
//   memory    resident memory after 600 frames of that screen;
// all but the windowed start-up headless with the software renderer.
// The ratios are printed after the table and go to the report `make bench` ends with.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "BenchReport.h"
#include "baseline/SdlBaseline.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/theme/SoundBank.h"
#include "scenes/theme/Theme.h"

using namespace ww::engine;
namespace theme = ww::scenes::theme;
using ww::engine::sdl::SdlBackend;
using ww::engine::sdl::SdlBackendOptions;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// ---- the busy gameplay screen ------------------------------------------------------------

// Canvas px (origin top left, y down) to a child of the canvas (origin centre, y up).
Vec3 At(Vec2 canvas) {
    return {canvas.x - CANVAS_WIDTH * 0.5f, CANVAS_HEIGHT * 0.5f - canvas.y, 0};
}

GameObject& Shape(GameObject& parent, const char* name, Vec2 centre, Vec2 size, ShapeKind kind,
                  Color color, float radius = 0) {
    GameObject& o = parent.CreateChild(name);
    o.localPosition = At(centre);
    o.size = size;
    auto& image = o.AddComponent<Image>();
    image.shape.kind = kind;
    image.shape.cornerRadius = radius;
    image.color = color;
    return o;
}

GameObject& Label(GameObject& parent, const char* name, Vec3 local, const std::string& text,
                  float font, Color color) {
    GameObject& o = parent.CreateChild(name);
    o.localPosition = local;
    auto& label = o.AddComponent<Text>();
    label.text = text;
    label.fontSize = font;
    label.color = color;
    return o;
}

void BuildBusyScreen(Scene& scene) {
    namespace color = theme::color;
    namespace size = theme::size;
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.localPosition = {0, 0, CANVAS_DEPTH};
    canvas.localScale = {1 / CANVAS_PX_PER_UNIT, 1 / CANVAS_PX_PER_UNIT, 1};
    canvas.size = {CANVAS_WIDTH, CANVAS_HEIGHT};
    GameObject& bg = Shape(canvas, "Background", {540, 960}, {1080, 1920}, ShapeKind::Gradient,
                           color::BACKGROUND_TOP);
    bg.GetComponent<Image>()->shape.colorBottom = color::BACKGROUND_BOTTOM;

    // Top bar: pause, the level's title, the ruby balance.
    GameObject& pause =
        Shape(canvas, "ButtonPause", {100, size::TOP_BAR_Y}, {size::ICON_BUTTON, size::ICON_BUTTON},
              ShapeKind::Circle, color::ICON_BUTTON);
    Shape(pause, "Icon", {540, 960}, {72, 72}, ShapeKind::Icon, color::ICON)
        .GetComponent<Image>()
        ->shape.icon = Icon::Pause;
    Label(canvas, "Title", At({540, size::TOP_BAR_Y}), "Level 128", size::HEADING_FONT,
          color::TEXT);
    GameObject& pill = Shape(canvas, "Balance", {900, size::TOP_BAR_Y}, {250, 96},
                             ShapeKind::RoundedRect, color::BALANCE_PILL, 48);
    Shape(pill, "Ruby", {540 - 80, 960}, {64, 64}, ShapeKind::Icon, color::RUBY)
        .GetComponent<Image>()
        ->shape.icon = Icon::Ruby;
    Label(pill, "Count", {30, 0, 0}, "1250", size::BALANCE_FONT, color::BALANCE_TEXT);

    // The board: 12 lines of 3 to 7 cells, each cell pulsing.
    const int lengths[12] = {3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 7, 7};
    const char* word = "GARDENS";
    const float cell = 58, gap = 6;
    for (int line = 0; line < 12; ++line) {
        int column = line / 6, row = line % 6;
        float x0 = size::BOARD_TOP_LEFT.x + 20 + float(column) * 490;
        float y = size::BOARD_TOP_LEFT.y + 60 + float(row) * (cell + 2 * gap) * 1.6f;
        for (int k = 0; k < lengths[line]; ++k) {
            Vec2 centre{x0 + float(k) * (cell + gap) + cell * 0.5f, y};
            GameObject& c = Shape(canvas, "Cell", centre, {cell, cell}, ShapeKind::RoundedRect,
                                  (k + line) % 3 ? color::CELL : color::CELL_EMPTY,
                                  cell * size::CELL_RADIUS_RATIO);
            Label(c, "Letter", {0, 0, 0}, std::string(1, word[k]), cell * size::CELL_FONT_RATIO,
                  color::CELL_LETTER);
            scene.engine()
                .tweens()
                .ScaleTo(c, {1.15f, 1.15f, 1}, 0.6f + 0.05f * float(k))
                .Loop(LoopType::PingPong);
        }
    }

    // The word being formed and the wheel.
    GameObject& preview =
        Shape(canvas, "Preview", {540, size::PREVIEW_Y}, {330, size::PREVIEW_HEIGHT},
              ShapeKind::RoundedRect, color::PREVIEW_DEFAULT, size::PREVIEW_HEIGHT * 0.5f);
    Label(preview, "Text", {0, 0, 0}, "DEN", size::PREVIEW_FONT, color::PREVIEW_TEXT);
    GameObject& shadow = Shape(canvas, "WheelShadow", size::WHEEL_CENTRE + Vec2{0, 16},
                               {size::WHEEL_RADIUS * 2 + 80, size::WHEEL_RADIUS * 2 + 80},
                               ShapeKind::Shadow, color::SHADOW);
    shadow.GetComponent<Image>()->shape.cornerRadius = size::WHEEL_RADIUS + 40;
    shadow.GetComponent<Image>()->shape.blur = 40;
    Shape(canvas, "Wheel", size::WHEEL_CENTRE, {size::WHEEL_RADIUS * 2, size::WHEEL_RADIUS * 2},
          ShapeKind::Circle, color::WHEEL_DISC);
    // The chosen letters' dots, the line joining them, then every letter on top.
    std::vector<Vec2> slots;
    for (int i = 0; i < 7; ++i) {
        float a = (90.f + 360.f * float(i) / 7.f) * DEG2RAD;
        slots.push_back(size::WHEEL_CENTRE +
                        Vec2{std::cos(a), -std::sin(a)} * size::WHEEL_LETTER_RADIUS);
    }
    const int chosen = 3;
    std::vector<Vec3> path;
    for (int i = 0; i < chosen; ++i) {
        Shape(canvas, "Selection", slots[std::size_t(i)],
              {size::WHEEL_SELECTION, size::WHEEL_SELECTION}, ShapeKind::Circle,
              color::WHEEL_SELECTION);
        path.push_back(Camera::CanvasToWorld(slots[std::size_t(i)]));
    }
    GameObject& drag = canvas.CreateChild("Line");
    auto& line = drag.AddComponent<LineRenderer>();
    line.width = size::DRAG_LINE_WIDTH / CANVAS_PX_PER_UNIT;
    line.color = color::DRAG_LINE;
    line.SetPositionCount(int(path.size()));
    line.SetPositions(path);
    for (int i = 0; i < 7; ++i)
        Label(canvas, "Letter", At(slots[std::size_t(i)]), std::string(1, word[i]),
              size::WHEEL_LETTER_FONT,
              i < chosen ? color::WHEEL_LETTER_SELECTED : color::WHEEL_LETTER);

    for (auto [name, x, icon] : {std::tuple{"ButtonShuffle", 110.f, Icon::Shuffle},
                                 std::tuple{"ButtonHint", 970.f, Icon::Bulb}}) {
        GameObject& b = Shape(canvas, name, {x, 1820}, {size::ICON_BUTTON, size::ICON_BUTTON},
                              ShapeKind::Circle, color::ICON_BUTTON);
        Shape(b, "Icon", {540, 960}, {72, 72}, ShapeKind::Icon, color::ICON)
            .GetComponent<Image>()
            ->shape.icon = icon;
    }
}

struct BusyWorld {
    Services services;
    std::unique_ptr<Engine> engine;
    SdlBackend* backend = nullptr;
    explicit BusyWorld(Vec2 window) {
        SdlBackendOptions options;
        options.headless = true;
        options.drawEveryFrame = true;
        options.audio = false;
        options.windowSize = window;
        auto sdl = SdlBackend::Create(options);
        backend = sdl.get();
        if (!sdl) return;
        engine = std::make_unique<Engine>(std::move(sdl));
        engine->RegisterScene(0, "Busy", BuildBusyScreen);
        engine->LoadScene(0);
        engine->RunFrames(120);  // caches and quantised scales warmed up
    }
};

// The quads SDL alone draws for the comparison: one per draw of the busy screen, at the
// size it is drawn (text at its glyph run's size).
std::vector<Rect> QuadsOf(Engine& engine, Vec2 output) {
    sdl::Letterbox box = sdl::Letterbox::Fit(output);
    std::vector<Rect> quads;
    for (const DrawCommand& c : engine.BuildDrawList().commands) {
        Vec2 size{c.size.x * std::fabs(c.scale.x), c.size.y * std::fabs(c.scale.y)};
        if (c.kind == DrawCommand::Kind::Text) {
            TextMetrics m = engine.backend().text().Measure(c.text, c.fontSize, c.weight, c.face);
            size = {m.width * std::fabs(c.scale.x), m.height * std::fabs(c.scale.y)};
        }
        Vec2 topLeft = c.pivotPosition - Vec2{c.pivot.x * size.x, (1 - c.pivot.y) * size.y};
        if (c.kind == DrawCommand::Kind::Line) {
            float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
            for (Vec2 p : c.points) {
                minX = std::min(minX, p.x);
                minY = std::min(minY, p.y);
                maxX = std::max(maxX, p.x);
                maxY = std::max(maxY, p.y);
            }
            topLeft = {minX - c.width, minY - c.width};
            size = {maxX - minX + 2 * c.width, maxY - minY + 2 * c.width};
        }
        Vec2 a = box.ToTarget(topLeft);
        quads.push_back({a.x, a.y, size.x * box.scale, size.y * box.scale});
    }
    return quads;
}

std::map<std::string, double>& Figures() {
    static std::map<std::string, double> figures;
    return figures;
}

// First of all: what the others leave behind (a GL driver's heap after the windowed start-up)
// would count as this screen's memory.
void ResidentAfter600Frames(benchmark::State& state) {
    for (auto _ : state) {
        BusyWorld world({1080, 1920});
        if (!world.engine) {
            state.SkipWithError("the SDL backend did not open");
            return;
        }
        world.engine->RunFrames(600 - 120);
        state.counters["resident_MB"] = ww::bench::ResidentMegabytes();
        state.counters["cached_MB"] =
            double(world.backend->stats().cachedBytes) / (1024.0 * 1024.0);
        Figures()["memory.resident"] = ww::bench::ResidentMegabytes();
    }
}
BENCHMARK(ResidentAfter600Frames)->Iterations(1)->Unit(benchmark::kMillisecond);

struct StartupTimes {
    double firstFrame = -1;  // ms from nothing to the first frame presented; < 0: no backend
    double redraw = 0;       // ms to draw that frame once more from its textures
};

// SDL_AUDIODRIVER as the machine had it before this program chose the dummy driver.
std::optional<std::string>& OwnAudioDriver() {
    static std::optional<std::string> driver;
    return driver;
}

// The machine's own audio setting while it lives (on one without a sound device, SDL tries
// ALSA and fails), the dummy driver again after.
struct OwnAudio {
    OwnAudio() {
        if (OwnAudioDriver())
            ::setenv("SDL_AUDIODRIVER", OwnAudioDriver()->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }
    ~OwnAudio() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
    OwnAudio(const OwnAudio&) = delete;
    OwnAudio& operator=(const OwnAudio&) = delete;
};

// The game's start-up as the app does it: services, the backend (with sound), every sound
// synthesised, the engine and the scenes, then the home scene's first frame presented.
StartupTimes GameStartup(bool headless) {
    StartupTimes times;
    auto start = Clock::now();
    auto services = std::make_unique<Services>();
    SdlBackendOptions options;
    options.headless = headless;
    options.drawEveryFrame = true;
    options.windowSize = {540, 960};
    auto backend = SdlBackend::Create(options);
    if (!backend) return times;
    theme::LoadSounds(backend->audio());
    auto engine = std::make_unique<Engine>(std::move(backend));
    ww::scenes::RegisterScenes(*engine);
    engine->LoadScene(ww::scenes::HOME_SCENE);
    engine->RunFrame();  // builds the home scene and presents its first frame
    times.firstFrame = Ms(start);
    const DrawList frame = engine->BuildDrawList();
    start = Clock::now();
    engine->backend().Render(frame);
    times.redraw = Ms(start);
    engine.reset();
    services.reset();
    return times;
}

// Each iteration runs all three, one after the other, so a busy machine slows them alike.
void Startup(benchmark::State& state, bool headless) {
    const std::string where = headless ? "headless" : "window";
    double game = 0, minimal = 0, fair = 0, redraw = 0, first = -1, own = 0;
    for (auto _ : state) {
        StartupTimes times = GameStartup(headless);
        // Under a virtual X server a window now and then finds no display for a moment;
        // trying again tells that from having none (the baselines below likewise).
        for (int retry = 0; retry < 2 && times.firstFrame < 0 && !headless; ++retry)
            times = GameStartup(headless);
        if (times.firstFrame < 0) {
            state.SkipWithError(headless ? "the SDL backend did not open"
                                         : "no display (scripts/run-benchmarks gives it one)");
            return;
        }
        // The same start with the machine's own audio setting, where a player starts it.
        double ownAudio = 0;
        if (!headless) {
            OwnAudio machineSetting;
            ownAudio = GameStartup(headless).firstFrame;
        }
        if (ownAudio > 0) own += ownAudio;
        double bare = 0, withFontAndAudio = 0;
        for (int attempt = 0; attempt < 3 && bare <= 0; ++attempt)
            bare = sdl::OpenWindowAndPresentOnce({540, 960}, headless);
        for (int attempt = 0; attempt < 3 && withFontAndAudio <= 0; ++attempt)
            withFontAndAudio = sdl::OpenWindowFontAudioAndPresentText({540, 960}, headless);
        if (bare <= 0 || withFontAndAudio <= 0) {
            state.SkipWithError("the baseline window did not open");
            return;
        }
        minimal += bare;
        fair += withFontAndAudio;
        if (first < 0) first = times.firstFrame;
        game += times.firstFrame;
        redraw += times.redraw;
        state.SetIterationTime(times.firstFrame / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["game_ms"] = game / n;
    state.counters["sdl_ms"] = minimal / n;
    state.counters["ratio"] = game / minimal;
    state.counters["font_audio_ms"] = fair / n;
    state.counters["font_audio_ratio"] = game / fair;
    state.counters["first_game_ms"] = first;
    state.counters["redraw_ms"] = redraw / n;
    Figures()["startup." + where + ".game"] = game / n;
    Figures()["startup." + where + ".minimal"] = minimal / n;
    Figures()["startup." + where + ".fontaudio"] = fair / n;
    Figures()["startup." + where + ".redraw"] = redraw / n;
    if (own > 0) {
        state.counters["own_audio_ms"] = own / n;
        Figures()["startup." + where + ".ownaudio"] = own / n;
    }
}
void StartupInAWindow(benchmark::State& state) {
    Startup(state, false);
}
void StartupHeadless(benchmark::State& state) {
    Startup(state, true);
}
BENCHMARK(StartupInAWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(StartupHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void SoundSynthesis(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(theme::SynthesizeSounds());
}
BENCHMARK(SoundSynthesis)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of the busy screen and one frame of SDL drawing as many quads, alternately.
void BusyFrameAgainstQuads(benchmark::State& state) {
    Vec2 window{float(state.range(0)), float(state.range(1))};
    BusyWorld world(window);
    if (!world.engine) {
        state.SkipWithError("the SDL backend did not open");
        return;
    }
    sdl::QuadScene quads(window, true, QuadsOf(*world.engine, window));
    if (!quads.ok()) {
        state.SkipWithError("SDL did not open");
        return;
    }
    const long before = world.backend->stats().textureCreations;
    double game = 0, alone = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        world.engine->RunFrame();
        double ms = Ms(start);
        game += ms;
        start = Clock::now();
        quads.Frame();
        alone += Ms(start);
        state.SetIterationTime(ms / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["game_ms"] = game / n;
    state.counters["sdl_ms"] = alone / n;
    state.counters["ratio"] = game / alone;
    state.counters["draws"] = world.backend->stats().drawCalls;
    state.counters["new_textures"] = double(world.backend->stats().textureCreations - before);
    const std::string size = std::to_string(state.range(0));
    Figures()["frame.game." + size] = game / n;
    Figures()["frame.sdl." + size] = alone / n;
}
BENCHMARK(BusyFrameAgainstQuads)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// `--screenshot=FILE.png` saves the busy screen at 1080x1920 instead of measuring, to look at.
int SaveBusyScreen(const std::string& path) {
    BusyWorld world({1080, 1920});
    int w = 0, h = 0;
    std::string error;
    if (!world.engine || !world.backend->SaveScreenshot(path, w, h, error)) {
        std::fprintf(stderr, "no screenshot: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %dx%d\n", path.c_str(), w, h);
    return 0;
}

int main(int argc, char** argv) {
    // The game's start-up opens sound; SDL's dummy driver works on a machine without any.
    if (const char* driver = std::getenv("SDL_AUDIODRIVER")) OwnAudioDriver() = driver;
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetLevel(LogLevel::Error);
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--screenshot=", 0) == 0) return SaveBusyScreen(arg.substr(13));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    auto& f = Figures();
    namespace report = ww::bench;
    auto ratio = [&](const char* label, const std::string& game, const std::string& sdl,
                     double goal) {
        if (!f.count(game) || !f.count(sdl) || f[sdl] <= 0) return;
        const double r = f[game] / f[sdl];
        std::printf("%-44s %8.2f ms / %8.2f ms = %5.2fx\n", label, f[game], f[sdl], r);
        report::ReportFigure(
            label, report::Format("%.2f ms", f[game]) + " / " + report::Format("%.2f ms", f[sdl]),
            goal > 0 ? report::Format("<= %.2fx", goal) : "(reference)", report::Format("%.2fx", r),
            goal > 0 ? report::AtMost(r, goal) : report::Verdict::None);
    };
    std::printf("\n");
    if (f.count("startup.window.game")) {
        ratio("start-up, window, vs bare window", "startup.window.game", "startup.window.minimal",
              0);
        ratio("start-up, window, vs window+font+audio", "startup.window.game",
              "startup.window.fontaudio", 1.5);
        ratio("start-up, window, own audio vs dummy audio", "startup.window.ownaudio",
              "startup.window.game", 1.3);
    } else {
        std::printf("%-44s no display\n", "start-up in a window");
        report::ReportFigure("start-up, window, vs window+font+audio", "not measured: no display",
                             "<= 1.50x", "", report::Verdict::Fail);
    }
    ratio("start-up, headless, vs bare window", "startup.headless.game", "startup.headless.minimal",
          0);
    ratio("start-up, headless, vs window+font+audio", "startup.headless.game",
          "startup.headless.fontaudio", 0);
    ratio("  of it: one redraw of the home screen", "startup.headless.redraw",
          "startup.headless.fontaudio", 0);
    ratio("busy frame 540x960 vs quads", "frame.game.540", "frame.sdl.540", 1.3);
    ratio("busy frame 1080x1920 vs quads", "frame.game.1080", "frame.sdl.1080", 1.3);
    if (f.count("memory.resident")) {
        std::printf("%-44s %8.1f MB\n", "resident after 600 busy frames", f["memory.resident"]);
        report::ReportFigure("resident after 600 busy frames",
                             report::Format("%.1f MB", f["memory.resident"]), "<= 80 MB", "",
                             report::AtMost(f["memory.resident"], 80));
    }
    return 0;
}
