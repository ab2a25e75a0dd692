// CPU rasterisation of the DrawList's shapes into straight-alpha ARGB8888 pixels, from
// signed distance fields, so every edge is anti-aliased at the exact pixel size it is shown
// at. Shapes of one colour come out white with alpha = coverage, so one texture serves every
// colour through colour modulation; bordered rectangles and gradients carry their colours
// (the caller modulates only their alpha). No SDL here: the renderer uploads the result.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/DrawList.h"

namespace ww::engine::sdl {

struct ShapeBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // ARGB8888, row-major, straight alpha
};

// True when the bitmap depends on the command's colours (then they belong in a cache key).
bool ShapeHasOwnColours(const ShapeStyle& style);

// `pixelsPerUnit` turns the style's lengths (corner radius, border, thickness, blur: canvas
// px) into bitmap pixels. `fill` is used only by shapes with their own colours.
ShapeBitmap RasterizeShape(const ShapeStyle& style, Color fill, int width, int height,
                           float pixelsPerUnit);

// Signed distance, in icon units, from `p` to a pictogram drawn in the square [-1,1]^2
// (y down); negative inside. Exposed for tests.
float IconDistance(Icon icon, Vec2 p);

}  // namespace ww::engine::sdl
