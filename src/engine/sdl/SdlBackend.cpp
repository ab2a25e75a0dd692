#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/NullBackend.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/ImageRenderer.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/ShapeRasterizer.h"

namespace ww::engine::sdl {

namespace {

// The same mask starts and quits the subsystems; SDL counts the starts of each, so the two calls
// must match.
constexpr Uint32 VIDEO_SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Releases the video subsystem after everything that needs it is gone.
struct VideoSubsystem {
    // Set only after SDL_InitSubSystem succeeds, so a failed start is not followed by a quit.
    bool ready = false;
    VideoSubsystem() = default;
    // A copy would quit the subsystem twice for one start.
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    ~VideoSubsystem() {
        if (ready) SDL_QuitSubSystem(VIDEO_SUBSYSTEMS);
    }
};

std::optional<KeyEvent> MapKey(const SDL_Keysym& keysym) {
    const SDL_Keycode key = keysym.sym;
    const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyEvent{KeyCode::Back, 0};
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyEvent{KeyCode::Enter, 0};
        case SDLK_BACKSPACE:
            return KeyEvent{KeyCode::Backspace, 0};
        case SDLK_SPACE:
            return KeyEvent{KeyCode::Space, 0};
        case SDLK_TAB:
            return KeyEvent{KeyCode::Tab, 0, shift};
        case SDLK_UP:
            return KeyEvent{KeyCode::Up, 0};
        case SDLK_DOWN:
            return KeyEvent{KeyCode::Down, 0};
        case SDLK_LEFT:
            return KeyEvent{KeyCode::Left, 0};
        case SDLK_RIGHT:
            return KeyEvent{KeyCode::Right, 0};
        case SDLK_QUESTION:
            return KeyEvent{KeyCode::Question, 0};
        case SDLK_SLASH:  // '?' on layouts that put it above the slash
            if (shift) return KeyEvent{KeyCode::Question, 0};
            return std::nullopt;
        default:
            if (key >= SDLK_a && key <= SDLK_z)
                return KeyEvent{KeyCode::Letter, char('A' + (key - SDLK_a)), shift};
            return std::nullopt;
    }
}

}  // namespace

struct SdlBackend::Impl {
    // Declared in teardown order, last first: caches before the renderer, the renderer
    // before the window, the window before the video subsystem.
    VideoSubsystem video;
    FontLibrary fonts;
    std::unique_ptr<SdlAudioDevice> audio;
    WindowPtr window;
    RendererPtr renderer;
    std::unique_ptr<SdlRenderer> draw;

    SdlBackendOptions options;
    std::string driver;
    std::string rendererName;
    std::string rendererReason;
    // Taken from the renderer SDL really made, not from the request, so it is also true when the
    // accelerated attempts failed and the software one worked.
    bool software = false;
    // Seconds per frame; this value stays when SDL reports no refresh rate.
    double frameInterval = 1.0 / 60.0;
    // In window points, the unit of mouse events, while outputSize is in renderer pixels: 540x960
    // points may be 1080x1920 pixels on a high-DPI screen.
    Vec2 windowSize;
    Vec2 outputSize;
    // Counts the frames a lazy run does not draw too, so zero means that Render was never called.
    long framesRendered = 0;
    // The last frame, kept where it must be drawn again (or for the first time) to be read:
    // renderers whose back buffer does not survive presenting, and headless runs that draw
    // only what is looked at.
    DrawList lastFrame;
    // When set, Render only stores the frame and CaptureFrame draws it on request.
    bool lazy = false;
    bool drawn = false;  // lastFrame is what the target holds

    // Input state across polls.
    bool paused = false;
    bool mouseDown = false;
    std::optional<SDL_FingerID> finger;
    CursorPtr handCursor;
    bool handShown = false;

#ifdef __EMSCRIPTEN__
    // The page entered or left full screen since the last poll.
    bool fullscreenChanged = false;
    ~Impl() {
        // SDL's own listener goes with it; the window, closed next, no longer needs it.
        emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, 0,
                                                 nullptr);
    }
