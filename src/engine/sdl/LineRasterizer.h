// Rasterises a round-capped polyline of a given width into an 8-bit coverage mask: the exact
// union of one capsule per segment (each pixel keeps its highest coverage), so joints have
// no gaps and no doubly blended overlaps, and a translucent line stays evenly translucent.
// No SDL here: the renderer uploads the mask into a reused streaming texture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace ww::engine::sdl {

struct LineMask {
    int x = 0, y = 0;           // the mask's top-left pixel in target space
    int width = 0, height = 0;  // zero when nothing is covered
    std::vector<std::uint8_t> alpha;
};

// `points` and `width` are in target pixels; the mask is cut to `bounds` (the target).
// Reuses `mask`'s buffer, so a line redrawn every frame does not allocate.
void RasterizeLine(const std::vector<Vec2>& points, float width, const Rect& bounds,
                   LineMask& mask);

}  // namespace ww::engine::sdl
