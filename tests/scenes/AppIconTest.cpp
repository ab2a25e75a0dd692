#include "scenes/AppIcon.h"

#include <gtest/gtest.h>

#include "engine/sdl/ImageRenderer.h"
#include "scenes/theme/Theme.h"
#include "support/TestBackend.h"

namespace ww::scenes {
namespace {

std::uint32_t Argb(engine::Color c) {
    auto byte = [](float v) { return std::uint32_t(v * 255.f + 0.5f); };
    return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

TEST(AppIcon, IsTheEmblemsDiscCentredOnTransparency) {
    std::string error;
    const int size = 64;
    auto icon = engine::sdl::RenderImage(AppIconDrawing(test::GameFonts()), AppIconRegion(), size,
                                         size, error);
    ASSERT_EQ(icon.pixels.size(), size_t(size * size)) << error;
    auto at = [&](int x, int y) { return icon.pixels[size_t(y * size + x)]; };
    // The middle of the wheel lies between its letters: the disc's own colour, not darkened
    // by a shadow drawn over it.
    EXPECT_EQ(at(size / 2, size / 2), Argb(theme::color::WHEEL_DISC));
    for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
        EXPECT_EQ(at(x, y) >> 24, 0u) << x << "," << y;
    // The disc's rim is near the edges on every side, and as far from each.
    int left = 0, right = size - 1;
    while (left < size && (at(left, size / 2) >> 24) < 255)
        ++left;
    while (right >= 0 && (at(right, size / 2) >> 24) < 255)
        --right;
    EXPECT_LE(left, size / 10);
    EXPECT_NEAR(left, size - 1 - right, 1);
}

}  // namespace
}  // namespace ww::scenes
