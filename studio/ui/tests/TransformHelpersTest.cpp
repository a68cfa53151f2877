// Transform, spin and animation helpers: the coordinate operations of both helper classes as one
// table, child removal at the end of the frame, layers of a tree, the spinning component, and the
// clip player's forward, backward, resumed, waited and sampled plays.
#include "studio/ui/MCTransformExtensions.h"
#include "studio/ui/MirraAnimationExtensions.h"
#include "studio/ui/MirraTransformExtensions.h"
#include "studio/ui/MirraTransformRotate.h"

#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/anim/AnimatorStateInfo.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"

#include "studio/ui/tests/VectorExpect.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Transform;
using engine::Vector3;

// Checks the transform helpers, the spinning component and the animation helpers against a stepped
// engine, where a test decides how many frames or seconds go by. The coordinate helpers exist in
// two classes, so each operation is run through both and compared with one expected vector. A
// second fixture builds an object with two clips of different length and serves the clip tests,
// while the animator test makes its own controller from JSON. Several tests also pass null or an
// unknown clip name, which the helpers must accept quietly.
class TransformHelpersTest : public hftest::EngineFixture {};

// Room for rounding when a world coordinate is converted through the parent's scale and back.
constexpr float kTransformTolerance = 1e-4f;

// One operation in both helper classes with a single expected result, so the two cannot drift
// apart unnoticed.
struct CoordinateCase {
    std::string what;
    std::function<void(Transform*)> mc;
    std::function<void(Transform*)> mirra;
    bool world; // the expectation is a world position, else a local one
    Vector3 expected;
};

// Expands to two lambdas separated by a comma, which fill the mc and mirra members in that order,
// so it only makes sense inside a CoordinateCase initializer. The arguments are variadic because
// the commas in a value such as Vector3{1, 1, 1} would otherwise split it into several macro
// arguments.
#define BOTH(op, ...)                                                                                        \
    [](Transform* t) { studio::MCTransformExtensions::op(t, __VA_ARGS__); },                                 \
        [](Transform* t) { studio::MirraTransformExtensions::op(t, __VA_ARGS__); }

// The parent's offset and scale make local and world results differ. Set_X to 15 must store a
// local x of (15 - 10) / 2 = 2.5, whereas AddLocal_X by 2 gives local 3, which is world 16. An
// operation working in the wrong space therefore misses its expected vector.
TEST_F(TransformHelpersTest, BothHelperClassesSetAndAddOneCoordinateTheSameWay) {
    // The child starts at local (1, 2, 3) under a parent at (10, 0, 0) scaled by 2: world (12, 4, 6).
    const std::vector<CoordinateCase> cases = {
        {"Set_X", BOTH(Set_X, 15.0f), true, {15, 4, 6}},
        {"Set_Y", BOTH(Set_Y, 7.0f), true, {12, 7, 6}},
        {"Set_Z", BOTH(Set_Z, -3.0f), true, {12, 4, -3}},
        {"Add_X", BOTH(Add_X, -1.0f), true, {11, 4, 6}},
        {"Add_Y", BOTH(Add_Y, 1.5f), true, {12, 5.5f, 6}},
        {"Add_Z", BOTH(Add_Z, 2.0f), true, {12, 4, 8}},
        {"Add", BOTH(Add, Vector3{1, 1, 1}), true, {13, 5, 7}},
        {"SetLocal_X", BOTH(SetLocal_X, 4.0f), false, {4, 2, 3}},
        {"SetLocal_Y", BOTH(SetLocal_Y, 5.0f), false, {1, 5, 3}},
        {"SetLocal_Z", BOTH(SetLocal_Z, 6.0f), false, {1, 2, 6}},
        {"AddLocal_X", BOTH(AddLocal_X, 2.0f), false, {3, 2, 3}},
        {"AddLocal_Y", BOTH(AddLocal_Y, -2.0f), false, {1, 0, 3}},
        {"AddLocal_Z", BOTH(AddLocal_Z, 0.5f), false, {1, 2, 3.5f}},
        {"AddLocal", BOTH(AddLocal, Vector3{-1, -2, -3}), false, {0, 0, 0}},
    };
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->set_position({10, 0, 0});
    parent->transform()->set_localScale({2, 2, 2});
    for (const CoordinateCase& c : cases) {
        // Each class gets a fresh child at the same start, so the result of one operation is not
        // the input of the next.
        for (const auto& op : {c.mc, c.mirra}) {
            auto* child = engine::GameObject::Create(c.what, parent->transform());
            child->transform()->set_localPosition({1, 2, 3});
            op(child->transform());
            const Transform* t = child->transform();
            hftest::ExpectVectorNear(c.world ? t->position() : t->localPosition(), c.expected, c.what,
                                     kTransformTolerance);
            // Removed at once rather than at the end of the frame, as no frame is stepped in this
            // test.
            engine::Object::DestroyImmediate(child);
        }
        // A missing transform changes nothing and does not fail.
        c.mc(nullptr);
        c.mirra(nullptr);
    }
    // The operations run on children, so a helper that wrote to the parent would show up here.
    hftest::ExpectVectorNear(parent->transform()->position(), {10, 0, 0}, "the parent never moves",
                             kTransformTolerance);
}

