/*
 * Tests the animator, override controllers, controller parsing, state behaviours and legacy
 * Animation by stepping engine frames over small test assets. State events and clip events are
 * written to one shared trace, so a test can check their order relative to each other. The usual
 * pattern is to build an object, step some frames of 1/8 s, then take the trace, which also
 * empties it for the next check.
 */
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/AnimationEventHandlers.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/anim/AnimatorOverrideController.h"
#include "runtime/engine/anim/AnimatorSystem.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/io/Path.h"
#include "runtime/engine/resources/Resources.h"
#include "testing/engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A script that handles the clips' events by name.
class Rider : public MonoBehaviour {
    HF_COMPONENT(Rider, "test::Rider")
public:
    void Step(int foot) { trace->push_back("Step:" + std::to_string(foot)); }
    void Land(const std::string& where) { trace->push_back("Land:" + where); }
    // Must be set before a clip event arrives, since both handlers write through it.
    std::vector<std::string>* trace = nullptr;
};

const char* KindName(AnimatorStateEvent::Kind kind) {
    switch (kind) {
    case AnimatorStateEvent::Kind::Enter:
        return "enter";
    case AnimatorStateEvent::Kind::Update:
        return "update";
    case AnimatorStateEvent::Kind::Exit:
        return "exit";
    }
    return "?";
}

// Shared setup: the engine-wide state event and the Rider made by MakeHorse both feed trace_.
// State events therefore come from every animator in the engine, not just from one horse.
class AnimatorTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Resources::ResetForTests(Path::Combine(HF_TEST_DATA_DIR, "Resources"));
        // Clip events find their handler by these names, with an argument of the handler's type: a
        // number for Step, text for Land.
        AnimationEventHandlers::Register<Rider>("Step", &Rider::Step);
        AnimationEventHandlers::Register<Rider>("Land", &Rider::Land);
        // Has to run before a test loads a controller, because it registers the loaders.
        BindAnimation(engine());
        stateEvents_ = engine().Service<AnimatorSystem>().stateEvent.SubscribeScoped(
            [this](const AnimatorStateEvent& e) {
                trace_.push_back(std::string(KindName(e.kind)) + ":" + e.stateName);
            });
    }
    void TearDown() override {
        // The listener captures this fixture, so it is dropped before the engine is torn down.
        stateEvents_.Reset();
        Resources::UnloadCachedAssetsForTests();
        EngineFixture::TearDown();
    }

    Animator* MakeHorse(const std::string& controller) {
        auto* go = GameObject::Create("Horse");
        // The Rider gets its trace before the controller is assigned, so it is ready for the first
        // clip event.
        go->AddComponent<Rider>()->trace = &trace_;
        auto* animator = go->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(Resources::Load<RuntimeAnimatorController>(controller));
        return animator;
    }
    // Steps n frames of 1/8 s (exact in binary, so normalized times land on exact points).
    void Frames(int n) { StepFrames(n, 0.125f); }
    std::vector<std::string> TakeTrace() { return std::exchange(trace_, {}); }

    std::vector<std::string> trace_;
    base::Subscription stateEvents_;
};

TEST_F(AnimatorTest, FollowsBoolTriggerAndExitTimeWithStateAndClipEvents) {
    Animator* animator = MakeHorse("Animator/Horse");
    ASSERT_TRUE(animator->isInitialized());
    // The frame that enters a state reports only the enter; updates start with the following
    // frame.
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("enter:standby"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("standby"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.standby"));

    animator->SetBool("Running", true);
    // This transition has no blend, so exit and enter fall in the same frame. No time passes in
    // run yet, which the count below relies on.
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("exit:standby", "enter:run"));

    // run: 0.5 s per loop, its clip's Step event at half a loop.
    Frames(3);
    // The three frames bring run to 0.25, 0.5 and 0.75 loops. Step sits at 0.5 but fires only once
    // the time is past it, so it appears in the third frame, ahead of that frame's update.
    EXPECT_THAT(TakeTrace(), ElementsAre("update:run", "update:run", "Step:1", "update:run"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.75f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).loop());

    // Any state -> jump on the trigger, blending over 0.2 s; the trigger is used up.
    animator->SetTrigger("DoJump");
    Frames(1);
    // When a blend starts, the new state is entered while the old one remains current and keeps
    // updating. The old state's exit comes only at the end of the blend.
    EXPECT_THAT(TakeTrace(), ElementsAre("enter:jump", "update:run"));
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("jump"));
    EXPECT_FALSE(animator->GetBool("DoJump"));
    Frames(2);
    // The blend has run 0.125 s after the first of these frames, short of 0.2 s, so both states
    // update. At 0.25 s it is over: run is left and only jump updates.
    EXPECT_THAT(TakeTrace(), ElementsAre("update:run", "update:jump", "exit:run", "update:jump"));
    EXPECT_FALSE(animator->IsInTransition(0));
    // With no transition under way the next state is a default info, whose hashes are 0.
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).shortNameHash(), 0);

    // jump does not loop; its end event fires, then the exit-time transition back to run.
    Frames(6);
    // One update per frame and nothing else: the end event has not fired yet. Two updates during
    // the blend and these six make 8 x 0.125 s, exactly the 1 s length of jump.
    EXPECT_EQ(TakeTrace().size(), 6u);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f);
    Frames(1);
    // Now the time is past the end, so Land fires first and the exit-time transition follows in
    // the same frame.
    EXPECT_THAT(TakeTrace(), ElementsAre("Land:ground", "exit:jump", "enter:run"));
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("jump"));
}

