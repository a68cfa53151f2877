/*
 * Starts and tears down the kernel the scene tests run against, and registers the scenes they
 * load. SetUp clears the static state of the application, the logger and the scene controller; a
 * test then starts one of two kernels, opens a scene and steps frames through the engine fixture.
 * Only StartKernel fills the pointer behind manager(), so that accessor needs it first, while
 * backButtons() works after either kernel. Each registered scene has a lambda that creates its
 * objects, and the tests later find some of these by name.
 */
#include "framework/kernel/scenes/tests/SceneTestSupport.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/time/Time.h"

namespace scenetest {

// Static, so the frame can still be read after the component has gone with its scene; -1 means
// that no exit has finished yet.
int SlowExit::s_finishedFrame = -1;

void SlowExit::OnActivate() {
    activatedFrame = engine::Time::frameCount();
}

void SlowExit::Update() {
    // activatedFrame stays -1 until OnActivate, so an exit that was not activated does not finish.
    // The _done check keeps s_finishedFrame at the first frame that qualifies. With frames = 3 and
    // activation in frame 10, that is frame 13.
    if (activatedFrame >= 0 && !_done && engine::Time::frameCount() - activatedFrame >= frames) {
        _done = true;
        s_finishedFrame = engine::Time::frameCount();
    }
}

void SceneFixture::SetUp() {
    hftest::EngineFixture::SetUp();
    fw::GameApplication::ResetStaticsForTests();
    fw::CoreLogger::ResetForTests();
    fw::CoreLogger::set_Enabled(true);
    // The kernel lets info and debug lines through to the log only in development builds.
    fw::BuildSettings::set_DevelopmentBuild(true);
    fw::SceneController::ResetStaticsForTests();
    SlowExit::s_finishedFrame = -1;
}

void SceneFixture::TearDown() {
    engine::Templates::Unregister(kFadeTemplate);
    hftest::EngineFixture::TearDown();
    // The statics are cleared after the engine has been torn down, so whatever that teardown still
    // writes into them is wiped too.
    fw::SceneController::ResetStaticsForTests();
    fw::CoreLogger::ResetForTests();
    fw::GameApplication::ResetStaticsForTests();
    fw::BuildSettings::Reset();
}

fw::GameApplication* SceneFixture::StartKernel(std::function<void(fw::SceneManager&)> configure,
                                               KernelExtras extras) {
    auto* go = engine::GameObject::Create("Lumora_Application");
    auto* app = go->AddComponent<fw::GameApplication>();
    _manager = go->AddComponent<fw::SceneManager>();
    if (configure) {
        configure(*_manager);
        // The mapping is built from what configure has just set on the manager, so it has to come
        // after that call and before Init.
        _manager->BuildSceneMapping();
    }
    _backButtons = go->AddComponent<fw::BackButtonService>();
    if (extras) {
        extras(*go);
    }
    engine::Object::DontDestroyOnLoad(go);
    engine::Routine init = app->Init(true);
    // Runs the start-up routine to its end on the spot. The loop steps no frames, so Init has to
    // be able to finish without one.
    while (init.MoveNext()) {
    }
    return app;
}

// _manager stays null here, so a test that starts this kernel must not call manager().
fw::GameApplication* SceneFixture::StartPlainKernel(KernelExtras extras) {
    auto* go = engine::GameObject::Create("Lumora_Application");
    auto* app = go->AddComponent<fw::GameApplication>();
    _backButtons = go->AddComponent<fw::BackButtonService>();
    if (extras) {
        extras(*go);
    }
    engine::Object::DontDestroyOnLoad(go);
    engine::Routine init = app->Init(true);
    while (init.MoveNext()) {
    }
    return app;
}

void SceneFixture::OpenScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    // The load takes effect in the next frame, so the scene's objects can be looked up once this
    // returns.
    StepFrames(1);
}

fw::SceneTransition* SceneFixture::FadeTemplate(float outSeconds, float inSeconds) {
    // The durations are captured by value because the builder may run after this function has
    // returned.
    engine::Templates::Register(kFadeTemplate, [outSeconds, inSeconds] {
        auto* root = engine::GameObject::Create("Fade");
        auto* t = root->AddComponent<fw::SceneTransition>();
        t->transitionOutMinimalDuration = outSeconds;
        t->transitionInMinimalDuration = inSeconds;
        return root;
    });
    // This is the component on the template itself; a test that wants to play the transition has
    // to instantiate a copy.
    return engine::Templates::Load(kFadeTemplate)->GetComponent<fw::SceneTransition>();
}

bool SceneFixture::StepFramesUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Checked before each step and once more after the last, so a condition that already holds
        // costs no frame.
        if (done()) {
            return true;
        }
        StepFrames(1);
    }
    return done();
}

} // namespace scenetest

HF_REGISTER_COMPONENT(scenetest::GateEntry)
HF_REGISTER_COMPONENT(scenetest::SlowExit)

namespace {

void ControlledScene(const char* name) {
    // kSceneA gives "ScenesTestARoot", the name the additive tests search for to see that the old
    // scene is still there.
    auto* root = engine::GameObject::Create(std::string(name) + "Root");
    root->AddComponent<fw::SceneController>();
}

} // namespace

HF_SCENE(scenetest::kSceneA, -1, [](engine::Scene) { ControlledScene(scenetest::kSceneA); })
HF_SCENE(scenetest::kSceneB, -1, [](engine::Scene) { ControlledScene(scenetest::kSceneB); })
HF_SCENE(scenetest::kPlain, -1, [](engine::Scene) { engine::GameObject::Create("PlainThing"); })
HF_SCENE(scenetest::kGated, -1, [](engine::Scene) {
    auto* root = engine::GameObject::Create("GatedRoot");
    root->AddComponent<fw::SceneController>();
    engine::GameObject::Create("Gate", root->transform())->AddComponent<scenetest::GateEntry>();
})
HF_SCENE(scenetest::kSlowExit, -1, [](engine::Scene) {
    auto* root = engine::GameObject::Create("SlowRoot");
    root->AddComponent<fw::SceneController>();
    // Replaces the default of 3, so an activation in frame 10 finishes in frame 14.
    engine::GameObject::Create("Exit", root->transform())->AddComponent<scenetest::SlowExit>()->frames = 4;
})
HF_SCENE(scenetest::kAdditive, -1, [](engine::Scene) { engine::GameObject::Create("AddedThing"); })

namespace {

void CameraScene(const char* name) {
    auto* root = engine::GameObject::Create(std::string(name) + "Root");
    root->AddComponent<fw::SceneController>();
    // The camera is a root object of its own, not a child of the controller's object.
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->set_tag("MainCamera");
    cam->AddComponent<engine::Camera>();
}

} // namespace

HF_SCENE(scenetest::kCamA, -1, [](engine::Scene) { CameraScene(scenetest::kCamA); })
HF_SCENE(scenetest::kCamB, -1, [](engine::Scene) { CameraScene(scenetest::kCamB); })
