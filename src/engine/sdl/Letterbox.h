// Where the 1080x1920 canvas lands in a window or output of any size: scaled uniformly to
// fit and centred, with bars on the two sides that are left over. Pure arithmetic, shared
// by drawing (canvas -> output pixels) and by tests of pointer mapping (window -> canvas).
#pragma once

#include <algorithm>

#include "engine/DrawList.h"

namespace ww::engine::sdl {

struct Letterbox {
    float scale = 1;  // target pixels per canvas pixel
    Vec2 offset;      // target position of the canvas origin

    static Letterbox Fit(Vec2 target) {
        Letterbox box;
        box.scale = std::max(0.f, std::min(target.x / CANVAS_WIDTH, target.y / CANVAS_HEIGHT));
        box.offset = {(target.x - CANVAS_WIDTH * box.scale) * 0.5f,
                      (target.y - CANVAS_HEIGHT * box.scale) * 0.5f};
        return box;
    }

    Vec2 ToTarget(Vec2 canvas) const { return offset + canvas * scale; }
    Vec2 ToCanvas(Vec2 target) const {
        return scale > 0 ? (target - offset) * (1.f / scale) : Vec2{};
    }
    // The canvas rectangle in target pixels.
    Rect CanvasRect() const {
        return {offset.x, offset.y, CANVAS_WIDTH * scale, CANVAS_HEIGHT * scale};
    }
};

}  // namespace ww::engine::sdl