TEST_F(AnimatorTest, SpeedAndSpeedParameterScaleStateTime) {
    Animator* animator = MakeHorse("Animator/Horse");
    animator->SetBool("Running", true);
    Frames(1); // enters standby and leaves it for run at once
    animator->SetFloat("moveSpeed", 2.0f);
    animator->set_speed(0.5f);
    Frames(1);
    // 0.125 s x 0.5 x 2 over a 0.5 s clip.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.25f);
    // The length reflects the speed parameter but not the animator's own speed: 0.5 s / 2 = 0.25
    // s, where counting the 0.5 as well would give 0.5 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length(), 0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speedMultiplier(), 2.0f);
}

TEST_F(AnimatorTest, PlayAndCrossFadeTakeEffectAtTheNextUpdate) {
    Animator* animator = MakeHorse("Animator/Horse");
    Frames(1);
    TakeTrace();

    animator->Play("jump", 0, 0.5f);
    // The request is only stored, so the old state is still reported until a frame runs.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("standby"));
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("exit:standby", "enter:jump"));
    // Unlike a state entered by a transition, a played state also advances in its first frame: 0.5
    // + 0.125 s over a 1 s clip.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.625f);

    // Playing the state that plays keeps its time; an explicit time restarts it.
    animator->Play("jump");
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("update:jump"));
    // The time carries on from 0.625 by one frame, with no exit or enter reported.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.75f);
    animator->Play(Animator::StringToHash("jump"), 0, 0.0f);
    Frames(1);
    // Restarting counts as leaving and entering the state, even though it is the same one.
    EXPECT_THAT(TakeTrace(), ElementsAre("exit:jump", "enter:jump"));

    animator->CrossFadeInFixedTime("standby", 0.25f);
    Frames(1);
    // One frame in, the 0.25 s fade is still running, so jump has not been left and standby is the
    // next state.
    EXPECT_THAT(TakeTrace(), ElementsAre("enter:standby", "update:jump"));
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_THAT(animator->GetNextAnimatorClipInfo(0), testing::SizeIs(1));

    // Turning the object off and on starts over from the default state and parameter values.
    animator->SetFloat("moveSpeed", 3.0f);
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    // The default from the controller is back before any frame has run.
    EXPECT_FLOAT_EQ(animator->GetFloat("moveSpeed"), 1.0f);
    EXPECT_FALSE(animator->IsInTransition(0));
    // Discards whatever the switching off and on reported, so the check below sees only the fresh
    // start.
    TakeTrace();
    Frames(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("enter:standby"));
}

TEST_F(AnimatorTest, OverrideControllerPlaysTheOverridingClips) {
    // Loaded through the base type, as an animator's controller would be; the "controller" key in
    // the file makes it an override controller.
    auto* controller = Resources::Load<RuntimeAnimatorController>("Animator/GirlOverride");
    auto* overrides = dynamic_cast<AnimatorOverrideController*>(controller);
    ASSERT_NE(overrides, nullptr);
    ASSERT_NE((*overrides)["horse@run"], nullptr);
    EXPECT_EQ((*overrides)["horse@run"]->name(), "girl@run");
    std::vector<std::string> dump;
    for (const auto& [from, to] : overrides->GetOverrides()) {
        dump.push_back(from->name() + " => " + (to ? to->name() : "null"));
    }
    // Every clip of the base controller is listed in its own order, with null where nothing
    // replaces it.
    EXPECT_THAT(dump, ElementsAre("horse@run => girl@run", "standby => null", "jump => null"));

    Animator* animator = MakeHorse("Animator/GirlOverride");
    animator->SetBool("Running", true);
    // The first frame passes through standby into run, the second plays 0.125 s of run.
    Frames(2);
    TakeTrace();
    const auto clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip->name(), "girl@run");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length(), 1.0f);
    // The override clip's own event (at a quarter of its 1 s) replaces the base clip's.
    Frames(2);
    // Run goes from 0.125 s to 0.25 s and then 0.375 s, so the event at 0.25 s fires in the second
    // frame. The base clip's Step:1 does not appear.
    EXPECT_THAT(TakeTrace(), ElementsAre("update:run", "Step:7", "update:run"));

    // Clearing the override plays the base clip again.
    overrides->Set("horse@run", nullptr);
    // No frame is stepped in between: the change to the shared controller shows at once in what
    // the animator reports.
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip->name(), "horse@run");
}

