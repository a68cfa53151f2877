/*
 * Checks the order in which the engine calls behaviours: on creation, over whole frames, on
 * activation and disabling, after an exception, on quit and at shutdown. Recorder and Listener
 * write into one global list through Record, and LifecycleTest points that list at its own vector
 * while a test runs, so an expectation is a comparison with a list of strings. StepFrames and
 * RunFrames drive the frames, and tests with several stages clear the list between them. The cases
 * without the fixture check phase masks or build engines of their own to test services and the
 * current-engine pointers.
 */
#include "runtime/async/MainThreadContext.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/bootstrap/RuntimeServices.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/time/TimeState.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/TweenManager.h"
#include "testing/engine/EngineFixture.h"
#include "testing/engine/EscapedExceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Points at the running fixture's list. While it is null, Record drops the call, so a callback
// that comes outside a test writes nowhere.
std::vector<std::string>* g_calls = nullptr;
void Record(const std::string& what) {
    if (g_calls != nullptr) {
        g_calls->push_back(what);
    }
}

// Records every callback as "<object>.<callback>".
class Recorder : public MonoBehaviour {
    HF_COMPONENT(Recorder, "enginetest::Recorder")
public:
    // Lets a test run its own code inside this object's Update, after the call has been recorded.
    std::function<void(Recorder&)> onUpdate;

    void Awake() override { Record(name() + ".Awake"); }
    void OnEnable() override { Record(name() + ".OnEnable"); }
    void Start() override { Record(name() + ".Start"); }
    void FixedUpdate() override { Record(name() + ".FixedUpdate"); }
    void Update() override {
        Record(name() + ".Update");
        if (onUpdate) {
            // The copy keeps the running function alive even if it assigns onUpdate or destroys
            // this recorder.
            auto fn = onUpdate;
            fn(*this);
        }
    }
    void LateUpdate() override { Record(name() + ".LateUpdate"); }
    void OnGUI() override { Record(name() + ".OnGUI"); }
    void OnDisable() override { Record(name() + ".OnDisable"); }
    void OnDestroy() override { Record(name() + ".OnDestroy"); }
};

// Only the lifecycle callbacks: never listed for a per-frame phase.
class Passive : public MonoBehaviour {
    HF_COMPONENT(Passive, "enginetest::Passive")
};

// Overrides Update only.
class UpdateOnly : public MonoBehaviour {
    HF_COMPONENT(UpdateOnly, "enginetest::UpdateOnly")
public:
    void Update() override {}
};

class LifecycleTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_calls = &calls;
    }
    // The base goes first so that callbacks it sets off still find a live list. The pointer is
    // cleared before the fixture, and the vector with it, is destroyed.
    void TearDown() override {
        EngineFixture::TearDown();
        g_calls = nullptr;
    }
    // Adds marker lines to the list, so a test can see on which side of rendering or the
    // end-of-frame phase a callback ran.
    void MarkFrames() {
        engine().AddPhaseHook(Engine::Phase::FrameStart,
                              [] { Record("frame " + std::to_string(Time::frameCount())); });
        engine().AddPhaseHook(Engine::Phase::Render, [] { Record("render"); });
        engine().AddPhaseHook(Engine::Phase::EndOfFrame, [] { Record("end of frame"); });
    }
    // The new object is active unless its parent is not, so Awake and OnEnable are usually
    // recorded before this returns.
    Recorder* Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Recorder>();
    }
    std::vector<std::string> calls;
};

TEST(ComponentPhases, OnlyOverriddenFrameCallbacksAreListed) {
    EXPECT_EQ(PhaseMaskOf<Passive>(), kPhaseNone);
    EXPECT_EQ(PhaseMaskOf<UpdateOnly>(), kPhaseUpdate);
    // Recorder also overrides Awake, OnEnable, Start, OnDisable and OnDestroy, yet these add no
    // bit to the mask: it covers only the callbacks that repeat.
    EXPECT_EQ(PhaseMaskOf<Recorder>(), kPhaseUpdate | kPhaseLateUpdate | kPhaseFixedUpdate | kPhaseOnGUI);
    EXPECT_EQ(PhaseMaskOf<Transform>(), kPhaseNone);
}

