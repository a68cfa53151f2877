/*
 * Checks the helpers that walk, search, copy and change the scene tree, mostly on one small tree
 * built anew for each test: A has the children B and C, and B has the child D. Names are joined
 * into strings, so a visiting order can be compared at a glance. Several tests add nodes during a
 * walk or before a search, and the expected values depend on the tree at that moment.
 */
#include "framework/core/extensions/SceneObjectExtensions.h"
#include "framework/core/extensions/TreeUtilities.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace fw {

class Marker : public engine::MonoBehaviour {
    HF_COMPONENT(Marker, "fwtest::Marker")
};

namespace {

// The four pointers are set in SetUp and hold no valid value before it. B is created before C, and
// that child order decides the walking orders expected below.
class TreeTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        a = engine::GameObject::Create("A")->transform();
        b = engine::GameObject::Create("B", a)->transform();
        c = engine::GameObject::Create("C", a)->transform();
        d = engine::GameObject::Create("D", b)->transform();
    }
    static std::string Names(const std::vector<engine::Transform*>& nodes) {
        std::string out;
        for (auto* n : nodes) {
            out += n->gameObject()->name();
        }
        return out;
    }
    engine::Transform *a, *b, *c, *d;
};

TEST_F(TreeTest, WalksPathsAndSearches) {
    // A parent comes before its children, and later siblings come before earlier ones: A, then C,
    // then B with its child D.
    EXPECT_EQ(Names(TransformExtensions::SelectSubtree(a).ToList()), "ACBD");
    EXPECT_EQ(Names(TransformExtensions::DFS(a).ToList()), "ACBD");
    EXPECT_EQ(TransformExtensions::GetPath(d), "A\n\tB\n\t\tD\n");
    EXPECT_EQ(TransformExtensions::GetPath(a), "A\n");
    // PrintSkeleton counts depth from the node it is given and puts a space before each name,
    // whereas GetPath starts at the root and adds no space.
    EXPECT_EQ(SkeletonUtils::PrintSkeleton(b), " B\n\t D\n");
    EXPECT_EQ(TransformExtensions::GetRoot(d), a);
    // Without the flag only nearby nodes are searched, and D is a grandchild of A.
    EXPECT_EQ(TransformExtensions::FindNode(a, "D"), nullptr);
    EXPECT_EQ(TransformExtensions::FindNode(a, "D", true), d);
    engine::GameObject::Create("A", c); // a namesake below: the receiver matches first
    EXPECT_EQ(TransformExtensions::FindNode(a, "A", true), a);
}

TEST_F(TreeTest, WalksAreLazyAndSeeTheTreeAsItIsAtEachStep) {
    auto walk = TransformExtensions::SelectSubtree(a);
    std::string seen;
    for (engine::Transform* node : walk) {
        seen += node->gameObject()->name();
        if (node == c) {
            // Added below B before B is reached: the walk still finds it.
            engine::GameObject::Create("E", b);
        }
    }
    // E became the last child of B, and later siblings come first, so it is seen before D.
    EXPECT_EQ(seen, "ACBED");
    int children = 0;
    for (engine::Transform* child : TransformExtensions::GetChildren(a)) {
        (void)child;
        if (++children == 1) {
            engine::GameObject::Create("F", a); // the count is read again at each step
        }
    }
    // Two children at the start plus F, added during the first step.
    EXPECT_EQ(children, 3);
}

TEST_F(TreeTest, EulerToursAndLowestCommonAncestors) {
    // The tour notes a node on arrival and again after each child, so 4 nodes give 2 * 4 - 1 = 7
    // entries. From D to C it reads D, B, A, C, and the shallowest of these, A, is the lowest
    // common ancestor.
    EXPECT_EQ(Names(TreeUtils::GetEulerianPath(a)), "ABDBACA");
    LCAFinder finder(a);
    EXPECT_EQ(Names(finder.EulerianPath()), "ABDBACA");
    auto* outside = engine::GameObject::Create("X")->transform();
    struct Case {
        engine::Transform *x, *y, *lca;
    };
    // A node counts as its own ancestor, so D and B give B. X is not below the finder's root, so a
    // pair containing it has no answer.
    for (const Case& k : {Case{d, c, a}, Case{d, b, b}, Case{b, b, b}, Case{a, outside, nullptr}}) {
        EXPECT_EQ(finder.FindLCA(k.x, k.y), k.lca);
    }
    EXPECT_EQ(finder.FindLCA({d, b, c}), a);
    EXPECT_EQ(finder.FindLCA(std::vector<engine::Transform*>{}), nullptr);
    EXPECT_EQ(finder.FindLCA({c}), c);
}

