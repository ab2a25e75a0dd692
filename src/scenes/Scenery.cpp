/*
 * Paints a still backdrop for a theme out of plain shapes and stars. AddScenery makes one
 * "Scenery" child and a Painter for it; Paint then picks the theme's case and places the parts,
 * using Across for even rows and Vary for sizes that look irregular but repeat on every run.
 * Shapes are placed from the bottom or top edge and reach well past the portrait canvas, so a wide
 * window is filled too. Where a scene has a far and a near row, the far one is added first so that
 * the near one lies over it.
 */
#include "scenes/Scenery.h"

#include <string>

#include "engine/ui/Graphic.h"

namespace ww::scenes {

namespace {

using namespace ww::engine;
namespace color = theme::color;

constexpr float BOTTOM = -CANVAS_HEIGHT / 2;
constexpr float TOP = CANVAS_HEIGHT / 2;
constexpr float REACH = 1800;  // half the widest landscape window, in canvas px

class Painter {
  public:
    explicit Painter(Ui root) : root_(root) {}
    Image& Shape(ShapeKind kind, float x, float y, float w, float h, Color colour,
                 float rotation = 0, float radius = 0) {
        // The running number gives each part its own name and also records the order of painting.
        // Shape and Star share the counter.
        Ui part = root_.Child("Part_" + std::to_string(count_++));
        part.At(x, y).Size(w, h);
        part.object().localRotation = rotation;
        Image& image = part.Fill(colour, kind, radius);
        image.raycastTarget = false;
        return image;
    }
    void Star(float x, float y, float side, Color colour) {
        Ui part = root_.Child("Part_" + std::to_string(count_++));
        part.At(x, y).Size(side, side).Icon(Icon::Star, colour);
    }

