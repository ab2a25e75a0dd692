// Uniform Catmull-Rom smoothing, shared by path tweens and the drag line so that a letter
// flying along a path and the line drawn through points follow the same curve.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace ww::engine {

// The control points with one extra point at each end (reflected, or joined when the path
// is closed). Needs at least two points.
std::vector<Vec3> ExtendControlPoints(const std::vector<Vec3>& points);
void ExtendControlPoints(const std::vector<Vec3>& points, std::vector<Vec3>& out);
// The curve through extended control points at t in 0..1.
Vec3 InterpolateCatmullRom(const std::vector<Vec3>& extended, float t);
// The line rule: (m + 2) * 8 samples at t = i / N for i = 1..N through m >= 2 points.
std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points);
// The same into `out`, with `extended` as room for the control points; both keep their
// storage, so a line smoothed anew every frame allocates nothing.
void SmoothPath(const std::vector<Vec3>& points, std::vector<Vec3>& out,
                std::vector<Vec3>& extended);
// Approximate length of the curve through the points (m * 20 chords).
float PathLength(const std::vector<Vec3>& points);

}  // namespace ww::engine
