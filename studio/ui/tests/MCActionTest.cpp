// Tween actions and the real-time wait: every starter reaches its target on game time, the hand-made
// routines on their own time bases, and MCWait waits real seconds while the game is paused.
#include "studio/ui/MCAction.h"
#include "studio/ui/MCWait.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "testing/engine/EngineFixture.h"

#include "studio/ui/tests/VectorExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

// An empty component that gives the tests something to call StartCoroutine on, since the routines
// of MCAction need a host to drive them.
class RoutineHost : public engine::MonoBehaviour {
    HF_COMPONENT(RoutineHost, "mcactiontest::RoutineHost")
};

class MCActionTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        host_ = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    }

    RoutineHost* host_ = nullptr;
};

// Tweens start at the update after they were made, so a check at a moment may be a frame off.
constexpr float kActionTolerance = 1e-3f;

// One starter together with the reader that shows its effect. The halfway and end values are in
// the reader's space, so a world starter must be paired with the world reader.
struct StarterCase {
    std::string what;
    std::function<void(engine::GameObject*)> start; // over 1 s, linear
    std::function<Vector3(engine::Transform*)> read;
    Vector3 halfway;
    Vector3 end;
};

// The cases share one start: position (1, 2, 3) in the space being tested, and the scale and
// rotation of a new object. Move to (4, 2, 0), for example, must pass (2.5, 2, 1.5) after half a
// second.
TEST_F(MCActionTest, EveryStarterMovesFromTheCurrentValueToItsTargetOnGameTime) {
    using studio::MCAction;
    // The parent stands at x = 10, so the two readers differ by 10 units in x. A starter that
    // wrote in the wrong space would miss its expected value by far more than the tolerance.
    auto world = [](engine::Transform* t) { return t->position(); };
    auto local = [](engine::Transform* t) { return t->localPosition(); };
    const std::vector<StarterCase> cases = {
        {"Move",
         [](auto* o) {
             MCAction::Move(o, Vector3{4, 2, 0}, 1.0f);
         },
         world,
         {2.5f, 2.0f, 1.5f},
         {4, 2, 0}},
        {"MoveX keeps y and z", [](auto* o) { MCAction::MoveX(o, 5.0f, 1.0f); }, world, {3, 2, 3}, {5, 2, 3}},
        {"MoveY", [](auto* o) { MCAction::MoveY(o, 0.0f, 1.0f); }, world, {1, 1, 3}, {1, 0, 3}},
        {"MoveZ", [](auto* o) { MCAction::MoveZ(o, -1.0f, 1.0f); }, world, {1, 2, 1}, {1, 2, -1}},
        {"MoveLocal is relative to the parent",
         [](auto* o) {
             MCAction::MoveLocal(o, Vector3{0, 0, 0}, 1.0f);
         },
         local,
         {0.5f, 1.0f, 1.5f},
         {0, 0, 0}},
        {"MoveLocalX", [](auto* o) { MCAction::MoveLocalX(o, 3.0f, 1.0f); }, local, {2, 2, 3}, {3, 2, 3}},
        {"MoveLocalY", [](auto* o) { MCAction::MoveLocalY(o, 4.0f, 1.0f); }, local, {1, 3, 3}, {1, 4, 3}},
        {"MoveLocalZ", [](auto* o) { MCAction::MoveLocalZ(o, 5.0f, 1.0f); }, local, {1, 2, 4}, {1, 2, 5}},
        {"ScaleTo",
         [](auto* o) {
             MCAction::ScaleTo(o, Vector3{3, 3, 3}, 1.0f);
         },
         [](engine::Transform* t) { return t->localScale(); },
         {2, 2, 2},
         {3, 3, 3}},
        {"RotateTo",
         [](auto* o) {
             MCAction::RotateTo(o, Vector3{0, 90, 0}, 1.0f);
         },
         [](engine::Transform* t) { return t->eulerAngles(); },
         {0, 45, 0},
         {0, 90, 0}},
        {"RotateToZ",
         [](auto* o) { MCAction::RotateToZ(o, 60.0f, 1.0f); },
         [](engine::Transform* t) { return t->eulerAngles(); },
         {0, 0, 30},
         {0, 0, 60}},
    };
    // Each case gets a new parent and object, so no tween or value from one starter carries over
    // into the next.
    for (const StarterCase& c : cases) {
        auto* parent = engine::GameObject::Create("Parent");
        parent->transform()->set_position({10, 0, 0});
        auto* obj = engine::GameObject::Create(c.what, parent->transform());
        obj->transform()->set_localPosition({1, 2, 3});
        // Under the parent at x = 10 the local position (1, 2, 3) is (11, 2, 3) in the world. The
        // world starters are therefore put at world (1, 2, 3), the start their expected values are
        // worked out from. The names must match the table's text exactly.
        if (c.what == "MoveX keeps y and z" || c.what == "Move" || c.what == "MoveY" || c.what == "MoveZ") {
            obj->transform()->set_position({1, 2, 3});
        }
        c.start(obj);
        // 30 frames of 1/60 s make 0.5 s. The 40 further frames below bring the total to about
        // 1.17 s, past the end of the 1 s tween even if it began a frame late.
        StepFrames(30, 1.0f / 60.0f);
        // One frame of a 1 s tween: under 0.1 units, under 2 degrees.
        const float tolerance = c.what.rfind("Rotate", 0) == 0 ? 2.0f : 0.1f;
        // The rfind call above is a starts-with test that picks the tolerance in degrees for the
        // rotation cases. The longest move covers 4 units, or 0.067 a frame, and the largest turn
        // covers 90 degrees, or 1.5 a frame, so both stay inside their limits.
        hftest::ExpectVectorNear(c.read(obj->transform()), c.halfway, c.what + " halfway", tolerance);
        StepFrames(40, 1.0f / 60.0f);
        hftest::ExpectVectorNear(c.read(obj->transform()), c.end, c.what + " at the end", kActionTolerance);
        engine::Object::Destroy(parent);
    }
}