// The frame order over three frames: Start before the first Update, fixed steps before Update,
// an object made in Update joining in the next frame, a destroy in Update taking effect at the
// end of the frame (children first) after the end-of-frame phase.
TEST_F(LifecycleTest, ThreeFramesOfASmallScene) {
    MarkFrames();
    Recorder* a = Make("A");
    Make("B", a->transform());
    // Find takes a path relative to A, so this builds the chain A > B > B2. Callbacks then come
    // parent first.
    Make("B2", a->transform()->Find("B"));
    int frame = 0;
    a->onUpdate = [&](Recorder&) {
        ++frame;
        if (frame == 1) {
            // C gets Awake and OnEnable at once, in the middle of A.Update, but no Start or Update
            // until frame 2.
            Make("C");
        } else if (frame == 2) {
            // B and its child B2 drop out of the rest of this frame, Update included, though their
            // OnDisable and OnDestroy wait until after the end-of-frame phase.
            Object::Destroy(GameObject::Find("B"));
        }
    };
    ASSERT_THAT(calls,
                ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "B2.Awake", "B2.OnEnable"));
    // Without this the creation callbacks would stand in front of "frame 1" in the next
    // comparison.
    calls.clear();

    StepFrames(3, 0.02f); // one fixed step per frame
    EXPECT_THAT(calls, ElementsAreArray({
                           "frame 1",
                           "A.Start",
                           "B.Start",
                           "B2.Start",
                           "A.FixedUpdate",
                           "B.FixedUpdate",
                           "B2.FixedUpdate",
                           "A.Update",
                           "C.Awake",
                           "C.OnEnable",
                           "B.Update",
                           "B2.Update",
                           "A.LateUpdate",
                           "B.LateUpdate",
                           "B2.LateUpdate",
                           "render",
                           "A.OnGUI",
                           "B.OnGUI",
                           "B2.OnGUI",
                           "end of frame",
                           // frame 2: C starts; B is destroyed during A.Update
                           "frame 2",
                           "C.Start",
                           "A.FixedUpdate",
                           "B.FixedUpdate",
                           "B2.FixedUpdate",
                           "C.FixedUpdate",
                           "A.Update",
                           "C.Update",
                           "A.LateUpdate",
                           "C.LateUpdate",
                           "render",
                           "A.OnGUI",
                           "C.OnGUI",
                           "end of frame",
                           "B2.OnDisable",
                           "B.OnDisable",
                           "B2.OnDestroy",
                           "B.OnDestroy",
                           // frame 3
                           "frame 3",
                           "A.FixedUpdate",
                           "C.FixedUpdate",
                           "A.Update",
                           "C.Update",
                           "A.LateUpdate",
                           "C.LateUpdate",
                           "render",
                           "A.OnGUI",
                           "C.OnGUI",
                           "end of frame",
                       }));
    calls.clear();
    ShutdownEngine();
    // At shutdown A gets both callbacks before C gets its first. In the flush of frame 2, B2 and B
    // were both disabled before either got OnDestroy.
    EXPECT_THAT(calls, ElementsAre("A.OnDisable", "A.OnDestroy", "C.OnDisable", "C.OnDestroy"));
}

