/*
 * Draws by distance: the padded bounding box of the points, cut to the bounds, becomes the mask,
 * and each segment then visits just the pixels of its own smaller box. A pixel's coverage comes
 * from how far its centre lies from the segment. Target pixel (x, y) is stored at row y - mask.y,
 * column x - mask.x.
 */
#include "engine/sdl/LineRasterizer.h"

#include <algorithm>
#include <cmath>

namespace ww::engine::sdl {

void RasterizeLine(const std::vector<Vec2>& points, float width, const Rect& bounds,
                   LineMask& mask) {
    // Zeroed first, so every early return leaves an empty mask; the old bytes in alpha then mean
    // nothing. The negated test also turns away a NaN width.
    mask.width = mask.height = 0;
    if (points.empty() || !(width > 0)) return;
    const float r = width * 0.5f;
    // Coverage reaches zero half a pixel outside the radius, so one extra pixel keeps the soft
    // edge inside the box.
    const float pad = r + 1.f;

    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vec2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    int x0 = int(std::floor(std::max(minX - pad, bounds.x)));
    int y0 = int(std::floor(std::max(minY - pad, bounds.y)));
    int x1 = int(std::ceil(std::min(maxX + pad, bounds.x + bounds.w)));
    int y1 = int(std::ceil(std::min(maxY + pad, bounds.y + bounds.h)));
    if (x1 <= x0 || y1 <= y0) return;

    mask.x = x0;
    mask.y = y0;
    mask.width = x1 - x0;
    mask.height = y1 - y0;
    mask.alpha.assign(std::size_t(mask.width) * std::size_t(mask.height), 0);

    // A single point is a dot: a segment of length zero.
    const std::size_t segments = points.size() == 1 ? 1 : points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        Vec2 a = points[i], b = points[std::min(i + 1, points.size() - 1)];
        Vec2 ba = b - a;
        float len2 = ba.x * ba.x + ba.y * ba.y;
        int sx0 = std::max(x0, int(std::floor(std::min(a.x, b.x) - pad)));
        int sy0 = std::max(y0, int(std::floor(std::min(a.y, b.y) - pad)));
        int sx1 = std::min(x1, int(std::ceil(std::max(a.x, b.x) + pad)));
        int sy1 = std::min(y1, int(std::ceil(std::max(a.y, b.y) + pad)));
        for (int y = sy0; y < sy1; ++y) {
            std::uint8_t* row = &mask.alpha[std::size_t(y - y0) * std::size_t(mask.width)];
            for (int x = sx0; x < sx1; ++x) {
                Vec2 pa = Vec2{float(x) + 0.5f, float(y) + 0.5f} - a;
                // Clamping t to the segment's ends makes the round caps. Repeated points give len2
                // = 0 and would otherwise divide by zero.
                float t = len2 > 0 ? std::clamp((pa.x * ba.x + pa.y * ba.y) / len2, 0.f, 1.f) : 0.f;
                float d = (pa - ba * t).Length() - r;
                // With width 4, r is 2; a centre 2.25 away gives d = 0.25, coverage 0.25 and a
                // stored 64.
                float cov = std::clamp(0.5f - d, 0.f, 1.f);
                auto v = std::uint8_t(cov * 255.f + 0.5f);
                std::uint8_t& px = row[x - x0];
                if (v > px) px = v;
            }
        }
    }
}

}  // namespace ww::engine::sdl
