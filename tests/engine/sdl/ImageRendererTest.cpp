/*
 * Draws a disc through RenderImage and checks the returned pixels, then the PNG that SavePng
 * writes from such a picture. Each test maps the same fixed region onto a picture of its own size
 * and reads pixels row by row, with alpha in the top byte, then red, green and blue. Failure shows
 * as an empty pixel list or a false result.
 */
#include "engine/sdl/ImageRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace ww::engine::sdl {
namespace {

std::uint32_t Alpha(std::uint32_t p) {
    return p >> 24;
}

// A disc of `color` filling the canvas square at (100, 100), 400 px wide.
DrawList Disc(Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Shape;
    c.shape.kind = ShapeKind::Circle;
    c.pivotPosition = {300, 300};
    c.size = {400, 400};
    c.color = color;
    DrawList frame;
    frame.clearColor = {1, 0, 0, 1};  // window bars: never in a picture
    frame.commands.push_back(c);
    return frame;
}

// Equal to the disc's bounds, so a 16 px picture covers 25 canvas units with each pixel.
const Rect REGION{100, 100, 400, 400};

TEST(ImageRenderer, DrawsTheRegionOnTransparencyWithStraightAlphaAtEverySize) {
    for (int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        std::string error;
        Picture p = RenderImage(Disc({1, 1, 1, 1}), REGION, size, size, error);
        ASSERT_EQ(p.pixels.size(), size_t(size * size)) << error;
        // Row-major: in the 16 px picture, (15, 8) is index 8 * 16 + 15 = 143.
        auto at = [&](int x, int y) { return p.pixels[size_t(y * size + x)]; };
        EXPECT_EQ(at(0, 0), 0u) << "outside the disc stays transparent";
        EXPECT_EQ(at(size - 1, size - 1), 0u);
        EXPECT_EQ(at(size / 2, size / 2), 0xffffffffu) << "the region's middle is the disc's";
        // The disc touches the region's edges, so the picture's middle row runs edge to edge.
        EXPECT_GT(Alpha(at(0, size / 2)), 0u);
        EXPECT_GT(Alpha(at(size - 1, size / 2)), 0u);
        int soft = 0;
        for (std::uint32_t px : p.pixels) {
            if (Alpha(px) == 0 || Alpha(px) == 255) continue;
            ++soft;
            // A blended edge stored premultiplied would come out grey: a dark fringe.
            EXPECT_GE(px & 0xff, 250u) << std::hex << px;
        }
        EXPECT_GT(soft, 0) << "the edge is anti-aliased";
    }
}

TEST(ImageRenderer, TranslucentColoursKeepTheirHueAndAlpha) {
    std::string error;
    Picture p = RenderImage(Disc(Color::Hex(0x933A16, 0.5f)), REGION, 64, 64, error);
    ASSERT_FALSE(p.pixels.empty()) << error;
    std::uint32_t middle = p.pixels[32 * 64 + 32];
    // Half of 255 is 127.5, so rounding either way passes.
    EXPECT_NEAR(double(Alpha(middle)), 128, 2);
    // Straight alpha keeps red at 0x93 (147); premultiplied by one half it would be about 74.
    EXPECT_NEAR(double((middle >> 16) & 0xff), 0x93, 3);
    EXPECT_NEAR(double((middle >> 8) & 0xff), 0x3A, 3);
    EXPECT_NEAR(double(middle & 0xff), 0x16, 3);
}

TEST(ImageRenderer, SavesAPngWithAlphaAndReportsErrors) {
    std::string error;
    // Unequal sides, so swapping width and height would show in the header below.
    Picture p = RenderImage(Disc({1, 1, 1, 1}), REGION, 32, 24, error);
    ASSERT_EQ(p.pixels.size(), size_t(32 * 24)) << error;
    auto path = std::filesystem::temp_directory_path() /
                ("wordwheel-image-" + std::to_string(std::random_device{}()) + ".png");
    ASSERT_TRUE(SavePng(p, path.string(), error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::string head(std::istreambuf_iterator<char>(in), {});
    // Removed before the header checks, so a failed one leaves no file behind.
    std::filesystem::remove(path);
    // The checks below read up to index 25.
    ASSERT_GE(head.size(), 26u);
    EXPECT_EQ(head.substr(1, 3), "PNG");
    // The explicit length keeps the zero bytes; the sizes are big-endian, 0x20 = 32 and 0x18 = 24.
    EXPECT_EQ(head.substr(16, 8), std::string("\0\0\0\x20\0\0\0\x18", 8)) << "32 x 24";
    EXPECT_EQ(head[25], 6) << "colour type 6: RGB with an alpha channel";

    EXPECT_FALSE(SavePng(p, "/nonexistent-folder/icon.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/icon.png"), std::string::npos) << error;
    EXPECT_TRUE(RenderImage(Disc({1, 1, 1, 1}), REGION, 0, 32, error).pixels.empty());
    EXPECT_TRUE(RenderImage(Disc({1, 1, 1, 1}), {0, 0, 0, 0}, 32, 32, error).pixels.empty());
}

}  // namespace
}  // namespace ww::engine::sdl
