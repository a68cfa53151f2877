/*
 * Runs coroutines and delayed calls on a component inside a stepped engine and checks the frame in
 * which each one continues or stops. WaitThenStamp records the frame of its resumption, and
 * CountFrames counts its own steps, so the tests read progress from plain variables between
 * StepFrames calls. Those variables are passed by pointer or captured by reference and must stay
 * alive while a routine or callback can still run.
 */
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace enginetest {

using engine::GameObject;
using engine::Routine;
using engine::Time;
using engine::YieldValue;

class Host : public engine::MonoBehaviour {
    HF_COMPONENT(Host, "enginetest::Host")
};

Routine WaitThenStamp(YieldValue wait, std::optional<int>* resumedFrame) {
    // The wait is a by-value parameter, so it lives in the coroutine's own frame and can be moved
    // from after the caller has returned.
    co_yield std::move(wait);
    *resumedFrame = Time::frameCount();
}

Routine CountFrames(int* count) {
    for (;;) {
        // Counting comes before the yield, so the step that starts the routine already adds one.
        ++*count;
        co_yield nullptr;
    }
}

class RoutinesInEngineTest : public hftest::EngineFixture {};

// Started in Update of the case's first frame (frame 1 below), frames of 0.1 s (five fixed steps).
TEST_F(RoutinesInEngineTest, YieldKindsResumeOnTheExpectedFrame) {
    struct Case {
        const char* name;
        float timeScale;
        std::function<YieldValue()> wait;
        int frame;
    };
    // The last case's predicate captures this by reference, so it is declared before the table and
    // sees the value set for the running case.
    int first = 0;
    // At full speed 0.25 s has passed once three frames have added 0.3 s, hence frame 4. At half
    // speed a frame adds 0.05 s, so 0.22 s takes five frames and ends in frame 6, while the
    // realtime wait still gains 0.1 s a frame and ends in frame 4.
    const Case cases[] = {
        {"null", 1.0f, [] { return YieldValue(nullptr); }, 2},
        {"end of frame", 1.0f, [] { return YieldValue(engine::WaitForEndOfFrame{}); }, 1},
        {"fixed update", 1.0f, [] { return YieldValue(engine::WaitForFixedUpdate{}); }, 2},
        {"0.25 s", 1.0f, [] { return YieldValue(engine::WaitForSeconds{0.25f}); }, 4},
        {"0.22 s at half speed", 0.5f, [] { return YieldValue(engine::WaitForSeconds{0.22f}); }, 6},
        {"0.22 real s at half speed", 0.5f, [] { return YieldValue(engine::WaitForSecondsRealtime{0.22f}); },
         4},
        {"until frame 3", 1.0f,
         [&] { return YieldValue(engine::WaitUntil{[&] { return Time::frameCount() - first + 1 >= 3; }}); },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::set_timeScale(c.timeScale);
        StepFrames(1, 0.1f); // settle the fixed-step accumulator on a frame boundary
        auto* host = GameObject::Create("Host")->AddComponent<Host>();
        std::optional<int> resumed;
        first = Time::frameCount() + 1;
        int hook = engine().AddPhaseHook(engine::Engine::Phase::Update, [&] {
            // The hook runs in each stepped frame; this check starts the routine only once, in the
            // first.
            if (Time::frameCount() == first) {
                host->StartCoroutine(WaitThenStamp(c.wait(), &resumed));
            }
        });
        StepFrames(8, 0.1f);
        // The hook captures this iteration's locals by reference, so it has to go before they
        // leave scope.
        engine().RemovePhaseHook(hook);
        ASSERT_TRUE(resumed.has_value());
        EXPECT_EQ(*resumed - first + 1, c.frame);
        engine::Object::DestroyImmediate(host->gameObject());
    }
}

TEST_F(RoutinesInEngineTest, DeactivationAndDestructionStopRoutinesButDisablingDoesNot) {
    auto* go = GameObject::Create("Host");
    auto* host = go->AddComponent<Host>();
    int count = 0;
    host->StartCoroutine(CountFrames(&count), "count");
    EXPECT_EQ(count, 1) << "the first step runs inside StartCoroutine";
    StepFrames(2);
    EXPECT_EQ(count, 3);
    host->set_enabled(false);
    StepFrames(1);
    EXPECT_EQ(count, 4);
    host->set_enabled(true);
    go->SetActive(false);
    StepFrames(1);
    go->SetActive(true);
    StepFrames(1);
    // Still 4 after reactivation: the routine was stopped, not paused.
    EXPECT_EQ(count, 4);

    int second = 0;
    host->StartCoroutine(CountFrames(&second), "count");
    host->StartCoroutine(CountFrames(&second), "count");
    host->StopCoroutine(std::string_view("count"));
    StepFrames(1);
    // Both first steps ran at the start, giving 2, and the stepped frame adds nothing.
    EXPECT_EQ(second, 2) << "stopping a name stops every routine of that name";

    int third = 0;
    host->StartCoroutine(CountFrames(&third));
    engine::Object::Destroy(go);
    StepFrames(2);
    EXPECT_EQ(third, 2) << "runs in the frame of the Destroy, then stops with the host";

    auto* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* idle = off->AddComponent<Host>();
    int never = 0;
    // An inactive host gets a routine that is already finished, and its body never runs.
    EXPECT_TRUE(idle->StartCoroutine(CountFrames(&never)).IsFinished());
    EXPECT_EQ(never, 0);
    ExpectLogContains("is inactive!");
}

} // namespace enginetest

namespace enginetest {

TEST_F(RoutinesInEngineTest, InvokeAndInvokeRepeatingCountScaledTimeAndCancel) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    int once = 0;
    int repeated = 0;
    host->Invoke([&] { ++once; }, 0.25f);
    host->InvokeRepeating([&] { ++repeated; }, 0.05f, 0.15f);
    EXPECT_TRUE(host->IsInvoking());
    StepFrames(3, 0.1f); // t = 0.3
    // The 0.25 s delay first lies in the past in the third frame.
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 2); // frames at 0.1 and 0.3
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    // Another 0.5 s would cover several 0.15 s periods, so an unchanged count shows that the
    // cancel worked.
    StepFrames(5, 0.1f);
    EXPECT_EQ(repeated, 2);
}

} // namespace enginetest
