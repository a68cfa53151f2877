#include "app/AdsRoadDemo.h"
#include "app/CompetitionRoadDemo.h"
#include "app/DressRoadDemo.h"
#include "game/dress/ContestRoadDemo.h"
#include "app/DressageRoadDemo.h"
#include "app/DuelRoadDemo.h"
#include "app/PicnicRoadDemo.h"
#include "app/PublisherRoadDemo.h"
#include "app/RoadHost.h"
#include "app/SignInRoadDemo.h"
#include "app/StartPageRoadDemo.h"
#include "app/StableRoadDemo.h"
#include "app/WashingRoadDemo.h"
#include "app/StudioScenes.h"
#include "game/training/FreeRideRoadDemo.h"
#include "game/training/TrainingRoadDemo.h"

#include "app/DebugToolsRoadDemo.h"
#include "app/DemoPanel.h"
#include "app/MapRoadDemo.h"
#include "app/MessagingRoadDemo.h"
#include "app/NotificationRoadDemo.h"
#include "app/ProgressionDemo.h"
#include "app/StoreRoadDemo.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/SoundManagerPlayer.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/map/MainSceneContent.h"
#include "game/map/MainSceneManager.h"
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComingSoonPopup.h"
#include "game/ui/DialogTextControl.h"
#include "game/world/CoverPageSceneManager.h"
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

// The start page: once per run, a second after it has loaded, its Complete button enters the cover
// page.
class StartPageManager : public game::GameGenericSceneBase {
    HF_COMPONENT(StartPageManager, "app::StartPageManager")
    HF_INJECTABLE(StartPageManager, game::GameGenericSceneBase);

public:
    StartPageManager() { nextSceneId = studio::MirraSceneID::CoverPage; }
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
        engine::Debug::Log(
            "StartPageManager->PlayStart: the Complete button enters the cover page in a second");
        StartCoroutine(studio::MirraWait::WaitForTime(1.0f,
                                                      [this] {
                                                          OnButtonClickWithButtonId(static_cast<int>(
                                                              studio::MirraUIButtonID::Common_Complete));
                                                      }),
                       "CompleteStartPage");
    }
};

// The farm map's stand-in beside the map's scene manager: it logs the arrival and the music.
class MapPlaceholder : public engine::MonoBehaviour {
    HF_COMPONENT(MapPlaceholder, "app::MapPlaceholder")
public:
    MapPlaceholder() = default;
    MapPlaceholder(const MapPlaceholder& o) : engine::MonoBehaviour(o) {}

protected:
    void Start() override {
        static bool visited = false;
        if (visited) {
            engine::Debug::Log("MapPlaceholder->Start: back on the map");
            return;
        }
        visited = true;
        engine::Debug::Log("MapPlaceholder->Start: on the map (the farm map itself is still to come)");
        LogMusic("MapPlaceholder");
        ShowDemoPopups();
    }

private:
    // Shows the game's popup stack and dialog player at work: a popup opens and is closed by its
    // close button, then a short dialog is tapped through line by line.
    void ShowDemoPopups() { StartCoroutine(DemoPopupsRoutine(), "DemoPopups"); }

    static engine::Routine DemoPopupsRoutine() {
        co_yield engine::WaitForSeconds{0.5f};
        if (game::ComingSoonPopup* popup = game::ComingSoonPopup::Create()) {
            engine::Debug::Log("MapPlaceholder->DemoPopups: opened " + popup->popupKey);
            co_yield engine::WaitForSeconds{1.0f};
            popup->CloseBtnClick();
            co_yield engine::WaitForSeconds{1.0f};
        }
        game::ComPopupManager* popups = game::ComPopupManager::Instance();
        engine::Debug::Log(std::string("MapPlaceholder->DemoPopups: popup closed; popups open: ") +
                           (popups != nullptr && popups->hasPopup() ? "yes" : "no"));
        game::ComDialogPopup* dialog = game::ComDialogPopup::ShowDialog("Dialog_5");
        if (dialog == nullptr) {
            co_return;
        }
        while (game::ComDialogPopup* current = game::ComDialogPopup::curDialogPop()) {
            if (game::DialogTextControl* text = current->textControl.get()) {
                engine::Debug::Log("MapPlaceholder->DemoPopups: " + text->curSpeakerName() + ": " +
                                   text->curText());
            }
            current->OnTap();
            co_yield engine::WaitForSeconds{0.5f};
        }
        engine::Debug::Log("MapPlaceholder->DemoPopups: the dialog has ended");
        // The roads leave the map for the activities' scenes and come back: they play on a host that
        // outlives the map's objects.
        co_yield RoadHost::Run("HeadlessRoads", [] { return PlayRoads(); });
    }

    static engine::Routine PlayRoads() {
        co_yield PublisherRoadDemo::Run();
        co_yield SignInRoadDemo::Run();
        co_yield MessagingRoadDemo::Run();
        co_yield StartPageRoadDemo::Run();
        co_yield ProgressionDemo::Run();
        co_yield StoreRoadDemo::Run();
        co_yield MapRoadDemo::Run();
        co_yield DebugToolsRoadDemo::Run();
        co_yield NotificationRoadDemo::Run();
        co_yield RoadHost::Run("TrainingRoadDemo", [] { return game::TrainingRoadDemo::Play(); });
        co_yield WashingRoadDemo::Run();
        co_yield PicnicRoadDemo::Run();
        co_yield StableRoadDemo::Run();
        co_yield AdsRoadDemo::Run();
        co_yield CompetitionRoadDemo::Run();
        co_yield DressRoadDemo::Run();
        co_yield game::ContestRoadDemo::Run();
        co_yield DressageRoadDemo::Enter();
        co_yield DuelRoadDemo::Run();
        co_yield DressageRoadDemo::Finish();
        co_yield RoadHost::Run("FreeRideRoadDemo", [] { return game::FreeRideRoadDemo::Run(); });
        engine::Debug::Log("HeadlessRoads: every road has been played");
    }
};

} // namespace app

HF_REGISTER_COMPONENT(app::StartPageManager)
HF_REGISTER_COMPONENT(app::MapPlaceholder)

HF_SCENE(app::kStartSceneName, 2, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<app::StartPageManager>();
    auto* farm = engine::GameObject::Create("Farm");
    farm->AddComponent<app::DemoPanel>();
})

HF_SCENE(app::kCoverSceneName, 3, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::CoverPageSceneManager>();
})

HF_SCENE(app::kMapSceneName, 5, [](engine::Scene) {
    engine::GameObject::Create("SceneManager")->AddComponent<game::MainSceneManager>();
    auto* farm = engine::GameObject::Create("Farm");
    app::ProgressionDemo::CreateHud(farm);
    farm->AddComponent<game::MainSceneContent>();
    farm->AddComponent<app::MapPlaceholder>();
})
