#pragma once
// BezierPath: a chain of cubic Bézier curves smoothed through a drawn stroke's points, and the line
// vertices that show it, subdivided where the curve bends so straight stretches stay cheap. The
// stroke drawer builds one per kept point; a plain value owned by its user.

#include "runtime/engine/math/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace game {

class BezierPath {
public:
    static constexpr float MINIMUM_SQR_DISTANCE = 0.01f;
    // Below this cosine between the two halves a stretch counts as straight.
    static constexpr float DIVISION_THRESHOLD = -0.99f;
    static constexpr int SEGMENTS_PER_CURVE = 10;

    // p0, c0a, c0b, p1, c1a, c1b, p2, ...: 3n + 1 points for n curves.
    std::vector<engine::Vector3> controlPoints;

    std::int32_t curveCount() const { return _curveCount; }

    // Control points of curves through the points, each from one point to the next with tangents
    // along the neighbours' chord, scale times the neighbouring lengths long. Fewer than two points
    // leave no control points (the curve count keeps its value).
    void Interpolate(std::span<const engine::Vector3> points, float scale);
    // The vertices of all curves in order, each curve's first point after the first dropped (it is the
    // previous curve's last).
    std::vector<engine::Vector3> GetDrawingPoints2() const;
    // The point at t (0 to 1) of a curve.
    engine::Vector3 CalculateBezierPoint(std::int32_t curveIndex, float t) const;

private:
    std::vector<engine::Vector3> FindDrawingPoints(std::int32_t curveIndex) const;
    std::int32_t FindDrawingPoints(std::int32_t curveIndex, float t0, float t1,
                                   std::vector<engine::Vector3>& pointList, std::int32_t insertionIndex) const;

    std::int32_t _curveCount = 0;
};

} // namespace game
