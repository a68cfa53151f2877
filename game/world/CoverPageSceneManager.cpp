/*
 * Runs the cover page from its start to the switch into the next scene. A coroutine waits for the
 * start data, applies a pending progress reset, waits for the asset packs and then has the A/B
 * tests checked. CheckChangeScene is the gate that each path ends in: it passes once both the
 * packs and the tests are ready, in whichever order they finish. ChangeScene then latches, starts
 * the play session if none has started in this process, and hands over to a last coroutine that
 * enters the scene.
 */
#include "game/world/CoverPageSceneManager.h"

#include "framework/data/LooseCommit.h"
#include "framework/services/platform/LpxSignals.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "game/core/ABTestManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameConfigStartup.h"
#include "game/core/GameModuleManager.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/profile/ComSetLevelPopup.h"
#include "game/ui/StoryStepData.h"
#include "online/liveops/GameTopRewardManager.h"
#include "online/save/StartPageUtil.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {
constexpr int kResetLevel = 4;
constexpr const char* kLog = "CoverPageSceneManager->";

std::shared_ptr<GameRecordStateModel> Record() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}
} // namespace

CoverPageSceneManager::CoverPageSceneManager() {
    m_SceneID = studio::MirraSceneID::CoverPage;
    nextSceneId = studio::MirraSceneID::Map;
}

CoverPageSceneManager::CoverPageSceneManager(const CoverPageSceneManager&) = default;

CoverPageSceneManager::~CoverPageSceneManager() = default;

void CoverPageSceneManager::Awake() {
    GameGenericSceneBase::Awake();
    if (GameModuleManager* modules = GameModuleManager::Instance()) {
        modules->OnTrackStepLoadingStart();
        modules->MarkGameplayLoadingEnded();
    }
    online::GameTopRewardManager::set_HasEnterMainScene(false);
}

void CoverPageSceneManager::OnDestroy() {
    // The subscribed callback captures this object, so the subscription is dropped before the rest
    // of the teardown.
    m_ABTestComplete = {};
    if (GameModuleManager* modules = GameModuleManager::Instance()) {
        modules->OnTrackStepLoadingEnd();
    }
    GameGenericSceneBase::OnDestroy();
}

void CoverPageSceneManager::Start() {
    GameGenericSceneBase::Start();
    // The subscription is made before the coroutine starts, so a test completion during its waits
    // is heard; CheckChangeScene ignores it until the packs are ready.
    if (ABTestManager* manager = GameConfigStartup::PrepareABTests()) {
        // Only the scene-change check listens: the design-data group cannot change here, so the
        // tables are not loaded again and the goods are not reset.
        m_ABTestComplete = manager->OnCompleteAction.SubscribeScoped([this] { CheckChangeScene(); });
    }
    StartCoroutine(PrepareStartGame(), "PrepareStartGame");
}

engine::Routine CoverPageSceneManager::PrepareStartGame() {
    engine::Routine sync = online::StartPageUtil::WaitForStartDataSync();
    // Everything below reads or changes the player's record, so it has to stay behind this wait
    // for the start data.
    co_yield std::move(sync);
    if (GameModuleManager* modules = GameModuleManager::Instance()) {
        modules->PreStart();
    }
    auto record = Record();
    GameAssetsControl* assets = GameAssetsControl::Instance();
    // Only the value 1 asks for a reset. Moving it to 2 afterwards keeps the next cover page from
    // resetting the progress again.
    if (record && record->needResetProgress() == 1) {
        // The popup becomes due only once the reset is saved: a start cut short in between runs
        // the reset again instead of compensating a reset that never happened.
        ComSetLevelPopup::ResetUserProgress(kResetLevel);
        record->set_needResetProgress(2);
        game::GameDDNAManager::Instance()->SendGameProgressDDNA(
            base::Format("CoverPage_ResetUserLevel_{0}", kResetLevel));
        if (assets != nullptr) {
            assets->ForcePreparePacksToLv(kResetLevel);
        }
    }
    if (assets != nullptr) {
        // The level is read after the possible reset above, and level 1 stands in when there is no
        // record.
        assets->ProcessOdrAssets(record ? record->level() : 1);
        // The wait can span many frames, so it holds a Ref instead of the raw pointer; if the
        // assets object goes away, get() gives null and the wait ends instead of hanging.
        engine::Ref<GameAssetsControl> assetsRef(assets);
        engine::WaitUntil packsReady{[assetsRef] {
            const GameAssetsControl* a = assetsRef.get();
            return a == nullptr || a->assetBundleAllReady();
        }};
        co_yield std::move(packsReady);
    }
    // Opens the first half of the gate in CheckChangeScene. It must be set before ABTestCheck runs
    // below, or that call would return without changing the scene.
    m_AssetsReady = true;
    engine::Debug::Log(std::string(kLog) + "PrepareStartGame: the level packs are ready");

    // The record is looked up again because the coroutine may have been suspended since the first
    // lookup.
    record = Record();
    if (record && record->HasKey(kSpecialOfferStepKey)) {
        const int step = record->GetInt(kSpecialOfferStepKey);
        // Steps 1 to 4 count as a running offer, and its time must lie strictly before now. With
        // step 3, an offer time of 100 and a current time of 101, the step becomes 5; at 100 it
        // stays 3. Step 5 is outside the range, so the expiry isn't applied twice.
        if (step >= 1 && step <= 4 && record->specialOfferTime() < record->nowTime()) {
            const fw::LooseCommit guard("the special offer's time ran out; its end pays nothing");
            record->SetData(kSpecialOfferStepKey, 5);
        }
    }

    // A tester may choose the A/B groups first, once per process: the tests run when the chooser
    // closes.
    if (studio::CommonDebugData::IsABTestDebugEnabled() && !studio::MirraGlobalData::m_GamePlayIsStarted()) {
        // The chooser may close after this scene is gone, so its callback holds a Ref and does
        // nothing once that gives null.
        engine::Ref<CoverPageSceneManager> self(this);
        if (studio::DebugToolHooks::OpenABTestChooser([self] {
                if (CoverPageSceneManager* cover = self.get()) {
                    cover->ABTestCheck();
                }
            })) {
            engine::Debug::Log(std::string(kLog) +
                               "PrepareStartGame: the A/B tests wait for the debug chooser");
            // Ends the coroutine without checking the tests; the chooser's callback or
            // OnPopupClose continues from here. If the chooser doesn't open, the code falls
            // through to the normal check.
            co_return;
        }
    }
    ABTestCheck();
}

