/*
 * Draws hand-made frames into pictures in memory and inspects the pixels. Each test fills a
 * DrawList, has RenderImage map a region of the canvas onto a picture of a given size, and reads
 * the result as rows of 32-bit pixels with alpha in the top byte, then red, green and blue. A
 * failed render comes back as a picture without pixels. Shapes are checked at chosen points, while
 * text is checked by comparing whole blocks of pixels between two renders.
 */
#include "engine/sdl/ImageRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace ww::engine::sdl {
namespace {

// Alpha is the top byte, so a half transparent white, 0x80ffffff, gives 0x80, or 128.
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
    // A render that started from this colour would leave the corners opaque red, where the tests
    // expect 0.
    frame.clearColor = {1, 0, 0, 1};  // window bars: never in a picture
    frame.commands.push_back(c);
    return frame;
}

// The same square as the disc's, so the disc touches all four edges and leaves the corners empty.
const Rect REGION{100, 100, 400, 400};

TEST(ImageRenderer, DrawsTheRegionOnTransparencyWithStraightAlphaAtEverySize) {
    for (int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        std::string error;
        Picture p = RenderImage(Disc({1, 1, 1, 1}), REGION, size, size, error);
        ASSERT_EQ(p.pixels.size(), size_t(size * size)) << error;
        auto at = [&](int x, int y) { return p.pixels[size_t(y * size + x)]; };
        EXPECT_EQ(at(0, 0), 0u) << "outside the disc stays transparent";
        EXPECT_EQ(at(size - 1, size - 1), 0u);
        EXPECT_EQ(at(size / 2, size / 2), 0xffffffffu) << "the region's middle is the disc's";
        // The disc touches the region's edges, so the picture's middle row runs edge to edge.
        EXPECT_GT(Alpha(at(0, size / 2)), 0u);
        EXPECT_GT(Alpha(at(size - 1, size / 2)), 0u);
        int soft = 0;
        for (std::uint32_t px : p.pixels) {
            // Only partly covered pixels can tell the two ways of storing colour apart: opaque
            // ones look the same in both, and clear ones show no colour.
            if (Alpha(px) == 0 || Alpha(px) == 255) continue;
            ++soft;
            // A blended edge stored premultiplied would come out grey: a dark fringe.
            EXPECT_GE(px & 0xff, 250u) << std::hex << px;
        }
        // Without this the loop above could pass by finding no edge pixel to check.
        EXPECT_GT(soft, 0) << "the edge is anti-aliased";
    }
}

TEST(ImageRenderer, TranslucentColoursKeepTheirHueAndAlpha) {
    std::string error;
    Picture p = RenderImage(Disc(Color::Hex(0x933A16, 0.5f)), REGION, 64, 64, error);
    ASSERT_FALSE(p.pixels.empty()) << error;
    // Row 32, column 32 of 64, well inside the disc. Red should stay near 0x93, or 147; multiplied
    // by the alpha of 0.5 it would drop to about 73.
    std::uint32_t middle = p.pixels[32 * 64 + 32];
    EXPECT_NEAR(double(Alpha(middle)), 128, 2);
    EXPECT_NEAR(double((middle >> 16) & 0xff), 0x93, 3);
    EXPECT_NEAR(double((middle >> 8) & 0xff), 0x3A, 3);
    EXPECT_NEAR(double(middle & 0xff), 0x16, 3);
}

