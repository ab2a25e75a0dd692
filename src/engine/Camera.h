// The orthographic main camera. It sees 10 world units of height (half-height 5) centred
// on the origin; the 1080x1920 canvas lies in the plane of depth 90 and fills that height,
// 192 canvas px to a world unit. The canvas is letter-boxed into the window: the largest
// 9:16 rectangle, centred; what lies beyond it (the sides of a wide window, the top and
// bottom of a phone taller than 9:16) shows the scene's backgrounds rather than bars.
// Screen positions are window pixels with the origin top left.
#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace ww::engine {

inline constexpr float CAMERA_HALF_HEIGHT = 5.f;
inline constexpr float CANVAS_DEPTH = 90.f;
inline constexpr float CANVAS_PX_PER_UNIT = CANVAS_HEIGHT / (2 * CAMERA_HALF_HEIGHT);

class Camera {
  public:
    void SetWindowSize(Vec2 size) { window_ = size; }
    Vec2 windowSize() const { return window_; }

    // Window pixels -> world; z is the camera's depth (0) plus screen.z.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;

    // The canvas rectangle inside the window, in window pixels.
    Rect Viewport() const;
    bool landscape() const { return IsLandscape(window_); }
    // What the window shows, in canvas px (origin top left), centred on the canvas: the
    // canvas itself at 9:16, wider than it in a wider window, taller in a taller one.
    Rect VisibleCanvas() const;

    static Vec2 WorldToCanvas(Vec3 world) {
        return {CANVAS_WIDTH * 0.5f + world.x * CANVAS_PX_PER_UNIT,
                CANVAS_HEIGHT * 0.5f - world.y * CANVAS_PX_PER_UNIT};
    }
    static Vec3 CanvasToWorld(Vec2 canvas, float z = CANVAS_DEPTH) {
        return {(canvas.x - CANVAS_WIDTH * 0.5f) / CANVAS_PX_PER_UNIT,
                (CANVAS_HEIGHT * 0.5f - canvas.y) / CANVAS_PX_PER_UNIT, z};
    }

  private:
    Vec2 window_{540, 960};
};

}  // namespace ww::engine
