// Waypoint routes: the next target of a point (none, the only one, a draw among several, a
// destroyed one left out), the length along a chain, and a copied route that keeps its own links
// and stopping distances.
#include "runtime/animals/WayPoint.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Transform.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Builds small routes of linked points, each on its own game object.
class WayPointTest : public hftest::EngineFixture {
protected:
    // The parent matters for the copy test: Instantiate on the route takes along just the points
    // below it.
    animals::WayPoint* Point(engine::Vector3 position, engine::Transform* parent = nullptr) {
        auto* object = engine::GameObject::Create("Point", parent);
        object->transform()->set_position(position);
        return object->AddComponent<animals::WayPoint>();
    }
    // Replaces the links and doesn't add to them, so an empty list turns a point into an end.
    static void Link(animals::WayPoint* from, std::vector<animals::WayPoint*> to) {
        from->nextWayPoints.clear();
        for (animals::WayPoint* p : to) {
            from->nextWayPoints.emplace_back(p->transform());
        }
    }
};

TEST_F(WayPointTest, TheNextTargetIsTheOnlyLiveNextPointOrADrawAmongThem) {
    animals::WayPoint* a = Point({0, 0, 0});
    animals::WayPoint* b = Point({0, 0, 3});
    animals::WayPoint* c = Point({4, 0, 3});
    EXPECT_EQ(a->NextTarget(), nullptr) << "no next point";
    EXPECT_EQ(a->NextWayPoint(), nullptr);

    Link(a, {b});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a->NextTarget(), b->transform());
    }
    EXPECT_EQ(a->NextWayPoint(), b);

    Link(a, {b, c});
    std::set<engine::Transform*> drawn;
    // With two equally likely points, 50 draws miss one of them with a chance of 2 in 2^50, so the
    // test is stable in practice.
    for (int i = 0; i < 50; ++i) {
        drawn.insert(a->NextTarget());
    }
    EXPECT_EQ(drawn, (std::set<engine::Transform*>{b->transform(), c->transform()}));

    // The link from a to b stays in the list but is now dead, which leaves c as the only
    // candidate.
    engine::Object::DestroyImmediate(b->gameObject());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a->NextTarget(), c->transform()) << "a destroyed point is never drawn";
    }
}

TEST_F(WayPointTest, AChainIsMeasuredAlongItsPointsAndACopyKeepsItsOwnLinks) {
    auto* route = engine::GameObject::Create("Route");
    animals::WayPoint* a = Point({0, 0, 0}, route->transform());
    animals::WayPoint* b = Point({0, 0, 3}, route->transform());
    animals::WayPoint* c = Point({4, 0, 3}, route->transform());
    Link(a, {b});
    Link(b, {c});
    c->stoppingDistance = 0.25f;
    // From a to b is 3 and from b to c is 4.
    EXPECT_FLOAT_EQ(a->ChainLength(), 7.0f);
    EXPECT_FLOAT_EQ(c->ChainLength(), 0.0f);
    Link(c, {a});
    // The closing leg from (4, 0, 3) back to the origin is 5, so 7 + 5 = 12.
    EXPECT_FLOAT_EQ(a->ChainLength(), 12.0f) << "a closed loop counts once";
    // Opens the loop again, so that the copied chain also measures 7.
    Link(c, {});

    engine::GameObject* copy = engine::Object::Instantiate(route);
    // Moving the copy's root shifts its points together, so their distances stay the same.
    copy->transform()->set_position({10, 0, 0});
    auto points = copy->GetComponentsInChildren<animals::WayPoint>();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0]->NextWayPoint(), points[1]) << "links inside the copy point at the copy";
    EXPECT_EQ(points[1]->NextWayPoint(), points[2]);
    EXPECT_FLOAT_EQ(points[2]->stoppingDistance, 0.25f);
    EXPECT_FLOAT_EQ(points[0]->ChainLength(), 7.0f);
    EXPECT_EQ(a->NextWayPoint(), b) << "the original is untouched";
}

} // namespace