#undef BOTH

TEST_F(TransformHelpersTest, SetZeroResetsTheLocalPose) {
    auto* go = engine::GameObject::Create("Go");
    go->transform()->set_localPosition({1, 2, 3});
    go->transform()->set_localEulerAngles({10, 20, 30});
    go->transform()->set_localScale({2, 3, 4});
    // Despite the name, the scale goes to one and not to zero; position and rotation do go to
    // zero.
    studio::MCTransformExtensions::SetZero(go->transform());
    hftest::ExpectVectorNear(go->transform()->localPosition(), {0, 0, 0}, "position", kTransformTolerance);
    hftest::ExpectVectorNear(go->transform()->localScale(), {1, 1, 1}, "scale", kTransformTolerance);
    hftest::ExpectVectorNear(go->transform()->localEulerAngles(), {0, 0, 0}, "rotation", kTransformTolerance);
}

TEST_F(TransformHelpersTest, RemoveAllChildrenTakesEffectAtTheEndOfTheFrame) {
    // Both helpers have the same signature, so the loop can walk over plain function pointers and
    // test them alike.
    for (auto remove : {&studio::MCTransformExtensions::RemoveAllChildren,
                        &studio::MirraTransformExtensions::RemoveAllChildren}) {
        auto* list = engine::GameObject::Create("List");
        for (int i = 0; i < 3; ++i) {
            auto* item = engine::GameObject::Create("Item", list->transform());
            // Gives each item a child of its own, so the removal has to cope with nested objects;
            // the error log is checked at the end.
            engine::GameObject::Create("Icon", item->transform());
        }
        remove(list->transform());
        // Code that fills the list again in the same frame still counts the old children, so it
        // must not rely on childCount or on indices until the frame is over.
        EXPECT_EQ(list->transform()->childCount(), 3) << "still attached in the same frame";
        StepFrames(1);
        EXPECT_EQ(list->transform()->childCount(), 0);
        remove(nullptr);
    }
    EXPECT_TRUE(LogMessages(engine::LogType::Error).empty());
}

TEST_F(TransformHelpersTest, ChildLayersReachGrandchildrenAndOnlyTheSelfFormChangesTheTarget) {
    struct Tree {
        engine::GameObject* root;
        engine::GameObject* child;
        engine::GameObject* grandchild;
    };
    auto make = [] {
        auto* root = engine::GameObject::Create("Root");
        auto* child = engine::GameObject::Create("Child", root->transform());
        auto* grandchild = engine::GameObject::Create("Grandchild", child->transform());
        return Tree{root, child, grandchild};
    };
    Tree a = make();
    studio::MirraTransformExtensions::SetChildLayer(a.root->transform(), 5);
    // The root keeps layer 0, while the layer reaches both levels below it.
    EXPECT_EQ(a.root->layer(), 0);
    EXPECT_EQ(a.child->layer(), 5);
    EXPECT_EQ(a.grandchild->layer(), 5);
    Tree b = make();
    studio::MirraTransformExtensions::SetSelfAndChildLayer(b.root->transform(), 8);
    EXPECT_EQ(b.root->layer(), 8);
    EXPECT_EQ(b.grandchild->layer(), 8);
}

