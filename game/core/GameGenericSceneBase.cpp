/*
 * Ties a scene's life cycle to the game's shared services. AddListeners looks the services up and
 * subscribes to their signals, and RemoveListeners unsubscribes through the same stored pointers.
 * Start and PlayEnd open and close the link to the mission events. Closed advertisements and
 * locations lead through a short routine to ResumeBGMusic, while pausing and quitting note the
 * time in the record. A service that isn't bound leaves a null pointer, so its users test for it
 * first.
 */
#include "game/core/GameGenericSceneBase.h"

#include "framework/data/LooseCommit.h"
#include "framework/services/platform/ApplicationLocation.h"
#include "framework/services/platform/LpxSignals.h"
#include "framework/services/sound/SoundManager.h"
#include "game/core/GameBuyClothesSignal.h"
#include "game/core/GameBuySpecialOfferSignal.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/IBuildingRecords.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/ui/CommonPopView.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"
#include "studio/ui/MCAction.h"

namespace game {

using studio::MirraRoot;

GameGenericSceneBase::~GameGenericSceneBase() = default;

// Looked up afresh on each call and not stored, so a caller keeps the returned pointer for as long
// as it works with the data and tests it for null.
std::shared_ptr<GameGlobalData> GameGenericSceneBase::GlobalData() const {
    return MirraRoot::TryGetInstance<GameGlobalData>();
}

// Runs again with each AddListeners, so a service bound since the last registration is picked up
// then.
void GameGenericSceneBase::FindServices() {
    popupCloseSignal = MirraRoot::TryGetInstance<studio::MirraPopupClosedSignal>();
    recordStateModel = MirraRoot::TryGetInstance<GameRecordStateModel>();
    storeUpdateStateSignal = MirraRoot::TryGetInstance<studio::MirraStoreUpdateStateSignal>();
    removePopupSignal = MirraRoot::TryGetInstance<studio::MirraRemovePopupSignal>();
    baseSoundManager = MirraRoot::TryGetInstance<fw::SoundManager>();
    buildingManager = BuildingRecords().FindBuildingStateManager();
    RewardedAdClosedSignal = MirraRoot::TryGetInstance<fw::RewardedAdClosedSignal>();
    GlobalRecordModel = MirraRoot::TryGetInstance<studio::MirraGlobalRecordModel>();
    locationClosedSignal = MirraRoot::TryGetInstance<fw::LocationClosedSignal>();
    buySpecialOfferSignal = MirraRoot::TryGetInstance<GameBuySpecialOfferSignal>();
    BuyClothesSignal = MirraRoot::TryGetInstance<GameBuyClothesSignal>();
}

void GameGenericSceneBase::Start() {
    studio::MirraGenericSceneBase::Start();
    studio::MirraMainController::CorrectDragThreshold();
    // PlayEnd undoes this connection.
    ConnectMissionEvents(true);
    if (auto global = GlobalData()) {
        // Applies the shared time scale to this scene; without global data the engine's current
        // scale stays.
        engine::Time::set_timeScale(global->timeScale);
    }
}

void GameGenericSceneBase::AddListeners() {
    // Must come first: the tests below read the pointers it fills, and with them still null no
    // signal would be subscribed to.
    FindServices();
    studio::MirraGenericSceneBase::AddListeners();
    if (popupCloseSignal) {
        popupCloseSignal->AddListener(this, &GameGenericSceneBase::OnPopupClose);
    }
    if (locationClosedSignal) {
        locationClosedSignal->AddListener(this, &GameGenericSceneBase::OnLocationClosed);
    }
    if (storeUpdateStateSignal) {
        storeUpdateStateSignal->AddListener(this, &GameGenericSceneBase::OnStoreUpdateEvent);
    }
    if (buySpecialOfferSignal) {
        buySpecialOfferSignal->AddListener(this, &GameGenericSceneBase::UpdateRoleDress);
    }
    if (RewardedAdClosedSignal) {
        RewardedAdClosedSignal->AddListener(this, &GameGenericSceneBase::OnRewardADClose);
    }
    if (BuyClothesSignal) {
        BuyClothesSignal->AddListener(this, &GameGenericSceneBase::OnBuyClothes);
    }
}

// Works on the stored pointers and not on a new lookup, so it reaches the very signal objects that
// AddListeners subscribed to. A listener added there needs its counterpart here. The base goes
// last, the reverse of the order in which it was added.
void GameGenericSceneBase::RemoveListeners() {
    if (storeUpdateStateSignal) {
        storeUpdateStateSignal->RemoveListener(this, &GameGenericSceneBase::OnStoreUpdateEvent);
    }
    if (popupCloseSignal) {
        popupCloseSignal->RemoveListener(this, &GameGenericSceneBase::OnPopupClose);
    }
    if (locationClosedSignal) {
        locationClosedSignal->RemoveListener(this, &GameGenericSceneBase::OnLocationClosed);
    }
    if (buySpecialOfferSignal) {
        buySpecialOfferSignal->RemoveListener(this, &GameGenericSceneBase::UpdateRoleDress);
    }
    if (RewardedAdClosedSignal) {
        RewardedAdClosedSignal->RemoveListener(this, &GameGenericSceneBase::OnRewardADClose);
    }
    if (BuyClothesSignal) {
        BuyClothesSignal->RemoveListener(this, &GameGenericSceneBase::OnBuyClothes);
    }
    studio::MirraGenericSceneBase::RemoveListeners();
}

void GameGenericSceneBase::initCharacter() {
    studio::MirraGenericSceneBase::initCharacter();
    auto global = GlobalData();
    // Without global data there is no way to choose a track, so the music that is playing goes on.
    if (!global) {
        return;
    }
    // A scene opened without a switch (the first one) starts before it is made current; it plays
    // its own music rather than that of no scene.
    const studio::MirraSceneID current =
        global->CurSceneID() != studio::MirraSceneID::None ? global->CurSceneID() : m_SceneID;
    studio::MirraAudio::StopBgMusic();
    studio::MirraAudio::PlayBgMusic(global->GetSceneBG(current));
}

void GameGenericSceneBase::cleanCharacter() {
    studio::MirraGenericSceneBase::cleanCharacter();
}

void GameGenericSceneBase::PlayStart() {
    auto global = GlobalData();
    // The skill points of both roles are refreshed before the base starts play, so code that runs
    // from there already sees the new values.
    if (global) {
        global->UpdateRoleSkillPoints(RoleType::Girl_0);
        global->UpdateRoleSkillPoints(RoleType::Horse_0);
    }
    studio::MirraGenericSceneBase::PlayStart();
    if (global) {
        // Set only after the base's PlayStart has returned, so code running inside that call still
        // sees the earlier value.
        global->showInterstitial = true;
    }
}

void GameGenericSceneBase::PlayEnd() {
    // Disconnected before anything is torn down, so missions that finish during the clean-up can't
    // start a story check in a scene that is ending.
    ConnectMissionEvents(false);
    if (removePopupSignal) {
        removePopupSignal->Dispatch();
    }
    CommonPopView::Release();
    studio::MirraGenericSceneBase::PlayEnd();
}

void GameGenericSceneBase::Clear() {
    // The base goes first, so that what it releases can count as unused in the unload below.
    studio::MirraGenericSceneBase::Clear();
    // Objects are freed when their owners let go; what is left to give back are the assets.
    engine::Resources::UnloadUnusedAssets();
}

void GameGenericSceneBase::OnLoadingFinished() {
    studio::MirraGenericSceneBase::OnLoadingFinished();
}

void GameGenericSceneBase::OnBackButtonClick() {
    studio::MirraGenericSceneBase::OnBackButtonClick();
}

void GameGenericSceneBase::OnButtonClickWithButtonId(int buttonId) {
    // Back and Complete are handled here and don't reach the base's button handler; other ids go
    // on to it unchanged.
    switch (static_cast<studio::MirraUIButtonID>(buttonId)) {
    case studio::MirraUIButtonID::Common_Back:
        engine::Debug::LogError("Common_Back");
        // A virtual call, so a scene that overrides OnBackButtonClick also decides what this
        // button does.
        OnBackButtonClick();
        break;
    case studio::MirraUIButtonID::Common_Complete:
        studio::MirraMainController::EnterScene(nextSceneId);
        break;
    default:
        studio::MirraGenericSceneBase::OnButtonClickWithButtonId(buttonId);
        break;
    }
}

void GameGenericSceneBase::OnButtonClickWithButtonName(const std::string& buttonName) {
    // This button is swallowed here, so the base never sees its click.
    if (buttonName == "BubbleButton") {
        return;
    }
    studio::MirraGenericSceneBase::OnButtonClickWithButtonName(buttonName);
}

// Called for both directions, but only going into the pause notes the time. A scene that overrides
// this must call it to keep the last active time up to date.
void GameGenericSceneBase::Pause(bool paused) {
    if (paused) {
        RecordActiveTime();
    }
}

void GameGenericSceneBase::ResumeBGMusic() {
    std::shared_ptr<GameRecordStateModel> record = recordStateModel;
    if (!record) {
        return;
    }
    studio::MirraAudio::RefreshAllMuteSoundLayers(
        studio::MirraAudio::MUTE_CALLER_GAME,
        [record](fw::SoundLayer layer) { return record->IsLayerMute(layer); });
}

void GameGenericSceneBase::SetNextButtonStatus(bool show) {
    engine::GameObject* button = nextButton.get();
    // Asking for the state the button already has does nothing, so a scene may call this
    // repeatedly without replaying the sound or restarting the animation.
    if (button == nullptr || button->activeSelf() == show) {
        return;
    }
    button->SetActive(show);
    if (!show) {
        return;
    }
    studio::MirraAudio::PlaySound("BtnEnable", false);
    // A pop-in after an earlier show must not fight the earlier pulse over the scale.
    studio::MCAction::Stop(button);
    // The button starts at scale 0, springs to full size within a second and then pulses towards
    // 1.1. Without this reset, a button already at full size would have nothing to grow from.
    button->transform()->set_localScale(engine::Vector3::zero());
    // The completion runs about a second later, when the button may be gone, so it captures a
    // reference and tests it again instead of keeping the raw pointer.
    engine::Ref<engine::GameObject> ref(button);
    studio::MCAction::ScaleTo(button, engine::Vector3::one(), 1.0f, tween::Ease::OutElastic)
        .OnComplete([ref] {
            if (engine::GameObject* target = ref.get()) {
                studio::MCAction::ScalePingPongTo(target, engine::Vector3::one() * 1.1f, 1.0f);
            }
        });
}

void GameGenericSceneBase::OnApplicationPause(bool paused) {
    if (!paused) {
        // Only a resume starts the refresh. Pause runs in both cases, so a scene can react to
        // either direction there.
        StartCoroutine(UpdateRvStatus(), "UpdateRvStatus");
    }
    Pause(paused);
}

// Notes the time directly and not through Pause, so a scene's own Pause override doesn't run on
// quitting.
void GameGenericSceneBase::OnApplicationQuit() {
    RecordActiveTime();
}

void GameGenericSceneBase::OnRewardADClose(bool result) {
    (void)result;
    engine::Debug::LogError(base::Format("MirraAudio.IsOn is : {0}result is : ", studio::MirraAudio::IsOn()));
    // The music resumes whatever result the advertisement reported.
    StartCoroutine(ProcessResumeMusic(), "ProcessResumeMusic");
}

void GameGenericSceneBase::OnLocationClosed(const fw::LocationResult& closed) {
    // A local copy, because the editor branch below changes it while the signal's own result is
    // const.
    fw::LocationResult result = closed;
    if (engine::Application::platform() == engine::RuntimePlatform::OSXEditor) {
        // On the macOS editor the outcome is drawn at random, true about half the time. Here it
        // affects only the log line, as the music resumes either way.
        result.sourceAssigned = engine::Random::value() > 0.5f;
    }
    engine::Debug::LogError(base::Format("MirraAudio.IsOn is : {0}result is : {1}",
                                         studio::MirraAudio::IsOn(), result.sourceAssigned));
    StartCoroutine(ProcessResumeMusic(), "ProcessResumeMusic");
}

// The refresh waits for the end of the frame and then goes through the virtual ResumeBGMusic, so a
// scene's override takes part.
engine::Routine GameGenericSceneBase::ProcessResumeMusic() {
    co_yield engine::WaitForEndOfFrame{};
    ResumeBGMusic();
}

engine::Routine GameGenericSceneBase::UpdateRvStatus() {
    co_yield engine::WaitForEndOfFrame{};
    co_yield engine::WaitForEndOfFrame{};
    // The signal is looked up after two frame ends and not before the wait, so the one bound at
    // that moment is used, and none bound means nothing is sent.
    if (auto signal = MirraRoot::TryGetInstance<UpdateRvStatusSignal>()) {
        signal->Dispatch();
    }
}

// Shared by pausing and quitting; without a record nothing is noted. The guard is a named local,
// so it lasts until the setter below has returned.
void GameGenericSceneBase::RecordActiveTime() {
    if (recordStateModel) {
        // Pausing and quitting are no player action, and nothing is paid by the time.
        const fw::LooseCommit guard("the time the game was last in play is noted; it pays for nothing");
        recordStateModel->set_LastActiveTime(base::DateTime::Now());
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameGenericSceneBase)
