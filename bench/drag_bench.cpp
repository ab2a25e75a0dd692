// The frame a player sees while dragging, in a real window, for each renderer the game can
// pick (SDL's GL renderer and its software renderer into a plain-memory framebuffer): the
// gameplay scene of a 7-letter level, the finger going back and forth over every letter.
// Per frame: CPU time of the process (every thread) and wall time from the frame's start to its
// present. Beside it, SDL alone replaying the very calls the game made for one of those frames (the
// same textures, rectangles, angles and modulations, captured by wrapping SDL's drawing
// functions at link time), so the ratio is what the game's own code adds to SDL's drawing.
// Heap allocations (of the game's C++ code: SDL's own mallocs are not seen) are counted with a
// counting operator new: per frame of the drag, and per
// steady drag frame (the finger moving over the last chosen letter, the chain unchanged).
// Goals: drag frame CPU <= 1.2x the replay; p99 frame time <= 17 ms; no allocation in a
// steady drag frame. It needs a display: scripts/run-benchmarks gives it a virtual one.
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "SevenLetterWheel.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/SdlBackend.h"
#include "game/wheel/LineDrawerScript.h"
#include "scenes/Scenes.h"
#include "scenes/theme/SoundBank.h"

// ---- counting heap allocations ------------------------------------------------------------

// The replacements below pair malloc with free; the warning cannot see through them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

// ---- capturing the SDL calls of one frame ---------------------------------------------------

namespace {

// One SDL call of a frame, with what it needs to be made again.
struct Call {
    enum class Kind {
        Clear,
        Clip,
        DrawBlend,
        DrawColor,
        AlphaMod,
        TextureBlend,
        Copy,
        CopyF,
        CopyExF,
        FillRectF,
        Geometry,
        Upload,
        Present
    };
    explicit Call(Kind k) : kind(k) {}
    Kind kind;
    SDL_Texture* texture = nullptr;
    bool hasSrc = false, hasDst = false, hasCentre = false;
    SDL_Rect src{}, dst{};
    SDL_FRect dstF{};
    double angle = 0;
    SDL_FPoint centre{};
    int flip = 0;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    int mode = 0;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Uint32> pixels;  // an upload's rows, packed
};

struct Recorder {
    bool on = false;
    std::vector<Call> calls;
    // The texture locked for an upload, and where.
    SDL_Texture* locked = nullptr;
    SDL_Rect lockArea{};
    void* lockPixels = nullptr;
    int lockPitch = 0;
    SDL_Renderer* renderer = nullptr;  // the one that presents the game's frames
};
Recorder recorder;

}  // namespace

extern "C" {
int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_RenderSetClipRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_SetRenderDrawBlendMode(SDL_Renderer*, SDL_BlendMode);
int __real_SDL_SetRenderDrawColor(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8);
int __real_SDL_SetTextureAlphaMod(SDL_Texture*, Uint8);
int __real_SDL_SetTextureBlendMode(SDL_Texture*, SDL_BlendMode);
int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_RenderCopyExF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                             const SDL_FPoint*, SDL_RendererFlip);
int __real_SDL_RenderFillRectF(SDL_Renderer*, const SDL_FRect*);
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
int __real_SDL_LockTexture(SDL_Texture*, const SDL_Rect*, void**, int*);
void __real_SDL_UnlockTexture(SDL_Texture*);
void __real_SDL_RenderPresent(SDL_Renderer*);

