/*
 * Drives SDL directly, without the engine's drawing, to give the times the game is compared with.
 * Two functions start SDL, present one frame and shut down again, returning the milliseconds up to
 * that present, or 0 on failure. Two classes keep a window open instead: one shows a single still
 * frame and waits, the other prepares its textures once and redraws the same quads on request. All
 * of them start video and pick a renderer through the same two helpers. Teardown runs backwards
 * from creation: textures, renderer, window, then the video subsystem.
 */
#include "baseline/SdlBaseline.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlHandles.h"

namespace ww::engine::sdl {

namespace {

// SDL counts subsystem starts, so each true result must be paired with one SDL_QuitSubSystem by
// the caller; after false nothing is left to undo.
bool StartVideo(bool headless) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, headless ? "0" : "1");
    // Override priority beats an SDL_VIDEODRIVER set in the environment, which a plain SDL_SetHint
    // would not.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Baseline: SDL cannot start: ") + SDL_GetError());
        return false;
    }
    // A window was asked for: a driver that shows nothing would time something else.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!headless && (driver == "offscreen" || driver == "dummy")) {
        Log::Error("Baseline: no display");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    return true;
}

RendererPtr MakeRenderer(SDL_Window* window, bool headless) {
    Uint32 flags =
        headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    RendererPtr renderer(SDL_CreateRenderer(window, -1, flags));
    // Without a usable accelerated driver a window still gets a software renderer; the result is
    // null only when that fails too.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    return renderer;
}

}  // namespace

double OpenWindowAndPresentOnce(Vec2 windowSize, bool headless) {
    // The clock starts before video does, so SDL's own start-up is part of the figure.
    auto start = std::chrono::steady_clock::now();
    if (!StartVideo(headless)) return 0;
    double ms = 0;
    {
        // The enclosing block destroys renderer and window before the video subsystem is quit
        // below; ms is taken inside it, so teardown is not timed.
        WindowPtr window(SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, int(windowSize.x),
                                          int(windowSize.y), SDL_WINDOW_ALLOW_HIGHDPI));
        RendererPtr renderer = window ? MakeRenderer(window.get(), headless) : nullptr;
        if (renderer) {
            SDL_SetRenderDrawColor(renderer.get(), 20, 38, 64, 255);
            SDL_RenderClear(renderer.get());
            SDL_RenderPresent(renderer.get());
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return ms;
}

double OpenWindowFontAudioAndPresentText(Vec2 windowSize, bool headless) {
    auto start = std::chrono::steady_clock::now();
    if (!StartVideo(headless)) return 0;
    double ms = 0;
    // Sound is optional here: if the subsystem or the device fails, the run goes on and still
    // returns a time. A missing font, by contrast, makes the result 0.
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                       Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    const bool ttf = TTF_Init() == 0;
    const std::string file = FindFontFile("Open Sans:semibold");
    {
        TTF_Font* font = ttf && !file.empty() ? TTF_OpenFont(file.c_str(), 48) : nullptr;
        WindowPtr window(SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, int(windowSize.x),
                                          int(windowSize.y), SDL_WINDOW_ALLOW_HIGHDPI));
        RendererPtr renderer = window ? MakeRenderer(window.get(), headless) : nullptr;
        if (renderer && font) {
            SDL_SetRenderDrawColor(renderer.get(), 20, 38, 64, 255);
            SDL_RenderClear(renderer.get());
            SurfacePtr text(TTF_RenderUTF8_Blended(font, "Level 1", SDL_Color{255, 255, 255, 255}));
            TexturePtr texture(text ? SDL_CreateTextureFromSurface(renderer.get(), text.get())
                                    : nullptr);
            if (texture) {
                SDL_Rect where{20, 20, text->w, text->h};
                SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &where);
            }
            SDL_RenderPresent(renderer.get());
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
        }
        // The font has to be closed before TTF_Quit, which is why this happens inside the block.
        if (font) TTF_CloseFont(font);
    }
    if (ttf) TTF_Quit();
    if (audio) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return ms;
}