#endif
    Vec2 windowedSize;  // before the last switch to full screen
    bool IsFullscreen() const;
    void SetFullscreen(bool on);
    void ToggleFullscreen() {
        SetFullscreen(!IsFullscreen());
    }
    void SetIcon(const std::vector<SdlBackendOptions::IconLayer>& layers);

    // Needs both the window and the renderer. If SDL cannot tell the output size, the earlier
    // value stays.
    void RefreshSizes() {
        int w = 0, h = 0;
        SDL_GetWindowSize(window.get(), &w, &h);
        windowSize = {float(w), float(h)};
        if (SDL_GetRendererOutputSize(renderer.get(), &w, &h) == 0)
            outputSize = {float(w), float(h)};
    }

    void Translate(const SDL_Event& e, Input& input, AppEvents& events);
    void OpenRenderer();
};

namespace {

// The GL_RENDERER string of the context current on this thread; empty without one.
std::string CurrentGlRenderer() {
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
    using GetString = const unsigned char*(SDLCALL*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString || !SDL_GL_GetCurrentContext()) return {};
    const unsigned char* name = getString(GL_RENDERER_NAME);
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

void SdlBackend::Impl::OpenRenderer() {
    RendererChoice choice = options.renderer;
    std::string chosenBy = options.rendererChosenBy;
    if (options.headless) {
        choice = RendererChoice::Software;
        chosenBy = "a headless run";
    } else if (options.softwareRenderer) {
        choice = RendererChoice::Software;
    }
    bool accelerated = false;
    std::string glRenderer;
    if (choice != RendererChoice::Software) {
        for (Uint32 flags : {Uint32(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                             Uint32(SDL_RENDERER_ACCELERATED)}) {
            renderer.reset(SDL_CreateRenderer(window.get(), -1, flags));
            if (renderer) break;
        }
        accelerated = renderer != nullptr;
        SDL_RendererInfo info;
        if (accelerated && SDL_GetRendererInfo(renderer.get(), &info) == 0 && info.name &&
            std::string_view(info.name).rfind("opengl", 0) == 0)
            glRenderer = CurrentGlRenderer();
    }
    const RendererPick pick = PickRenderer(choice, chosenBy, accelerated, glRenderer);
    rendererReason = pick.why;
    if (!pick.software) return;
    renderer.reset();
    // The window surface stays in plain memory: by default SDL may back it with a GL texture
    // (the CPU-rasterised GL just passed over), which costs several milliseconds a frame.
    // SDL reads this once per video subsystem, when the first window surface is made.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
}

#ifdef __EMSCRIPTEN__
// In a browser the page asks for full screen itself. SDL's request made outside its own event
// handlers waits for the next input event it handles, and the release of a tap has been
// handled by then: a second tap would be needed. Browsers grant a request while the player's
// gesture is recent, and the frame of a release or a key runs inside its event. The whole
// page fills the screen, so the canvas goes on following the page's size as in a window.
bool SdlBackend::Impl::IsFullscreen() const {
    return EM_ASM_INT({
               return document.fullscreenElement || document.webkitFullscreenElement ? 1 : 0;
           }) != 0;
}

void SdlBackend::Impl::SetFullscreen(bool on) {
    // clang-format off
    EM_ASM({
        const refused = (why) => err('[error] Video: the browser refused full screen (' + why + ')');
        try {
            let asked;
            if ($0) {
                const page = document.documentElement;
                const ask = page.requestFullscreen || page.webkitRequestFullscreen;
                if (!ask) return refused('this browser cannot show a page in full screen');
                asked = ask.call(page, {navigationUI: 'hide'});
            } else {
                if (!(document.fullscreenElement || document.webkitFullscreenElement)) return;
                const leave = document.exitFullscreen || document.webkitExitFullscreen;
                asked = leave && leave.call(document);
            }
            if (asked && asked.catch) asked.catch(refused);
        } catch (error) {
            refused(error);
        }
    }, on ? 1 : 0);
    // clang-format on
}
#else
bool SdlBackend::Impl::IsFullscreen() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlBackend::Impl::SetFullscreen(bool on) {
    if (on == IsFullscreen()) return;
    if (on) windowedSize = windowSize;
    if (SDL_SetWindowFullscreen(window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Error(std::string("Video: cannot switch full screen: ") + SDL_GetError());
    // A real window gets its size back from the window manager; the offscreen driver keeps
    // the screen's, so a headless run sets the window's again.
    if (!on && options.headless && windowedSize.x > 0)
        SDL_SetWindowSize(window.get(), int(windowedSize.x), int(windowedSize.y));
    RefreshSizes();
}
#endif

void SdlBackend::Impl::Translate(const SDL_Event& e, Input& input, AppEvents& events) {
    events.any = true;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            events.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            paused = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            paused = false;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    events.quit = true;
                    break;
#ifndef __EMSCRIPTEN__
                // In a browser the page's visibility pauses the game (the app listens to
                // it): a click into another window leaves a visible game running.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    paused = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    paused = false;
                    break;
#endif
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    RefreshSizes();
                    events.redraw = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    events.redraw = true;
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    input.SetHover(std::nullopt);
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            Log::Info("Renderer: textures were lost; they are made again");
            draw->Reset();
            events.redraw = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger)
                break;
            mouseDown = true;
            input.QueuePointerDown({float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                !mouseDown)
                break;
            mouseDown = false;
            input.QueuePointerUp({float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger) break;
            input.QueuePointerMove({float(e.motion.x), float(e.motion.y)});
            input.SetHover(Vec2{float(e.motion.x), float(e.motion.y)});
            break;
        case SDL_MOUSEWHEEL: {
            float amount = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
            // Turning the wheel towards the user scrolls on to later items.
            if (amount != 0) input.QueueScroll(-amount);
            break;
        }
        case SDL_FINGERDOWN:
            input.SetHover(std::nullopt);
            if (finger || mouseDown) break;  // only the first finger drives the pointer
            finger = e.tfinger.fingerId;
            input.QueuePointerDown({e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y});
            break;
        case SDL_FINGERMOTION:
            if (finger == e.tfinger.fingerId)
                input.QueuePointerMove({e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y});
            break;
        case SDL_FINGERUP:
            if (finger != e.tfinger.fingerId) break;
            finger.reset();
            input.QueuePointerUp({e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y});
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_F11 ||
                ((e.key.keysym.mod & KMOD_ALT) &&
                 (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))) {
                ToggleFullscreen();
                break;
            }
            if (auto key = MapKey(e.key.keysym)) input.QueueKey(*key);
            break;
        default:
            break;
    }
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options) {
    auto impl = std::make_unique<Impl>();
    impl->options = options;

    if (options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!options.videoDriver.empty())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str(),
                                SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Touches arrive as finger events and the mouse as mouse events, never one as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (!options.appId.empty()) {
        SDL_SetHint("SDL_VIDEO_X11_WMCLASS", options.appId.c_str());
        SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str());
    }

    if (SDL_InitSubSystem(VIDEO_SUBSYSTEMS) != 0) {
        Log::Error(std::string("Video: SDL cannot start: ") + SDL_GetError());
        return nullptr;
    }
    impl->video.ready = true;
    impl->driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Without a display SDL settles for a driver that shows nothing; a window was asked for,
    // so that is a failure, not a silent invisible game.
    if (!options.headless && options.videoDriver != impl->driver &&
        (impl->driver == "offscreen" || impl->driver == "dummy")) {
        Log::Error("Video: no display (SDL chose the \"" + impl->driver + "\" driver)");
        return nullptr;
    }

    int w = std::max(1, int(options.windowSize.x)), h = std::max(1, int(options.windowSize.y));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, w, h, flags));
    if (!impl->window) {
        Log::Error(std::string("Video: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }

    impl->OpenRenderer();
    if (!impl->renderer) {
        Log::Error(std::string("Video: no renderer works: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl->renderer.get(), &info) == 0) {
        impl->rendererName = info.name ? info.name : "";
        impl->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    impl->lazy = options.headless && !options.drawEveryFrame;
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(impl->window.get());
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        impl->frameInterval = 1.0 / mode.refresh_rate;
    SDL_SetWindowMinimumSize(impl->window.get(), std::max(1, int(options.minimumWindowSize.x)),
                             std::max(1, int(options.minimumWindowSize.y)));
    impl->SetIcon(options.icon);
    impl->RefreshSizes();
#ifdef __EMSCRIPTEN__
    emscripten_set_fullscreenchange_callback(
        EMSCRIPTEN_EVENT_TARGET_DOCUMENT, impl.get(), 0,
        [](int, const EmscriptenFullscreenChangeEvent*, void* data) -> EM_BOOL {
            static_cast<Impl*>(data)->fullscreenChanged = true;
            return 0;
        });
#endif
    impl->draw = std::make_unique<SdlRenderer>(impl->renderer.get(), impl->fonts);
    SDL_StopTextInput();
    Log::Info("Video: " + impl->rendererName + " renderer (" + impl->rendererReason + "), " +
              impl->driver + " driver, window " + std::to_string(int(impl->windowSize.x)) + "x" +
              std::to_string(int(impl->windowSize.y)) + ", output " +
              std::to_string(int(impl->outputSize.x)) + "x" +
              std::to_string(int(impl->outputSize.y)));

    bool audio = options.audio && (!options.headless || std::getenv("SDL_AUDIODRIVER"));
    impl->audio = std::make_unique<SdlAudioDevice>(audio);
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr can only delete Impl where its type is complete.
SdlBackend::~SdlBackend() = default;

Vec2 SdlBackend::windowSize() const {
    return impl_->windowSize;
}
Vec2 SdlBackend::outputSize() const {
    return impl_->outputSize;
}
TextMeasurer& SdlBackend::text() {
    return impl_->fonts;
}
AudioDevice& SdlBackend::audio() {
    return *impl_->audio;
}
const RenderStats& SdlBackend::stats() const {
    return impl_->draw->stats();
}
const std::string& SdlBackend::rendererName() const {
    return impl_->rendererName;
}
const std::string& SdlBackend::videoDriver() const {
    return impl_->driver;
}
bool SdlBackend::headless() const {
    return impl_->options.headless;
}

// A timeout of zero skips the wait and just empties the queue.
void SdlBackend::PollEvents(Input& input, AppEvents& events) {
    WaitEvents(input, events, 0);
}

void SdlBackend::WaitEvents(Input& input, AppEvents& events, double timeoutSeconds) {
    // Sounds asked for by the last frame start before the wait, not after it.
    impl_->audio->StartPending();
    // Pause and resume report where the application ended up: a focus blip shorter than a
    // frame changes nothing.
    const bool wasPaused = impl_->paused;
    SDL_Event e;
#ifdef __EMSCRIPTEN__
    // The browser calls the loop once per animation frame; a wait would freeze the page.
    (void)timeoutSeconds;
    const int ms = 0;
#else
    const int ms = int(std::ceil(std::max(timeoutSeconds, 0.0) * 1000));
#endif
    if (ms > 0 && SDL_WaitEventTimeout(&e, ms)) impl_->Translate(e, input, events);
    while (SDL_PollEvent(&e))
        impl_->Translate(e, input, events);
#ifdef __EMSCRIPTEN__
    // No SDL event says so, and the page's size may stay as it was: the frame that shows the
    // new state runs all the same.
    if (std::exchange(impl_->fullscreenChanged, false)) events.any = true;
#endif
    if (impl_->paused != wasPaused) (impl_->paused ? events.pause : events.resume) = true;
}

double SdlBackend::frameInterval() const {
    return impl_->frameInterval;
}

// A lazy run counts as settled because Render does not draw there, so usedStandIns could only
// speak of an earlier draw.
bool SdlBackend::settled() const {
    return impl_->lazy || !impl_->draw->usedStandIns();
}

void SdlBackend::EndFrame() {
    // Also where nothing polls events (automation): the frame that asked for a clip made
    // later is never the one that waits for it.
    impl_->audio->StartPending();
    impl_->audio->NextFrame();
}

// Draws and presents the frame, or in a lazy run only keeps a copy of its draw list.
void SdlBackend::Render(const DrawList& frame) {
    ++impl_->framesRendered;
    if (impl_->lazy) {
        // Each call replaces the frame before: of a hundred frames between two screenshots only
        // the last is drawn.
        impl_->lastFrame = frame;
        impl_->drawn = false;
        return;
    }
    impl_->draw->Draw(frame, impl_->outputSize);
    SDL_RenderPresent(impl_->renderer.get());
    // The software renderer draws into the window surface, which keeps the frame after
    // presenting; other renderers may discard it, so screenshots draw the frame again.
    impl_->drawn = impl_->software;
    if (!impl_->drawn) impl_->lastFrame = frame;
}

// Reads the target back in output pixels, after drawing lastFrame if the target does not hold it.
// width and height change only on success, while pixels is resized before the read and so also
// changes when the read fails.
bool SdlBackend::CaptureFrame(std::vector<std::uint32_t>& pixels, int& width, int& height) {
    if (impl_->framesRendered == 0) return false;
    const bool redraw = !impl_->drawn;
    if (redraw) impl_->draw->Draw(impl_->lastFrame, impl_->outputSize);
    // The software target keeps its pixels, so a second capture of the same frame reads them
    // without drawing.
    if (impl_->software) impl_->drawn = true;
    int w = int(impl_->outputSize.x), h = int(impl_->outputSize.y);
    pixels.assign(std::size_t(w) * std::size_t(h), 0);
    // Four bytes a pixel make the row length w * 4: 540 pixels give rows of 2160 bytes.
    if (SDL_RenderReadPixels(impl_->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                             pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Renderer: cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    // Presented only after the read, because a back buffer may lose its contents when it is
    // presented.
    if (redraw) SDL_RenderPresent(impl_->renderer.get());
    width = w;
    height = h;
    return true;
}

bool SdlBackend::SaveScreenshot(const std::string& path, int& width, int& height,
                                std::string& error) {
    if (path.empty()) {
        error = "the screenshot path is empty";
        return false;
    }
    Picture frame;
    if (!CaptureFrame(frame.pixels, frame.width, frame.height)) {
        // CaptureFrame returns false in both cases; the frame count tells them apart.
        error = impl_->framesRendered == 0
                    ? "no frame has been drawn yet"
                    : std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    if (!SavePng(frame, path, error)) return false;
    // Set last, so a failed save leaves the caller's values as they were.
    width = frame.width;
    height = frame.height;
    return true;
}

bool SdlBackend::SetClipboardText(const std::string& text) {
    // The offscreen driver only keeps the text inside this process: no one could paste it.
    if (impl_->options.headless) return false;
#ifdef __EMSCRIPTEN__
    // SDL has no browser clipboard; the page's asks for no permission to write.
    // clang-format off
    return EM_ASM_INT({
        if (!navigator.clipboard) return 0;
        navigator.clipboard.writeText(UTF8ToString($0)).catch((e) => console.error('Clipboard: ' + e));
        return 1;
    }, text.c_str()) != 0;
    // clang-format on
#endif
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error(std::string("Clipboard: cannot set the text: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlBackend::SavePicture(const DrawList& frame, Rect area, const std::string& path,
                             std::string& error) {
    SDL_Renderer* renderer = impl_->renderer.get();
    const int w = int(impl_->outputSize.x), h = int(impl_->outputSize.y);
    const float sx = impl_->windowSize.x > 0 ? impl_->outputSize.x / impl_->windowSize.x : 1;
    const float sy = impl_->windowSize.y > 0 ? impl_->outputSize.y / impl_->windowSize.y : 1;
    const int x0 = std::clamp(int(std::floor(area.x * sx)), 0, w);
    const int y0 = std::clamp(int(std::floor(area.y * sy)), 0, h);
    const int x1 = std::clamp(int(std::ceil((area.x + area.w) * sx)), 0, w);
    const int y1 = std::clamp(int(std::ceil((area.y + area.h) * sy)), 0, h);
    if (x1 <= x0 || y1 <= y0) {
        error = "the picture's area lies outside the window";
        return false;
    }
    TexturePtr target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) {
        error = std::string("cannot draw off screen: ") + SDL_GetError();
        return false;
    }
    impl_->draw->Draw(frame, impl_->outputSize);
    const SDL_Rect crop{x0, y0, x1 - x0, y1 - y0};
    Picture picture{crop.w, crop.h,
                    std::vector<std::uint32_t>(std::size_t(crop.w) * std::size_t(crop.h))};
    const bool read = SDL_RenderReadPixels(renderer, &crop, SDL_PIXELFORMAT_ARGB8888,
                                           picture.pixels.data(), crop.w * 4) == 0;
    if (!read) error = std::string("cannot read the picture back: ") + SDL_GetError();
    // The window's own target was not drawn on: what it shows stays as it was.
    SDL_SetRenderTarget(renderer, nullptr);
    if (!read) return false;
    if (!SavePng(picture, path, error)) return false;
#ifdef __EMSCRIPTEN__
    // The file lives in the page's memory: the player gets it as a download.
    // clang-format off
    EM_ASM({
        const path = UTF8ToString($0);
        const url = URL.createObjectURL(new Blob([FS.readFile(path)], {type: 'image/png'}));
        const link = document.createElement('a');
        link.href = url;
        link.download = path.split('/').pop();
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    }, path.c_str());
    // clang-format on
#endif
    return true;
}

// True means that the link was handed to the system, not that a page was seen to open. Headless
// runs report success so that they carry on.
bool SdlBackend::OpenUrl(const std::string& url) {
    if (impl_->options.headless) {
        Log::Info("Links: headless run, not opening " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Links: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

// Paints the layers in order on a transparent 64 by 64 image, later ones on top, and cuts off what
// hangs over the edge.
void SdlBackend::Impl::SetIcon(const std::vector<SdlBackendOptions::IconLayer>& layers) {
    if (layers.empty()) return;
    constexpr int SIDE = 64;
    std::vector<std::uint32_t> pixels(SIDE * SIDE, 0);
    for (const auto& layer : layers) {
        // A size of 0.5 gives 32 pixels; the minimum of 1 avoids asking for an empty bitmap.
        int side = std::max(1, int(std::lround(layer.size * SIDE)));
        ShapeBitmap bitmap = RasterizeShape(layer.style, layer.color, side, side, 1);
        // From centre to top left corner: a centre of 0.5 and a side of 32 give 32 - 16 = 16, so
        // the shape spans pixels 16 to 47.
        int x0 = int(std::lround(layer.centre.x * SIDE)) - side / 2;
        int y0 = int(std::lround(layer.centre.y * SIDE)) - side / 2;
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x) {
                int tx = x0 + x, ty = y0 + y;
                if (tx < 0 || ty < 0 || tx >= SIDE || ty >= SIDE) continue;
                std::uint32_t src = bitmap.pixels[std::size_t(y * bitmap.width + x)];
                std::uint32_t& dst = pixels[std::size_t(ty * SIDE + tx)];
                // Straight-alpha "over".
                float sa = float(src >> 24) / 255.f, da = float(dst >> 24) / 255.f;
                // Over an empty pixel da is 0, so oa equals sa and the source colour comes through
                // unchanged.
                float oa = sa + da * (1 - sa);
                // Both pixels are fully transparent here, and channel would divide by zero.
                if (oa <= 0) continue;
                // Colours are stored without their alpha multiplied in, so each is weighted by its
                // alpha and the sum divided by the new one: white at alpha 128 over opaque black
                // gives 128.
                auto channel = [&](int shift) {
                    float sc = float((src >> shift) & 0xff), dc = float((dst >> shift) & 0xff);
                    return std::uint32_t(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
                };
                // channel reads the old dst, which is overwritten only after the whole right side
                // is worked out.
                dst = std::uint32_t(std::lround(oa * 255)) << 24 | channel(16) << 16 |
                      channel(8) << 8 | channel(0);
            }
    }
    // The surface borrows the pixels instead of copying them, so the vector must outlive it; being
    // declared later, the surface goes first.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), SIDE, SIDE, 32, SIDE * 4,
                                                          SDL_PIXELFORMAT_ARGB8888));
    if (surface) SDL_SetWindowIcon(window.get(), surface.get());
}

Backend::WindowState SdlBackend::windowState() const {
    return {impl_->windowSize, impl_->IsFullscreen()};
}

bool SdlBackend::fullscreenAvailable() const {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({
               return document.fullscreenEnabled || document.webkitFullscreenEnabled ? 1 : 0;
           }) != 0;
#else
    return true;
#endif
}

void SdlBackend::SetFullscreen(bool on) {
    impl_->SetFullscreen(on);
}

bool SdlBackend::ResizeWindow(Vec2 size) {
    int w = std::max(1, int(size.x)), h = std::max(1, int(size.y));
    SDL_SetWindowSize(impl_->window.get(), w, h);
    impl_->RefreshSizes();
    impl_->drawn = false;
    // SDL holds the size to the minimum set in Create and the window system may refuse it, so the
    // size reached is compared with the one asked for.
    return int(impl_->windowSize.x) == w && int(impl_->windowSize.y) == h;
}

// Cheap to call every frame, since an unchanged state returns at once. The hand is made on first
// need; if that fails, the default cursor shows and the next change tries again.
void SdlBackend::SetPointerCursor(bool overButton) {
    if (impl_->options.headless || overButton == impl_->handShown) return;
    if (!impl_->handCursor) impl_->handCursor.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    impl_->handShown = overButton;
    if (overButton && impl_->handCursor)
        SDL_SetCursor(impl_->handCursor.get());
    else
        SDL_SetCursor(SDL_GetDefaultCursor());
}

std::unique_ptr<Backend> CreateBackend(const SdlBackendOptions& options) {
    if (auto backend = SdlBackend::Create(options)) return backend;
    if (!options.headless) return nullptr;  // the caller tells the player: no window, no game
    Log::Error("Video: SDL cannot render at all; running without drawing");
    return std::make_unique<NullBackend>(std::make_unique<FontLibrary>(), options.windowSize);
}

bool ShowStartupMessage(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                    nullptr) == 0;
}

}  // namespace ww::engine::sdl
