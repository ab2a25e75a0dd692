// Reference SDL programs the benchmarks hold the backend against: the least SDL itself needs
// to open a window and present one frame, and to draw a given set of textured quads each
// frame. Same driver, renderer and hints as the backend, so a ratio shows only what the
// game's code adds. Nothing in this header needs SDL.
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"

namespace ww::engine::sdl {

// SDL video up, a window, a renderer, one cleared frame presented, all closed again.
// Returns the milliseconds until the frame was presented (closing is not counted).
double OpenWindowAndPresentOnce(Vec2 windowSize, bool headless);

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