  private:
    Ui root_;
    int count_ = 0;
};

// A row of `n` shapes across the whole reach, each made by `one(x, i)`.
template <class F>
void Across(int n, F one) {
    // Each shape stands in the middle of an equal slice. For n = 4 the slices are 900 wide and x
    // takes the values -1350, -450, 450 and 1350.
    for (int i = 0; i < n; ++i)
        one(-REACH + (2 * REACH) * (float(i) + 0.5f) / float(n), i);
}

// Sizes vary by a fixed pattern, so every run shows the same scene.
float Vary(int i, float a, float b) {
    // The pattern repeats after 8 entries, and callers add an offset to i so that rows or
    // dimensions do not vary in step. Vary(1, 900, 1300) gives 900 + 400 * 0.9 = 1260. `b` is
    // reached at entry 6, but the lowest factor is 0.1, so `a` itself is not. The index must not
    // be negative.
    static constexpr float PATTERN[] = {0.2f, 0.9f, 0.5f, 0.1f, 0.7f, 0.35f, 1.f, 0.6f};
    return a + (b - a) * PATTERN[i % 8];
}

// The switch has no default, so a new Scenery value paints nothing until it gets a case here.
void Paint(Painter& p, theme::Scenery scenery) {
    const Color far = color::SCENERY_FAR, near = color::SCENERY_NEAR;
    using theme::Scenery;
    switch (scenery) {
        case Scenery::Hills:
            p.Shape(ShapeKind::Circle, 470, TOP - 560, 200, 200, far);  // the sun, low at the side
            // The centres lie near the bottom edge, so only the upper part of each shape shows.
            // The far tops reach 40 + 320 = 360 above the edge and the near ones -60 + 260 = 200,
            // which leaves the far hills visible behind.
            Across(5, [&](float x, int i) {
                p.Shape(ShapeKind::Circle, x, BOTTOM + 40, Vary(i, 900, 1300), 640, far);
            });
            Across(4, [&](float x, int i) {
                p.Shape(ShapeKind::Circle, x + 260, BOTTOM - 60, Vary(i + 3, 1000, 1400), 520,
                        near);
            });
            break;
        case Scenery::Pines:
            Across(16, [&](float x, int i) {
                float h = Vary(i, 420, 700);
                // With its centre at 0.35 h, a tree of h = 500 runs from 75 below the edge to 425
                // above it, so its foot is hidden.
                p.Shape(ShapeKind::Circle, x, BOTTOM + h * 0.35f, h * 0.32f, h, far);
            });
            Across(11, [&](float x, int i) {
                float h = Vary(i + 5, 300, 520);
                p.Shape(ShapeKind::Circle, x + 80, BOTTOM + h * 0.3f, h * 0.34f, h, near);
            });
            break;
        case Scenery::Waves:
            p.Shape(ShapeKind::Circle, -470, TOP - 600, 220, 220, far);
            for (int row = 0; row < 3; ++row)
                Across(6, [&](float x, int i) {
                    // Each row sits 110 lower than the one before, at 260, 150 and 40 above the
                    // edge. The middle row is shifted sideways by 180 so that its waves do not
                    // line up with the others.
                    p.Shape(ShapeKind::RoundedRect, x + float(row % 2) * 180,
                            BOTTOM + 260 - float(row) * 110, Vary(i + row, 520, 760), 70,
                            row == 2 ? near : far, 0, 35);
                });
            break;
        case Scenery::Dunes:
            p.Shape(ShapeKind::Circle, 440, BOTTOM + 700, 320, 320, far);
            Across(3, [&](float x, int i) {
                p.Shape(ShapeKind::Circle, x, BOTTOM + 20, Vary(i, 1600, 2100), 520, far);
            });
            Across(3, [&](float x, int i) {
                p.Shape(ShapeKind::Circle, x + 500, BOTTOM - 80, Vary(i + 4, 1500, 1900), 420,
                        near);
            });
            break;
        case Scenery::Crystals:
            Across(12, [&](float x, int i) {
                float s = Vary(i, 120, 260);
                // The tilt runs either side of upright: the factor 0.5 gives 0 degrees and 0.1
                // gives -14.4.
                p.Shape(ShapeKind::Rect, x, BOTTOM + s * 0.25f, s * 0.55f, s * 1.6f, far,
                        Vary(i + 2, -18, 18));
                p.Shape(ShapeKind::Rect, x + 90, TOP - s * 0.1f, s * 0.3f, s * 0.9f, far,
                        Vary(i + 5, -14, 14));
            });
            break;
        case Scenery::Peaks:
            Across(5, [&](float x, int i) {
                float s = Vary(i, 700, 1000);
                // A square turned by 45 degrees shows its corner as a summit. For s = 1000 the
                // half diagonal is about 707, so the tip stands some 757 above the edge.
                p.Shape(ShapeKind::Rect, x, BOTTOM + s * 0.05f, s, s, far, 45);
            });
            Across(6, [&](float x, int i) {
                float s = Vary(i + 3, 420, 620);
                p.Shape(ShapeKind::Rect, x + 150, BOTTOM - s * 0.15f, s, s, near, 45);
            });
            break;
        case Scenery::Roofs:
            Across(14, [&](float x, int i) {
                float h = Vary(i, 220, 520), w = Vary(i + 1, 150, 240);
                p.Shape(ShapeKind::Rect, x, BOTTOM + h / 2, w, h, i % 3 ? far : near);
                // The gable is a turned square centred on the wall's top. Its diagonal is 0.72 *
                // 1.41, or about 1.02 wall widths, so it just covers the wall, and its lower half
                // merges with it as both use the same colour.
                p.Shape(ShapeKind::Rect, x, BOTTOM + h, w * 0.72f, w * 0.72f, i % 3 ? far : near,
                        45);
            });
            break;
        case Scenery::Aurora:
            // The three bands tilt by -6, -2 and 2 degrees, each 500 further right and 90 lower,
            // so together they read as one bending ribbon.
            for (int band = 0; band < 3; ++band)
                p.Shape(ShapeKind::RoundedRect, float(band - 1) * 500, TOP - 260 - float(band) * 90,
                        2600, 90, band == 1 ? near : far, float(band) * 4 - 6, 45);
            Across(4, [&](float x, int i) {
                p.Shape(ShapeKind::Circle, x, BOTTOM, Vary(i, 1100, 1500), 360, far);
            });
            break;
        case Scenery::Clouds:
            for (int cloud = 0; cloud < 6; ++cloud) {
                const float x = -REACH + float(cloud) * 680 + 200;
                const float y = cloud % 2 ? TOP - 280 : BOTTOM + 180;
                // Three overlapping circles make a cloud, the middle one larger and 40 higher. Odd
                // clouds hang at the top in the far colour, even ones lie at the bottom in the
                // near colour.
                for (int puff = 0; puff < 3; ++puff)
                    p.Shape(ShapeKind::Circle, x + float(puff - 1) * 110, y + (puff == 1 ? 40 : 0),
                            puff == 1 ? 230 : 170, puff == 1 ? 230 : 170, cloud % 2 ? far : near);
            }
            break;
        case Scenery::Stars:
            p.Shape(ShapeKind::Circle, 460, TOP - 560, 160, 160, far);  // the moon
            // The base step of 150 spreads 24 stars over the whole reach; different offsets for x,
            // height and size keep the three from changing together.
            for (int i = 0; i < 24; ++i)
                p.Star(-REACH + float(i) * 150 + Vary(i, 0, 90), TOP - Vary(i + 3, 160, 520),
                       Vary(i + 1, 24, 48), far);
            p.Shape(ShapeKind::Rect, -200, BOTTOM - 200, 1100, 1100, near, 45);
            break;
        case Scenery::Sunrise:
            p.Shape(ShapeKind::Circle, 0, BOTTOM + 60, 900, 900, far);
            // The bars are centred on the sun and 30 degrees apart, starting at -75, so each one
            // sticks out on two opposite sides.
            for (int ray = 0; ray < 7; ++ray)
                p.Shape(ShapeKind::RoundedRect, 0, BOTTOM + 60, 2600, 40, far,
                        float(ray) * 30.f - 90.f + 15.f, 20);
            break;
    }
}

}  // namespace

void AddScenery(Ui canvas, theme::Scenery scenery) {
    Ui root = canvas.Child("Scenery");
    Painter painter(root);
    Paint(painter, scenery);
}

}  // namespace ww::scenes