TEST_F(TransformHelpersTest, TheSpinTurnsAtItsSpeedOnGameTimeAboutItsAxis) {
    auto* spinning = engine::GameObject::Create("Wheel")->AddComponent<studio::MirraTransformRotate>();
    auto* still = engine::GameObject::Create("Still")->AddComponent<studio::MirraTransformRotate>();
    still->axis = studio::AroundAxis::Non;
    auto* tilted = engine::GameObject::Create("Tilted");
    // A quarter turn about z points the object's own x axis along world up, so a spin about its
    // own x can be told apart from one about world x.
    tilted->transform()->set_eulerAngles({0, 0, 90});
    auto* own = tilted->AddComponent<studio::MirraTransformRotate>();
    own->axis = studio::AroundAxis::X;
    own->speed = 30.0f;
    own->relativeTo = engine::Space::Self;
    // Two frames let the components start before the base angles are read, so the measurement does
    // not depend on what happens in the first frame. The wheel's angle is still small then, and
    // the 15 degrees to come do not wrap past 360.
    StepFrames(2, 0.25f); // started and turning
    const float before = spinning->transform()->eulerAngles().y;
    const engine::Quaternion tiltedBefore = tilted->transform()->rotation();
    StepFrames(6, 0.25f);
    // Six frames of 0.25 s make 1.5 s, and at 10 degrees per second that is 15 degrees.
    EXPECT_NEAR(spinning->transform()->eulerAngles().y - before, 15.0f, 1e-3f)
        << "10 degrees per second about up";
    hftest::ExpectVectorNear(still->transform()->eulerAngles(), {0, 0, 0}, "Non never turns",
                             kTransformTolerance);
    // About its own x axis, which after the tilt points along the world's up.
    hftest::ExpectVectorNear(tilted->transform()->right(), {0, 1, 0}, "own axis kept", 1e-3f);
    // 30 degrees per second for 1.5 s is 45. The up vector is measured because it is perpendicular
    // to the spin axis and so sweeps the full angle, while the right vector checked above has to
    // stay put.
    EXPECT_NEAR(Vector3::Angle(tilted->transform()->up(), tiltedBefore * Vector3::up()), 45.0f, 1e-2f);
    // With game time stopped, frames still pass but add no turn; the four frames below would
    // otherwise add 10 degrees.
    engine::Time::set_timeScale(0.0f);
    const float paused = spinning->transform()->eulerAngles().y;
    StepFrames(4, 0.25f);
    EXPECT_NEAR(spinning->transform()->eulerAngles().y, paused, 1e-4f) << "stands still while paused";
}

// Gives each test an object with a 2 s walk clip and a 1 s jump clip, walk being the default. The
// different lengths show which clip a helper used and whether it took a time as seconds or as a
// fraction.
class ClipPlayerTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        go_ = engine::GameObject::Create("Horse");
        anim_ = go_->AddComponent<engine::Animation>();
        walk_ = engine().registry().Create<engine::AnimationClip>("walk", 2.0f);
        jump_ = engine().registry().Create<engine::AnimationClip>("jump", 1.0f);
        anim_->AddClip(walk_, "walk");
        anim_->AddClip(jump_, "jump");
        anim_->set_clip(walk_);
    }
    // The object goes first because its animation refers to both clips, and the base fixture comes
    // last because the clips were created in its engine's registry.
    void TearDown() override {
        engine::Object::DestroyImmediate(go_);
        engine::Object::DestroyImmediate(walk_);
        engine::Object::DestroyImmediate(jump_);
        hftest::EngineFixture::TearDown();
    }

    engine::GameObject* go_ = nullptr;
    engine::Animation* anim_ = nullptr;
    engine::AnimationClip* walk_ = nullptr;
    engine::AnimationClip* jump_ = nullptr;
};

