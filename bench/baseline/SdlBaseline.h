// Reference SDL programs the benchmarks hold the backend against: the least SDL itself needs
// to open a window and present one frame; the same plus what no game with text and sound can
// skip (the font found through fontconfig and opened with SDL_ttf, the audio device opened
// with SDL_mixer, one line of text drawn); drawing a given set of textured quads each frame;
// and a still window that blocks in SDL's event wait. Same driver, renderer and hints as the
// backend, so a ratio shows only what the game's code adds. Nothing in this header needs SDL.
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"

namespace ww::engine::sdl {

// SDL video up, a window, a renderer, one cleared frame presented, all closed again.
// Returns the milliseconds until the frame was presented (closing is not counted), or 0 when
// it could not (no window, or no display although `headless` is false).
double OpenWindowAndPresentOnce(Vec2 windowSize, bool headless);

// The same with the game's font (fontconfig, SDL_ttf) and the audio device (SDL_mixer) opened
// and one line of text drawn into the frame. Also the milliseconds to the presented frame.
double OpenWindowFontAudioAndPresentText(Vec2 windowSize, bool headless);

// A window that has presented one frame and then only waits for events, as a program that
// draws when something happens would.
class StillWindow {
  public:
    explicit StillWindow(Vec2 windowSize);
    ~StillWindow();
    StillWindow(const StillWindow&) = delete;
    StillWindow& operator=(const StillWindow&) = delete;

    bool ok() const;
    const char* videoDriver() const;
    // Blocks in SDL_WaitEventTimeout (waits of at most `longestWaitSeconds`) until `seconds`
    // have passed, handling whatever events arrive.
    void Wait(double seconds, double longestWaitSeconds);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A window that draws the same alpha-blended textured quads every frame: one texture per
// quad size, made once, drawn at its own size.
class QuadScene {
  public:
    QuadScene(Vec2 windowSize, bool headless, const std::vector<Rect>& quads);
    ~QuadScene();
    QuadScene(const QuadScene&) = delete;
    QuadScene& operator=(const QuadScene&) = delete;

    bool ok() const;
    void Frame();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ww::engine::sdl