TEST(ImageRenderer, SavesAPngWithAlphaAndReportsErrors) {
    std::string error;
    // Width and height differ so that swapping them would show in the file's header.
    Picture p = RenderImage(Disc({1, 1, 1, 1}), REGION, 32, 24, error);
    ASSERT_EQ(p.pixels.size(), size_t(32 * 24)) << error;
    auto path = std::filesystem::temp_directory_path() /
                ("wordwheel-image-" + std::to_string(std::random_device{}()) + ".png");
    ASSERT_TRUE(SavePng(p, path.string(), error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::string head(std::istreambuf_iterator<char>(in), {});
    // The whole file is in memory by now, so it is removed before the checks and a failing ASSERT
    // does not leave it behind.
    std::filesystem::remove(path);
    // The header checks below read up to byte 25: width at 16, height at 20, colour type at 25.
    ASSERT_GE(head.size(), 26u);
    EXPECT_EQ(head.substr(1, 3), "PNG");
    // The length of 8 is needed because the text begins with zero bytes; without it the string
    // would end at the first one and be empty. 0x20 is 32 and 0x18 is 24.
    EXPECT_EQ(head.substr(16, 8), std::string("\0\0\0\x20\0\0\0\x18", 8)) << "32 x 24";
    EXPECT_EQ(head[25], 6) << "colour type 6: RGB with an alpha channel";

    EXPECT_FALSE(SavePng(p, "/nonexistent-folder/icon.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/icon.png"), std::string::npos) << error;
    // A width of zero, and below it a region without area, must give an empty picture.
    EXPECT_TRUE(RenderImage(Disc({1, 1, 1, 1}), REGION, 0, 32, error).pixels.empty());
    EXPECT_TRUE(RenderImage(Disc({1, 1, 1, 1}), {0, 0, 0, 0}, 32, 32, error).pixels.empty());
}

// Letters as the wheel draws them: each turned by its own angle about its centre. The
// software renderer keeps a turned copy per text and angle; a copy made for one letter or
// angle must never stand in for another.
TEST(ImageRenderer, TurnedLettersEachKeepTheirOwnAngle) {
    struct Letter {
        const char* text;
        float rotation;
        float x;
    };
    // The two E's share a text and the first E and the A share an angle, so a copy looked up by
    // only one of the two would draw a wrong letter here. The centres are 200 apart, and a 160
    // square turned by 8 degrees is about 181 wide, so no letter reaches into its neighbour's
    // column.
    const std::vector<Letter> letters{{"E", -8, 100}, {"E", 6, 300}, {"A", -8, 500}};
    auto frameOf = [](const std::vector<Letter>& row) {
        DrawList frame;
        for (const Letter& l : row) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Text;
            c.text = l.text;
            c.fontSize = 120;
            c.weight = FontWeight::Bold;
            c.pivotPosition = {l.x, 100};
            c.size = {160, 160};
            c.rotation = l.rotation;
            c.color = {1, 1, 1, 1};
            frame.commands.push_back(c);
        }
        return frame;
    };
    // Region and picture are both 600 x 200, so one canvas unit is one pixel and a letter's x can
    // be used directly as a pixel column.
    const Rect region{0, 0, 600, 200};
    std::string error;
    const Picture together = RenderImage(frameOf(letters), region, 600, 200, error);
    ASSERT_EQ(together.pixels.size(), size_t(600 * 200)) << error;
    // The 200 px column of the picture around a letter.
    auto column = [](const Picture& p, float x) {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < p.height; ++y)
            for (int c = int(x) - 100; c < int(x) + 100; ++c)
                out.push_back(p.pixels[size_t(y * p.width + c)]);
        return out;
    };
    std::vector<std::vector<std::uint32_t>> alone;
    for (const Letter& l : letters) {
        SCOPED_TRACE(std::string(l.text) + " at " + std::to_string(l.rotation));
        // The letter keeps its place in the same frame and only its neighbours are gone, so the
        // pixels can be compared for exact equality.
        const Picture own = RenderImage(frameOf({l}), region, 600, 200, error);
        ASSERT_EQ(own.pixels.size(), size_t(600 * 200)) << error;
        alone.push_back(column(own, l.x));
        EXPECT_EQ(column(together, l.x), alone.back()) << "drawn as when it is alone";
        // If rotation were ignored altogether, the comparison above would still pass. The upright
        // copy rules that out.
        Letter upright = l;
        upright.rotation = 0;
        EXPECT_NE(column(RenderImage(frameOf({upright}), region, 600, 200, error), l.x),
                  alone.back())
            << "turned";
    }
    // Each column is cut around its letter's own centre, so for the two E's only the angle can
    // make the pixels differ.
    EXPECT_NE(alone[0], alone[1]) << "the same letter at two angles";
}

}  // namespace
}  // namespace ww::engine::sdl
