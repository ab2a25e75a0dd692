#include "engine/Camera.h"

#include <gtest/gtest.h>

namespace ww::engine {
namespace {

TEST(Camera, ScreenToWorldMapsTheLetterBoxedCanvas) {
    struct Case {
        Vec2 window;
        Vec2 screen;
        Vec2 world;
    };
    const float hw = 5.f * 1080.f / 1920.f;  // half the canvas width in world units
    // The canvas is 10 world units high with y pointing up, so hw is 2.8125. At 800x600 a pixel is
    // 10/600 of a unit, which puts the left edge at about -6.67, well outside the canvas.
    for (const auto& c : std::vector<Case>{
             {{540, 960}, {270, 480}, {0, 0}},
             {{540, 960}, {0, 0}, {-hw, 5}},
             {{540, 960}, {540, 960}, {hw, -5}},
             {{540, 960}, {540, 0}, {hw, 5}},
             {{1080, 1920}, {0, 1920}, {-hw, -5}},
             {{1080, 1920}, {540, 960}, {0, 0}},
             // Landscape: the canvas is pillar-boxed; the window's corners lie beyond it.
             {{800, 600}, {400, 300}, {0, 0}},
             {{800, 600}, {0, 0}, {-400.f * 10 / 600, 5}},
         }) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y << " at " << c.screen.x
                                        << "," << c.screen.y);
        Camera cam;
        cam.SetWindowSize(c.window);
        Vec3 w = cam.ScreenToWorldPoint({c.screen.x, c.screen.y, 0});
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_EQ(w.z, 0);
        Vec2 back = cam.WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    }
    Camera cam;
    cam.SetWindowSize({800, 600});
    // The height fills the window, so the width is 600 * 1080 / 1920 = 337.5, and the bars at the
    // sides take (800 - 337.5) / 2 = 231.25 each.
    Rect vp = cam.Viewport();
    EXPECT_FLOAT_EQ(vp.h, 600);
    EXPECT_FLOAT_EQ(vp.w, 337.5f);
    EXPECT_FLOAT_EQ(vp.x, 231.25f);
}

// What lies beyond the 9:16 canvas is part of the scene in every direction, so a phone
// taller than 9:16 shows backgrounds above and below rather than black bars.
TEST(Camera, TheVisibleCanvasIsTheWholeWindowCentredOnTheCanvas) {
    struct Case {
        Vec2 window;
        Rect visible;
    };
    for (const auto& c : std::vector<Case>{
             {{540, 960}, {0, 0, 1080, 1920}},
             {{400, 866}, {0, -209.1f, 1080, 2338.2f}},  // a 9:19.5 phone: taller
             {{400, 600}, {-100, 0, 1280, 1920}},        // portrait but wider than 9:16
             {{1280, 720}, {-1166.67f, 0, 3413.33f, 1920}},
         }) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        Camera cam;
        cam.SetWindowSize(c.window);
        const Rect v = cam.VisibleCanvas();
        EXPECT_NEAR(v.x, c.visible.x, 0.1f);
        EXPECT_NEAR(v.y, c.visible.y, 0.1f);
        EXPECT_NEAR(v.w, c.visible.w, 0.1f);
        EXPECT_NEAR(v.h, c.visible.h, 0.1f);
        // Its corners are the window's corners.
        const Vec2 topLeft = cam.WorldToScreenPoint(Camera::CanvasToWorld({v.x, v.y}));
        EXPECT_NEAR(topLeft.x, 0, 0.05f);
        EXPECT_NEAR(topLeft.y, 0, 0.05f);
    }
}

}  // namespace
}  // namespace ww::engine
