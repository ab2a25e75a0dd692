/*
 * Draws shapes into small bitmaps and checks chosen pixels and averages against geometry worked
 * out by hand. The tests fill a ShapeStyle, pass it to RasterizeShape with a colour, a size in
 * pixels and a scale, and read the result mainly through AlphaAt, RgbAt and Coverage. Pixels are
 * 32-bit values stored row by row, with alpha in the top byte, then red, green and blue. The last
 * test renders its shapes twice, by the default path and by the pixel-by-pixel one, and compares
 * the two bitmaps.
 */
#include "engine/sdl/ShapeRasterizer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ww::engine::sdl {
namespace {

// The index is not checked, so x and y must lie inside the bitmap. An alpha byte of 255 divides to
// exactly 1 and a byte of 0 to exactly 0, so solid and clear pixels can be compared with
// EXPECT_EQ.
float AlphaAt(const ShapeBitmap& b, int x, int y) {
    return float(b.pixels[std::size_t(y) * std::size_t(b.width) + std::size_t(x)] >> 24) / 255.f;
}
std::uint32_t RgbAt(const ShapeBitmap& b, int x, int y) {
    return b.pixels[std::size_t(y) * std::size_t(b.width) + std::size_t(x)] & 0xffffff;
}
// Averages alpha, so a half-covered pixel counts as half. The bitmap must have at least one pixel,
// since the pixel count is the divisor.
float Coverage(const ShapeBitmap& b) {
    float sum = 0;
    for (std::uint32_t p : b.pixels)
        sum += float(p >> 24) / 255.f;
    return sum / float(b.pixels.size());
}

ShapeStyle Style(ShapeKind kind) {
    ShapeStyle s;
    s.kind = kind;
    return s;
}

TEST(ShapeRasterizer, CircleIsSolidInsideClearOutsideAndSoftOnlyAtItsEdge) {
    ShapeBitmap b = RasterizeShape(Style(ShapeKind::Circle), {}, 100, 100, 1);
    // ASSERT ends the test on a wrong size, before the unchecked reads below.
    ASSERT_EQ(b.pixels.size(), 100u * 100u);
    EXPECT_EQ(AlphaAt(b, 50, 50), 1.f);
    EXPECT_EQ(AlphaAt(b, 1, 1), 0.f);
    // The pixel's centre is 38.5 px from the middle on both axes, about 54.4 px away, which is
    // beyond the radius of 50.
    EXPECT_EQ(AlphaAt(b, 88, 88), 0.f);  // outside the inscribed circle, inside the square
    // Along a radius, alpha falls from 1 to 0 within about two pixels.
    int soft = 0;
    for (int x = 50; x < 100; ++x) {
        float a = AlphaAt(b, x, 50);
        if (a > 0.f && a < 1.f) ++soft;
        // The scan starts at the centre, so only later pixels have a left neighbour already
        // visited; alpha may stay level or fall, never rise.
        if (x > 50) {
            EXPECT_LE(a, AlphaAt(b, x - 1, 50));
        }
    }
    EXPECT_GE(soft, 1);
    EXPECT_LE(soft, 2);
    // A circle of radius 50 covers about 7854 of the 10000 pixels, a share of pi/4.
    EXPECT_NEAR(Coverage(b), 3.14159f / 4.f, 0.01f);
    // The colour and opacity are in the pixels; rgb is the colour even where transparent, so
    // scaled edges get no dark fringe.
    ShapeBitmap tinted =
        RasterizeShape(Style(ShapeKind::Circle), Color::Hex(0x336699, 0.5f), 100, 100, 1);
    // Half opacity has no exact 8-bit value: 127/255 is 0.498 and 128/255 is 0.502, hence the
    // tolerance.
    EXPECT_NEAR(AlphaAt(tinted, 50, 50), 0.5f, 0.01f);
    EXPECT_EQ(RgbAt(tinted, 50, 50), 0x336699u);
    EXPECT_EQ(RgbAt(tinted, 0, 0), 0x336699u);
    EXPECT_EQ(AlphaAt(tinted, 0, 0), 0.f);
}

TEST(ShapeRasterizer, RingHasAHoleOfItsThickness) {
    ShapeStyle s = Style(ShapeKind::Ring);
    s.thickness = 10;
    ShapeBitmap b = RasterizeShape(s, {}, 100, 100, 1);
    EXPECT_EQ(AlphaAt(b, 50, 50), 0.f);
    EXPECT_EQ(AlphaAt(b, 95, 50), 1.f);  // in the band (radius 40..50)
    EXPECT_EQ(AlphaAt(b, 85, 50), 0.f);  // radius 35: just inside the hole
    // The thickness follows the pixel scale: the same ring at twice the pixels.
    ShapeBitmap big = RasterizeShape(s, {}, 200, 200, 2);
    // At scale 2 the thickness of 10 becomes 20 px, so the band runs from radius 80 to 100. This
    // pixel lies at about 90, and the next one checked at about 70, inside the hole.
    EXPECT_EQ(AlphaAt(big, 190, 100), 1.f);
    EXPECT_EQ(AlphaAt(big, 170, 100), 0.f);
}

TEST(ShapeRasterizer, FrameIsAHollowRoundedRectangle) {
    ShapeStyle s = Style(ShapeKind::Frame);
    s.thickness = 8;
    s.cornerRadius = 20;
    ShapeBitmap b = RasterizeShape(s, Color::Hex(0xFFC23D), 200, 100, 1);
    // The frame takes 8 px from each side: rows 0 to 7 at the top and columns 192 to 199 at the
    // right. Row 3 and column 196 are therefore solid, and row 12 is already clear.
    EXPECT_EQ(AlphaAt(b, 100, 50), 0.f);  // the button shows through
    EXPECT_EQ(AlphaAt(b, 100, 3), 1.f);   // top edge
    EXPECT_EQ(AlphaAt(b, 196, 50), 1.f);  // right edge
    EXPECT_EQ(AlphaAt(b, 100, 12), 0.f);  // just inside
    EXPECT_EQ(AlphaAt(b, 0, 0), 0.f);     // a rounded corner
    EXPECT_EQ(RgbAt(b, 100, 3), 0xFFC23Du);
}

TEST(ShapeRasterizer, RoundedRectCutsItsCornersAndCarriesItsBorderColour) {
    ShapeStyle s = Style(ShapeKind::RoundedRect);
    s.cornerRadius = 20;
    ShapeBitmap plain = RasterizeShape(s, {}, 120, 80, 1);
    EXPECT_EQ(AlphaAt(plain, 0, 0), 0.f);
    // A straight side lies on the pixel boundary, so even the outermost row and column are fully
    // opaque; only the corners are cut.
    EXPECT_EQ(AlphaAt(plain, 60, 0), 1.f);
    EXPECT_EQ(AlphaAt(plain, 0, 40), 1.f);

    s.borderWidth = 6;
    s.borderColor = Color::Hex(0x0000ff);
    ShapeBitmap framed = RasterizeShape(s, Color::Hex(0xff0000), 120, 80, 1);
    // The border lies inside the 120x80 box, covering the top six rows, so row 2 has the border's
    // colour.
    EXPECT_EQ(RgbAt(framed, 60, 2), 0x0000ffu);   // in the border
    EXPECT_EQ(RgbAt(framed, 60, 40), 0xff0000u);  // in the fill
    EXPECT_EQ(AlphaAt(framed, 60, 40), 1.f);
}

TEST(ShapeRasterizer, ShadowFadesFromItsCoreToTheQuadEdge) {
    ShapeStyle s = Style(ShapeKind::Shadow);
    s.blur = 20;
    s.cornerRadius = 10;
    ShapeBitmap b = RasterizeShape(s, {}, 200, 120, 1);
    EXPECT_GT(AlphaAt(b, 100, 60), 0.95f);
    EXPECT_LT(AlphaAt(b, 0, 60), 0.05f);
    // Alpha may level off but never dip on the way from the left edge to the middle, so the
    // fall-off has no bands.
    for (int x = 1; x <= 100; ++x)
        EXPECT_GE(AlphaAt(b, x, 60), AlphaAt(b, x - 1, 60));
}

TEST(ShapeRasterizer, GradientRunsFromTopColourToBottomColour) {
    ShapeStyle s = Style(ShapeKind::Gradient);
    s.colorBottom = Color::Hex(0x0000ff);
    ShapeBitmap b = RasterizeShape(s, Color::Hex(0xff0000), 8, 256, 1);
    auto red = [&](int y) { return int((RgbAt(b, 0, y) >> 16) & 0xff); };
    auto blue = [&](int y) { return int(RgbAt(b, 0, y) & 0xff); };
    EXPECT_GE(red(0), 250);
    EXPECT_LE(blue(0), 5);
    EXPECT_LE(red(255), 5);
    EXPECT_GE(blue(255), 250);
    // Row 128 of 256 is the middle, where red has dropped from 255 to about half. Neighbouring
    // rows differ by about one level, so the tolerance allows a few rows of shift.
    EXPECT_NEAR(red(128), 127, 4);
    EXPECT_EQ(AlphaAt(b, 4, 128), 1.f);
}

TEST(ShapeRasterizer, EveryIconIsARecognisableShapeInsideItsSquare) {
    // The loop walks the enum's numeric values, so an icon is covered only if its value lies
    // between Star and Snowflake.
    for (int i = int(Icon::Star); i <= int(Icon::Snowflake); ++i) {
        SCOPED_TRACE("icon " + std::to_string(i));
        ShapeStyle s = Style(ShapeKind::Icon);
        s.icon = Icon(i);
        ShapeBitmap b = RasterizeShape(s, {}, 96, 96, 1);
        float coverage = Coverage(b);
        EXPECT_GT(coverage, 0.08f);  // a visible figure, not a speck
        EXPECT_LT(coverage, 0.75f);  // not a blob that fills its button
        // Anti-aliased: some pixels are partly covered.
        int partial = 0;
        for (std::uint32_t p : b.pixels)
            partial += (p >> 24) > 0 && (p >> 24) < 255;
        EXPECT_GT(partial, 20);
        // Nothing spills over the edge of its square.
        float edge = 0;
        // Sums 384 samples, with each corner pixel counted twice. A limit of 8 leaves room for a
        // few faint edge pixels but not for a figure cut off by its square.
        for (int k = 0; k < 96; ++k)
            edge += AlphaAt(b, k, 0) + AlphaAt(b, k, 95) + AlphaAt(b, 0, k) + AlphaAt(b, 95, k);
        EXPECT_LT(edge, 8.f);
    }
    // A style whose icon is never set must draw nothing at all.
    ShapeStyle none = Style(ShapeKind::Icon);
    EXPECT_EQ(Coverage(RasterizeShape(none, {}, 32, 32, 1)), 0.f);
}

TEST(ShapeRasterizer, ArrowsPointTheirWay) {
    // More ink on the pointing side: the head is wider than the shaft.
    auto inkLeftOfCentre = [](Icon icon) {
        ShapeStyle s = Style(ShapeKind::Icon);
        s.icon = icon;
        ShapeBitmap b = RasterizeShape(s, {}, 64, 64, 1);
        float left = 0, right = 0;
        // The even side splits the square into two halves of 32 columns, so a symmetric figure
        // gives a difference of 0 and the sign tells which half holds more ink.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                (x < 32 ? left : right) += AlphaAt(b, x, y);
        return left - right;
    };
    EXPECT_GT(inkLeftOfCentre(Icon::ArrowLeft), 0);
    EXPECT_LT(inkLeftOfCentre(Icon::ArrowRight), 0);
    EXPECT_GT(inkLeftOfCentre(Icon::Play), 0);  // a triangle's broad side is on the left
}

// The fast path mirrors a quarter, fills runs the distance proves flat and tabulates the
// shadow's fall-off; pixel by pixel it must come out as the shape shaded on its own.
TEST(ShapeRasterizer, ShortcutsGiveTheSamePixelsAsShadingEachOnItsOwn) {
    struct Case {
        const char* name;
        ShapeKind kind;
        int width, height;
        float radius, border, thickness, blur;
    };
    // Odd sides have a middle row or column that mirroring must not lose or double. The pill's
    // radius is half its side, the tiny shape's radius exceeds its half width, and the hard shadow
    // has no blur to tabulate.
    const Case cases[] = {
        {"even rect", ShapeKind::Rect, 64, 40, 0, 0, 0, 0},
        {"odd rect", ShapeKind::Rect, 63, 41, 0, 0, 0, 0},
        {"rounded", ShapeKind::RoundedRect, 380, 90, 37.5f, 0, 0, 0},
        {"rounded odd", ShapeKind::RoundedRect, 131, 51, 25, 0, 0, 0},
        {"pill", ShapeKind::RoundedRect, 230, 230, 115, 0, 0, 0},
        {"tiny", ShapeKind::RoundedRect, 1, 3, 2, 0, 0, 0},
        {"bordered", ShapeKind::RoundedRect, 121, 80, 20, 6, 0, 0},
        {"circle", ShapeKind::Circle, 101, 101, 0, 0, 0, 0},
        {"ellipse", ShapeKind::Circle, 120, 64, 0, 0, 0, 0},
        {"ring", ShapeKind::Ring, 96, 96, 0, 0, 7, 0},
        {"frame", ShapeKind::Frame, 201, 99, 20, 0, 8, 0},
        {"round shadow", ShapeKind::Shadow, 250, 250, 125, 0, 0, 18},
        {"long shadow", ShapeKind::Shadow, 301, 120, 10, 0, 0, 20},
        {"hard shadow", ShapeKind::Shadow, 50, 30, 4, 0, 0, 0},
        {"gradient", ShapeKind::Gradient, 37, 90, 0, 0, 0, 0},
        {"round gradient", ShapeKind::Gradient, 40, 90, 12, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeStyle s = Style(c.kind);
        s.cornerRadius = c.radius;
        s.borderWidth = c.border;
        // Border and fill are both translucent, so differences in how they blend show up in the
        // comparison as well.
        s.borderColor = Color::Hex(0x2040ff, 0.6f);
        s.thickness = c.thickness;
        s.blur = c.blur;
        s.colorBottom = Color::Hex(0x103050);
        const Color fill = Color::Hex(0xF0A030, 0.9f);
        ShapeBitmap fast = RasterizeShape(s, fill, c.width, c.height, 1);
        // The final true asks for each pixel to be shaded on its own, giving the reference for the
        // fast result.
        ShapeBitmap exact = RasterizeShape(s, fill, c.width, c.height, 1, true);
        ASSERT_EQ(fast.pixels.size(), exact.pixels.size());
        int worst = 0, where = -1;
        for (std::size_t i = 0; i < fast.pixels.size(); ++i)
            for (int shift = 0; shift < 32; shift += 8) {
                // Compares the four 8-bit channels separately, so a small error in alpha is not
                // mistaken for a huge difference in the packed value.
                int d = std::abs(int(fast.pixels[i] >> shift & 0xff) -
                                 int(exact.pixels[i] >> shift & 0xff));
                if (d > worst) worst = d, where = int(i);
            }
        // One level of 255 is allowed for rounding. The index turns back into x and y by remainder
        // and quotient: index 250 at width 120 is pixel 10,2.
        EXPECT_LE(worst, 1) << "at pixel " << where % c.width << "," << where / c.width;
    }
    for (int i = int(Icon::Star); i <= int(Icon::Snowflake); ++i)
        for (int side : {17, 36, 97}) {
            SCOPED_TRACE("icon " + std::to_string(i) + " at " + std::to_string(side));
            ShapeStyle s = Style(ShapeKind::Icon);
            s.icon = Icon(i);
            // Icons get no tolerance: both paths must return identical pixels, at odd and even
            // sides alike.
            EXPECT_EQ(RasterizeShape(s, {}, side, side, 1).pixels,
                      RasterizeShape(s, {}, side, side, 1, true).pixels);
        }
}

}  // namespace
}  // namespace ww::engine::sdl
