/*
 * Works out the pixels of shapes and icons as straight-alpha 32-bit ARGB by taking a signed
 * distance to the outline at each pixel's centre and turning it into edge coverage. RasterizeShape
 * allocates a packed bitmap and passes it to RasterizeShapeInto, which builds one ShapeShader for
 * the call and picks a way to fill: gradient rows, every pixel one by one, rows with flat runs
 * skipped, or a top-left quarter mirrored into the rest. The skipping relies on distances that
 * change by no more than a pixel per pixel, so a new primitive that breaks this smears pixels
 * along a row. Icons are composed from the same primitives in a space where 1 is half the icon's
 * shorter side and y runs down. Between calls nothing is kept but constant tables.
 */
#include "engine/sdl/ShapeRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace ww::engine::sdl {

namespace {

// ---- distance primitives (any unit; negative inside) ------------------------------------

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 Abs(Vec2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}
// Since y runs down, positive degrees turn clockwise on screen: (1, 0) by 90 becomes (0, 1), which
// points down.
Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * DEG2RAD), s = std::sin(degrees * DEG2RAD);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Circle(Vec2 p, Vec2 c, float r) {
    return (p - c).Length() - r;
}

float Box(Vec2 p, Vec2 c, Vec2 half, float r = 0) {
    // A radius larger than the shorter half side would turn the box inside out, so it is cut to
    // that; a zero half side therefore gets no rounding.
    r = std::min({r, half.x, half.y});
    // q is the offset from a box shrunk by r, and taking r off at the end grows it back with round
    // corners. With half (10, 5), r 2 and p (11, 0) from the centre, q is (3, -3), its outside
    // part is 3 long, and 3 - 2 gives 1 outside.
    Vec2 q = Abs(p - c) - half + Vec2{r, r};
    Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.f) - r;
}

float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = Dot(ba, ba);
    // t is where p projects onto the segment, clamped to its ends, which is what makes the caps
    // round. When a and b coincide the division is avoided and the result is a disc about a.
    float t = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.f, 1.f) : 0.f;
    return (pa - ba * t).Length() - halfWidth;
}

float Polyline(Vec2 p, std::initializer_list<Vec2> points, float halfWidth) {
    // Starts far outside, so fewer than two points draw nothing. Joints come out round, as both
    // segments cap at the shared point.
    float d = 1e9f;
    const Vec2* prev = nullptr;
    for (const Vec2& q : points) {
        if (prev) d = std::min(d, Segment(p, *prev, q, halfWidth));
        prev = &q;
    }
    return d;
}