TEST_F(AnimatorTest, ParametersOfAnotherTypeOrNameAreRefused) {
    Animator* animator = MakeHorse("Animator/Horse");
    animator->SetFloat("Running", 2.0f);
    animator->SetBool("missing", true);
    // The refused float leaves the Bool at false; it is not converted to true.
    EXPECT_FALSE(animator->GetBool("Running"));
    ExpectLogContains("is of another type");
    ExpectLogContains("does not exist");
}

TEST_F(AnimatorTest, BrokenControllersLoadAsNullWithTheFault) {
    // The loader catches the parser's exception, logs its text and returns null, so the fault is
    // checked in the log here and on the exception itself below.
    EXPECT_EQ(Resources::Load<AnimatorController>("Animator/Broken"), nullptr);
    ExpectLogContains("unknown state \"nowhere\"");

    // Each case is a small controller with one fault and a piece of the message that must name it.
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"layers": []})", "at least one layer"},
        {R"({"layers": [{"states": [{"name": "a"}, {"name": "a"}]}]})", "defined twice"},
        {R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "a"}]}]}]})",
         "exit time or a condition"},
        {R"({"parameters": [{"name": "x", "type": "Bool"}], "layers": [{"states": [{"name": "a",
            "transitions": [{"to": "a", "conditions": [{"parameter": "x", "mode": "Greater"}]}]}]}]})",
         "does not fit"},
        {R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "a", "hasExitTime": true,
            "conditions": [{"parameter": "nope"}]}]}]}]})",
         "unknown parameter \"nope\""},
        {R"({"layers": [{"states": [{"name": "a", "length": -1}]}]})", "negative length"},
        {R"({"layers": [{"states": [{"name": "a", "events": [{"time": 0}]}]}]})", "\"function\""},
        {R"({"layers": [{"defaultState": "b", "states": [{"name": "a"}]}]})", "unknown default state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh controller for each case, so nothing read by an earlier one can influence the
        // next.
        AnimatorController controller;
        try {
            AnimatorController::ReadJson(nlohmann::json::parse(c.json), controller);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // Only std::runtime_error counts. The JSON library's own exceptions do not derive from
            // it, so one escaping from ReadJson would fail the test.
            EXPECT_THAT(e.what(), HasSubstr(c.fault));
        }
    }
}

TEST_F(AnimatorTest, UnregisteredBehaviourTypeIsLoggedAndSkipped) {
    // Made in the registry so that it has a handle and can be freed below while the animator still
    // refers to it.
    auto* controller = engine().registry().Create<AnimatorController>();
    AnimatorController::ReadJson(nlohmann::json::parse(R"({"layers": [{"states": [{"name": "a",
        "behaviours": [{"type": "game::NoSuchBehaviour"}]}]}]})"),
                                 *controller);
    auto* go = GameObject::Create("X");
    auto* animator = go->AddComponent<Animator>();
    animator->set_runtimeAnimatorController(controller);
    // Behaviours are created when the controller is assigned, so the message is there before any
    // update.
    ExpectLogContains("game::NoSuchBehaviour");
    animator->Update(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("a"));
    engine().registry().Free(controller->handle());
    // The animator notices that its controller is gone and reports itself uninitialised.
    EXPECT_FALSE(animator->isInitialized());
}

// A game's own behaviour type, found by its bare class name in the data.
class CountingBehaviour : public StateMachineBehaviour {
public:
    void Configure(const nlohmann::json& config) override { label = config.at("label").get<std::string>(); }
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        log().push_back(label + " enter " + std::to_string(layer) + (info.IsName("a") ? " a" : " ?"));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { log().push_back(label + " exit"); }
    // Static because the animators own the instances and the test has no access to them. All
    // instances share it, hence the clear at the start of the test.
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    std::string label;
};