TEST_F(ClipPlayerTest, GetAnimStateFindsTheNamedOrTheDefaultClip) {
    using studio::MirraAnimationExtensions;
    EXPECT_EQ(MirraAnimationExtensions::GetAnimState(anim_, "jump"), anim_->GetState("jump"));
    // Leaving the name out selects the default clip, which the fixture set to walk.
    EXPECT_EQ(MirraAnimationExtensions::GetAnimState(anim_), anim_->GetState("walk"));
    EXPECT_EQ(MirraAnimationExtensions::GetAnimState(anim_, "fly"), nullptr);
    // Without a default clip an empty name has nothing to fall back on and gives null, although
    // both clips are still attached.
    anim_->set_clip(nullptr);
    EXPECT_EQ(MirraAnimationExtensions::GetAnimState(anim_, ""), nullptr) << "no default clip";
    EXPECT_EQ(MirraAnimationExtensions::GetAnimState(nullptr), nullptr);
}

struct PlayCase {
    std::string what;
    bool breakpoint;
    bool forward;
    // A fraction of the clip's length, while expectedTime is in seconds: for the 2 s walk, 0.25
    // stands for 0.5 s.
    float normalizedBefore;
    float expectedTime;
    float expectedSpeed;
};

// The plain form ignores the position of 0.5 and begins at 0 s, or at 2 s when going backward. The
// breakpoint form keeps the position: 0.75 of 2 s is 1.5 s. A position of 1.7 would be 3.4 s and
// is held at the clip's end, 2 s.
TEST_F(ClipPlayerTest, PlayStartsAtTheStartOrTheEndAndTheBreakpointFormWhereTheClipStands) {
    const std::vector<PlayCase> cases = {
        {"forward", false, true, 0.5f, 0.0f, 1.5f},
        {"backward", false, false, 0.5f, 2.0f, -1.5f},
        {"resume forward", true, true, 0.25f, 0.5f, 1.5f},
        {"resume backward", true, false, 0.75f, 1.5f, -1.5f},
        {"past the end resumes from the end", true, true, 1.7f, 2.0f, 1.5f},
    };
    for (const PlayCase& c : cases) {
        // Another clip has to be playing first, or the check that it was stopped would pass for
        // nothing.
        anim_->Play("jump");
        engine::AnimationState* walk = anim_->GetState("walk");
        walk->set_speed(-1.5f); // the sign follows the direction, the magnitude stays
        walk->set_normalizedTime(c.normalizedBefore);
        const float length =
            c.breakpoint ? studio::MirraAnimationExtensions::PlayWithBreakpoint(anim_, "walk", c.forward)
                         : studio::MirraAnimationExtensions::Play(anim_, "walk", c.forward);
        EXPECT_FLOAT_EQ(length, 2.0f) << c.what;
        EXPECT_FLOAT_EQ(walk->time(), c.expectedTime) << c.what;
        EXPECT_FLOAT_EQ(walk->speed(), c.expectedSpeed) << c.what;
        EXPECT_TRUE(anim_->IsPlaying("walk")) << c.what;
        EXPECT_FALSE(anim_->IsPlaying("jump")) << c.what << ": playing one clip stops the others";
        anim_->Stop();
    }
    // An unknown clip or a missing animation gives a length of 0, so a caller that waits for the
    // returned time does not wait.
    EXPECT_FLOAT_EQ(studio::MirraAnimationExtensions::Play(anim_, "fly"), 0.0f);
    EXPECT_FLOAT_EQ(studio::MirraAnimationExtensions::PlayWithBreakpoint(nullptr), 0.0f);
}

// A coroutine needs a behaviour to run on; this one has no code of its own and serves just that
// purpose.
class Host : public engine::MonoBehaviour {
    HF_COMPONENT(Host, "transformhelperstest::Host")
};

