// Full and additive loads behind a scene transition, stepped frame by frame through its stages.
#include "framework/kernel/scenes/AdditiveSceneLoaderTask.h"
#include "framework/kernel/scenes/tests/SceneTestSupport.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EscapedExceptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace scenetest {
namespace {

using Stage = fw::SceneTransition::Stage;

// What one frame showed of the transition copy and of the scenes.
struct Frame {
    Stage stage;
    float time;
    // True while the copy's direct parent carries a SceneController.
    bool underController;
    // True while the copy sits in the engine's DontDestroyOnLoad scene, where a full scene load
    // does not destroy it.
    bool persistent;
    std::string activeScene;
};

// Watches a transition from outside: the copy is found by name in each frame, so no pointer to it
// is kept past the frame in which it is destroyed.
class SceneTransitionTest : public SceneFixture {
protected:
    // The transition copies are the only objects named "Fade(Clone)".
    static fw::SceneTransition* Copy() {
        engine::GameObject* go = engine::GameObject::Find("Fade(Clone)");
        return go != nullptr ? go->GetComponent<fw::SceneTransition>() : nullptr;
    }
    // Steps until the copy is gone, recording every frame in which it existed.
    std::vector<Frame> RecordUntilCopyGone(int maxFrames = 2000) {
        std::vector<Frame> frames;
        bool seen = false;
        for (int i = 0; i < maxFrames; ++i) {
            StepFrames(1);
            fw::SceneTransition* t = Copy();
            // A missing copy means two things: before the first sighting it has not been placed
            // yet and the frame is skipped, afterwards it has been destroyed and the recording
            // ends. If it never appears, the result is empty after maxFrames steps.
            if (t == nullptr) {
                if (seen) {
                    break;
                }
                continue;
            }
            seen = true;
            engine::Transform* parent = t->transform()->parent();
            frames.push_back({t->stage(), engine::Time::time(),
                              parent != nullptr && parent->GetComponent<fw::SceneController>() != nullptr,
                              t->gameObject()->scene().name() == "DontDestroyOnLoad", ActiveScene()});
        }
        return frames;
    }
    // Index of the first frame in the stage; frames.size() when none.
    static std::size_t First(const std::vector<Frame>& frames, Stage stage) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].stage == stage) {
                return i;
            }
        }
        return frames.size();
    }
};

TEST_F(SceneTransitionTest, AFullSwitchPlaysOutInTheOldSceneAndInInTheNewOne) {
    fw::SceneTransition* fade = nullptr;
    StartKernel([&](fw::SceneManager& m) {
        // The template is made inside the configure callback so that it is already the manager's
        // default when the mapping is built and the kernel starts.
        fade = FadeTemplate(0.5f, 1.0f);
        m.defaultSceneTransition = engine::Ref<fw::SceneTransition>(fade);
    });
    OpenScene(kSceneA);
    StepFrames(2);
    std::vector<std::string> events;
    // Returns a handler that notes its label and the scene name, such as "loaded ScenesTestB". The
    // handler outlives this call, so it copies the label pointer and refers only to events, which
    // lives as long as the test body.
    auto record = [&](const char* what) {
        return
            [&events, what](const std::string& scene) { events.push_back(std::string(what) + " " + scene); };
    };
    manager().TransitionOutStarted().Subscribe(record("out-started"));
    manager().TransitionOutEnded().Subscribe(record("out-ended"));
    manager().TransitionInStarted().Subscribe(record("in-started"));
    manager().TransitionInEnded().Subscribe(record("in-ended"));
    manager().SceneLoaded().Subscribe(record("loaded"));

    const float switchTime = engine::Time::time();
    manager().SwitchScene(kSceneB);
    // No frame has been stepped since SwitchScene, so the copy must have been placed within that
    // call.
    ASSERT_NE(Copy(), nullptr) << "the copy is placed when the loader starts closing the scene";
    const std::vector<Frame> frames = RecordUntilCopyGone();
    ASSERT_FALSE(frames.empty());

    const std::size_t out = First(frames, Stage::Out), limbo = First(frames, Stage::Limbo),
                      in = First(frames, Stage::In), done = First(frames, Stage::Done);
    // The strict order also proves that Out, Limbo and In were each seen, because a missing stage
    // gets the index frames.size(), which is not below any other.
    ASSERT_LT(out, limbo);
    ASSERT_LT(limbo, in);
    ASSERT_LT(in, done);
    // Out: under the closing scene's controller, in the old scene, for its whole duration.
    for (std::size_t i = out; i < limbo; ++i) {
        EXPECT_TRUE(frames[i].underController) << "frame " << i;
        EXPECT_EQ(frames[i].activeScene, kSceneA);
    }
    // Measured from just before the switch to the first frame seen in Limbo, so it covers the
    // whole out stage.
    EXPECT_GE(frames[limbo].time - switchTime, 0.5f);
    // Limbo: detached and kept across the load, the old scene still there.
    EXPECT_FALSE(frames[limbo].underController);
    EXPECT_TRUE(frames[limbo].persistent);
    EXPECT_EQ(frames[limbo].activeScene, kSceneA);
    // In: the new scene is there, and the stage lasts its minimal duration.
    EXPECT_EQ(frames[in].activeScene, kSceneB);
    // Both times are sampled once a frame, so the stage may have begun up to a frame before it was
    // first seen. One frame of 1/60 s is allowed for that, which leaves a lower bound of about
    // 0.983 s.
    EXPECT_GE(frames[done].time - frames[in].time, 1.0f - 1.0f / 60.0f);
    EXPECT_EQ(done, frames.size() - 1) << "destroyed one frame after Done";

    // The out events name the scene being left and the in events the one being entered. The loaded
    // event falls inside the in stage, after its start and before its end.
    EXPECT_EQ(events, (std::vector<std::string>{"out-started ScenesTestA", "out-ended ScenesTestA",
                                                "in-started ScenesTestB", "loaded ScenesTestB",
                                                "in-ended ScenesTestB"}));
    EXPECT_EQ(fade->stage(), Stage::Inactive) << "the template itself never plays";
}