TEST_F(LifecycleTest, ActivationCascadesAndAwakeWaitsForTheFirstActivation) {
    auto* root = GameObject::Create("R");
    root->SetActive(false);
    auto* child = GameObject::Create("K", root->transform());
    child->AddComponent<Recorder>();
    Recorder* disabled = GameObject::Create("D", child->transform())->AddComponent<Recorder>();
    // D is disabled before it was ever active, so its first activation must give it Awake without
    // OnEnable.
    disabled->set_enabled(false);
    EXPECT_TRUE(calls.empty()) << "no Awake under an inactive parent";
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    root->SetActive(true);
    // Awake runs on a disabled behaviour too; OnEnable does not.
    EXPECT_THAT(calls, ElementsAre("K.Awake", "K.OnEnable", "D.Awake"));
    calls.clear();

    root->SetActive(false);
    EXPECT_THAT(calls, ElementsAre("K.OnDisable"));
    calls.clear();
    root->SetActive(true);
    // R is active again by now, so enabling D calls its OnEnable at once, after the one K got from
    // the activation.
    disabled->set_enabled(true);
    EXPECT_THAT(calls, ElementsAre("K.OnEnable", "D.OnEnable"));
    calls.clear();

    StepFrames(1, 0.01f); // no fixed step
    // Both objects get Start before either gets Update. D, enabled only after its Awake, starts in
    // the same frame as K.
    EXPECT_THAT(calls, ElementsAre("K.Start", "D.Start", "K.Update", "D.Update", "K.LateUpdate",
                                   "D.LateUpdate", "K.OnGUI", "D.OnGUI"));
}

TEST_F(LifecycleTest, ABehaviourDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    Recorder* r = Make("R");
    r->set_enabled(false);
    // Two frames pass without a Start or an Update: a pending Start is kept, not dropped, while
    // the behaviour is disabled.
    StepFrames(2, 0.01f);
    EXPECT_THAT(calls, ElementsAre("R.Awake", "R.OnEnable", "R.OnDisable"));
    calls.clear();
    r->set_enabled(true);
    StepFrames(1, 0.01f);
    // OnEnable comes a second time, from set_enabled itself. Start follows in the next frame,
    // ahead of that frame's Update.
    EXPECT_THAT(calls, ElementsAre("R.OnEnable", "R.Start", "R.Update", "R.LateUpdate", "R.OnGUI"));
}

TEST_F(LifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    hftest::ExpectEscapedExceptions(); // an Update that throws, on purpose
    Recorder* a = Make("A");
    Make("B");
    a->onUpdate = [](Recorder&) { throw std::runtime_error("boom in update"); };
    StepFrames(1, 0.01f);
    // The throw ends only A's own Update: B still gets its Update, and A still gets its later
    // callbacks in the same frame.
    EXPECT_THAT(calls, ::testing::Contains("B.Update"));
    EXPECT_THAT(calls, ::testing::Contains("A.LateUpdate"));
    ExpectLogContains("boom in update");
}

class Listener : public MonoBehaviour {
    HF_COMPONENT(Listener, "enginetest::Listener")
public:
    void OnApplicationPause(bool p) override { Record(std::string("pause ") + (p ? "on" : "off")); }
    void OnApplicationFocus(bool f) override { Record(std::string("focus ") + (f ? "on" : "off")); }
    void OnApplicationQuit() override { Record("quit"); }
};

TEST_F(LifecycleTest, ApplicationEventsReachLiveBehavioursAndListeners) {
    auto* kept = GameObject::Create("Kept");
    kept->AddComponent<Listener>();
    Object::DontDestroyOnLoad(kept);
    std::vector<bool> paused;
    auto token = engine().applicationPaused.Subscribe([&](bool p) { paused.push_back(p); });
    engine().SetApplicationPaused(true);
    engine().SetApplicationFocus(false);
    engine().SetApplicationPaused(false);
    engine().Quit();
    // The second call must not send another quit: the list below holds just one.
    engine().Quit();
    EXPECT_THAT(calls, ElementsAre("pause on", "focus off", "pause off", "quit"));
    EXPECT_THAT(paused, ElementsAre(true, false));
    EXPECT_TRUE(engine().quitRequested());
    // The subscribed lambda refers to the local vector, so it is removed before that vector goes
    // out of scope.
    engine().applicationPaused.Unsubscribe(token);
}

