/*
 * Pins down how anchors, pivot, size delta and anchored position combine into a rect, and what
 * stays fixed when offsets, the parent's size or the canvas scale change. The geometry tests place
 * children under a 400 x 200 parent or a canvas, set the layout values, then read back the derived
 * ones. The last two tests turn to object identity: adding a UI component swaps the plain
 * transform for a rect one, and a reference held in a copied template must follow that swap.
 */
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/RectTransformUtility.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/tests/UiTestUtil.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class RectTransformTest : public hftest::EngineFixture {};

// Compares with gtest's float tolerance. Failures are reported from inside this helper, so callers
// that loop over cases need SCOPED_TRACE to show which one failed.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// A parent of 400 x 200 with its pivot at its lower-left corner, so its rect is (0, 0, 400, 200).
RectTransform* MakeParent() {
    auto* parent = uitest::MakeRect("Parent", nullptr, {0, 0}, {400, 200});
    // With the pivot at zero, children's local positions are measured from the lower-left corner:
    // point anchors at 0.5 land on (200, 100).
    parent->set_pivot({0, 0});
    return parent;
}

// Size is the anchor span times the parent's size, plus sizeDelta. The local position is the
// pivot's point within the anchor span, plus anchoredPosition. In the insets case the width is 400
// - 20 = 380, the rect starts at -0.5 x 380 = -190, and the local x is 200 + 5 = 205.
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsGiveTheRect) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect rect;             // local rect
        Vector2 localPosition; // in the parent's space
        // Corner distances from the anchors: offsetMin is anchoredPosition - pivot x sizeDelta,
        // and offsetMax adds sizeDelta to that. The insets case gives 5 + 10 = 15 and 15 - 20 = -5
        // on x.
        Vector2 offsetMin, offsetMax;
    };
    const Case cases[] = {
        {"centred point anchors",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {-50, -25, 100, 50},
         {200, 100},
         {-50, -25},
         {50, 25}},
        {"lower-left pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {10, 20},
         {0, 0, 100, 50},
         {210, 120},
         {10, 20},
         {110, 70}},
        {"full stretch",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {-200, -100, 400, 200},
         {200, 100},
         {0, 0},
         {0, 0}},
        {"stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {5, 0},
         {-190, -80, 380, 160},
         {205, 100},
         {15, 20},
         {-5, -20}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {60, 30},
         {-10, -10},
         {-60, -30, 60, 30},
         {390, 190},
         {-70, -40},
         {-10, -10}},
        {"horizontal band at the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 80},
         {0, 0},
         {-200, 0, 400, 80},
         {200, 0},
         {0, 0},
         {0, 80}},
    };
    auto* parent = MakeParent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = uitest::MakeRect("Child", parent, {0, 0}, {100, 100});
        rt->set_anchorMin(c.anchorMin);
        rt->set_anchorMax(c.anchorMax);
        rt->set_pivot(c.pivot);
        rt->set_sizeDelta(c.sizeDelta);
        rt->set_anchoredPosition(c.anchoredPosition);
        ExpectRect(rt->rect(), c.rect);
        EXPECT_EQ(Vector2(rt->localPosition()), c.localPosition);
        EXPECT_EQ(rt->offsetMin(), c.offsetMin);
        EXPECT_EQ(rt->offsetMax(), c.offsetMax);
        EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
        // The cases share one parent, so the child goes at once rather than staying as a sibling
        // of the next.
        Object::DestroyImmediate(rt->gameObject());
    }
}

// Setting one offset must change both sizeDelta and anchoredPosition, or the other corner would
// move. At the end sizeDelta is offsetMax - offsetMin, so the rect is 400 - 40 = 360 wide and 200
// - 60 = 140 high.
TEST_F(RectTransformTest, SettingOffsetsMovesOneCornerOnly) {
    auto* rt = uitest::MakeRect("Child", MakeParent(), {0, 0}, {0, 0});
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_offsetMin({10, 20});
    rt->set_offsetMax({-30, -40});
    EXPECT_EQ(rt->sizeDelta(), (Vector2{-40, -60}));
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
    ExpectRect(rt->rect(), {-180, -70, 360, 140});
}