TEST_F(MCActionTest, StartersRunOnGameTimeAndStandStillWhileTheGameIsPaused) {
    auto* obj = engine::GameObject::Create("Obj");
    auto handle = studio::MCAction::ScaleTo(obj, Vector3{2, 2, 2}, 1.0f);
    bool completed = false;
    handle.OnComplete([&] { completed = true; });
    // The scale is set before any frame has run, so the tween has had no game time at all when the
    // 3 real seconds pass. The object must still have its first scale, and the completion callback
    // must not have run.
    engine::Time::set_timeScale(0.0f);
    StepSeconds(3.0f);
    hftest::ExpectVectorNear(obj->transform()->localScale(), {1, 1, 1}, "paused", kActionTolerance);
    EXPECT_FALSE(completed);
    engine::Time::set_timeScale(2.0f);
    // At double speed 0.55 real seconds give 1.1 s of game time, enough for the 1 s tween and the
    // frame it may start late.
    StepSeconds(0.55f);
    hftest::ExpectVectorNear(obj->transform()->localScale(), {2, 2, 2}, "twice as fast", kActionTolerance);
    EXPECT_TRUE(completed) << "the handle's completion callback runs at the target";
}

TEST_F(MCActionTest, ScalePingPongSwingsBackUntilStopped) {
    auto* obj = engine::GameObject::Create("Obj");
    studio::MCAction::ScalePingPongTo(obj, Vector3{2, 2, 2}, 0.5f);
    // One frame goes by first so that the tween has started before the half seconds are counted.
    StepFrames(1);
    StepSeconds(0.5f);
    hftest::ExpectVectorNear(obj->transform()->localScale(), {2, 2, 2}, "out", 0.05f);
    StepSeconds(0.5f);
    hftest::ExpectVectorNear(obj->transform()->localScale(), {1, 1, 1}, "and back", 0.05f);
    StepSeconds(0.25f);
    // The stop comes a quarter of a second into the second swing outwards, between the two ends.
    // The scale at that moment is read back rather than written as a number, as the test is about
    // staying put and not about where.
    studio::MCAction::Stop(obj);
    const Vector3 stopped = obj->transform()->localScale();
    StepSeconds(1.0f);
    hftest::ExpectVectorNear(obj->transform()->localScale(), stopped, "stopped where it was",
                             kActionTolerance);
}

