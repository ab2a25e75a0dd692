#include "engine/sdl/LineRasterizer.h"

#include <gtest/gtest.h>

namespace ww::engine::sdl {
namespace {

int AlphaAt(const LineMask& m, int x, int y) {
    if (x < m.x || y < m.y || x >= m.x + m.width || y >= m.y + m.height) return 0;
    return m.alpha[std::size_t(y - m.y) * std::size_t(m.width) + std::size_t(x - m.x)];
}

TEST(LineRasterizer, SharpBendIsOneEvenlyCoveredStrokeWithARoundJoint) {
    // A V whose arms meet at about 20 degrees: the joint is where gaps and double
    // coverage would show.
    LineMask m;
    RasterizeLine({{20, 20}, {100, 200}, {180, 20}}, 16, {0, 0, 400, 400}, m);
    ASSERT_GT(m.width, 0);
    for (float t = 0; t <= 1.f; t += 0.01f) {
        Vec2 a = Vec2{20, 20} + (Vec2{100, 200} - Vec2{20, 20}) * t;
        Vec2 b = Vec2{100, 200} + (Vec2{180, 20} - Vec2{100, 200}) * t;
        EXPECT_EQ(AlphaAt(m, int(a.x), int(a.y)), 255) << a.x << "," << a.y;
        EXPECT_EQ(AlphaAt(m, int(b.x), int(b.y)), 255) << b.x << "," << b.y;
    }
    // The outside of the bend is rounded: covered within the half width of the joint,
    // clear beyond it.
    EXPECT_EQ(AlphaAt(m, 100, 206), 255);
    EXPECT_EQ(AlphaAt(m, 100, 210), 0);
    // Round caps reach half a width past the ends.
    EXPECT_GT(AlphaAt(m, 20, 13), 0);
    EXPECT_EQ(AlphaAt(m, 20, 10), 0);
}

TEST(LineRasterizer, SinglePointIsADotAndNothingOutsideTheBoundsIsTouched) {
    LineMask m;
    RasterizeLine({{50, 50}}, 10, {0, 0, 100, 100}, m);
    EXPECT_EQ(AlphaAt(m, 50, 50), 255);
    EXPECT_EQ(AlphaAt(m, 50, 57), 0);

    RasterizeLine({{-50, 50}, {150, 50}}, 10, {0, 0, 100, 100}, m);
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.width, 100);

    RasterizeLine({}, 10, {0, 0, 100, 100}, m);
    EXPECT_EQ(m.width, 0);
    RasterizeLine({{10, 10}, {20, 20}}, 0, {0, 0, 100, 100}, m);
    EXPECT_EQ(m.width, 0);
}

}  // namespace
}  // namespace ww::engine::sdl
