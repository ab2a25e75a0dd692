// The SDL2 backend: a portrait window (or SDL's offscreen driver for headless runs) with an
// accelerated, vsynced renderer where there is a GPU and the software renderer otherwise; the
// canvas letter-boxed and drawn at the renderer's output pixels (crisp on high-DPI screens);
// text through the shared font library; SDL_mixer sound; mouse, touch and keyboard input; PNG
// screenshots. Nothing in this header needs SDL, so the app can include it.
// Missing pieces never crash the game: no audio device means a silent run; headless, when SDL
// cannot render at all, CreateBackend falls back to the null backend. A window that cannot
// be opened (no display, or only a driver that shows nothing) is not replaced by an
// invisible game: CreateBackend returns null and the app says so. Each failure is logged once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/RendererChoice.h"

namespace ww::engine::sdl {

struct SdlBackendOptions {
    Vec2 windowSize{540, 960};  // window points; the output may have more pixels (high DPI)
    bool fullscreen = false;
    // SDL's offscreen video driver with the software renderer: renders with no display.
    // Sound is then opened only when SDL_AUDIODRIVER names a driver (tests use dummy or disk).
    bool headless = false;
    // Headless runs draw a frame only when it is looked at (a screenshot), which keeps long
    // automated runs fast; benchmarks set this to draw every frame as a window would.
    bool drawEveryFrame = false;
    std::string videoDriver;  // force one ("x11", ...); empty lets SDL choose
    // The software renderer even where a GPU renderer exists (always so headless).
    bool softwareRenderer = false;
    // Auto takes the software renderer where GL rasterises on the CPU (RendererChoice.h);
    // `rendererChosenBy` names who chose otherwise, for the log.
    RendererChoice renderer = RendererChoice::Auto;
    std::string rendererChosenBy = "the caller";
    std::string title = "wordwheel";
    // The window's class (X11) and application id (Wayland): desktops match it with the
    // installed desktop entry of that name to show the game's icon on its window. Empty
    // leaves SDL's default, the program's name. The environment's own setting wins.
    std::string appId;
    bool audio = true;  // false: a silent run without trying a device
    // The window can shrink to this and no further (everything stays legible there).
    Vec2 minimumWindowSize{400, 600};
    // The window icon, drawn as layers of shapes (sizes and centres are fractions of it).
    struct IconLayer {
        ShapeStyle style;
        Color color;
        Vec2 centre{0.5f, 0.5f};
        float size = 1;
    };
    std::vector<IconLayer> icon;
};

// Frames a cached texture may go unused before it is dropped.
inline constexpr long CACHE_EVICT_FRAMES = 180;

struct RenderStats {
    long textureCreations = 0;  // since the backend opened
    int shapeEntries = 0;
    int textEntries = 0;
    std::size_t cachedBytes = 0;
    int drawCalls = 0;  // in the last frame
};

class SdlBackend : public Backend {
  public:
    // Opens the window and renderer; nullptr (with the reason logged) when SDL cannot.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Vec2 windowSize() const override;
    Vec2 outputSize() const override;
    void PollEvents(Input& input, AppEvents& events) override;
    void WaitEvents(Input& input, AppEvents& events, double timeoutSeconds) override;
    double frameInterval() const override;
    TextMeasurer& text() override;
    AudioDevice& audio() override;
    bool draws() const override { return true; }
    void Render(const DrawList& frame) override;
    bool settled() const override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path, int& width, int& height,
                        std::string& error) override;
    bool OpenUrl(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
    bool SavePicture(const DrawList& frame, Rect area, const std::string& path,
                     std::string& error) override;
    WindowState windowState() const override;
    bool fullscreenAvailable() const override;
    void SetFullscreen(bool on) override;
    bool ResizeWindow(Vec2 size) override;
    void SetPointerCursor(bool overButton) override;

    // The last rendered frame as ARGB8888 pixels (row-major, output size). False before
    // the first frame or when the renderer cannot read back.
    bool CaptureFrame(std::vector<std::uint32_t>& pixels, int& width, int& height);
    const RenderStats& stats() const;
    // The renderer that draws; the log's video line says why.
    const std::string& rendererName() const;
    const std::string& videoDriver() const;
    bool headless() const;

  private:
    struct Impl;
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The backend the game runs on: the SDL window (or offscreen rendering when there is no
// display, or `headless`), else the null backend, so the game always starts.
std::unique_ptr<Backend> CreateBackend(const SdlBackendOptions& options);

// A message box shown before any window opens (a game that will not start); false where SDL
// cannot show one (no display), and the caller's other message is all the player gets.
bool ShowStartupMessage(const std::string& title, const std::string& text);

}  // namespace ww::engine::sdl