// On the chosen axis sizeDelta becomes the wanted size minus the anchor span times the parent's
// size; the other axis keeps its 100. A stretched width of 300 gives 300 - 400 = -100, and a
// height of 150 over half the parent gives 150 - 100 = 50.
TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsAnchorsAndPivot) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax;
        RectTransform::Axis axis;
        float size;
        Vector2 sizeDelta;
    };
    const Case cases[] = {
        {"point anchors, width",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         RectTransform::Axis::Horizontal,
         250,
         {250, 100}},
        {"point anchors, height", {0.5f, 0.5f}, {0.5f, 0.5f}, RectTransform::Axis::Vertical, 70, {100, 70}},
        {"stretched width", {0, 0}, {1, 1}, RectTransform::Axis::Horizontal, 300, {-100, 100}},
        {"half-stretched height", {0, 0}, {1, 0.5f}, RectTransform::Axis::Vertical, 150, {100, 50}},
    };
    auto* parent = MakeParent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = uitest::MakeRect("Child", parent, {0, 0}, {100, 100});
        rt->set_anchorMin(c.anchorMin);
        rt->set_anchorMax(c.anchorMax);
        rt->set_sizeDelta({100, 100});
        rt->SetSizeWithCurrentAnchors(c.axis, c.size);
        EXPECT_EQ(rt->sizeDelta(), c.sizeDelta);
        // The enum value doubles as the index into the size vector, so Horizontal must be 0 and
        // Vertical 1.
        EXPECT_FLOAT_EQ(rt->rect().size()[static_cast<int>(c.axis)], c.size);
        EXPECT_EQ(rt->anchorMin(), c.anchorMin);
        Object::DestroyImmediate(rt->gameObject());
    }
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionWhenTheParentResizes) {
    auto* parent = MakeParent();
    auto* child = uitest::MakeRect("TopRight", parent, {0, 0}, {20, 20});
    child->set_anchorMin({1, 1});
    child->set_anchorMax({1, 1});
    child->set_anchoredPosition({-10, -10});
    auto* stretched = uitest::MakeRect("Fill", parent, {0, 0}, {0, 0});
    stretched->set_anchorMin({0, 0});
    stretched->set_anchorMax({1, 1});
    auto* grandchild = uitest::MakeRect("Corner", stretched, {0, 0}, {10, 10});
    grandchild->set_anchorMin({1, 0});
    grandchild->set_anchorMax({1, 0});

    // Resizing the parent alone must move both levels below it. The top-right child goes to 600 -
    // 10 = 590 and 300 - 10 = 290.
    parent->set_sizeDelta({600, 300});

    EXPECT_EQ(child->anchoredPosition(), (Vector2{-10, -10}));
    EXPECT_EQ(Vector2(child->localPosition()), (Vector2{590, 290}));
    EXPECT_EQ(grandchild->anchoredPosition(), Vector2::zero());
    // The stretched rect now spans -300..300 around its centre, so its right edge is at 300.
    EXPECT_EQ(Vector2(grandchild->localPosition()), (Vector2{300, -150}));
}

TEST_F(RectTransformTest, InsetFromParentEdgeAnchorsToThatEdge) {
    auto* rt = uitest::MakeRect("Child", MakeParent(), {0, 0}, {50, 50});
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 30);
    // The parent's lower-left corner is at the world origin, so world corners read as parent
    // coordinates; index 0 is lower left, 2 is upper right. Top inset 10 with size 40 spans y 150
    // to 190, and the later call for the left edge must leave that alone.
    const auto corners = rt->GetWorldCorners();
    EXPECT_EQ(Vector2(corners[0]), (Vector2{5, 150}));
    EXPECT_EQ(Vector2(corners[2]), (Vector2{35, 190}));
}

