#include "app/StudioScenes.h"

#include "app/DemoPanel.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/SoundManagerPlayer.h"
#include "game/core/GameGenericSceneBase.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/util/WaitUtil.h"

namespace app {

namespace {

// The clip last started and not stopped on the music layer, or "none". The program ships no sound
// files, so this is what would be heard.
std::string PlayingMusic() {
    fw::SoundManagerPlayer* player = fw::SoundManager::Player();
    if (player != nullptr) {
        for (const auto& record : player->Records(fw::SoundLayer::Music)) {
            const engine::AudioSource* source = record->source();
            if (source != nullptr && !source->calls().empty() && source->calls().back().method == "Play") {
                return record->_audioClipPath;
            }
        }
    }
    return "none";
}

void LogMusic(const char* manager) {
    engine::Debug::Log(std::string(manager) + "->initCharacter: background music " + PlayingMusic());
}

} // namespace

// The start page: once per run, a second after it has loaded, its Complete button enters the next
// scene, the test scene ("ForVideo").
class StartPageManager : public game::GameGenericSceneBase {
    HF_COMPONENT(StartPageManager, "app::StartPageManager")
    HF_INJECTABLE(StartPageManager, game::GameGenericSceneBase);

public:
    StartPageManager() { nextSceneId = studio::MirraSceneID::ForVideo; }
    StartPageManager(const StartPageManager& other) : game::GameGenericSceneBase(other) {}

protected:
    void initCharacter() override {
        game::GameGenericSceneBase::initCharacter();
        LogMusic("StartPageManager");
    }
    void PlayStart() override {
        game::GameGenericSceneBase::PlayStart();
        static bool visited = false;
        if (visited) {
            engine::Debug::Log("StartPageManager->PlayStart: back on the start page");
            return;
        }
        visited = true;
        engine::Debug::Log("StartPageManager->PlayStart: the Complete button enters the test scene in a second");
        StartCoroutine(studio::MirraWait::WaitForTime(1.0f,
                                                      [this] {
                                                          OnButtonClickWithButtonId(static_cast<int>(
                                                              studio::MirraUIButtonID::Common_Complete));
                                                      }),
                       "CompleteStartPage");
    }
};

// The test scene: a second after it has loaded, its common back button takes the player back.
class TestSceneManager : public game::GameGenericSceneBase {
    HF_COMPONENT(TestSceneManager, "app::TestSceneManager")
    HF_INJECTABLE(TestSceneManager, game::GameGenericSceneBase);

public:
    TestSceneManager() { BackSceneID = studio::MirraSceneID::StartPage; }
    TestSceneManager(const TestSceneManager& other) : game::GameGenericSceneBase(other) {}

protected:
    void initCharacter() override {
        game::GameGenericSceneBase::initCharacter();
        LogMusic("TestSceneManager");
    }
    void PlayStart() override {
        game::GameGenericSceneBase::PlayStart();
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
