#include "app/StudioScenes.h"

#include "app/DemoPanel.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/scenes/MirraGenericSceneBase.h"
#include "studio/core/util/WaitUtil.h"

namespace app {

// The start page: once per run, a second after it has loaded, it enters the test scene.
class StartPageManager : public studio::MirraGenericSceneBase {
    HF_COMPONENT(StartPageManager, "app::StartPageManager")
    HF_INJECTABLE(StartPageManager, studio::MirraGenericSceneBase);

public:
    StartPageManager() = default;
    StartPageManager(const StartPageManager& other) : studio::MirraGenericSceneBase(other) {}

protected:
    void PlayStart() override {
        static bool visited = false;
        if (visited) {
            engine::Debug::Log("StartPageManager->PlayStart: back on the start page");
            return;
        }
        visited = true;
        engine::Debug::Log("StartPageManager->PlayStart: entering the test scene by id ForVideo");
        StartCoroutine(
            studio::MirraWait::WaitForTime(
                1.0f, [] { studio::MirraMainController::EnterScene(studio::MirraSceneID::ForVideo); }),
            "EnterTestScene");
    }
};

// The test scene: a second after it has loaded, its common back button takes the player back.
class TestSceneManager : public studio::MirraGenericSceneBase {
    HF_COMPONENT(TestSceneManager, "app::TestSceneManager")
    HF_INJECTABLE(TestSceneManager, studio::MirraGenericSceneBase);

public:
    TestSceneManager() { BackSceneID = studio::MirraSceneID::StartPage; }
    TestSceneManager(const TestSceneManager& other) : studio::MirraGenericSceneBase(other) {}

protected:
    void PlayStart() override {
        engine::Debug::Log("TestSceneManager->PlayStart: in the test scene; back in a second");
        StartCoroutine(
            studio::MirraWait::WaitForTime(1.0f, [this] { OnButtonClickWithButtonId(kCommonBackButtonId); }),
            "GoBack");
    }
    void OnLoadingStart(studio::MirraSceneID next) override {
        engine::Debug::Log("TestSceneManager->OnLoadingStart: leaving for " + studio::SceneName(next));
    }
};

} // namespace app

HF_REGISTER_COMPONENT(app::StartPageManager)
HF_REGISTER_COMPONENT(app::TestSceneManager)

HF_SCENE(app::kStartSceneName, 2, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<app::StartPageManager>();
    auto* farm = engine::GameObject::Create("Farm");
    farm->AddComponent<app::DemoPanel>();
})

HF_SCENE(app::kTestSceneName, 3, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<app::TestSceneManager>();
})