TEST_F(RectTransformTest, OverlayCanvasCoversTheScreenAndScreenPointsMapToLocalPoints) {
    auto* canvas = uitest::MakeCanvas();
    auto* root = canvas->rectTransform();
    ExpectRect(root->rect(), {-500, -500, 1000, 1000});
    EXPECT_EQ(root->position(), (Vector3{500, 500, 0}));

    auto* panel = uitest::MakeRect("Panel", root, {100, -200}, {200, 100});
    panel->set_localScale({2, 2, 1});
    Vector2 local;
    // The panel's centre is at (600, 300) on screen, and its scale of 2 makes it cover x 400 to
    // 800 and y 200 to 400. A point 100 pixels right of the centre is therefore 50 local units
    // away.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {700, 300}, nullptr, local));
    EXPECT_EQ(local, (Vector2{50, 0}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {799, 399}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {801, 300}));

    // The scaler's scale factor shrinks the canvas's units: 2 pixels per unit.
    canvas->set_scaleFactor(2.0f);
    ExpectRect(root->rect(), {-250, -250, 500, 500});
    // The rect halves in canvas units, but the root must still span the same 1000 pixels in world
    // space.
    EXPECT_EQ(root->GetWorldCorners()[2], (Vector3{1000, 1000, 0}));
}

// The transform is read afresh from the object after AddComponent, because the rect transform
// takes the plain one's place. Local position, parent and children must carry over, and a count of
// 1 shows that the old transform is not kept beside the new one.
TEST_F(RectTransformTest, AUiComponentTurnsThePlainTransformIntoARect) {
    auto* parent = GameObject::Create("Parent");
    auto* go = GameObject::Create("Label", parent->transform());
    auto* child = GameObject::Create("Child", go->transform());
    go->transform()->set_localPosition({3, 4, 5});
    auto* text = go->AddComponent<Text>();
    ASSERT_NE(text->rectTransform(), nullptr);
    EXPECT_EQ(go->transform(), text->rectTransform());
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{3, 4, 5}));
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    EXPECT_EQ(child->transform()->parent(), go->transform());
    EXPECT_EQ(go->GetComponents<Transform>().size(), 1u);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// Holds references into its own hierarchy, as a widget of a template does.
class RectRefHolder : public MonoBehaviour {
    HF_COMPONENT(RectRefHolder, "engine::RectRefHolder")
public:
    RectRefHolder() = default;
    // Does no lookup of its own for the child, though the test below expects a copied holder to
    // name the copy's child.
    RectRefHolder(const RectRefHolder& other) : MonoBehaviour(other), child(other.child) {}
    Ref<Transform> child;
};

} // namespace
} // namespace engine

// Placed at global scope, so the class is named in full; members of an unnamed namespace can still
// be reached through the enclosing one within the same source file.
HF_REGISTER_COMPONENT(engine::RectRefHolder)

namespace engine {
namespace {

// UI components make their rect transform when they awake, which a template's objects never do:
// a reference taken in the template names the plain transform, and the copy's must name the rect
// transform that replaces it there.
TEST_F(RectTransformTest, AReferenceToATemplatesTransformNamesTheCopysRectTransform) {
    Templates::Register("tests/RectRefHolder", [] {
        auto* root = GameObject::Create("Root");
        auto* holder = root->AddComponent<RectRefHolder>();
        auto* child = GameObject::Create("Child", root->transform());
        child->AddComponent<Image>();
        holder->child = Ref<Transform>(child->transform());
        return root;
    });
    GameObject* templ = Templates::Load("tests/RectRefHolder");
    ASSERT_NE(templ, nullptr);
    GameObject* copy = Object::Instantiate(templ);
    auto* holder = copy->GetComponent<RectRefHolder>();
    ASSERT_NE(holder, nullptr);
    Transform* child = holder->child.get();
    ASSERT_NE(child, nullptr);
    // Pointer identity with the copy's own first child rules out both the template's child and a
    // plain transform that has since been replaced.
    EXPECT_EQ(child, copy->transform()->GetChild(0));
    EXPECT_NE(dynamic_cast<RectTransform*>(child), nullptr);
    Templates::Unregister("tests/RectRefHolder");
}

} // namespace
} // namespace engine