// Exact distance to a closed polygon (winding-number sign).
template <std::size_t N>
float Polygon(Vec2 p, const std::array<Vec2, N>& v) {
    // Distances stay squared through the loop so that a single square root at the end is enough.
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    for (std::size_t i = 0, j = N - 1; i < N; j = i, ++i) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        Vec2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
        d = std::min(d, Dot(b, b));
        // Each edge crossed level with p on one side flips the sign, so an odd number of crossings
        // means inside. Testing >= at one end and < at the other counts a corner shared by two
        // edges once rather than twice.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// An arc of radius `r` about `c` from angle `from` to `to` (degrees, y down, so 90 is the
// bottom), stroked with round ends.
float Arc(Vec2 p, Vec2 c, float r, float from, float to, float halfWidth) {
    Vec2 q = p - c;
    float a = std::atan2(q.y, q.x) * RAD2DEG;
    // atan2 gives -180 to 180, so the angle is shifted by whole turns into from..from + 360 before
    // it is compared. For an arc from 180 to 360 a point straight above the centre reads -90,
    // becomes 270 and is found within the span.
    while (a < from)
        a += 360;
    while (a > from + 360)
        a -= 360;
    if (a <= to) return std::fabs(q.Length() - r) - halfWidth;
    // Outside the span the nearest part of the arc is one of its two end points, which gives the
    // round caps.
    Vec2 e0 = c + Vec2{std::cos(from * DEG2RAD), std::sin(from * DEG2RAD)} * r;
    Vec2 e1 = c + Vec2{std::cos(to * DEG2RAD), std::sin(to * DEG2RAD)} * r;
    return std::min((p - e0).Length(), (p - e1).Length()) - halfWidth;
}

float Union(float a, float b) {
    return std::min(a, b);
}
// Keeps the part of a that lies outside b, where -b is negative.
float Subtract(float a, float b) {
    return std::max(a, -b);
}
// Equals the plain union once a and b differ by k or more, and bulges most where they are equal:
// with k 0.3 and both at 0.1 the result is 0.1 - 0.3 / 4 = 0.025. k is a divisor and must be
// positive.
float SmoothUnion(float a, float b, float k) {
    float h = std::max(k - std::fabs(a - b), 0.f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

// A regular star with `points` tips (at most 8), pointing up; its corners are worked out
// once, as the star is shaded pixel by pixel.
struct StarShape {
    std::array<Vec2, 16> corners{};
    StarShape(Vec2 c, int points, float outer, float inner) {
        int n = std::min(points * 2, 16);
        for (int i = 0; i < n; ++i) {
            // -90 is straight up, and the step is half the spacing of the tips, so even corners
            // are tips and odd ones the notches between them: five tips give -90 outer, -54 inner,
            // -18 outer.
            float a = -90.f + 180.f * float(i) / float(points);
            float r = i % 2 ? inner : outer;
            corners[std::size_t(i)] = c + Vec2{std::cos(a * DEG2RAD), std::sin(a * DEG2RAD)} * r;
        }
        // Polygon takes a fixed 16 corners, so the spare ones repeat the last real corner; the
        // closing edge from index 15 to index 0 is then still the right one.
        for (int i = n; i < 16; ++i)
            corners[std::size_t(i)] = corners[std::size_t(n - 1)];
    }
    float Distance(Vec2 p) const { return Polygon(p, corners); }
};

// In icon units: on a 64 px square, where a unit is 32 px, a stroke is 2 x 0.13 x 32, about 8.3 px
// wide.
constexpr float STROKE = 0.13f;  // half width of an icon's strokes

float IconShuffle(Vec2 p) {
    float a = Polyline(p, {{-0.85f, 0.5f}, {-0.35f, 0.5f}, {0.25f, -0.5f}, {0.6f, -0.5f}}, 0.1f);
    // This path stays whole. The cut below follows its diagonal with half width 0.2 against the
    // path's own 0.1, leaving 0.1 clear on each side, and has to be made in a before the two are
    // joined.
    float b = Polyline(p, {{-0.85f, -0.5f}, {-0.35f, -0.5f}, {0.25f, 0.5f}, {0.6f, 0.5f}}, 0.1f);
    // Clear a gap where the first path passes under the second.
    a = Subtract(a, Segment(p, {-0.2f, -0.25f}, {0.1f, 0.25f}, 0.2f));
    float heads =
        Union(Polygon(p, std::array<Vec2, 3>{{{0.5f, -0.8f}, {0.98f, -0.5f}, {0.5f, -0.2f}}}),
              Polygon(p, std::array<Vec2, 3>{{{0.5f, 0.2f}, {0.98f, 0.5f}, {0.5f, 0.8f}}}));
    return Union(Union(a, b), heads);
}

float IconLock(Vec2 p) {
    float body = Box(p, {0, 0.3f}, {0.72f, 0.55f}, 0.14f);
    // From 180 to 360 the arc passes through 270, the top. The legs run down to y = 0, past the
    // body's upper edge at 0.3 - 0.55 = -0.25, so no gap opens between shackle and body.
    float shackle = Union(Arc(p, {0, -0.3f}, 0.42f, 180, 360, 0.12f),
                          Union(Segment(p, {-0.42f, -0.3f}, {-0.42f, 0}, 0.12f),
                                Segment(p, {0.42f, -0.3f}, {0.42f, 0}, 0.12f)));
    float keyhole = Union(Circle(p, {0, 0.2f}, 0.14f), Box(p, {0, 0.42f}, {0.06f, 0.18f}, 0.04f));
    return Subtract(Union(body, shackle), keyhole);
}

float IconBulb(Vec2 p) {
    float glass =
        SmoothUnion(Circle(p, {0, -0.28f}, 0.58f), Box(p, {0, 0.38f}, {0.28f, 0.16f}, 0.06f), 0.3f);
    // A plain union here, unlike the blended neck above, keeps the bands apart: one ends at 0.72
    // and the next starts at 0.78.
    float bands =
        Union(Box(p, {0, 0.66f}, {0.26f, 0.06f}, 0.06f), Box(p, {0, 0.84f}, {0.18f, 0.06f}, 0.06f));
    return Union(glass, bands);
}

float IconRuby(Vec2 p) {
    std::array<Vec2, 5> gem{
        {{-0.5f, -0.62f}, {0.5f, -0.62f}, {0.92f, -0.14f}, {0, 0.86f}, {-0.92f, -0.14f}}};
    float d = Polygon(p, gem);
    // Facet lines: the girdle and the two cuts from the table down to the point.
    float facets = Segment(p, {-0.92f, -0.14f}, {0.92f, -0.14f}, 0.035f);
    facets = Union(facets, Segment(p, {-0.22f, -0.62f}, {-0.36f, -0.14f}, 0.035f));
    facets = Union(facets, Segment(p, {0.22f, -0.62f}, {0.36f, -0.14f}, 0.035f));
    facets = Union(facets, Segment(p, {-0.36f, -0.14f}, {0, 0.86f}, 0.035f));
    facets = Union(facets, Segment(p, {0.36f, -0.14f}, {0, 0.86f}, 0.035f));
    // The lines are cut out of the gem, since an icon has a single colour; they show whatever is
    // behind it.
    return Subtract(d, facets);
}

float IconGear(Vec2 p) {
    constexpr int TEETH = 8;
    float sector = 360.f / TEETH;
    float a = std::atan2(p.y, p.x) * RAD2DEG;
    // Folds the plane into one sector so that a single tooth serves for eight. At 50 degrees,
    // fmod(432.5, 45) is 27.5, less 22.5 is 5: the point lies 5 degrees off the tooth at 45.
    // Adding 360 keeps the argument positive, because fmod keeps the sign of a negative one.
    float folded = std::fmod(a + 360.f + sector * 0.5f, sector) - sector * 0.5f;
    Vec2 q = Vec2{std::cos(folded * DEG2RAD), std::sin(folded * DEG2RAD)} * p.Length();
    float tooth = Box(q, {0.8f, 0}, {0.18f, 0.16f}, 0.05f);
    return Subtract(Union(Circle(p, {}, 0.66f), tooth), Circle(p, {}, 0.26f));
}

float IconMusicNote(Vec2 p) {
    auto head = [&](Vec2 c) {
        // Turning the sample point clockwise turns the head the other way, so its right end is
        // lifted.
        Vec2 q = Rotate(p - c, 20);
        // An approximate ellipse distance. Scaling by the smaller radius, 0.19, keeps the value
        // from changing faster than the true distance does.
        return (Vec2{q.x / 0.27f, q.y / 0.19f}.Length() - 1.f) * 0.19f;
    };
    float heads = Union(head({-0.5f, 0.58f}), head({0.46f, 0.42f}));
    float stems = Union(Segment(p, {-0.27f, 0.55f}, {-0.27f, -0.6f}, 0.07f),
                        Segment(p, {0.69f, 0.39f}, {0.69f, -0.76f}, 0.07f));
    float beam = Polygon(
        p,
        std::array<Vec2, 4>{{{-0.34f, -0.56f}, {0.76f, -0.84f}, {0.76f, -0.58f}, {-0.34f, -0.3f}}});
    return Union(heads, Union(stems, beam));
}

float IconSpeaker(Vec2 p) {
    float box = Box(p, {-0.62f, 0}, {0.2f, 0.26f}, 0.05f);
    float cone = Polygon(
        p,
        std::array<Vec2, 4>{{{-0.48f, -0.26f}, {0.02f, -0.68f}, {0.02f, 0.68f}, {-0.48f, 0.26f}}});
    // Angles about 0 face right, and both waves share the middle of the cone's mouth as their
    // centre.
    float waves = Union(Arc(p, {0.02f, 0}, 0.4f, -45, 45, 0.075f),
                        Arc(p, {0.02f, 0}, 0.72f, -50, 50, 0.075f));
    return Union(Union(box, cone), waves);
}

float IconShare(Vec2 p) {
    Vec2 a{0.5f, -0.58f}, b{-0.52f, 0}, c{0.5f, 0.58f};
    float dots = Union(Circle(p, a, 0.24f), Union(Circle(p, b, 0.24f), Circle(p, c, 0.24f)));
    return Union(dots, Union(Segment(p, a, b, 0.08f), Segment(p, b, c, 0.08f)));
}

float IconHome(Vec2 p) {
    float roof = Polygon(p, std::array<Vec2, 3>{{{-0.95f, -0.02f}, {0, -0.9f}, {0.95f, -0.02f}}});
    float body = Box(p, {0, 0.4f}, {0.62f, 0.5f}, 0.06f);
    // The door reaches 0.62 + 0.3 = 0.92, just beyond the body's lower edge at 0.9, so the cut is
    // open at the bottom and leaves no sill.
    float door = Box(p, {0, 0.62f}, {0.17f, 0.3f}, 0.05f);
    return Subtract(Union(roof, body), door);
}

float IconHelp(Vec2 p) {
    // 180 to 450 goes from the left over the top and the right to the bottom, ending at y = -0.32
    // + 0.4 = 0.08, where the stem begins.
    float hook = Arc(p, {0, -0.32f}, 0.4f, 180, 450, STROKE);
    float stem = Segment(p, {0, 0.08f}, {0, 0.3f}, STROKE);
    return Union(Union(hook, stem), Circle(p, {0, 0.7f}, 0.15f));
}

float IconHeart(Vec2 p) {
    // A heart of two arcs meeting in a point, in a frame where its point is the origin, y up.
    constexpr float K = 0.62f;
    // The absolute value lets one half stand for both. At this scale the heart reaches (0.25 +
    // 0.354) / 0.62, about 0.97, to either side, and runs from about -0.92 down to 0.86.
    Vec2 q{std::fabs(p.x) * K, (0.86f - p.y) * K};
    float d;
    // Above the line x + y = 1 the round lobe is nearest. Below it the nearest point is either the
    // notch at (0, 1) or the foot of the perpendicular on the straight side x = y, held at the tip
    // by the max; being left of that side means inside.
    if (q.y + q.x > 1.f) {
        d = (q - Vec2{0.25f, 0.75f}).Length() - std::sqrt(2.f) / 4.f;
    } else {
        float m = std::max(q.x + q.y, 0.f) * 0.5f;
        d = std::sqrt(std::min(Dot(q - Vec2{0, 1}, q - Vec2{0, 1}),
                               Dot(q - Vec2{m, m}, q - Vec2{m, m}))) *
            (q.x - q.y > 0 ? 1.f : -1.f);
    }
    // The frame was scaled by K, so the distance is scaled back to icon units; without this the
    // soft edge would have the wrong width.
    return d / K;
}

float IconGift(Vec2 p) {
    float body = Box(p, {0, 0.38f}, {0.72f, 0.52f}, 0.06f);
    float lid = Box(p, {0, -0.24f}, {0.86f, 0.16f}, 0.06f);
    // The gaps cover x from 0.13 to 0.21 on both sides, and the strip left between them reads as
    // the ribbon.
    float ribbonGaps =
        Union(Box(p, {-0.17f, 0.2f}, {0.04f, 0.75f}), Box(p, {0.17f, 0.2f}, {0.04f, 0.75f}));
    float bow = Union(Arc(p, {-0.26f, -0.6f}, 0.2f, 0, 360, 0.07f),
                      Arc(p, {0.26f, -0.6f}, 0.2f, 0, 360, 0.07f));
    // The bow is joined after the cut, because the gaps reach up to y = -0.55 and would otherwise
    // bite into its loops.
    return Union(Subtract(Union(body, lid), ribbonGaps), bow);
}

float IconTrophy(Vec2 p) {
    // The second term keeps what is below y = -0.82, cutting the circle's top flat; the rim, from
    // -0.85 to -0.71, covers the cut.
    float bowl = std::max(Circle(p, {0, -0.42f}, 0.58f), -(p.y + 0.82f));
    float rim = Box(p, {0, -0.78f}, {0.6f, 0.07f}, 0.04f);
    float handles = Union(Arc(p, {-0.58f, -0.42f}, 0.24f, 90, 270, 0.08f),
                          Arc(p, {0.58f, -0.42f}, 0.24f, -90, 90, 0.08f));
    float stem = Box(p, {0, 0.34f}, {0.1f, 0.24f});
    float base =
        Union(Box(p, {0, 0.58f}, {0.28f, 0.07f}, 0.03f), Box(p, {0, 0.78f}, {0.48f, 0.11f}, 0.04f));
    return Union(Union(Union(bowl, rim), handles), Union(stem, base));
}

float IconFilm(Vec2 p) {
    float strip = Box(p, {}, {0.72f, 0.92f}, 0.08f);
    float windows =
        Union(Box(p, {0, -0.4f}, {0.36f, 0.3f}, 0.04f), Box(p, {0, 0.4f}, {0.36f, 0.3f}, 0.04f));
    // Far outside, so the first pair of holes replaces it in the union.
    float holes = 1e9f;
    for (int i = 0; i < 5; ++i) {
        float y = -0.7f + 0.35f * float(i);
        holes = Union(holes, Union(Box(p, {-0.56f, y}, {0.07f, 0.08f}, 0.02f),
                                   Box(p, {0.56f, y}, {0.07f, 0.08f}, 0.02f)));
    }
    return Subtract(strip, Union(windows, holes));
}

float IconHand(Vec2 p) {
    float palm = Box(p, {0.12f, 0.5f}, {0.44f, 0.38f}, 0.24f);
    float index = Segment(p, {-0.16f, 0.3f}, {-0.16f, -0.82f}, 0.14f);
    // Neighbouring fingers overlap: the first two stand 0.26 apart while their half widths add up
    // to 0.14 + 0.13 = 0.27. Without the cuts below they would merge into one block.
    float fingers = Union(Segment(p, {0.1f, 0.25f}, {0.1f, -0.18f}, 0.13f),
                          Union(Segment(p, {0.33f, 0.28f}, {0.33f, -0.08f}, 0.13f),
                                Segment(p, {0.55f, 0.36f}, {0.55f, 0.04f}, 0.12f)));
    float thumb = Segment(p, {-0.3f, 0.55f}, {-0.6f, 0.2f}, 0.13f);
    float hand = SmoothUnion(SmoothUnion(palm, Union(index, fingers), 0.12f), thumb, 0.12f);
    // Thin cuts between the fingers keep them readable at small sizes.
    float cuts = Union(Segment(p, {-0.03f, 0.1f}, {-0.03f, -0.3f}, 0.022f),
                       Union(Segment(p, {0.22f, 0.1f}, {0.22f, -0.2f}, 0.022f),
                             Segment(p, {0.445f, 0.16f}, {0.445f, -0.1f}, 0.022f)));
    return Subtract(hand, cuts);
}

float IconSnowflake(Vec2 p) {
    // Six arms, each with a V of twigs halfway out.
    float d = 1e9f;
    for (int i = 0; i < 6; ++i) {
        const float a = (90.f + 60.f * float(i)) * DEG2RAD;
        // Turning along by a quarter gives across, so each twig is placed relative to its arm and
        // the same numbers serve for every angle.
        const Vec2 along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
        const Vec2 fork = along * 0.48f;
        d = Union(d, Segment(p, {}, along * 0.9f, 0.075f));
        d = Union(d, Segment(p, fork, fork + along * 0.22f + across * 0.24f, 0.065f));
        d = Union(d, Segment(p, fork, fork + along * 0.22f - across * 0.24f, 0.065f));
    }
    return d;
}

// The distance has to be in pixels: the edge fades over one pixel, so a centre 0.2 px outside gets
// 0.3 and one on the edge 0.5.
float Coverage(float distancePx) {
    return std::clamp(0.5f - distancePx, 0.f, 1.f);
}

// Each channel is clamped, which gradients need because dither can push a colour past 0 or 1, then
// rounded to the nearest level: 0.5 becomes 128.
std::uint32_t Argb(float a, float r, float g, float b) {
    auto byte = [](float v) { return std::uint32_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

// A tiny ordered dither so long gradients do not band.
float Dither(int x, int y) {
    static constexpr int BAYER[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Gives -0.46875 to 0.46875 of one 8-bit level; callers divide by 255. Staying under half a
    // level leaves a colour that is exactly on a level unchanged. The pattern repeats every four
    // pixels, which GradientRow depends on.
    return (float(BAYER[y & 3][x & 3]) + 0.5f) / 16.f - 0.5f;
}

}  // namespace

// Takes a point in icon units and returns a distance in the same units, negative inside. An icon
// with no picture is far away everywhere and so gets no coverage.
float IconDistance(Icon icon, Vec2 p) {
    switch (icon) {
        case Icon::None:
            return 1e9f;
        case Icon::Star: {
            // Built on the first call and reused, since this runs for each shaded pixel.
            static const StarShape star({0, 0.06f}, 5, 0.98f, 0.42f);
            return star.Distance(p) - 0.02f;
        }
        case Icon::Lock:
            return IconLock(p);
        case Icon::Play:
            // Taking a constant off a distance grows the shape by that amount and rounds its
            // corners, here by 0.08.
            return Polygon(p, std::array<Vec2, 3>{{{-0.5f, -0.72f}, {0.78f, 0}, {-0.5f, 0.72f}}}) -
                   0.08f;
        case Icon::Pause:
            return Union(Box(p, {-0.36f, 0}, {0.19f, 0.74f}, 0.08f),
                         Box(p, {0.36f, 0}, {0.19f, 0.74f}, 0.08f));
        case Icon::Shuffle:
            return IconShuffle(p);
        case Icon::Bulb:
            return IconBulb(p);
        case Icon::Ruby:
            return IconRuby(p);
        case Icon::Check:
            return Polyline(p, {{-0.66f, 0.04f}, {-0.2f, 0.5f}, {0.7f, -0.5f}}, STROKE);
        case Icon::Close:
            return Union(Segment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, STROKE),
                         Segment(p, {0.6f, -0.6f}, {-0.6f, 0.6f}, STROKE));
        case Icon::Gear:
            return IconGear(p);
        case Icon::MusicNote:
            return IconMusicNote(p);
        case Icon::Speaker:
            return IconSpeaker(p);
        case Icon::Share:
            return IconShare(p);
        case Icon::Home:
            return IconHome(p);
        case Icon::Menu:
            return Union(
                Box(p, {0, -0.52f}, {0.76f, 0.1f}, 0.1f),
                Union(Box(p, {}, {0.76f, 0.1f}, 0.1f), Box(p, {0, 0.52f}, {0.76f, 0.1f}, 0.1f)));
        case Icon::ArrowLeft:
            return Union(Polyline(p, {{0.05f, -0.62f}, {-0.62f, 0}, {0.05f, 0.62f}}, STROKE),
                         Segment(p, {-0.6f, 0}, {0.72f, 0}, STROKE));
        case Icon::ArrowRight:
            // Sampling at the mirrored point mirrors the picture.
            return IconDistance(Icon::ArrowLeft, {-p.x, p.y});
        case Icon::Help:
            return IconHelp(p);
        case Icon::Heart:
            return IconHeart(p);
        case Icon::Sparkle: {
            static const StarShape big({-0.12f, 0.1f}, 4, 0.86f, 0.2f);
            static const StarShape small({0.62f, -0.6f}, 4, 0.34f, 0.09f);
            return Union(big.Distance(p), small.Distance(p));
        }
        case Icon::Gift:
            return IconGift(p);
        case Icon::Trophy:
            return IconTrophy(p);
        case Icon::Video:
            return Union(
                Box(p, {-0.28f, 0}, {0.56f, 0.44f}, 0.16f),
                Polygon(p, std::array<Vec2, 3>{{{0.34f, 0}, {0.84f, -0.4f}, {0.84f, 0.4f}}}) -
                    0.04f);
        case Icon::Film:
            return IconFilm(p);
        case Icon::Hand:
            return IconHand(p);
        case Icon::Snowflake:
            return IconSnowflake(p);
    }
    return 1e9f;
}

namespace {

// How many pixels to the right of one whose distance to the edge is `d` certainly get the same
// saturated coverage: distances change by at most a pixel a pixel (exact distance fields), and
// coverage is flat beyond `flat` pixels from the edge. The small margin absorbs float error.
int SameAhead(float d, float flat) {
    // With d = -10 and flat 0.5 the room is 9.49, so nine more pixels can be filled. The cap keeps
    // the conversion to int in range for the huge distances that stand for nothing there.
    float room = std::fabs(d) - flat - 0.01f;
    return room >= 1.f ? int(std::min(room, 1e6f)) : 0;
}

// A shadow's fall-off, 0.5 erfc(d / (sigma sqrt 2)), tabulated once per shadow: most of a
// shadow's pixels are in the fall-off, and erfc was the costliest step of all there. Beyond
// `reach` pixels from the core's edge it is flat to well under half a level of 8-bit alpha.
class ShadowFalloff {
  public:
    explicit ShadowFalloff(float blur) : sigma_(blur * 0.5f) {
        // Without blur there is no table and reach stays 0, so the two early returns of operator()
        // catch every distance before the table is indexed.
        if (sigma_ <= 0) return;
        reach_ = 2.8f * 1.41421356f * sigma_;  // erfc(2.8) < 1e-4
        // A blur of 8 has sigma 4 and a reach of about 15.84, hence 507 + 2 = 509 entries. The
        // spare ones keep the i + 1 read by the interpolation inside the table.
        const int n = int(std::ceil(2 * reach_ * STEPS)) + 2;
        table_.resize(std::size_t(n));
        for (int i = 0; i < n; ++i)
            table_[std::size_t(i)] = Exact(float(i) / STEPS - reach_);
    }
    float reach() const { return reach_; }
    // One half on the core's edge, nearing 1 inward and 0 outward. sigma_ must be above zero.
    float Exact(float d) const { return 0.5f * std::erfc(d / sigma_ * 0.70710678f); }
    float operator()(float d) const {
        if (d <= -reach_) return 1.f;
        if (d >= reach_) return 0.f;
        // Interpolates between the two nearest entries. With a blur of 8, d = 0 falls at 253.4, so
        // entries 253 and 254 are mixed. The range checks above must come first, as they keep the
        // index within bounds.
        float at = (d + reach_) * STEPS;
        auto i = std::size_t(at);
        float t = at - float(i);
        return table_[i] + (table_[i + 1] - table_[i]) * t;
    }

  private:
    static constexpr float STEPS = 16;  // entries a pixel
    float sigma_;
    float reach_ = 0;
    std::vector<float> table_;
};

// Everything one shape needs, worked out once; Shade() gives one pixel.
class ShapeShader {
  public:
    // Converts the style's lengths to pixels and treats negative ones as zero. The fall-off table
    // is built for shadows alone, so other kinds do not pay for it.
    ShapeShader(const ShapeStyle& style, Color fill, int width, int height, float pixelsPerUnit)
        : style_(style),
          fill_(fill),
          width_(width),
          height_(height),
          half_{float(width) * 0.5f, float(height) * 0.5f},
          radius_(std::max(0.f, style.cornerRadius * pixelsPerUnit)),
          border_(std::max(0.f, style.borderWidth * pixelsPerUnit)),
          thickness_(std::max(0.f, style.thickness * pixelsPerUnit)),
          blur_(std::max(0.f, style.blur * pixelsPerUnit)),
          iconScale_(std::min(half_.x, half_.y)),
          shadow_(style.kind == ShapeKind::Shadow ? blur_ : 0.f) {}

    // Mirror-symmetric about both centre lines: a quarter is shaded, the rest copied.
    bool Symmetric() const {
        switch (style_.kind) {
            case ShapeKind::Rect:
            case ShapeKind::RoundedRect:
            case ShapeKind::Circle:
            case ShapeKind::Ring:
            case ShapeKind::Frame:
            case ShapeKind::Shadow:
                return true;
            // A gradient changes from top to bottom and an icon may be lopsided, so neither can be
            // mirrored.
            default:
                return false;
        }
    }

    // The pixel at (x, y), and in `same` how many pixels after it in its row certainly have
    // the same value (0 when that is not known). `exact` turns every shortcut off.
    std::uint32_t Shade(int x, int y, int& same, bool exact) const {
        same = 0;
        // Measures from the shape's centre to the pixel's centre: in a width of 4, columns 0 to 3
        // sit at -1.5, -0.5, 0.5 and 1.5, which is what lets a quarter be mirrored exactly.
        const Vec2 p = Vec2{float(x) + 0.5f, float(y) + 0.5f} - half_;
        const float flat = 0.5f;  // Coverage() is 0 or 1 beyond half a pixel
        switch (style_.kind) {
            case ShapeKind::Rect:
            case ShapeKind::RoundedRect: {
                float outerD = Box(p, {}, half_, radius_);
                float outer = Coverage(outerD);
                if (border_ <= 0) {
                    same = SameAhead(outerD, flat);
                    return Solid(outer);
                }
                Vec2 innerHalf{std::max(0.f, half_.x - border_), std::max(0.f, half_.y - border_)};
                // Shrinking the radius along with the box keeps both corners concentric; a border
                // wider than the radius gives square inner corners.
                float innerD = Box(p, {}, innerHalf, std::max(0.f, radius_ - border_));
                float inner = Coverage(innerD);
                // The colour depends on both coverages, so a run lasts no longer than the shorter
                // of the two.
                same = std::min(SameAhead(outerD, flat), SameAhead(innerD, flat));
                const Color& edge = style_.borderColor;
                // Opacity rises from the border's own to full across the inner edge: with edge.a
                // 0.5 and inner 0.5 it is 0.75 of the outer coverage. The fill's alpha then scales
                // border and interior alike.
                float a = outer * (edge.a + (1.f - edge.a) * inner);
                // Where the border is translucent the fill shows through it, so the colour is
                // what the two make together.
                float wf = inner, wb = (1.f - inner) * edge.a;
                // The floor avoids dividing zero by zero within a fully transparent border.
                float sum = std::max(wf + wb, 1e-6f);
                return Argb(a * fill_.a, (fill_.r * wf + edge.r * wb) / sum,
                            (fill_.g * wf + edge.g * wb) / sum, (fill_.b * wf + edge.b * wb) / sum);
            }
            case ShapeKind::Circle: {
                float d = Ellipse(p);
                if (half_.x == half_.y) same = SameAhead(d, flat);  // exact only for a circle
                return Solid(Coverage(d));
            }
            case ShapeKind::Ring: {
                float t = RingThickness();
                // Turns the filled distance into a band lying inside the edge: with t = 4, filled
                // distances of 0, -2 and -4 become 0, -2 and 0.
                float d = std::fabs(Ellipse(p) + t * 0.5f) - t * 0.5f;
                if (half_.x == half_.y) same = SameAhead(d, flat);
                return Solid(Coverage(d));
            }
            case ShapeKind::Frame: {
                float t = RingThickness();
                Vec2 innerHalf{std::max(0.f, half_.x - t), std::max(0.f, half_.y - t)};
                float outerD = Box(p, {}, half_, radius_);
                float innerD = Box(p, {}, innerHalf, std::max(0.f, radius_ - t));
                same = std::min(SameAhead(outerD, flat), SameAhead(innerD, flat));
                // Within the band the coverages are 1 and 0; in the hollow middle they are 1 and 1
                // and cancel out.
                return Solid(std::max(0.f, Coverage(outerD) - Coverage(innerD)));
            }
            case ShapeKind::Shadow: {
                // The given size includes the blur on every side: 100 px wide with a blur of 10
                // leaves a core of 80.
                Vec2 core{std::max(0.f, half_.x - blur_), std::max(0.f, half_.y - blur_)};
                float d = Box(p, {}, core, radius_);
                if (blur_ <= 0) {
                    same = SameAhead(d, flat);
                    return Solid(Coverage(d));
                }
                if (exact) return Solid(shadow_.Exact(d));
                // The value still changes out to the table's reach, so that takes the place of the
                // half pixel used for hard edges.
                same = SameAhead(d, shadow_.reach());
                return Solid(shadow_(d));
            }
            case ShapeKind::Gradient: {
                const Color& bottom = style_.colorBottom;
                // Sampled at row centres, so four rows give 0.125, 0.375, 0.625 and 0.875; a
                // single row takes the fill colour alone.
                float t = height_ > 1 ? (float(y) + 0.5f) / float(height_) : 0.f;
                float cov = Coverage(Box(p, {}, half_, radius_));
                float d = Dither(x, y) / 255.f;
                // The bottom colour's alpha multiplies the fill's instead of replacing it. `same`
                // stays 0 here because the dither differs from pixel to pixel.
                return Argb(cov * fill_.a * (1.f + (bottom.a - 1.f) * t),
                            fill_.r + (bottom.r - fill_.r) * t + d,
                            fill_.g + (bottom.g - fill_.g) * t + d,
                            fill_.b + (bottom.b - fill_.b) * t + d);
            }
            case ShapeKind::Icon: {
                // The point goes into icon units and the distance comes back in pixels, as
                // Coverage() expects. Using the shorter half side keeps the icon undistorted and
                // centred in an oblong.
                float d = IconDistance(style_.icon, p * (1.f / iconScale_)) * iconScale_;
                // A pictogram's distance is built from exact ones by unions, cuts and blends,
                // which can overstate it a little: half of it is still a safe step.
                if (!exact) same = SameAhead(d * 0.5f, flat * 0.5f);
                return Solid(Coverage(d));
            }
        }
        return 0;
    }

    // A square-cornered gradient: every row is one colour but for the dither, so each row's
    // four dithered values are worked out once.
    bool PlainGradient() const { return style_.kind == ShapeKind::Gradient && radius_ <= 0; }
    // Must keep the same formula as the Gradient case in Shade(). Coverage is left out because
    // with square corners every pixel centre is at least half a pixel inside, where it is 1.
    void GradientRow(int y, std::uint32_t* out) const {
        const Color& bottom = style_.colorBottom;
        float t = height_ > 1 ? (float(y) + 0.5f) / float(height_) : 0.f;
        float a = fill_.a * (1.f + (bottom.a - 1.f) * t);
        std::uint32_t row[4];
        for (int k = 0; k < 4; ++k) {
            float d = Dither(k, y) / 255.f;
            row[k] = Argb(a, fill_.r + (bottom.r - fill_.r) * t + d,
                          fill_.g + (bottom.g - fill_.g) * t + d,
                          fill_.b + (bottom.b - fill_.b) * t + d);
        }
        for (int x = 0; x < width_; ++x)
            out[x] = row[x & 3];
    }

  private:
    // One-colour shapes: the colour everywhere (so scaled edges get no dark fringe), the
    // coverage in alpha.
    std::uint32_t Solid(float coverage) const {
        return Argb(coverage * fill_.a, fill_.r, fill_.g, fill_.b);
    }
    // An ellipse's distance, normalised by its gradient so the edge stays one pixel soft.
    float Ellipse(Vec2 p) const {
        // With half sides 20 and 10, a point at (22, 0) has len 1.1 and glen 0.05, giving 2 px
        // outside. For a circle this reduces to the exact distance. The floors avoid a division by
        // zero at the centre.
        Vec2 q{p.x / half_.x, p.y / half_.y};
        float len = std::max(q.Length(), 1e-6f);
        Vec2 g{q.x / half_.x, q.y / half_.y};
        float glen = std::max(g.Length() / len, 1e-6f);
        return (len - 1.f) / glen;
    }
    float RingThickness() const {
        // Without a thickness the band is a tenth of the shorter half side, 5 px on a 100 px
        // shape.
        return thickness_ > 0 ? thickness_ : std::min(half_.x, half_.y) * 0.1f;
    }

    // Held by reference, so the style has to outlive the shader.
    const ShapeStyle& style_;
    Color fill_;
    int width_, height_;
    Vec2 half_;
    float radius_, border_, thickness_, blur_, iconScale_;
    // Built from blur_, so it must stay declared after it: members are initialised in this order.
    ShadowFalloff shadow_;
};

// Pixels 0..count-1 of row y, skipping over the runs the shader proves flat.
void FillRow(const ShapeShader& shader, int y, int count, std::uint32_t* out) {
    for (int x = 0; x < count;) {
        int same = 0;
        const std::uint32_t value = shader.Shade(x, y, same, false);
        // Counts the shaded pixel plus its run, cut at the row's end; with no run it still moves
        // on by one, so the loop finishes.
        const int end = std::min(count, x + 1 + same);
        std::fill(out + x, out + end, value);
        x = end;
    }
}

}  // namespace

// Writes `height` rows of `width` pixels, `pitch` pixels (not bytes) apart, and returns whether
// every one of them is fully opaque. An empty size returns false and writes nothing.
bool RasterizeShapeInto(const ShapeStyle& style, Color fill, int width, int height,
                        float pixelsPerUnit, std::uint32_t* pixels, int pitch, bool exact) {
    if (width <= 0 || height <= 0) return false;
    const ShapeShader shader(style, fill, width, height, pixelsPerUnit);
    auto row = [&](int y) { return pixels + std::ptrdiff_t(y) * pitch; };
    // Comes before the `exact` test because these rows take no shortcut in value, so both modes
    // get the same pixels.
    if (shader.PlainGradient()) {
        for (int y = 0; y < height; ++y)
            shader.GradientRow(y, row(y));
    } else if (exact) {
        int same = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                row(y)[x] = shader.Shade(x, y, same, true);
    } else if (!shader.Symmetric()) {
        for (int y = 0; y < height; ++y)
            FillRow(shader, y, width, row(y));
    } else {
        // The top-left quarter (with the middle row and column of odd sizes), skipping along
        // each row over runs the distance field proves flat, then mirrored into the others.
        const int columns = (width + 1) / 2, rows = (height + 1) / 2;
        for (int y = 0; y < rows; ++y) {
            std::uint32_t* out = row(y);
            FillRow(shader, y, columns, out);
            // For a width of 5, columns 0 to 2 are shaded and 0 and 1 are copied in reverse to 3
            // and 4, leaving the middle alone. The row must be complete before it is copied to its
            // mirror below.
            std::reverse_copy(out, out + width / 2, out + columns);
            const int mirror = height - 1 - y;
            // With an odd height the middle row is its own mirror and is skipped.
            if (mirror != y) std::copy(out, out + width, row(mirror));
        }
    }
    // Judged from the finished pixels rather than the style, so rounded corners and soft edges
    // count too; it stops after the first row that has a translucent pixel.
    bool opaque = true;
    for (int y = 0; y < height && opaque; ++y)
        opaque =
            std::all_of(row(y), row(y) + width, [](std::uint32_t p) { return p >> 24 == 255; });
    return opaque;
}

ShapeBitmap RasterizeShape(const ShapeStyle& style, Color fill, int width, int height,
                           float pixelsPerUnit, bool exact) {
    ShapeBitmap bitmap;
    // An empty size returns the bitmap as constructed, with no pixels.
    if (width <= 0 || height <= 0) return bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(std::size_t(width) * std::size_t(height));
    // The width doubles as the pitch, so rows are packed without gaps. The opacity result is not
    // passed on.
    RasterizeShapeInto(style, fill, width, height, pixelsPerUnit, bitmap.pixels.data(), width,
                       exact);
    return bitmap;
}

}  // namespace ww::engine::sdl