int __wrap_SDL_RenderClear(SDL_Renderer* renderer) {
    if (recorder.on) recorder.calls.emplace_back(Call::Kind::Clear);
    return __real_SDL_RenderClear(renderer);
}
int __wrap_SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    if (recorder.on) {
        Call c{Call::Kind::Clip};
        c.hasDst = rect != nullptr;
        if (rect) c.dst = *rect;
        recorder.calls.push_back(std::move(c));
    }
    return __real_SDL_RenderSetClipRect(renderer, rect);
}
int __wrap_SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode mode) {
    if (recorder.on) {
        Call c{Call::Kind::DrawBlend};
        c.mode = int(mode);
        recorder.calls.push_back(std::move(c));
    }
    return __real_SDL_SetRenderDrawBlendMode(renderer, mode);
}
int __wrap_SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    if (recorder.on) {
        Call c{Call::Kind::DrawColor};
        c.r = r, c.g = g, c.b = b, c.a = a;
        recorder.calls.push_back(std::move(c));
    }
    return __real_SDL_SetRenderDrawColor(renderer, r, g, b, a);
}
int __wrap_SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 alpha) {
    if (recorder.on) {
        Call c{Call::Kind::AlphaMod};
        c.texture = texture;
        c.a = alpha;
        recorder.calls.push_back(std::move(c));
    }
    return __real_SDL_SetTextureAlphaMod(texture, alpha);
}
int __wrap_SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
    if (recorder.on) {
        Call c{Call::Kind::TextureBlend};
        c.texture = texture;
        c.mode = int(mode);
        recorder.calls.push_back(std::move(c));
    }
    return __real_SDL_SetTextureBlendMode(texture, mode);
}
int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src,
                          const SDL_Rect* dst) {
    if (recorder.on) {
        Call c{Call::Kind::Copy};
        c.texture = texture;
        c.hasSrc = src != nullptr;
        c.hasDst = dst != nullptr;
        if (src) c.src = *src;
        if (dst) c.dst = *dst;
        recorder.calls.push_back(std::move(c));
    }
    return __real_SDL_RenderCopy(renderer, texture, src, dst);
}
int __wrap_SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src,
                           const SDL_FRect* dst) {
    if (recorder.on) {
        Call c{Call::Kind::CopyF};
        c.texture = texture;
        c.hasSrc = src != nullptr;
        c.hasDst = dst != nullptr;
        if (src) c.src = *src;
        if (dst) c.dstF = *dst;
        recorder.calls.push_back(std::move(c));
    }
    return __real_SDL_RenderCopyF(renderer, texture, src, dst);
}
int __wrap_SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* src,
                             const SDL_FRect* dst, double angle, const SDL_FPoint* centre,
                             SDL_RendererFlip flip) {
    if (recorder.on) {
        Call c{Call::Kind::CopyExF};
        c.texture = texture;
        c.hasSrc = src != nullptr;
        c.hasDst = dst != nullptr;
        if (src) c.src = *src;
        if (dst) c.dstF = *dst;
        c.angle = angle;
        c.hasCentre = centre != nullptr;
        if (centre) c.centre = *centre;
        c.flip = int(flip);
        recorder.calls.push_back(std::move(c));
    }
    return __real_SDL_RenderCopyExF(renderer, texture, src, dst, angle, centre, flip);
}
int __wrap_SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
    if (recorder.on && rect) {
        Call c{Call::Kind::FillRectF};
        c.dstF = *rect;
        recorder.calls.push_back(std::move(c));
    }
    return __real_SDL_RenderFillRectF(renderer, rect);
}
int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture,
                              const SDL_Vertex* vertices, int count, const int* indices,
                              int indexCount) {
    if (recorder.on) {
        Call c{Call::Kind::Geometry};
        c.texture = texture;
        c.vertices.assign(vertices, vertices + count);
        if (indices) c.indices.assign(indices, indices + indexCount);
        recorder.calls.push_back(std::move(c));
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, count, indices, indexCount);
}
int __wrap_SDL_LockTexture(SDL_Texture* texture, const SDL_Rect* area, void** pixels, int* pitch) {
    const int result = __real_SDL_LockTexture(texture, area, pixels, pitch);
    if (recorder.on && result == 0 && area) {
        recorder.locked = texture;
        recorder.lockArea = *area;
        recorder.lockPixels = *pixels;
        recorder.lockPitch = *pitch;
    }
    return result;
}
void __wrap_SDL_UnlockTexture(SDL_Texture* texture) {
    if (recorder.on && recorder.locked == texture) {
        Call c{Call::Kind::Upload};
        c.texture = texture;
        c.dst = recorder.lockArea;
        const SDL_Rect& a = recorder.lockArea;
        c.pixels.resize(std::size_t(a.w) * std::size_t(a.h));
        for (int y = 0; y < a.h; ++y)
            std::memcpy(&c.pixels[std::size_t(y) * std::size_t(a.w)],
                        static_cast<const Uint8*>(recorder.lockPixels) + y * recorder.lockPitch,
                        std::size_t(a.w) * 4);
        recorder.calls.push_back(std::move(c));
        recorder.locked = nullptr;
    }
    __real_SDL_UnlockTexture(texture);
}
void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    recorder.renderer = renderer;
    if (recorder.on) recorder.calls.emplace_back(Call::Kind::Present);
    __real_SDL_RenderPresent(renderer);
}
}

