/*
 * Turns stroke points into a chain of cubic curves and then into the vertices of a line.
 * Interpolate must run first, as it fills the control points and the curve count that the drawing
 * methods read. Each curve is then split recursively where it bends, and neighbouring curves are
 * joined without repeating their shared point.
 */
#include "game/training/BezierPath.h"

#include <cmath>

namespace game {

void BezierPath::Interpolate(std::span<const engine::Vector3> points, float scale) {
    controlPoints.clear();
    const std::size_t m = points.size();
    if (m < 2) {
        return;
    }
    for (std::size_t i = 0; i < m; ++i) {
        const engine::Vector3 p = points[i];
        if (i == 0) {
            controlPoints.push_back(p);
            controlPoints.push_back(p + (points[1] - p) * scale);
        } else if (i == m - 1) {
            controlPoints.push_back(p - (p - points[i - 1]) * scale);
            controlPoints.push_back(p);
        } else {
            // Repeated points give a zero chord; normalized() answers zero rather than dividing by it.
            const engine::Vector3 tangent = (points[i + 1] - points[i - 1]).normalized();
            controlPoints.push_back(p - tangent * (scale * (p - points[i - 1]).magnitude()));
            controlPoints.push_back(p);
            controlPoints.push_back(p + tangent * (scale * (points[i + 1] - p).magnitude()));
        }
    }
    // The ends add two control points each and inner points three: 3 stroke points give 2 + 3 + 2
    // = 7, so (7 - 1) / 3 = 2 curves.
    _curveCount = static_cast<std::int32_t>((controlPoints.size() - 1) / 3);
}

engine::Vector3 BezierPath::CalculateBezierPoint(std::int32_t curveIndex, float t) const {
    const std::size_t first = static_cast<std::size_t>(curveIndex) * 3;
    // An index outside the chain answers the last control point, or zero when there are none,
    // instead of reading past the end.
    if (curveIndex < 0 || first + 3 >= controlPoints.size()) {
        return controlPoints.empty() ? engine::Vector3::zero() : controlPoints.back();
    }
    const engine::Vector3 p0 = controlPoints[first];
    const engine::Vector3 p1 = controlPoints[first + 1];
    const engine::Vector3 p2 = controlPoints[first + 2];
    const engine::Vector3 p3 = controlPoints[first + 3];
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

std::vector<engine::Vector3> BezierPath::GetDrawingPoints2() const {
    std::vector<engine::Vector3> drawingPoints;
    // The count is only meaningful for the control points there are now.
    const std::int32_t available =
        controlPoints.size() < 4 ? 0 : static_cast<std::int32_t>((controlPoints.size() - 1) / 3);
    // After a stroke of fewer than two points the old count may still be 2 while no control points
    // exist; the smaller value, 0, then draws nothing.
    const std::int32_t count = _curveCount < available ? _curveCount : available;
    for (std::int32_t k = 0; k < count; ++k) {
        std::vector<engine::Vector3> curve = FindDrawingPoints(k);
        // Skipping the first vertex is always possible, since each curve yields at least its two
        // ends.
        drawingPoints.insert(drawingPoints.end(), k == 0 ? curve.begin() : curve.begin() + 1, curve.end());
    }
    return drawingPoints;
}

std::vector<engine::Vector3> BezierPath::FindDrawingPoints(std::int32_t curveIndex) const {
    std::vector<engine::Vector3> pointList{CalculateBezierPoint(curveIndex, 0.0f),
                                           CalculateBezierPoint(curveIndex, 1.0f)};
    FindDrawingPoints(curveIndex, 0.0f, 1.0f, pointList, 1);
    return pointList;
}

std::int32_t BezierPath::FindDrawingPoints(std::int32_t curveIndex, float t0, float t1,
                                           std::vector<engine::Vector3>& pointList,
                                           std::int32_t insertionIndex) const {
    const engine::Vector3 left = CalculateBezierPoint(curveIndex, t0);
    const engine::Vector3 right = CalculateBezierPoint(curveIndex, t1);
    if ((left - right).sqrMagnitude() < MINIMUM_SQR_DISTANCE) {
        return 0;
    }
    const float tMid = (t0 + t1) / 2.0f;
    const engine::Vector3 mid = CalculateBezierPoint(curveIndex, tMid);
    const engine::Vector3 leftDirection = (left - mid).normalized();
    const engine::Vector3 rightDirection = (right - mid).normalized();
    // On a straight stretch the two directions are opposite and their dot product is near -1, so
    // it isn't split. The middle of the whole curve is split regardless, because an S-shaped curve
    // can look straight there.
    if (engine::Vector3::Dot(leftDirection, rightDirection) > DIVISION_THRESHOLD || std::fabs(tMid - 0.5f) < 0.0001f) {
        std::int32_t pointsAddedCount = FindDrawingPoints(curveIndex, t0, tMid, pointList, insertionIndex);
        // Vertices must stay in order of t. If the left half added 2 at index 1, the middle goes
        // to 3 and the right half starts at 4.
        pointList.insert(pointList.begin() + insertionIndex + pointsAddedCount, mid);
        pointsAddedCount += 1;
        pointsAddedCount +=
            FindDrawingPoints(curveIndex, tMid, t1, pointList, insertionIndex + pointsAddedCount);
        return pointsAddedCount;
    }
    return 0;
}

} // namespace game
