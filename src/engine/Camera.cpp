/*
 * Converts between window pixels, world units and canvas pixels using the viewport's scale,
 * flipping y because the screen's grows downwards and the world's upwards.
 */
#include "engine/Camera.h"

#include <algorithm>

namespace ww::engine {

Rect Camera::Viewport() const {
    // The tighter side decides: a 1080x960 window gives min(1, 0.5), so a 540x960 viewport at x =
    // 270.
    float s = std::min(window_.x / CANVAS_WIDTH, window_.y / CANVAS_HEIGHT);
    float w = CANVAS_WIDTH * s, h = CANVAS_HEIGHT * s;
    return {(window_.x - w) * 0.5f, (window_.y - h) * 0.5f, w, h};
}

Rect Camera::VisibleCanvas() const {
    const Rect vp = Viewport();
    // An empty window would divide by zero below.
    if (vp.w <= 0 || vp.h <= 0) return {0, 0, CANVAS_WIDTH, CANVAS_HEIGHT};
    const float perPixel = CANVAS_HEIGHT / vp.h;
    const float width = window_.x * perPixel, height = window_.y * perPixel;
    // For that 1080x960 window, perPixel is 2 and the result is 2160x1920 from x = -540.
    return {(CANVAS_WIDTH - width) * 0.5f, (CANVAS_HEIGHT - height) * 0.5f, width, height};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Rect vp = Viewport();
    float unitsPerPixel = 2 * CAMERA_HALF_HEIGHT / vp.h;
    return {(screen.x - window_.x * 0.5f) * unitsPerPixel,
            (window_.y * 0.5f - screen.y) * unitsPerPixel, screen.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Rect vp = Viewport();
    float pixelsPerUnit = vp.h / (2 * CAMERA_HALF_HEIGHT);
    return {window_.x * 0.5f + world.x * pixelsPerUnit, window_.y * 0.5f - world.y * pixelsPerUnit};
}

}  // namespace ww::engine