namespace {

// The captured frame made again, as a program that holds its draw list ready would.
void Replay(SDL_Renderer* renderer, const std::vector<Call>& calls) {
    for (const Call& c : calls) {
        switch (c.kind) {
            case Call::Kind::Clear:
                __real_SDL_RenderClear(renderer);
                break;
            case Call::Kind::Clip:
                __real_SDL_RenderSetClipRect(renderer, c.hasDst ? &c.dst : nullptr);
                break;
            case Call::Kind::DrawBlend:
                __real_SDL_SetRenderDrawBlendMode(renderer, SDL_BlendMode(c.mode));
                break;
            case Call::Kind::DrawColor:
                __real_SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                break;
            case Call::Kind::AlphaMod:
                __real_SDL_SetTextureAlphaMod(c.texture, c.a);
                break;
            case Call::Kind::TextureBlend:
                __real_SDL_SetTextureBlendMode(c.texture, SDL_BlendMode(c.mode));
                break;
            case Call::Kind::Copy:
                __real_SDL_RenderCopy(renderer, c.texture, c.hasSrc ? &c.src : nullptr,
                                      c.hasDst ? &c.dst : nullptr);
                break;
            case Call::Kind::CopyF:
                __real_SDL_RenderCopyF(renderer, c.texture, c.hasSrc ? &c.src : nullptr,
                                       c.hasDst ? &c.dstF : nullptr);
                break;
            case Call::Kind::CopyExF:
                __real_SDL_RenderCopyExF(
                    renderer, c.texture, c.hasSrc ? &c.src : nullptr, c.hasDst ? &c.dstF : nullptr,
                    c.angle, c.hasCentre ? &c.centre : nullptr, SDL_RendererFlip(c.flip));
                break;
            case Call::Kind::FillRectF:
                __real_SDL_RenderFillRectF(renderer, &c.dstF);
                break;
            case Call::Kind::Geometry:
                __real_SDL_RenderGeometry(
                    renderer, c.texture, c.vertices.data(), int(c.vertices.size()),
                    c.indices.empty() ? nullptr : c.indices.data(), int(c.indices.size()));
                break;
            case Call::Kind::Upload:
                SDL_UpdateTexture(c.texture, &c.dst, c.pixels.data(), c.dst.w * 4);
                break;
            case Call::Kind::Present:
                __real_SDL_RenderPresent(renderer);
                break;
        }
    }
}

using namespace ww;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

constexpr Vec2 WINDOW{540, 960};
constexpr int FRAMES_PER_LETTER = 12;  // a finger, not a flick: 0.2 s a letter
constexpr int BLOCK = 60;              // game frames, then as many replayed frames, alternately
constexpr int BLOCKS = 10;             // 600 frames of each
constexpr int STEADY_FRAMES = 120;

// The whole process: a GL driver that rasterises on the CPU does much of it in threads.
double CpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t i = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[i];
}