TEST_F(LifecycleTest, PhaseHooksRunInOrderAndCanRemoveThemselves) {
    std::vector<int> seen;
    int second = 0;
    engine().AddPhaseHook(Engine::Phase::Input, [&] { seen.push_back(1); });
    // The id is known only once AddPhaseHook returns, so the lambda captures the variable by
    // reference and reads it when it runs.
    second = engine().AddPhaseHook(Engine::Phase::Input, [&] {
        seen.push_back(2);
        engine().RemovePhaseHook(second);
    });
    engine().AddPhaseHook(Engine::Phase::Input, [&] { seen.push_back(3); });
    StepFrames(2);
    // The hook removed in the middle of the first frame neither stops nor skips the one after it.
    // In the second frame only 1 and 3 are left.
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 1, 3));
}

// Counts its live instances, which shows when the engine creates and destroys a service.
struct Counter {
    static inline int alive = 0;
    Counter() { ++alive; }
    ~Counter() { --alive; }
    int value = 0;
};

TEST(EngineServices, AreCreatedOnFirstUseAndGoWithTheEngine) {
    {
        Engine engine;
        // FindService only looks and must not create the service. The Service call on the next
        // line does.
        EXPECT_EQ(engine.FindService<Counter>(), nullptr);
        engine.Service<Counter>().value = 7;
        EXPECT_EQ(engine.Service<Counter>().value, 7);
        EXPECT_EQ(Counter::alive, 1);
    }
    EXPECT_EQ(Counter::alive, 0);
    Engine fresh;
    // A value of 0, not 7, shows that the new engine made its own instance.
    EXPECT_EQ(fresh.Service<Counter>().value, 0);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST_F(LifecycleTest, ApplicationQuitEndsRunFramesAfterTheFrameItWasCalledIn) {
    auto* kept = GameObject::Create("Kept");
    kept->AddComponent<Listener>();
    int frames = 0;
    engine().AddPhaseHook(Engine::Phase::Update, [&] {
        if (++frames == 2) {
            // This only leaves a request. The frame goes on, so "asked" is recorded before the
            // engine delivers "quit", and RunFrames stops after 2 of its 10 frames.
            Application::Quit();
            Record("asked");
        }
    });
    engine().RunFrames(10, 0.02f);
    EXPECT_EQ(frames, 2);
    EXPECT_THAT(calls, ElementsAre("asked", "quit"));
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_FALSE(Application::quitRequested()) << "the engine took the request";
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST(EngineCurrent, EnginesDestroyedInAnyOrderLeaveNoDanglingCurrent) {
    auto a = std::make_unique<Engine>();
    auto b = std::make_unique<Engine>();
    // The engine created last is the current one. Destroying the older engine must leave it in
    // place, and destroying the newer one must not bring back a pointer to the older.
    EXPECT_EQ(Engine::Current(), b.get());
    a.reset();
    EXPECT_EQ(Engine::Current(), b.get());
    b.reset();
    EXPECT_EQ(Engine::Current(), nullptr);
    EXPECT_EQ(ObjectRegistry::Current(), nullptr);
    EXPECT_EQ(TimeState::Current(), nullptr);
}

TEST(EngineCurrent, EnginesDestroyedInCreationOrderLeaveTheirServicesToTheLiveOne) {
    auto a = std::make_unique<Engine>();
    BindRuntimeServices(*a);
    auto b = std::make_unique<Engine>();
    BindRuntimeServices(*b);
    // The services bound to the first engine go with it and must not clear the current pointers,
    // which by now belong to the second.
    a.reset();
    EXPECT_EQ(async::MainThreadContext::Current(), b->MainThread());
    ASSERT_NE(tween::TweenManager::Current(), nullptr);

    float x = 0.0f;
    tween::Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.1f);
    // One step of 1 s runs past the tween's 0.1 s, so x ends on its target.
    b->Step(1.0f);
    EXPECT_EQ(x, 1.0f) << "the tween went to the live engine's manager";

    b.reset();
    EXPECT_EQ(async::MainThreadContext::Current(), nullptr);
    EXPECT_EQ(tween::TweenManager::Current(), nullptr);
}

} // namespace
} // namespace engine
