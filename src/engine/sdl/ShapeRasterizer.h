// CPU rasterisation of the DrawList's shapes into straight-alpha ARGB8888 pixels, from
// signed distance fields, so every edge is anti-aliased at the exact pixel size it is shown
// at. The pixels carry the shape's colours and opacity: SDL's software blitter is several
// times slower when it has to tint or fade a texture, so the renderer bakes colours in and
// modulates only what is animating. No SDL here: the renderer uploads the result.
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

// `fill` is the command's colour (the top colour of a gradient); a border's and a gradient's
// bottom alpha are relative to its alpha. `pixelsPerUnit` turns the style's lengths (corner
// radius, border, thickness, blur: canvas px) into bitmap pixels. `exact` shades every pixel
// on its own, without the shortcuts (mirroring, flat runs, the shadow's table) that make
// start-up fast; the two agree to within one level a channel.
ShapeBitmap RasterizeShape(const ShapeStyle& style, Color fill, int width, int height,
                           float pixelsPerUnit, bool exact = false);

// The same into `pixels`, rows `pitch` pixels apart (a locked texture, say). Returns whether
// every pixel came out opaque.
bool RasterizeShapeInto(const ShapeStyle& style, Color fill, int width, int height,
                        float pixelsPerUnit, std::uint32_t* pixels, int pitch, bool exact = false);

// Signed distance, in icon units, from `p` to a pictogram drawn in the square [-1,1]^2
// (y down); negative inside. Exposed for tests.
float IconDistance(Icon icon, Vec2 p);

}  // namespace ww::engine::sdl