struct Result {
    std::string renderer;
    double gameCpu = 0, gameWall = 0, gameP99 = 0;
    double replayCpu = 0, replayWall = 0, replayP99 = 0;
    double drawnShare = 0;  // of the drag's frames, those drawn
    double allocationsPerFrame = 0;
    long steadyAllocations = 0;
    std::size_t calls = 0;
};

// The drag on one renderer; an empty renderer name when no window opened.
Result Measure(engine::sdl::RendererChoice choice) {
    Result result;
    engine::sdl::SdlBackendOptions options;
    options.windowSize = WINDOW;
    options.audio = false;
    options.renderer = choice;
    options.rendererChosenBy = "the benchmark";
    auto backend = engine::sdl::SdlBackend::Create(options);
    if (!backend) return result;
    engine::sdl::SdlBackend* sdl = backend.get();
    scenes::theme::LoadSounds(backend->audio());
    bench::SevenLetterWheel field(std::move(backend));
    engine::Engine& engine = field.engine;
    const std::vector<Vec2>& slots = field.slots;
    if (slots.empty()) return result;
    // Back and forth: 0 1 2 3 4 5 6 5 4 3 2 1 0 1 ...
    auto fingerAt = [&](int frame) {
        auto slotAt = [](int step) {
            int k = step % 12;
            return std::size_t(k <= 6 ? k : 12 - k);
        };
        int step = frame / FRAMES_PER_LETTER;
        float u = float(frame % FRAMES_PER_LETTER) / FRAMES_PER_LETTER;
        Vec2 a = slots[slotAt(step)], b = slots[slotAt(step + 1)];
        return a + (b - a) * u;
    };

    engine.input().QueuePointerDown(slots[0]);
    int frame = 0;
    for (; frame < 12 * FRAMES_PER_LETTER; ++frame) {  // caches warmed on every chain
        engine.input().QueuePointerMove(fingerAt(frame));
        engine.RunFrame();
    }
    std::vector<double> gameWall, replayWall;
    double gameCpu = 0, replayCpu = 0;
    long drawnFrames = 0, allocated = 0;
    for (int block = 0; block < BLOCKS; ++block) {
        std::vector<Call> captured;
        for (int i = 0; i < BLOCK; ++i, ++frame) {
            engine.input().QueuePointerMove(fingerAt(frame));
            // The first frame drawn from the middle of the block on is the one replayed.
            recorder.on = i >= BLOCK / 2 && captured.empty();
            recorder.calls.clear();
            const long before = allocations.load();
            const long drawn = engine.framesDrawn();
            const double cpu = CpuMs();
            const auto start = Clock::now();
            engine.RunFrame();
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            gameWall.push_back(ms);
            allocated += allocations.load() - before;
            // Frames equal to the one on screen are not drawn: the replay's peers are the
            // frames that were.
            if (engine.framesDrawn() != drawn) {
                gameCpu += CpuMs() - cpu;
                ++drawnFrames;
                if (recorder.on) captured = std::move(recorder.calls);
            }
            recorder.on = false;
        }
        // Replayed right away, before a game frame could drop a texture it names.
        result.calls = captured.size();
        for (int i = 0; i < BLOCK && recorder.renderer && !captured.empty(); ++i) {
            const double cpu = CpuMs();
            const auto start = Clock::now();
            Replay(recorder.renderer, captured);
            replayWall.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            replayCpu += CpuMs() - cpu;
        }
    }
    // Steady: the chain held, the finger circling slowly between two letters and the
    // wheel's centre, so the line follows it every frame and nothing else changes.
    Vec2 centre{0, 0};
    for (Vec2 slot : slots)
        centre = centre + slot * (1.f / float(slots.size()));
    const Vec2 between = (slots[2] + slots[3]) * 0.5f;
    const Vec2 hub = between + (centre - between) * 0.5f;
    engine.input().QueuePointerMove(hub);
    engine.RunFrames(10);
    long steady = 0;
    const std::size_t chain = game::LineDrawerScript::instance->currentIndexes.size();
    for (int i = 0; i < STEADY_FRAMES; ++i) {
        const float angle = float(i) * 0.1f;
        engine.input().QueuePointerMove(hub + Vec2{std::cos(angle), std::sin(angle)} * 8.f);
        const long before = allocations.load();
        engine.RunFrame();
        if (i >= STEADY_FRAMES / 2) steady += allocations.load() - before;
    }
    if (game::LineDrawerScript::instance->currentIndexes.size() != chain)
        std::fprintf(stderr, "drag_bench: the steady frames changed the chain\n");
    engine.input().QueuePointerUp(hub);
    engine.RunFrames(2);

    const double n = double(gameWall.size());
    result.renderer = sdl->rendererName();
    result.gameCpu = drawnFrames ? gameCpu / double(drawnFrames) : 0;
    result.drawnShare = double(drawnFrames) / n;
    result.gameWall = Percentile(gameWall, 0.5);
    result.gameP99 = Percentile(gameWall, 0.99);
    result.replayCpu = replayWall.empty() ? 0 : replayCpu / double(replayWall.size());
    result.replayWall = Percentile(replayWall, 0.5);
    result.replayP99 = Percentile(replayWall, 0.99);
    result.allocationsPerFrame = double(allocated) / n;
    result.steadyAllocations = steady / (STEADY_FRAMES / 2);
    return result;
}

}  // namespace

