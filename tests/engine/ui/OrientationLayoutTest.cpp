/*
 * Checks how OrientationLayout moves or stretches an object when the window is taller than 9:16,
 * and that it restores the object otherwise. Each case loads a scene with one part, then resizes
 * the window several times, running a frame before comparing position and size.
 */
#include "engine/ui/OrientationLayout.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/EngineFixture.h"

namespace ww::engine {
namespace {

class OrientationLayoutTest : public test::EngineFixture {};

// A 400x866 window shows the 1080 px wide canvas 2338.2 px high: 418.2 px beyond its 1920,
// half of them above it and half below. At 9:16 and in a wider window nothing moves.
TEST_F(OrientationLayoutTest, TallWindowEdgesMoveAndStretchOnlyWhatAsks) {
    struct Case {
        const char* what;
        bool top, bottom, grow;
        Vec2 pivot;
        Vec2 tallPosition, tallSize;
    };
    // Half of the 418.2 px is 209.1, so a top-edge part moves from 700 to 909.1 and a bottom-edge
    // part to 490.9. Growing adds the full 418.2 to the height, 100 to 518.2, extending both ends
    // by 209.1. The position follows the pivot: it stays put at the centre, drops at the foot and
    // rises at the top.
    const Case cases[] = {
        {"top edge", true, false, false, {0.5f, 0.5f}, {100, 909.1f}, {200, 100}},
        {"bottom edge", false, true, false, {0.5f, 0.5f}, {100, 490.9f}, {200, 100}},
        {"grown about its centre", false, false, true, {0.5f, 0.5f}, {100, 700}, {200, 518.2f}},
        {"grown from its foot", false, false, true, {0, 0}, {100, 490.9f}, {200, 518.2f}},
        {"grown from its top", false, false, true, {0.5f, 1}, {100, 909.1f}, {200, 518.2f}},
        {"unanchored", false, false, false, {0.5f, 0.5f}, {100, 700}, {200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = nullptr;
        backend().SetWindowSize({540, 960});
        LoadScene([&](Scene& scene) {
            GameObject& o = test::MakeCanvas(scene).CreateChild("Part");
            o.pivot = c.pivot;
            o.localPosition = {100, 700, 0};
            o.size = {200, 100};
            auto& layout = o.AddComponent<OrientationLayout>();
            layout.topEdge = c.top;
            layout.bottomEdge = c.bottom;
            layout.growTall = c.grow;
            object = &o;
        });
        Frames(1);
        struct Window {
            Vec2 size, position, extent;
        };
        // The same object goes through all three windows, tall first, so an offset that was added
        // up or not undone would show in the later two.
        for (const Window& w : {Window{{400, 866}, c.tallPosition, c.tallSize},
                                Window{{1024, 768}, {100, 700}, {200, 100}},
                                Window{{540, 960}, {100, 700}, {200, 100}}}) {
            SCOPED_TRACE(testing::Message() << w.size.x << "x" << w.size.y);
            backend().SetWindowSize(w.size);
            Frames(1);
            EXPECT_NEAR(object->localPosition.x, w.position.x, 0.5f);
            EXPECT_NEAR(object->localPosition.y, w.position.y, 0.5f);
            EXPECT_NEAR(object->size.x, w.extent.x, 0.5f);
            EXPECT_NEAR(object->size.y, w.extent.y, 0.5f);
        }
    }
}

}  // namespace
}  // namespace ww::engine