struct StillWindow::Impl {
    bool video = false;
    WindowPtr window;
    RendererPtr renderer;
    // The resets are explicit because members are destroyed only after this body, which would be
    // after video had quit.
    ~Impl() {
        renderer.reset();
        window.reset();
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

// Each failed step returns early and leaves the renderer null, which ok() reports; video is
// recorded first so the destructor still balances a successful start.
StillWindow::StillWindow(Vec2 windowSize) : impl_(std::make_unique<Impl>()) {
    impl_->video = StartVideo(false);
    if (!impl_->video) return;
    impl_->window.reset(SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         int(windowSize.x), int(windowSize.y),
                                         SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE));
    if (!impl_->window) return;
    impl_->renderer = MakeRenderer(impl_->window.get(), false);
    if (!impl_->renderer) return;
    SDL_SetRenderDrawColor(impl_->renderer.get(), 20, 38, 64, 255);
    SDL_RenderClear(impl_->renderer.get());
    SDL_RenderPresent(impl_->renderer.get());
}

// Defaulted here, where Impl is a complete type that unique_ptr can delete.
StillWindow::~StillWindow() = default;

bool StillWindow::ok() const {
    return impl_->renderer != nullptr;
}

const char* StillWindow::videoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

// Sleeps in slices until a fixed end time, discarding events, so an early wake-up does not
// lengthen the total. With no events, Wait(1, 0.4) sleeps about 400, 400 and 200 ms.
void StillWindow::Wait(double seconds, double longestWaitSeconds) {
    using clock = std::chrono::steady_clock;
    const auto end = clock::now() + std::chrono::duration_cast<clock::duration>(
                                        std::chrono::duration<double>(seconds));
    for (auto now = clock::now(); now < end; now = clock::now()) {
        double left = std::chrono::duration<double>(end - now).count();
        // Rounding up, with a floor of 1 ms below, keeps the last fraction of a millisecond from
        // becoming a zero timeout that spins.
        int ms = int(std::ceil(std::min(left, longestWaitSeconds) * 1000));
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, std::max(ms, 1)))
            while (SDL_PollEvent(&e)) {
            }
    }
}

struct QuadScene::Impl {
    bool video = false;
    WindowPtr window;
    RendererPtr renderer;
    // Owns one texture per pixel size; draws only borrows the pointers, so entries must stay while
    // draws is in use.
    std::map<std::pair<int, int>, TexturePtr> textures;
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> draws;
    ~Impl() {
        // Textures go first: SDL_DestroyRenderer frees its remaining textures, and the handles
        // would then destroy them again.
        textures.clear();
        renderer.reset();
        window.reset();
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

QuadScene::QuadScene(Vec2 windowSize, bool headless, const std::vector<Rect>& quads)
    : impl_(std::make_unique<Impl>()) {
    impl_->video = StartVideo(headless);
    if (!impl_->video) return;
    impl_->window.reset(SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         int(windowSize.x), int(windowSize.y),
                                         SDL_WINDOW_ALLOW_HIGHDPI));
    if (!impl_->window) return;
    impl_->renderer = MakeRenderer(impl_->window.get(), headless);
    if (!impl_->renderer) return;
    for (const Rect& q : quads) {
        // Fractions are cut off and sizes kept to at least 1: a quad at 10.6, 4.2 sized 0.4 x 30.9
        // becomes 10, 4, 1 x 30. Quads that end up the same size share a texture.
        SDL_Rect r{int(q.x), int(q.y), std::max(1, int(q.w)), std::max(1, int(q.h))};
        auto& texture = impl_->textures[{r.w, r.h}];
        if (!texture) {
            // A soft-edged disc: translucent pixels, so every quad is really blended.
            std::vector<Uint32> pixels(std::size_t(r.w) * std::size_t(r.h));
            for (int y = 0; y < r.h; ++y)
                for (int x = 0; x < r.w; ++x) {
                    float dx = (float(x) + 0.5f) / float(r.w) - 0.5f,
                          dy = (float(y) + 0.5f) / float(r.h) - 0.5f;
                    // Opacity is the distance inside the rim, in units of the width's pixels,
                    // clamped to 0..1. In a 4x4 texture pixel (0,0) gives 0, (1,0) about 0.42
                    // (alpha 106) and (1,1) is fully opaque.
                    float a =
                        std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * float(r.w), 0.f, 1.f);
                    pixels[std::size_t(y) * std::size_t(r.w) + std::size_t(x)] =
                        Uint32(a * 255) << 24 | 0xffffff;
                }
            texture.reset(SDL_CreateTexture(impl_->renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, r.w, r.h));
            SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), r.w * 4);
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        }
        // Input order is kept, since blended quads that overlap depend on it.
        impl_->draws.emplace_back(texture.get(), r);
    }
}

QuadScene::~QuadScene() = default;

bool QuadScene::ok() const {
    return impl_->renderer != nullptr;
}

void QuadScene::Frame() {
    if (!impl_->renderer) return;
    SDL_Renderer* r = impl_->renderer.get();
    SDL_SetRenderDrawColor(r, 20, 38, 64, 255);
    SDL_RenderClear(r);
    for (auto& [texture, rect] : impl_->draws)
        SDL_RenderCopy(r, texture, nullptr, &rect);
    // Presenting flushes whatever SDL has queued, so a caller timing Frame() includes the drawing
    // itself.
    SDL_RenderPresent(r);
}

}  // namespace ww::engine::sdl