// Starts the tests unless they are all ready, then tries the gate. It may run more than once, for
// example from both the chooser's callback and OnPopupClose.
void CoverPageSceneManager::ABTestCheck() {
    ABTestManager* manager = ABTestManager::Instance();
    if (manager != nullptr) {
        manager->SetABTestForNewInstall(false);
        if (!manager->allABTestReady()) {
            engine::Debug::Log(std::string(kLog) + "PrepareStartGame: waiting for the A/B tests");
            manager->StartABTest();
        }
    }
    // Needed even right after StartABTest: with no manager, or with tests that are already ready,
    // no completion event can be counted on to change the scene. If tests are still running, this
    // call returns and OnCompleteAction tries again.
    CheckChangeScene();
}

void CoverPageSceneManager::OnPopupClose(const std::string& popupKey) {
    GameGenericSceneBase::OnPopupClose(popupKey);
    if (popupKey == studio::CommonDebugData::kABTestPopupName) {
        ABTestCheck();
    }
}

void CoverPageSceneManager::CheckChangeScene() {
    if (m_ChangedScene || !m_AssetsReady) {
        return;
    }
    ABTestManager* manager = ABTestManager::Instance();
    // A missing manager counts as ready, so the cover page doesn't wait for tests that nobody
    // runs.
    if (manager != nullptr && !manager->allABTestReady()) {
        return;
    }
    ChangeScene();
}

void CoverPageSceneManager::CheckSpinWheel() {
    auto record = Record();
    if (!record) {
        return;
    }
    bool pastDaySix = false;
    for (const auto& [cluster, step] : record->curStory()) {
        (void)cluster;
        // One story cluster far enough along is sufficient. Day 6 with status 1 doesn't count, day
        // 6 with status 2 does, and day 7 counts with any status.
        pastDaySix = pastDaySix || step.curDay > 6 || (step.curDay == 6 && step.curStatus > 1);
    }
    // Clearing the first-open flag below makes this a one-time unlock: later cover pages fail this
    // condition even if the wheel is hidden again.
    if (pastDaySix && !record->IsCanShowSpinWheel() && record->IsFirstOPenSpinWheel()) {
        record->set_IsCanShowSpinWheel(true);
        record->set_IsFirstOPenSpinWheel(false);
        record->set_SpinWheelState(0);
    }
}

void CoverPageSceneManager::StartSession() {
    if (studio::MirraGlobalData::m_GamePlayIsStarted()) {
        return;
    }
    // The flag goes first: whatever the event or the signal's listeners do, a second cover page
    // in this process starts no second session.
    studio::MirraGlobalData::set_GamePlayIsStarted(true);
    engine::Debug::Log(std::string(kLog) + "ChangeScene: the play session starts");
    game::GameDDNAManager::Instance()->SendSessionStartDDNA();
    if (auto signal = studio::MirraRoot::TryGetInstance<fw::LpxSessionStartSignal>()) {
        signal->Dispatch();
    }
}

void CoverPageSceneManager::ChangeScene() {
    if (m_ChangedScene) {
        return;
    }
    // Set before the calls below, so a test completion or popup close arriving during them or
    // during the wait in EnterNextScene can't start a second change.
    m_ChangedScene = true;
    CheckSpinWheel();
    StartSession();
    StartCoroutine(EnterNextScene(), "EnterNextScene");
}

engine::Routine CoverPageSceneManager::EnterNextScene() {
    // A cover page reached through a scene switch may be ready before that switch has ended, and
    // only one switch runs at a time.
    engine::WaitWhile switching{[] { return studio::MirraMainController::sceneSwitchControl() != nullptr; }};
    // The target is read after this wait, so a nextSceneId changed in the meantime is the one
    // entered.
    co_yield std::move(switching);
    engine::Debug::Log(std::string(kLog) + "ChangeScene: entering " + studio::SceneName(nextSceneId));
    studio::MirraMainController::EnterScene(nextSceneId);
}

} // namespace game

HF_REGISTER_COMPONENT(game::CoverPageSceneManager)