TEST_F(AnimatorTest, RegisteredBehaviourTypesRunPerAnimator) {
    // Registration lasts for the whole process; repeating it merely replaces the entry.
    StateMachineBehaviour::RegisterType<CountingBehaviour>("test::CountingBehaviour");
    CountingBehaviour::log().clear();
    auto* controller = engine().registry().Create<AnimatorController>();
    AnimatorController::ReadJson(nlohmann::json::parse(R"({"parameters": [{"name": "go", "type": "Trigger"}],
        "layers": [{"states": [{"name": "a", "behaviours": [{"type": "CountingBehaviour", "label": "A"}],
                                "transitions": [{"to": "b", "conditions": [{"parameter": "go"}]}]},
                               {"name": "b"}]}]})"),
                                 *controller);
    auto* first = GameObject::Create("One")->AddComponent<Animator>();
    auto* second = GameObject::Create("Two")->AddComponent<Animator>();
    first->set_runtimeAnimatorController(controller);
    second->set_runtimeAnimatorController(controller);
    Frames(1);
    // The trigger is set on one animator only, to show that parameters and behaviour instances are
    // not shared through the controller.
    first->SetTrigger("go");
    Frames(1);
    // Both animators enter a, then only the first leaves it. State b has no behaviours, so
    // entering it logs nothing.
    EXPECT_THAT(CountingBehaviour::log(), ElementsAre("A enter 0 a", "A enter 0 a", "A exit"));
    EXPECT_TRUE(second->GetCurrentAnimatorStateInfo(0).IsName("a"));
    engine().registry().Free(controller->handle());
}

class LegacyAnimationTest : public AnimatorTest {};

TEST_F(LegacyAnimationTest, PlaysClipsByNameAndStopsAtTheEndOfOnce) {
    auto* go = GameObject::Create("Door");
    go->AddComponent<Rider>()->trace = &trace_;
    auto* animation = go->AddComponent<Animation>();
    // The test owns both clips and frees them at the end. This one plays once for 1 s; idle loops
    // every 0.5 s.
    auto& open = *engine().registry().Create<AnimationClip>("open", 1.0f);
    open.AddEvent(AnimationEvent{0.5f, "Land", "half"});
    auto& idle = *engine().registry().Create<AnimationClip>("idle", 0.5f, true);
    animation->AddClip(&open);
    animation->AddClip(&idle, "idle");
    EXPECT_FALSE(animation->isPlaying());

    ASSERT_TRUE(animation->Play("open"));
    Frames(4);
    // Four frames reach exactly 0.5 s, where the event sits, and that is not yet past it.
    EXPECT_THAT(TakeTrace(), ElementsAre());
    Frames(1); // the event fires once the time is past it
    EXPECT_THAT(TakeTrace(), ElementsAre("Land:half"));
    EXPECT_FLOAT_EQ((*animation)["open"]->normalizedTime(), 0.625f);
    Frames(3);
    EXPECT_FALSE(animation->IsPlaying("open"));
    // Eight frames reach the 1 s end, where a clip played once stops and rewinds to 0.
    EXPECT_FLOAT_EQ((*animation)["open"]->time(), 0.0f);

    animation->Play("idle");
    Frames(8);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    // The time of a looping clip is not wrapped: two loops of 0.5 s read as 1.0.
    EXPECT_FLOAT_EQ((*animation)["idle"]->time(), 1.0f);

    // Cross-fading keeps the old state playing for the fade, then stops it.
    animation->CrossFade("open", 0.25f);
    Frames(1);
    // At 0.125 s of the 0.25 s fade both clips play; the next frame completes it and stops idle.
    EXPECT_TRUE(animation->IsPlaying("idle"));
    Frames(1);
    EXPECT_FALSE(animation->IsPlaying("idle"));
    EXPECT_TRUE(animation->IsPlaying("open"));
    animation->Sample();
    EXPECT_EQ(open.lastSampledObject(), go);
    // The incoming clip has advanced in both fade frames, 2 x 0.125 s.
    EXPECT_FLOAT_EQ(*open.lastSampledTime(), 0.25f);
    EXPECT_FALSE(animation->Play("missing"));
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    engine().registry().Free(open.handle());
    engine().registry().Free(idle.handle());
}

} // namespace
} // namespace engine

// Rider lives in an unnamed namespace inside engine, so this name resolves only within this source
// file and the registration has to be here.
HF_REGISTER_COMPONENT(engine::Rider)