int main() {
    engine::Log::SetLevel(engine::LogLevel::Error);
    namespace report = ww::bench;
    int failures = 0;
    for (auto choice : {engine::sdl::RendererChoice::Gl, engine::sdl::RendererChoice::Software}) {
        Result r = Measure(choice);
        const std::string name = engine::sdl::RendererChoiceName(choice);
        if (r.renderer.empty()) {
            std::fprintf(stderr, "drag_bench: no window with the %s renderer\n", name.c_str());
            report::ReportFigure("drag frame in a window, " + name, "not measured: no display",
                                 "<= 1.20x replay", "", report::Verdict::Fail);
            ++failures;
            continue;
        }
        // Where GL cannot be had, "gl" ends up on the software renderer: say so.
        const std::string label = name + (name == r.renderer ? "" : " (" + r.renderer + ")");
        std::printf(
            "drag frame, %s renderer: CPU %.3f ms a drawn frame (%.0f%% of the frames "
            "drawn), SDL replaying one %.3f ms (%zu calls); frame time median %.3f ms, "
            "p99 %.3f ms (replay %.3f / %.3f ms); %.1f allocations a frame, %ld in a "
            "steady frame\n",
            label.c_str(), r.gameCpu, 100 * r.drawnShare, r.replayCpu, r.calls, r.gameWall,
            r.gameP99, r.replayWall, r.replayP99, r.allocationsPerFrame, r.steadyAllocations);
        const double ratio = r.replayCpu > 0 ? r.gameCpu / r.replayCpu : 0;
        report::ReportFigure(
            "drag frame CPU in a window, " + label + ", vs SDL replay",
            report::Format("%.3f ms", r.gameCpu) + " / " + report::Format("%.3f ms", r.replayCpu),
            "<= 1.20x", report::Format("%.2fx", ratio), report::AtMost(ratio, 1.2));
        report::ReportFigure("drag frame time p99 in a window, " + label,
                             report::Format("%.2f ms", r.gameP99) + " (replay " +
                                 report::Format("%.2f ms", r.replayP99) + ")",
                             "<= 17 ms", "", report::AtMost(r.gameP99, 17));
        report::ReportFigure("heap allocations, steady drag frame, " + label,
                             std::to_string(r.steadyAllocations) + " (drag: " +
                                 report::Format("%.1f", r.allocationsPerFrame) + " a frame)",
                             "0", "", report::AtMost(double(r.steadyAllocations), 0));
    }
    return failures ? 1 : 0;
}
