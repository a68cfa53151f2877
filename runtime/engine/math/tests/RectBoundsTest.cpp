/*
 * Pins down the edge rules of the rectangle, box, ray and plane types with small numbers that can
 * be worked out by hand. The main difference to keep in mind is that Rect and RectInt leave out
 * their maximum edges, while Bounds includes its faces. Rays normalize their direction, so
 * distances along them are in world units.
 */
#include "runtime/engine/math/Bounds.h"
#include "runtime/engine/math/Plane.h"
#include "runtime/engine/math/Ray.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/RectInt.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectTest, EdgeSettersKeepTheOppositeEdge) {
    Rect r(10, 20, 100, 50);
    EXPECT_EQ(r.xMax(), 110.0f);
    EXPECT_EQ(r.center(), Vector2(60, 45));
    // Moving one edge changes the size, not the opposite edge: the right edge stays at 110, so the
    // width becomes 110 - 30 = 80. Setting the center instead keeps the size.
    r.set_xMin(30);
    EXPECT_EQ(r, Rect(30, 20, 80, 50));
    r.set_yMax(100);
    EXPECT_EQ(r, Rect(30, 20, 80, 80));
    r.set_center(Vector2(0, 0));
    EXPECT_EQ(r, Rect(-40, -40, 80, 80));
    r.set_min(Vector2(-50, -50));
    EXPECT_EQ(r.max(), Vector2(40, 40));
    EXPECT_EQ(r.size(), Vector2(90, 90));
    // MinMaxRect takes edges while the constructor takes a size, so the width is 4 - 1 = 3 and the
    // height 6 - 2 = 4.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    EXPECT_EQ(Rect(1, 2, 3, 4).ToString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
}

TEST(RectTest, ContainsAndOverlaps) {
    Rect r(0, 0, 10, 10);
    // The minimum edges belong to the rectangle and the maximum edges do not, so two rectangles
    // side by side never both claim a point on their shared edge.
    const struct {
        Vector2 p;
        bool inside;
    } points[] = {
        {{0, 0}, true}, {{5, 5}, true}, {{10, 5}, false}, {{9.99f, 9.99f}, true}, {{-0.01f, 5}, false}};
    for (const auto& c : points) {
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.ToString();
    }
    // A negative size puts xMin at 10 and xMax at 0, so no point lies between them unless the
    // extra argument allows inverted rectangles.
    Rect inverse(10, 10, -10, -10);
    EXPECT_FALSE(inverse.Contains(Vector2(5, 5)));
    EXPECT_TRUE(inverse.Contains(Vector2(5, 5), true));
    EXPECT_TRUE(r.Overlaps(Rect(9, 9, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5))); // touching edges do not overlap
    EXPECT_FALSE(r.Overlaps(inverse));
    // This one spans 8 to 12 on both axes once its edges are put in order, so it shares 8 to 10
    // with r.
    EXPECT_TRUE(r.Overlaps(Rect(12, 12, -4, -4), true));
}

TEST(RectTest, NormalizedPoints) {
    Rect r(10, 20, 100, 200);
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(60, 70)), Vector2(0.5f, 0.25f));
    // Results are clamped to 0..1 on each axis, and NormalizedToPoint clamps its input the same
    // way: (2, -1) is treated as (1, 0).
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(-100, 1000)), Vector2(0, 1));
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.5f, 0.25f)), Vector2(60, 70));
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(2, -1)), Vector2(110, 20));
}

TEST(RectIntTest, NegativeSizeEdgesAndContains) {
    // Unlike Rect, RectInt orders its edges itself: x runs from 5 - 3 = 2 up to 5, and 5 is still
    // excluded.
    RectInt r(5, 5, -3, 4);
    EXPECT_EQ(r.xMin(), 2);
    EXPECT_EQ(r.xMax(), 5);
    EXPECT_TRUE(r.Contains(Vector2Int(2, 5)));
    EXPECT_FALSE(r.Contains(Vector2Int(5, 5)));
    EXPECT_EQ(RectInt(0, 0, 2, 2).allPositionsWithin().size(), 4u);
    RectInt c(-5, -5, 20, 20);
    c.ClampToBounds(RectInt(0, 0, 10, 10));
    EXPECT_EQ(c, RectInt(0, 0, 10, 10));
}