TEST_F(SceneTransitionTest, ALoadBeforeTheOutStageEndsCutsItShortAndSkipsItsEnd) {
    StartKernel();
    OpenScene(kPlain);
    // Ten seconds of out stage cannot run out in the few frames stepped here, so only the load can
    // end it.
    FadeTemplate(10.0f, 0.5f);
    auto* copy = engine::Object::Instantiate(engine::Templates::Load(kFadeTemplate))
                     ->GetComponent<fw::SceneTransition>();
    // No manager looks after this copy, so without this the load of kSceneA would destroy it along
    // with kPlain.
    engine::Object::DontDestroyOnLoad(copy->gameObject());
    int endOut = 0, startIn = 0, endIn = 0;
    copy->EndTransitionOut().Subscribe([&](fw::SceneTransition*) { ++endOut; });
    copy->StartTransitionIn().Subscribe([&](fw::SceneTransition*) { ++startIn; });
    copy->EndTransitionIn().Subscribe([&](fw::SceneTransition*) { ++endIn; });
    // The raw pointer must not be used once the copy is destroyed; the Ref then reads as null,
    // which the last check relies on.
    engine::Ref<fw::SceneTransition> ref(copy);
    // ExitSequence() hands back a callable, and calling that makes the routine which the coroutine
    // runs.
    copy->StartCoroutine(copy->ExitSequence()());
    StepFrames(3);
    EXPECT_EQ(copy->stage(), Stage::Out);
    engine::SceneManager::LoadScene(kSceneA);
    StepFrames(1);
    EXPECT_EQ(copy->stage(), Stage::In);
    // The out stage counts as done although it was cut short, yet its end event stays silent, as
    // endOut shows below.
    EXPECT_TRUE(copy->OutDone());
    // Slightly longer than the in stage of 0.5 s, so that stage has ended when the counters are
    // read.
    StepSeconds(0.6f);
    EXPECT_EQ(endOut, 0);
    EXPECT_EQ(startIn, 1);
    EXPECT_EQ(endIn, 1);
    StepFrames(2);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(SceneTransitionTest, ZeroLengthOutStageEndsAtOnceWithNoProgressAndASecondActivationIsRefused) {
    StartKernel();
    OpenScene(kPlain);
    FadeTemplate(0.0f, 0.5f);
    auto* copy = engine::Object::Instantiate(engine::Templates::Load(kFadeTemplate))
                     ->GetComponent<fw::SceneTransition>();
    EXPECT_EQ(copy->transitionName, "SceneTransition");
    copy->StartCoroutine(copy->ExitSequence()());
    // No frame has been stepped: the coroutine runs up to its first wait as soon as it is started,
    // and a zero-length out stage is over by then.
    EXPECT_EQ(copy->stage(), Stage::Limbo);
    ExpectLogContains("breaking from transition out - timeout...");
    // A stage of no length must still report a usable number; 0 divided by 0 would give NaN and
    // fail this comparison.
    EXPECT_FLOAT_EQ(copy->progress(), 0.0f);
    hftest::ExpectEscapedExceptions(); // the second activation raises, as the transition means it to
    copy->StartCoroutine(copy->ExitSequence()());
    ExpectLogContains("Activated twice!");
    // The refused activation leaves the running sequence in the stage it had reached.
    EXPECT_EQ(copy->stage(), Stage::Limbo);
    // This test loads no further scene that would take the copy out of Limbo, so it removes the
    // copy itself.
    engine::Object::Destroy(copy->gameObject());
    StepFrames(1);
}

TEST_F(SceneTransitionTest, AnAdditiveLoadActivatesBehindTheOutStageAndThenPlaysIn) {
    StartKernel();
    OpenScene(kSceneA);
    fw::SceneTransition* fade = FadeTemplate(0.5f, 0.5f);
    auto* removal = engine::GameObject::Create("OldHud");
    // Lets the test see the object's removal without touching a pointer to a destroyed object.
    engine::Ref<engine::GameObject> removalRef(removal);
    auto loader = std::make_shared<fw::AdditiveSceneLoaderTask>(
        &manager(), kAdditive, 0.9f, fade, std::vector<engine::GameObject*>{removal}, 1.0f);
    // Empty until the callback runs, which tells a task still under way from any of its endings.
    std::optional<fw::TaskEnding> ending;
    loader->Start([&](fw::TaskEnding e) { ending = e; }, -1.0f);
    EXPECT_EQ(manager().PendingLoad(), std::optional<std::string>(kAdditive));

    // Loading up to the watermark, then the delay: nothing shows yet.
    ASSERT_TRUE(StepFramesUntil([&] { return loader->Progress() >= 1.0f; }));
    EXPECT_EQ(loader->TransitionCopy(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("AddedThing"), nullptr);
    // Together with the check after it, this shows that full progress does not start the
    // transition at once: 0.9 s is still within the delay of 1.0 s given to the loader.
    StepSeconds(0.9f);
    EXPECT_EQ(loader->TransitionCopy(), nullptr);

    // Out, then limbo, with the scene still held back.
    ASSERT_TRUE(StepFramesUntil([&] { return loader->TransitionCopy() != nullptr; }));
    fw::SceneTransition* copy = loader->TransitionCopy();
    EXPECT_EQ(copy->stage(), Stage::Out);
    EXPECT_EQ(engine::GameObject::Find("AddedThing"), nullptr);
    ASSERT_TRUE(StepFramesUntil([&] { return copy->stage() != Stage::Out; }));
    EXPECT_EQ(engine::GameObject::Find("AddedThing"), nullptr);

    // The scene comes in beside the running one, the removals go and the in stage plays.
    ASSERT_TRUE(StepFramesUntil([&] { return copy->stage() == Stage::In; }));
    EXPECT_NE(engine::GameObject::Find("AddedThing"), nullptr);
    EXPECT_NE(engine::GameObject::Find("ScenesTestARoot"), nullptr);
    EXPECT_EQ(removalRef.get(), nullptr);
    // The scene is already in, but the task goes on until the in stage has played.
    EXPECT_FALSE(ending.has_value());
    ASSERT_TRUE(StepFramesUntil([&] { return ending.has_value(); }));
    EXPECT_EQ(*ending, fw::TaskEnding::Done);
    EXPECT_FALSE(manager().PendingLoad().has_value());
    // Gives the copy the frames it needs to be destroyed after its last stage.
    StepFrames(2);
    EXPECT_EQ(loader->TransitionCopy(), nullptr);
    // Scene A and the added scene; the persistent scene that holds the kernel is not counted.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
}

TEST_F(SceneTransitionTest, CancellingAnAdditiveLoadBeforeTheWatermarkEndsItCancelled) {
    StartKernel();
    OpenScene(kSceneA);
    auto loader = std::make_shared<fw::AdditiveSceneLoaderTask>(&manager(), kAdditive, 0.9f, nullptr,
                                                                std::vector<engine::GameObject*>{}, 1.0f);
    std::optional<fw::TaskEnding> ending;
    loader->Start([&](fw::TaskEnding e) { ending = e; }, -1.0f);
    // Cancelled before a single frame has been stepped, so the load has had no chance to advance.
    loader->Cancel();
    // The condition is tested before the first step, so an ending reported from within Cancel
    // passes as well as one reported a few frames later.
    ASSERT_TRUE(StepFramesUntil([&] { return ending.has_value(); }, 10));
    EXPECT_EQ(*ending, fw::TaskEnding::Cancelled);
    // A cancelled load must not stay behind as the manager's pending one.
    EXPECT_FALSE(manager().PendingLoad().has_value());
}

} // namespace
} // namespace scenetest
