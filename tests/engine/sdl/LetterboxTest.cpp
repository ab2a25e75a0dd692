/*
 * Checks that Letterbox and Camera fit the canvas into a window in the same way, and that
 * Letterbox converts points in both directions. The first test compares both rectangles and maps
 * the four corners there and back; the others cover points beside the canvas and a target of no
 * size.
 */
#include "engine/sdl/Letterbox.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"

namespace ww::engine::sdl {
namespace {

// Drawing (this letter-box) and pointer mapping (the camera) must put the canvas in the
// same place, or touches land beside what the player sees.
TEST(Letterbox, MapsTheCanvasCornersWhereTheCameraPutsThem) {
    struct Case {
        Vec2 window;
        Rect canvasInWindow;
    };
    // For 800x600 the height limits the scale: 600 / 1920 = 0.3125, so the width is 1080 * 0.3125
    // = 337.5 and each bar (800 - 337.5) / 2 = 231.25.
    for (const auto& c : std::vector<Case>{
             {{540, 960}, {0, 0, 540, 960}},
             {{1080, 1920}, {0, 0, 1080, 1920}},
             {{800, 600}, {231.25f, 0, 337.5f, 600}},  // pillar-boxed
         }) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        Letterbox box = Letterbox::Fit(c.window);
        Camera camera;
        camera.SetWindowSize(c.window);
        EXPECT_EQ(box.CanvasRect(), c.canvasInWindow);
        EXPECT_EQ(camera.Viewport(), c.canvasInWindow);

        const Rect& r = c.canvasInWindow;
        const Vec2 canvasCorners[] = {
            {0, 0}, {CANVAS_WIDTH, 0}, {0, CANVAS_HEIGHT}, {CANVAS_WIDTH, CANVAS_HEIGHT}};
        // Same corner order as canvasCorners, since the loop pairs them by index.
        const Vec2 targetCorners[] = {
            {r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
        for (int i = 0; i < 4; ++i) {
            Vec2 p = box.ToTarget(canvasCorners[i]);
            EXPECT_NEAR(p.x, targetCorners[i].x, 1e-3f);
            EXPECT_NEAR(p.y, targetCorners[i].y, 1e-3f);
            Vec2 back = box.ToCanvas(targetCorners[i]);
            // Looser than above: dividing by a scale of 0.3125 makes rounding errors 3.2 times
            // larger.
            EXPECT_NEAR(back.x, canvasCorners[i].x, 1e-2f);
            EXPECT_NEAR(back.y, canvasCorners[i].y, 1e-2f);
        }
    }
}

TEST(Letterbox, WindowCornersOfAWideWindowLieBesideTheCanvas) {
    Letterbox box = Letterbox::Fit({800, 600});
    // (0 - 231.25) / 0.3125 = -740, left of the canvas; the right edge gives 1820, past 1080.
    Vec2 topLeft = box.ToCanvas({0, 0});
    Vec2 bottomRight = box.ToCanvas({800, 600});
    EXPECT_LT(topLeft.x, 0);
    EXPECT_GT(bottomRight.x, CANVAS_WIDTH);
    EXPECT_NEAR(topLeft.y, 0, 1e-3f);
    EXPECT_NEAR(bottomRight.y, CANVAS_HEIGHT, 1e-2f);
}

TEST(Letterbox, AnEmptyTargetShowsNothingAndDividesByNothing) {
    Letterbox box = Letterbox::Fit({0, 0});
    EXPECT_EQ(box.scale, 0);
    Vec2 p = box.ToCanvas({10, 10});
    EXPECT_EQ(p, (Vec2{0, 0}));
}

}  // namespace
}  // namespace ww::engine::sdl