TEST_F(TreeTest, SnapshotsKeepTheLaterNamesake) {
    auto* first = engine::GameObject::Create("X", d)->transform();
    auto* second = engine::GameObject::Create("X", d)->transform();
    TreeSnapshot snapshot(d);
    // Children are stored by name, so the second X takes the place of the first. The same rule
    // makes ToString print a single X.
    EXPECT_EQ(snapshot.Children().size(), 1u);
    EXPECT_EQ(snapshot["X"]->Root(), second);
    EXPECT_FALSE(snapshot.Contains(first));
    EXPECT_TRUE(snapshot.Contains(second));
    EXPECT_TRUE(snapshot.Contains("X"));
    EXPECT_EQ(snapshot["Y"], nullptr);
    EXPECT_EQ(TreeSnapshot(b).ToString(), " B\n\t D\n\t\t X\n");
    int visits = 0;
    TreeVisitor::Visit(a, [&](engine::Transform*) {
        ++visits;
        return false;
    });
    // The visitor walks the live tree and so meets both nodes named X: A, B, C, D and the two.
    // Returning false does not end the walk.
    EXPECT_EQ(visits, 6);
}

TEST_F(TreeTest, AlignLocalToStopsBelowPairsOfDifferentShape) {
    auto* other = engine::GameObject::Create("O")->transform();
    auto* o1 = engine::GameObject::Create("O1", other)->transform();
    engine::GameObject::Create("O2", other);
    engine::GameObject::Create("O3", other);
    other->set_localPosition(engine::Vector3(1, 2, 3));
    o1->set_localPosition(engine::Vector3(9, 9, 9));
    // The pair at the top is aligned before the child counts are compared. They differ, so B is
    // not paired with O1 and keeps x at 0 instead of taking 9.
    TransformExtensions::AlignLocalTo(a, other); // A has two children, O three
    EXPECT_EQ(a->localPosition().y, 2.0f);
    EXPECT_EQ(b->localPosition().x, 0.0f);
}

TEST_F(TreeTest, ComponentsAndObjects) {
    auto* marker = GameObjectExtensions::AddMissingComponent<Marker>(b->gameObject());
    // A second call returns the existing component and adds no other, which the count of 2 below
    // relies on: one marker on B and one on D.
    EXPECT_EQ(GameObjectExtensions::AddMissingComponent<Marker>(b->gameObject()), marker);
    d->gameObject()->AddComponent<Marker>();
    EXPECT_EQ(TransformExtensions::GetComponentnsInSubtree<Marker>(a).ToList().size(), 2u);
    EXPECT_EQ(GameObjectExtensions::GetComponentInImmediateChildren<Marker>(a->gameObject()), marker);
    EXPECT_EQ(GameObjectExtensions::GetComponentOrInterface<engine::MonoBehaviour>(b->gameObject()),
              static_cast<engine::MonoBehaviour*>(marker));
    GameObjectExtensions::MoveToLayer(a->gameObject(), 5);
    // D is two levels below A, so the layer change covers the whole subtree.
    EXPECT_EQ(d->gameObject()->layer(), 5);
    auto* made = ComponentUtils::CreateComponentObject<Marker>();
    // The new object is named after the class alone, without the namespace given in HF_COMPONENT.
    EXPECT_EQ(made->gameObject()->name(), "Marker");
    auto* copy = TreeOperations::Clone(b);
    EXPECT_EQ(copy->gameObject()->name(), "B(Clone)");
    EXPECT_EQ(TreeOperations::Clone(b, true)->gameObject()->name(), "B");
    EXPECT_EQ(TreeOperations::Clone(nullptr), nullptr);
    TransformExtensions::RemoveAllChildren(a);
    // The children are only marked for destruction, so their objects can still be read here.
    EXPECT_TRUE(b->gameObject()->IsDestroyPending());
    EXPECT_TRUE(c->gameObject()->IsDestroyPending());
}

} // namespace
} // namespace fw

HF_REGISTER_COMPONENT(fw::Marker)
