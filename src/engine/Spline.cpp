/*
 * Turns a few control points into a Catmull-Rom curve. One extra point is added at each end, then
 * the curve is sampled by a t that gives every section an equal share. Smoothing and length both
 * go through these two steps.
 */
#include "engine/Spline.h"

#include <algorithm>
#include <cmath>

namespace ww::engine {

std::vector<Vec3> ExtendControlPoints(const std::vector<Vec3>& points) {
    std::vector<Vec3> ext;
    ExtendControlPoints(points, ext);
    return ext;
}

void ExtendControlPoints(const std::vector<Vec3>& points, std::vector<Vec3>& ext) {
    const size_t m = points.size();
    ext.resize(m + 2);
    std::copy(points.begin(), points.end(), ext.begin() + 1);
    // With fewer than two points there is no neighbour to reflect; a single point is copied to
    // both ends.
    if (m < 2) {
        if (m == 1) ext[0] = ext[2] = points[0];
        return;
    }
    // For x values 0 and 10 the extra ends become -10 and 20, which lets the curve run from the
    // first real point to the last.
    ext[0] = ext[1] + (ext[1] - ext[2]);
    ext[m + 1] = ext[m] + (ext[m] - ext[m - 1]);
    if (Vec3::Approximately(ext[1], ext[m])) {
        // A closed path joins its ends instead of reflecting them.
        ext[0] = ext[m - 1];
        ext[m + 1] = ext[2];
    }
}

Vec3 InterpolateCatmullRom(const std::vector<Vec3>& pts, float t) {
    int numSections = int(pts.size()) - 3;
    if (numSections < 1) return pts.size() > 1 ? pts[1] : Vec3{};
    // At t = 1 with 3 sections the floor gives 3; the limit keeps section 2 and u becomes 1, the
    // last real point.
    int s = std::min(int(std::floor(t * float(numSections))), numSections - 1);
    s = std::max(s, 0);
    float u = t * float(numSections) - float(s);
    const Vec3& a = pts[size_t(s)];
    const Vec3& b = pts[size_t(s) + 1];
    const Vec3& c = pts[size_t(s) + 2];
    const Vec3& d = pts[size_t(s) + 3];
    return 0.5f * ((-a + 3.f * b - 3.f * c + d) * (u * u * u) +
                   (2.f * a - 5.f * b + 4.f * c - d) * (u * u) + (-a + c) * u + 2.f * b);
}

std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points) {
    std::vector<Vec3> out, extended;
    SmoothPath(points, out, extended);
    return out;
}

void SmoothPath(const std::vector<Vec3>& points, std::vector<Vec3>& out,
                std::vector<Vec3>& extended) {
    out.clear();
    if (points.size() < 2) return;
    ExtendControlPoints(points, extended);
    const int n = int(extended.size()) * 8;
    out.reserve(size_t(n));
    // Starting at 1 leaves the first point out; three points give 40 samples, the last one at the
    // path's end.
    for (int i = 1; i <= n; ++i)
        out.push_back(InterpolateCatmullRom(extended, float(i) / float(n)));
}

float PathLength(const std::vector<Vec3>& points) {
    if (points.size() < 2) return 0;
    auto ext = ExtendControlPoints(points);
    const int steps = int(points.size()) * 20;
    float length = 0;
    Vec3 previous = InterpolateCatmullRom(ext, 0);
    for (int i = 1; i <= steps; ++i) {
        Vec3 p = InterpolateCatmullRom(ext, float(i) / float(steps));
        length += Vec3::Distance(previous, p);
        previous = p;
    }
    return length;
}

}  // namespace ww::engine