TEST(BoundsTest, MinMaxEncapsulateExpand) {
    // The second argument is the full size, so the extents are half of it.
    Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents(), Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(0, -1, -2));
    EXPECT_EQ(b.max(), Vector3(2, 3, 4));
    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_EQ(b.min(), Vector3(0, -1, -2));
    EXPECT_EQ(b.max(), Vector3(5, 3, 4));
    // The added box is centered at y = 10 with height 2, so its top reaches 11.
    b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2, 2, 2)));
    EXPECT_EQ(b.max(), Vector3(5, 11, 4));
    // Expand adds to the full size, so each face moves out by only half the amount.
    b.Expand(2);
    EXPECT_EQ(b.max(), Vector3(6, 12, 5));
    b.SetMinMax(Vector3::zero(), Vector3(2, 2, 2));
    EXPECT_EQ(b.center(), Vector3::one());
    EXPECT_EQ(b.ToString(), "Center: (1.00, 1.00, 1.00), Extents: (1.00, 1.00, 1.00)");
}

TEST(BoundsTest, ContainsIntersectsIncludeFaces) {
    Bounds b(Vector3::zero(), Vector3(2, 2, 2));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    // The boxes share just the plane x = 1, and that already counts as intersecting.
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
}

TEST(BoundsTest, IntersectRay) {
    Bounds b(Vector3::zero(), Vector3(2, 2, 2));
    // The distance is signed. From inside the box the entry face lies behind the origin, hence -1.
    // The diagonal ray travels 4 on each axis to the corner, which is sqrt(48).
    const struct {
        Ray ray;
        bool hit;
        float distance;
    } cases[] = {
        {Ray(Vector3(0, 0, -5), Vector3::forward()), true, 4.0f},
        {Ray(Vector3(0, 0, -5), Vector3::back()), false, 0.0f},
        {Ray(Vector3(0, 3, -5), Vector3::forward()), false, 0.0f},
        {Ray(Vector3(0, 0, 0), Vector3::forward()), true, -1.0f},
        {Ray(Vector3(-5, -5, -5), Vector3::one()), true, std::sqrt(48.0f)},
    };
    for (const auto& c : cases) {
        float d = 123.0f;
        EXPECT_EQ(b.IntersectRay(c.ray, d), c.hit) << c.ray.ToString();
        // The distance is checked only for hits, so the value after a miss is left open.
        if (c.hit) {
            EXPECT_NEAR(d, c.distance, 1e-4f) << c.ray.ToString();
        }
    }
}

TEST(PlaneTest, RaycastDistanceAndSide) {
    Plane ground(Vector3::up(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(3, 4, 5)), 3.0f);
    EXPECT_TRUE(ground.GetSide(Vector3(0, 2, 0)));
    EXPECT_FALSE(ground.GetSide(Vector3(0, 0, 0)));
    float enter = 0.0f;
    // The ray drops 10 units at 45 degrees, so it travels 10 * sqrt(2) = sqrt(200).
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 11, 0), Vector3(0, -1, 1)), enter));
    EXPECT_NEAR(enter, std::sqrt(200.0f), 1e-4f);
    // A false result still writes enter: a negative distance when the plane is behind the origin,
    // and 0 when the ray is parallel to it.
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 11, 0), Vector3::up()), enter));
    EXPECT_FLOAT_EQ(enter, -10.0f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 11, 0), Vector3::right()), enter));
    EXPECT_EQ(enter, 0.0f);
    EXPECT_EQ(ground.ClosestPointOnPlane(Vector3(2, 7, 3)), Vector3(2, 1, 3));
    EXPECT_EQ(Ray(Vector3::zero(), Vector3(0, 0, 5)).GetPoint(2), Vector3(0, 0, 2));
    EXPECT_EQ(Ray2D(Vector2::zero(), Vector2(3, 0)).GetPoint(2), Vector2(2, 0));
}

} // namespace
} // namespace engine