TEST_F(MCActionTest, ColorTweensTheUiGraphicsColour) {
    auto* obj = engine::GameObject::Create("Img");
    obj->AddComponent<engine::RectTransform>();
    auto* image = obj->AddComponent<engine::Image>();
    // Alpha is part of the target colour, so one tween has to change green and alpha together. The
    // 0.6 s that follow outlast the 0.5 s tween, which is why exact values can be checked.
    studio::MCAction::Color(obj, engine::Color{1, 0, 0, 0.5f}, 0.5f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(image->color().g, 0.0f);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
}

// The routine keeps its own time: stopping the object's tween ends the movement but not the wait
// for the callback.
TEST_F(MCActionTest, MoveSceneObjectCallsBackAfterItsTimeEvenWhenStoppedHalfway) {
    auto* obj = engine::GameObject::Create("Obj");
    int calls = 0;
    host_->StartCoroutine(studio::MCAction::MoveSceneObject(obj, Vector3{2, 0, 0}, Vector3{0, 90, 0}, 1.0f,
                                                            tween::Ease::Linear, [&] { ++calls; }));
    StepSeconds(0.5f);
    studio::MCAction::Stop(obj);
    const Vector3 stopped = obj->transform()->position();
    // A linear move from 0 to 2 is near x = 1 after half of its second. The wide limits show that
    // it was under way without depending on the exact frame.
    EXPECT_GT(stopped.x, 0.5f);
    EXPECT_LT(stopped.x, 1.5f);
    // This brings the total to 0.9 s, before the end of the 1 s move, and the next step brings it
    // to 1.1 s. The callback must fall between the two and run once.
    StepSeconds(0.4f);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    hftest::ExpectVectorNear(obj->transform()->position(), stopped, "the object stays where it was stopped",
                             kActionTolerance);
}

TEST_F(MCActionTest, MoveSceneObjectFollowsATransformReadAtTheCallAndTheLocalFormMovesLocally) {
    auto* target = engine::GameObject::Create("Target");
    target->transform()->set_position({0, 3, 0});
    target->transform()->set_eulerAngles({0, 0, 45});
    auto* obj = engine::GameObject::Create("Obj");
    bool done = false;
    // The end position and angles come from the target's transform here, (0, 3, 0) and a turn of
    // 45 degrees about z.
    host_->StartCoroutine(studio::MCAction::MoveSceneObject(obj, target->transform(), 0.5f,
                                                            tween::Ease::Linear, [&] { done = true; }));
    target->transform()->set_position({9, 9, 9}); // read once, at the call
    StepSeconds(0.6f);
    EXPECT_TRUE(done);
    hftest::ExpectVectorNear(obj->transform()->position(), {0, 3, 0}, "followed", kActionTolerance);
    hftest::ExpectVectorNear(obj->transform()->eulerAngles(), {0, 0, 45}, "turned", kActionTolerance);

    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->set_position({5, 0, 0});
    auto* child = engine::GameObject::Create("Child", parent->transform());
    // This form takes neither a rotation, an ease nor a callback. The child is read in world
    // space: local x = 1 under a parent at x = 5 gives 6, while a world move would have ended at
    // 1.
    host_->StartCoroutine(studio::MCAction::MoveSceneObject(child, Vector3{1, 0, 0}, 0.5f));
    StepSeconds(0.6f);
    hftest::ExpectVectorNear(child->transform()->position(), {6, 0, 0}, "the position is local",
                             kActionTolerance);
}

// A fade of an image's alpha from start to target over time seconds. The expected value is the
// alpha after 0.6 s, longer than the longest fade in the table.
struct AlphaCase {
    std::string what;
    float start;
    float target;
    float time;
    float expected;
};

TEST_F(MCActionTest, MoveImageAlphaFadesOnRealTimeToTheClampedTarget) {
    // The table covers both ends of the clamp and both odd durations. A zero time jumps to the
    // target, so 1.0 becomes 0.25, while a negative time leaves the alpha at its start value of
    // 1.0.
    const std::vector<AlphaCase> cases = {
        {"above 1 clamps", 0.0f, 1.5f, 0.5f, 1.0f},
        {"below 0 clamps", 1.0f, -0.2f, 0.5f, 0.0f},
        {"zero time", 1.0f, 0.25f, 0.0f, 0.25f},
        {"negative time does nothing", 1.0f, 0.0f, -1.0f, 1.0f},
    };
    engine::Time::set_timeScale(0.0f); // real time: the fades finish while the game is paused
    for (const AlphaCase& c : cases) {
        auto* obj = engine::GameObject::Create(c.what);
        obj->AddComponent<engine::RectTransform>();
        auto* image = obj->AddComponent<engine::Image>();
        // Red, green and blue all differ, so a fade that rewrote the whole colour would show in
        // the check of blue.
        image->set_color({0.2f, 0.4f, 0.6f, c.start});
        host_->StartCoroutine(studio::MCAction::MoveImageAlpha(image, c.target, c.time));
        StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(image->color().a, c.expected) << c.what;
        EXPECT_FLOAT_EQ(image->color().b, 0.6f) << c.what << ": the colour keeps its red, green and blue";
    }
}

TEST_F(MCActionTest, MoveImageAlphaHalfwayAndAZeroTimeBeforeAnyFrameSetsTheTargetNotNaN) {
    auto* obj = engine::GameObject::Create("Img");
    obj->AddComponent<engine::RectTransform>();
    auto* image = obj->AddComponent<engine::Image>();
    // No frame ran yet: the real frame duration is 0, and 0 / 0 must not reach the colour.
    image->set_color({1, 1, 1, 1});
    // StartCoroutine runs the routine up to its first yield, so the alpha can be checked with no
    // frame stepped in between.
    host_->StartCoroutine(studio::MCAction::MoveImageAlpha(image, 0.3f, 0.0f));
    EXPECT_FALSE(std::isnan(image->color().a));
    EXPECT_FLOAT_EQ(image->color().a, 0.3f) << "set in the first step";

    image->set_color({1, 1, 1, 0});
    host_->StartCoroutine(studio::MCAction::MoveImageAlpha(image, 1.0f, 1.0f));
    // Steps of 0.1 s put the fade from 0 to 1 at about 0.5 here. The limits of 0.3 and 0.8 leave
    // room for a step more or less, and the 0.6 s below carry it past its full second.
    StepSeconds(0.5f, 0.1f);
    EXPECT_GT(image->color().a, 0.3f);
    EXPECT_LT(image->color().a, 0.8f);
    StepSeconds(0.6f, 0.1f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
}

TEST_F(MCActionTest, MoveImageAlphaWithoutAnImageEndsAtOnce) {
    // The routine is driven by hand, without a host. A first MoveNext that returns false means it
    // finished without yielding once.
    auto routine = studio::MCAction::MoveImageAlpha(nullptr, 1.0f, 1.0f);
    EXPECT_FALSE(routine.MoveNext());
}

TEST_F(MCActionTest, MoveCameraRectXSlidesOnGameTimeAndRestsAtTheTarget) {
    auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    camera->set_rect({0.0f, 0.0f, 1.0f, 1.0f});
    // No distance in no time comes first, then a real move in no time. Both are started before any
    // frame has run, and the check that follows needs the second one to have taken effect inside
    // StartCoroutine.
    host_->StartCoroutine(studio::MCAction::MoveCameraRectX(camera, 0.0f, 0.0f));
    host_->StartCoroutine(studio::MCAction::MoveCameraRectX(camera, 0.4f, 0.0f));
    EXPECT_FLOAT_EQ(camera->rect().x, 0.4f) << "a zero time sets it at once";

    // The y and height differ from the full rectangle set above, so the last checks can tell that
    // the slide changed x alone.
    camera->set_rect({0.0f, 0.1f, 1.0f, 0.8f});
    host_->StartCoroutine(studio::MCAction::MoveCameraRectX(camera, 0.6f, 1.0f));
    StepSeconds(0.5f);
    EXPECT_GT(camera->rect().x, 0.2f);
    EXPECT_LT(camera->rect().x, 0.6f);
    engine::Time::set_timeScale(0.0f);
    // The value is taken after the time scale drops to zero, and 2 real seconds must not move it.
    // With the scale back at 1, another 0.7 s makes 1.2 s of game time, past the 1 s slide.
    const float paused = camera->rect().x;
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(camera->rect().x, paused) << "game time";
    engine::Time::set_timeScale(1.0f);
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(camera->rect().x, 0.6f);
    EXPECT_FLOAT_EQ(camera->rect().y, 0.1f);
    EXPECT_FLOAT_EQ(camera->rect().height, 0.8f);
}

TEST_F(MCActionTest, MoveCameraRectXByPixelsNeedsTheMainController) {
    auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    // The call without a camera has to come first, because it is judged by an empty error log and
    // the second call writes to that log. It also shows that a null camera is turned away before
    // the controller is looked for.
    studio::MCAction::MoveCameraRectXByPixels(nullptr, 100.0f, 0.0f);
    EXPECT_TRUE(LogMessages(engine::LogType::Error).empty()) << "a missing camera does nothing";
    // No main controller is made in this test, so the call logs an error with its own name and
    // leaves the rectangle as it was.
    studio::MCAction::MoveCameraRectXByPixels(camera, 100.0f, 0.0f);
    ExpectLogContains("MCAction->MoveCameraRectXByPixels");
    EXPECT_FLOAT_EQ(camera->rect().x, 0.0f);
}

// The wait is taken by value, so the coroutine's frame shares ownership of it while suspended. The
// flag is a plain pointer and must outlive the routine, which holds for the test's locals as they
// are used below.
engine::Routine WaitThenMark(std::shared_ptr<studio::MCWait> wait, bool* done) {
    co_yield wait;
    *done = true;
}

TEST_F(MCActionTest, MCWaitWaitsRealSecondsWhileTheTimeScaleIsZero) {
    engine::Time::set_timeScale(0.0f);
    bool done = false;
    host_->StartCoroutine(WaitThenMark(std::make_shared<studio::MCWait>(2.0f), &done));
    // Nineteen steps of 0.1 s stay short of the 2 s wait and two more pass it. With the time scale
    // at zero, a wait counted on game time would never end.
    StepSeconds(1.9f, 0.1f);
    EXPECT_FALSE(done);
    StepSeconds(0.2f, 0.1f);
    EXPECT_TRUE(done);

    bool zero = false;
    host_->StartCoroutine(WaitThenMark(std::make_shared<studio::MCWait>(0.0f), &zero));
    StepFrames(1);
    EXPECT_TRUE(zero) << "over at its first poll";

    bool reset = false;
    // 100 s is far longer than anything stepped here, so the routine can resume only through
    // Reset. The test keeps its own pointer to the wait the routine is suspended on.
    auto wait = std::make_shared<studio::MCWait>(100.0f);
    EXPECT_TRUE(wait->Current());
    host_->StartCoroutine(WaitThenMark(wait, &reset));
    // Reset ends the wait instead of starting it again: MoveNext is false straight afterwards, and
    // the routine goes on within the next frame.
    wait->Reset();
    EXPECT_FALSE(wait->MoveNext());
    StepFrames(1);
    EXPECT_TRUE(reset);
}

} // namespace

HF_REGISTER_COMPONENT(RoutineHost)
