// The three transition effects: their names, what they draw in each stage and, for the shader
// effect, the camera clones and shader passes it manages.
#include "framework/core/extensions/InputViews.h"
#include "framework/kernel/scenes/SceneCrossfade.h"
#include "framework/kernel/scenes/SceneFadeOutIn.h"
#include "framework/kernel/scenes/ShaderSceneTransition.h"
#include "framework/kernel/scenes/tests/SceneTestSupport.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/GUIRecorder.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Shader.h"

#include <gtest/gtest.h>

namespace scenetest {
namespace {

using Stage = fw::SceneTransition::Stage;

// Each effect under test starts as a registered template and reaches the test as an instantiated
// copy, so the tests see what a component looks like after copying. The fixture remembers the
// template paths it used and removes them again at teardown.
class SceneEffectsTest : public SceneFixture {
protected:
    void TearDown() override {
        // A factory left registered would keep what its test captured, and the next test counts
        // its paths from 0 again and would meet the old entry.
        for (const auto& path : paths_) {
            engine::Templates::Unregister(path);
        }
        SceneFixture::TearDown();
    }
    // A copy of a fresh template carrying the effect, kept across scene loads.
    template <class T> T* Effect(std::function<void(T&)> configure = {}) {
        // The number is read before the path is added, so the first effect of a test gets Effect0
        // and the next Effect1. Several effects in one test therefore never share a template.
        const std::string path = "ScenesTest/Effect" + std::to_string(paths_.size());
        paths_.push_back(path);
        // The factory holds configure by value because it stays registered after this call
        // returns.
        engine::Templates::Register(path, [configure] {
            auto* root = engine::GameObject::Create("Fade");
            T* t = root->AddComponent<T>();
            // The midway checks depend on these half seconds: stepping 0.25 s lands in the middle
            // of a stage. They are set before configure runs, so a test can still override them.
            t->transitionOutMinimalDuration = 0.5f;
            t->transitionInMinimalDuration = 0.5f;
            if (configure) {
                configure(*t);
            }
            return root;
        });
        T* copy = engine::Object::Instantiate(engine::Templates::Load(path))->GetComponent<T>();
        // The crossfade and shader tests load another scene while the effect is playing; without
        // this the copy would go with the old scene.
        engine::Object::DontDestroyOnLoad(copy->gameObject());
        return copy;
    }
    // Counts texture draws and ignores other recorded controls. Tests that see a draw and later
    // expect 0 rely on the recorder not adding up calls over the whole test.
    static int Draws() {
        int n = 0;
        for (const auto& call : engine::GUIRecorder::Get().calls()) {
            n += call.control == "DrawTexture" ? 1 : 0;
        }
        return n;
    }
    // ExitSequence gives a factory, and the second call makes the routine itself. It runs on the
    // transition, so an effect can be played without going through a scene switch.
    static void Activate(fw::SceneTransition* t) { t->StartCoroutine(t->ExitSequence()()); }

private:
    std::vector<std::string> paths_;
};

TEST_F(SceneEffectsTest, AnEmptyTransitionNameBecomesTheClassName) {
    StartKernel();
    OpenScene(kPlain);
    EXPECT_EQ(Effect<fw::SceneFadeOutIn>()->transitionName, "SceneFadeOutIn");
    EXPECT_EQ(Effect<fw::SceneCrossfade>()->transitionName, "SceneCrossfade");
    EXPECT_EQ(Effect<fw::ShaderSceneTransition>()->transitionName, "ShaderSceneTransition");
    // The class name is only a fallback: a name set on the template survives the copying.
    EXPECT_EQ(Effect<fw::SceneFadeOutIn>([](auto& t) { t.transitionName = "Curtain"; })->transitionName,
              "Curtain");
}

// One setting of the two fade flags with the alpha expected halfway through each stage. A flag
// that is off means the full colour is held at 1 for that stage instead of being faded.
struct FadeCase {
    bool fadeOut;
    bool fadeIn;
    float outAlphaMidway; // expected alpha halfway through the out stage
    float inAlphaMidway;
};

class SceneFadeTest : public SceneEffectsTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(SceneFadeTest, TheFadeFollowsTheStagesUnlessItsFlagsHoldTheFullColour) {
    const FadeCase c = GetParam();
    StartKernel();
    OpenScene(kPlain);
    auto* fade = Effect<fw::SceneFadeOutIn>([c](fw::SceneFadeOutIn& t) {
        t.fadeOut = c.fadeOut;
        t.fadeIn = c.fadeIn;
    });
    StepFrames(1);
    EXPECT_FLOAT_EQ(fade->FadeAlpha(), 0.0f);
    Activate(fade);
    // Half of the 0.5 s out stage: with fadeOut set the alpha is near 0.25 / 0.5 = 0.5. The
    // tolerance allows for frames that do not land exactly on the quarter second.
    StepSeconds(0.25f);
    EXPECT_EQ(fade->stage(), Stage::Out);
    EXPECT_NEAR(fade->FadeAlpha(), c.outAlphaMidway, 0.05f);
    EXPECT_GE(Draws(), 1);
    ASSERT_TRUE(StepFramesUntil([&] { return fade->stage() == Stage::Limbo; }));
    // No scene is loaded in this test. Calling the handler directly is what moves the fade from
    // Limbo on to its In stage.
    fade->HandleSceneLoaded(0);
    StepSeconds(0.25f);
    EXPECT_EQ(fade->stage(), Stage::In);
    EXPECT_NEAR(fade->FadeAlpha(), c.inAlphaMidway, 0.05f);
    // The fade's object is destroyed when the In stage is over, so the raw pointer must not be
    // used from then on. The Ref turns null at that moment and can be polled.
    engine::Ref<fw::SceneFadeOutIn> ref(fade);
    ASSERT_TRUE(StepFramesUntil([&] { return ref.get() == nullptr; }));
    // One more frame is needed so that the recorder shows a frame in which the fade no longer
    // exists.
    StepFrames(1);
    EXPECT_EQ(Draws(), 0) << "the fade goes with its object";
}

// The second case holds alpha 1 while going out and fades only on the way in; the third fades out
// and then holds 1 during the In stage.
INSTANTIATE_TEST_SUITE_P(Flags, SceneFadeTest,
                         ::testing::Values(FadeCase{true, true, 0.5f, 0.5f},
                                           FadeCase{false, true, 1.0f, 0.5f},
                                           FadeCase{true, false, 0.5f, 1.0f}));

TEST_F(SceneEffectsTest, TheCrossfadeHoldsTheOldPictureUntilTheNewSceneAndThenFadesIt) {
    StartKernel();
    OpenScene(kCamA);
    auto* cross = Effect<fw::SceneCrossfade>();
    StepFrames(1);
    EXPECT_EQ(Draws(), 0) << "nothing before activation";
    Activate(cross);
    StepFrames(1);
    // Before the new scene is there the old picture covers the screen completely: alpha 1, one
    // texture drawn, and the main camera rendering into the effect's texture.
    EXPECT_FLOAT_EQ(cross->CrossfadeAlpha(), 1.0f);
    EXPECT_EQ(engine::Camera::main()->targetTexture(), cross->TargetTexture());
    EXPECT_EQ(Draws(), 1);
    // A real load drives this effect into its In stage, unlike the fade test, which calls the
    // handler. The quarter second after it is half of the 0.5 s stage, so alpha falls from 1 to
    // about 0.5.
    engine::SceneManager::LoadScene(kCamB);
    StepSeconds(0.25f);
    EXPECT_EQ(cross->stage(), Stage::In);
    EXPECT_NEAR(cross->CrossfadeAlpha(), 0.5f, 0.05f);
    ASSERT_TRUE(StepFramesUntil([&] { return cross->stage() == Stage::Done; }));
    StepFrames(1);
    EXPECT_EQ(Draws(), 0);
}

TEST_F(SceneEffectsTest, TheShaderEffectCapturesTheOldSceneAndBlendsItOnTheNewSceneCamera) {
    StartKernel();
    OpenScene(kCamA);
    engine::Material* material = engine::Material::Create(engine::Shader::Find("Hidden/Blend"));
    auto* effect = Effect<fw::ShaderSceneTransition>([material](fw::ShaderSceneTransition& t) {
        t.material = engine::Ref<engine::Material>(material);
        t.targetCameraName = "Main";
    });
    Activate(effect);
    // No frame is stepped after Activate, so the clone has to exist by the time that call returns.
    ASSERT_EQ(effect->ClonedCameras().size(), 1u);
    engine::Camera* clone = effect->ClonedCameras().front();
    EXPECT_EQ(clone->gameObject()->name(), "Main Camera_clone");
    EXPECT_EQ(clone->targetTexture(), effect->OldSceneTexture());
    // The clone has to outlive the old scene's own camera, which is why it belongs to the scene
    // that loads do not clear.
    EXPECT_EQ(clone->gameObject()->scene().name(), "DontDestroyOnLoad");

    ASSERT_TRUE(StepFramesUntil([&] { return effect->stage() == Stage::Limbo; }));
    engine::SceneManager::LoadScene(kCamB);
    StepFrames(1);
    ASSERT_EQ(effect->stage(), Stage::In);
    // The In stage is reached one frame earlier; this further frame is given for the clones to go
    // and the processor to appear on the new camera.
    StepFrames(1);
    EXPECT_TRUE(effect->ClonedCameras().empty());
    ASSERT_EQ(effect->ShaderProcessors().size(), 1u);
    fw::ShaderProcessor* processor = effect->ShaderProcessors().front();
    EXPECT_EQ(processor->gameObject()->name(), "Main Camera");
    EXPECT_EQ(processor->gameObject()->scene().name(), kCamB);
    engine::Material* blend = processor->material.get();
    ASSERT_NE(blend, nullptr);
    // The effect writes its texture and times into the material, so it must do that on its own
    // copy and leave the one handed in unchanged.
    EXPECT_NE(blend, material) << "a copy of the material";
    EXPECT_EQ(blend->GetTexture("_tex1"), effect->OldSceneTexture());
    // The end time equals the in duration of 0.5 set by Effect, and _now counts seconds on the
    // same scale: after a step of 0.25 s it reads about 0.25, not the fraction 0.5.
    EXPECT_FLOAT_EQ(blend->GetFloat("_endTime"), 0.5f);
    StepSeconds(0.25f);
    EXPECT_NEAR(blend->GetFloat("_now"), 0.25f, 0.05f);

    // The processor is expected to be destroyed with the end of the effect, so its end is observed
    // through a Ref and not through the raw pointer.
    engine::Ref<fw::ShaderProcessor> processorRef(processor);
    ASSERT_TRUE(StepFramesUntil([&] { return effect->stage() == Stage::Done; }));
    StepFrames(1);
    EXPECT_EQ(processorRef.get(), nullptr);
}

TEST_F(SceneEffectsTest, WithoutAMaterialTheShaderEffectOnlyRunsItsStages) {
    StartKernel();
    OpenScene(kCamA);
    auto* effect = Effect<fw::ShaderSceneTransition>();
    Activate(effect);
    EXPECT_TRUE(effect->ClonedCameras().empty());
    ASSERT_TRUE(StepFramesUntil([&] { return effect->stage() == Stage::Limbo; }));
    engine::SceneManager::LoadScene(kCamB);
    // The same two frames after which the previous test finds a processor, so an empty list here
    // does not just mean that it is too early.
    StepFrames(2);
    EXPECT_EQ(effect->stage(), Stage::In);
    EXPECT_TRUE(effect->ShaderProcessors().empty());
    // Looks at the new scene's camera itself as well, in case a processor was added without being
    // listed by the effect.
    EXPECT_EQ(engine::GameObject::Find("Main Camera")->GetComponent<fw::ShaderProcessor>(), nullptr);
}

} // namespace
} // namespace scenetest