TEST_F(ClipPlayerTest, WaitForPlayCallsBackAfterTheClipsLengthOrAtOnceWithoutTheClip) {
    auto* host = go_->AddComponent<Host>();
    int done = 0;
    // The callback changes a local by reference, so the coroutine has to finish inside this test.
    // The jump clip lasts 1 s: after 0.9 s nothing may have happened, and after 1.1 s the callback
    // has run once.
    host->StartCoroutine(studio::MirraAnimationExtensions::WaitForPlay(anim_, "jump", true, [&] { ++done; }));
    StepSeconds(0.9f);
    EXPECT_EQ(done, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(done, 1);
    int missing = 0;
    // StartCoroutine runs the routine up to its first wait. With no clip to wait for, the callback
    // comes before this call returns, so callers must be ready for it that early.
    host->StartCoroutine(
        studio::MirraAnimationExtensions::WaitForPlay(anim_, "fly", true, [&] { ++missing; }));
    EXPECT_EQ(missing, 1) << "in the same step";
}

TEST_F(ClipPlayerTest, AddClipsCopiesTheNamedClipsAndSkipsMissingOnes) {
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Animation>();
    // The unknown name sits between two good ones, which shows that a missing clip is skipped and
    // does not end the copying.
    studio::MirraAnimationExtensions::AddClips(other, anim_, {"jump", "fly", "walk"});
    EXPECT_EQ(other->GetClipCount(), 2);
    ASSERT_NE(other->GetState("jump"), nullptr);
    // The same clip object is attached to both animations, not a duplicate, so a change to the
    // clip is seen by both.
    EXPECT_EQ(other->GetState("jump")->clip(), jump_);
    EXPECT_EQ(other->GetState("walk")->clip(), walk_);
}

TEST_F(ClipPlayerTest, SamplePosesTheObjectAtOnceAndLeavesTheClipStopped) {
    studio::MirraAnimationExtensions::Sample(anim_, 0.5f, "walk");
    // No frame is stepped in this test, so the sample has to be taken inside the call. The
    // assertion also protects the dereference on the next line.
    ASSERT_TRUE(walk_->lastSampledTime().has_value());
    EXPECT_FLOAT_EQ(*walk_->lastSampledTime(), 0.5f);
    EXPECT_EQ(walk_->lastSampledObject(), go_);
    EXPECT_FALSE(anim_->GetState("walk")->enabled());
    // An empty name selects the default clip, and the last argument makes the time a fraction:
    // 0.25 of 2 s is 0.5 s.
    studio::MirraAnimationExtensions::Sample(anim_, 0.25f, "", true);
    EXPECT_FLOAT_EQ(*walk_->lastSampledTime(), 0.5f) << "normalised: a quarter of 2 s";
    // An unknown name must not fall through to some other clip; jump has not been sampled at any
    // point here.
    studio::MirraAnimationExtensions::Sample(anim_, 0.5f, "fly");
    EXPECT_FALSE(jump_->lastSampledTime().has_value());
}

TEST_F(TransformHelpersTest, TheAnimatorFormFreezesAStateAtASecondOrANormalisedMomentAtOnce) {
    auto* controller = engine().registry().Create<engine::AnimatorController>();
    // The idle state comes first and pose second, so finding the animator in pose shows that the
    // helper changed the state.
    engine::AnimatorController::ReadJson(nlohmann::json::parse(R"({"layers": [{"states": [
        {"name": "idle", "length": 1}, {"name": "pose", "length": 2}]}]})"),
                                         *controller);
    auto* go = engine::GameObject::Create("Girl");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    studio::MirraAnimationExtensions::Sample(animator, 0.5f, "pose");
    engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("pose"));
    EXPECT_FLOAT_EQ(info.normalizedTime(), 0.25f) << "half a second of a 2 s state, without a frame";
    // With the last argument set, 0.75 is used as it is; taken as seconds it would have come out
    // as 0.375.
    studio::MirraAnimationExtensions::Sample(animator, 0.75f, "pose", true);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.75f);
    // The cast selects the Animator overload, since a bare nullptr would fit the Animation one
    // equally well.
    studio::MirraAnimationExtensions::Sample(static_cast<engine::Animator*>(nullptr), 0.5f, "pose");
    // The animator uses the controller, so its object is destroyed before the controller is freed.
    engine::Object::DestroyImmediate(go);
    engine().registry().Free(controller->handle());
}

} // namespace

// Placed after the unnamed namespace is closed; Host can still be named here because such names
// stay visible in the rest of the same source file.
HF_REGISTER_COMPONENT(Host)
