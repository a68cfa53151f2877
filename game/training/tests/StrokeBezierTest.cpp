// Smoothing a drawn stroke into Bézier curves and their line vertices: a straight line, a corner, a
// single point and repeated points (no division by zero, nothing non-finite).
#include "game/training/BezierPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using strokeV3 = engine::Vector3;

// Interpolates short point lists with a scale of 0.3 and checks both stages of the result: the
// control points, and the vertices that GetDrawingPoints2 derives from them. Interpolate must run
// first, since the drawing call takes no points of its own. One table covers sizes and end points
// for many shapes, and the later tests look closely at a single segment, a corner and a path that
// is used again with too few points.
bool StrokeFinite(const std::vector<strokeV3>& points) {
    for (const strokeV3& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            return false;
        }
    }
    return true;
}

// Projects p onto the line and holds the result to the segment. For p (13,4) and a segment from
// (0,0) to (10,0), t is 1.3, held to 1, so the distance is 5, measured to the end and not 4 to the
// endless line. The ends must differ, because the squared length is the divisor.
float StrokeDistanceToSegment(strokeV3 p, strokeV3 a, strokeV3 b) {
    const strokeV3 ab = b - a;
    const float t = std::clamp(strokeV3::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
    return (p - (a + ab * t)).magnitude();
}

TEST(StrokeBezierTest, StrokesSmoothIntoCurvesThroughTheirPoints) {
    struct Case {
        const char* name;
        std::vector<strokeV3> points;
        int curves;
        std::size_t controlPoints;
        std::size_t minVertices;
        std::size_t maxVertices;
    };
    // With two or more points, n points make n - 1 curves and 3(n - 1) + 1 control points, as
    // neighbours share an end: 4 points give 3 and 10. Evenly spaced straight curves add a
    // midpoint and an end each, hence 1 + 2 * 3 = 7 vertices. Equal limits demand an exact count;
    // 200 is only a ceiling on the subdivision.
    const std::vector<Case> cases = {
        {"two points", {{0, 0, 0}, {10, 0, 0}}, 1, 4, 3, 3},
        {"straight line", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, 3, 10, 7, 7},
        {"corner", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 2, 7, 6, 200},
        {"single point", {{3, 4, 0}}, 0, 0, 0, 0},
        {"no point", {}, 0, 0, 0, 0},
        {"duplicate points", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 2, 7, 3, 3},
        {"duplicate in a line", {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 3, 10, 5, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::BezierPath path;
        path.Interpolate(c.points, 0.3f);
        EXPECT_EQ(path.curveCount(), c.curves);
        EXPECT_EQ(path.controlPoints.size(), c.controlPoints);
        const std::vector<strokeV3> vertices = path.GetDrawingPoints2();
        EXPECT_GE(vertices.size(), c.minVertices);
        EXPECT_LE(vertices.size(), c.maxVertices);
        EXPECT_TRUE(StrokeFinite(path.controlPoints));
        EXPECT_TRUE(StrokeFinite(vertices));
        // The end points are compared exactly, but only where a curve exists; a single point
        // leaves nothing to compare.
        if (!vertices.empty() && c.points.size() >= 2) {
            EXPECT_EQ(vertices.front(), c.points.front());
            EXPECT_EQ(vertices.back(), c.points.back());
        }
    }
}

TEST(StrokeBezierTest, TwoPointsGiveTheirEndsAndMidpointOnTheLine) {
    game::BezierPath path;
    const std::vector<strokeV3> points = {{0, 0, 0}, {10, 0, 0}};
    path.Interpolate(points, 0.3f);
    for (const strokeV3& control : path.controlPoints) {
        EXPECT_NEAR(control.y, 0.0f, 1e-6f);
    }
    // The inner control points lie 0.3 of the segment from its ends: 0 + 3 and 10 - 3.
    EXPECT_EQ(path.controlPoints[1], strokeV3(3, 0, 0));
    EXPECT_EQ(path.controlPoints[2], strokeV3(7, 0, 0));
    const std::vector<strokeV3> vertices = path.GetDrawingPoints2();
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_NEAR(vertices[1].x, 5.0f, 1e-5f);
}

TEST(StrokeBezierTest, ACornerBendsThroughItsPointsWithMoreVerticesThanAStraightStretch) {
    game::BezierPath corner;
    const std::vector<strokeV3> bent = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    corner.Interpolate(bent, 0.3f);
    const std::vector<strokeV3> vertices = corner.GetDrawingPoints2();
    // The corner point is a vertex: the first curve's end, kept once.
    EXPECT_EQ(std::count(vertices.begin(), vertices.end(), bent[1]), 1);
    // Three evenly spaced points in a line would give 1 + 2 * 2 = 5 vertices, so anything above
    // that comes from the bend.
    EXPECT_GT(vertices.size(), 5u);
    // Vertices ordered along the stroke stay near the two legs.
    for (const strokeV3& v : vertices) {
        // The nearer leg counts, since a vertex next to the corner may lie off either one.
        const float off = std::min(StrokeDistanceToSegment(v, bent[0], bent[1]),
                                   StrokeDistanceToSegment(v, bent[1], bent[2]));
        EXPECT_LT(off, 2.0f);
    }
    // Within the corner's curves the tangent at the corner runs along the chord of its neighbours.
    const strokeV3 tangent = (corner.controlPoints[4] - corner.controlPoints[3]).normalized();
    EXPECT_NEAR(tangent.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(tangent.y, std::sqrt(0.5f), 1e-5f);
}

TEST(StrokeBezierTest, FewerThanTwoPointsKeepTheOldCurveCountButDrawNothing) {
    game::BezierPath path;
    const std::vector<strokeV3> three = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    // Leaves a count of 2 behind for the next call, which clears the control points but not the
    // count.
    path.Interpolate(three, 0.3f);
    ASSERT_EQ(path.curveCount(), 2);
    const std::vector<strokeV3> one = {{5, 5, 0}};
    path.Interpolate(one, 0.3f);
    EXPECT_TRUE(path.controlPoints.empty());
    EXPECT_EQ(path.curveCount(), 2);
    EXPECT_TRUE(path.GetDrawingPoints2().empty()) << "a stale count must not read past the control points";
}

} // namespace
