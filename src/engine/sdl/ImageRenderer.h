// Draws a DrawList into a picture file instead of a window: a square or rectangular part of
// the canvas scaled to fill an image of a given pixel size, on a transparent background,
// through the same renderer, rasterisers and fonts as the game's frames. Each size is drawn
// at its own resolution, so small images stay sharp. Needs no display. The application icon
// is made with it at build time. Nothing in this header needs SDL.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DrawList.h"

namespace ww::engine::sdl {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // ARGB8888, row-major, straight alpha
};

// `region` (canvas px) fills the image; an aspect that differs from the image's is fitted
// and centred. Empty on failure, with `error` set.
Picture RenderImage(const DrawList& frame, Rect region, int width, int height, std::string& error);
bool SavePng(const Picture& image, const std::string& path, std::string& error);

}  // namespace ww::engine::sdl
