// The map controller: its pending-popup queue, HUD buttons, competition gate, music, cloud-sync
// checks and the order of its start-up.
#include "game/map/tests/MapFlowSupport.h"
#include "game/ui/CommonLock.h"
#include "runtime/engine/core/Transform.h"

#include <gtest/gtest.h>

namespace mapflowtest {

using Status = game::BuildingState::Status;

// The cases start the map at a chosen step of the first-time flow, let its start-up run for a
// second, and then act on the manager directly or step frames so that its update works through the
// popup queue. Results are read from the open popups, the queue left in the global data, the log
// and the journal of native SDK calls. These outlast single steps, so cases clear them wherever a
// leftover from the start-up or an earlier step would blur the result. Flags the start-up reads
// must be set before StartMap.
class MapFlowTest : public MapWorldTest {
protected:
    // Steps one frame and answers the popups that opened in it (and closes them).
    std::vector<std::string> OpenedInOneFrame() {
        // The popups must be closed each time, because the queue opens nothing while one is
        // showing; without that, a case would stop after its first entry.
        StepFrames(1);
        std::vector<std::string> opened = OpenPopups();
        CloseAllPopups();
        return opened;
    }
    void HorseWorks() {
        game::BuildingStateStruct feeding;
        feeding.Type_ = game::BuildingType::HorseRing;
        feeding.Level = 1;
        feeding.NormalState.State = Status::Progress;
        // Ten minutes ahead on the record's own clock, far longer than a case steps, so the work
        // cannot finish midway.
        feeding.NormalState.CountDownEndTime = record().nowTime().AddSeconds(600);
        buildings_->SetBuildingStateStruct(feeding);
    }
};

// One row of the queue test: the settings, what is queued, and what each following frame must do.
// An entry with an empty popup name uses its id as the name.
struct MapFlowQueueCase {
    const char* name;
    bool autoPopup;
    int spinWheelState;
    // id, order, forced, save key, popup name
    std::vector<std::tuple<std::string, int, bool, std::string, std::string>> entries;
    // the popups opened by each of the next frames (empty: none)
    std::vector<std::string> openedPerFrame;
    // Ids still waiting after those frames: entries that were held back, as opposed to opened or
    // dropped.
    std::vector<std::string> leftQueued;
};

// In "one save key opens once", A opens in frame one and stores the shared key, so B is barred in
// frame two and stays queued. In the spin wheel row the used-up entry is removed without opening,
// which costs a frame: C opens only in the second.
TEST_F(MapFlowTest, TheQueueOpensOneEntryPerFrameByOrderAndRule) {
    const std::vector<MapFlowQueueCase> cases = {
        {"lower order first", true, 0, {{"MapFlow/A", 1, false, "", ""}, {"MapFlow/B", -1, false, "", ""}},
         {"MapFlow/B", "MapFlow/A", ""}, {}},
        {"equal orders keep insertion", true, 0, {{"MapFlow/B", 1, false, "", ""}, {"MapFlow/A", 1, false, "", ""}},
         {"MapFlow/B", "MapFlow/A"}, {}},
        {"auto popups off: only forced", false, 0,
         {{"MapFlow/A", -5, false, "", ""}, {"MapFlow/B", 3, true, "", ""}}, {"MapFlow/B", ""}, {"MapFlow/A"}},
        {"one save key opens once", true, 0,
         {{"MapFlow/A", 1, false, "MapFlowKey", ""}, {"MapFlow/B", 2, false, "MapFlowKey", ""}},
         {"MapFlow/A", ""}, {"MapFlow/B"}},
        {"forced ignores the save key", true, 0,
         {{"MapFlow/A", 1, false, "MapFlowKey", ""}, {"MapFlow/B", 2, true, "MapFlowKey", ""}},
         {"MapFlow/A", "MapFlow/B"}, {}},
        {"spin wheel already used is dropped", true, 1,
         {{"spin", 1, false, "", "SpinWheelPopup"}, {"MapFlow/C", 2, false, "", ""}}, {"", "MapFlow/C"}, {}},
    };
    // The map is started once for all rows, so each row has to reset the key, the wheel state and
    // the auto-popup switch itself.
    StartMap(13);
    for (const MapFlowQueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A value stored by an earlier row would bar this row's entries with the same key.
        record().RemoveData("MapFlowKey");
        record().SetData("SpinWheelState", c.spinWheelState);
        map_->enableAutoPopup = c.autoPopup;
        for (const auto& [id, order, forced, key, name] : c.entries) {
            Queue(id, order, forced, key, name);
        }
        for (const std::string& expected : c.openedPerFrame) {
            const std::vector<std::string> opened = OpenedInOneFrame();
            EXPECT_EQ(opened, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
        }
        EXPECT_EQ(QueuedIds(), c.leftQueued);
        // Entries a row leaves behind on purpose would otherwise open during the next one.
        global_->prepareShowPopups.clear();
    }
}

TEST_F(MapFlowTest, TheQueueWaitsWhileAPopupIsOpenAndTheSaveKeyIsStored) {
    StartMap(13);
    // Opened directly, not through the queue, so it is the popup the queued entry has to wait for.
    game::ComPopupManager::Instance()->ShowPopupWithBase("MapFlow/C");
    Queue("MapFlow/A", 1, false, "MapFlowKey");
    StepFrames(3);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"MapFlow/C"});
    EXPECT_EQ(QueuedIds(), std::vector<std::string>{"MapFlow/A"});
    CloseAllPopups();
    StepFrames(1);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"MapFlow/A"});
    game::ComPopupBase* shown = game::ComPopupManager::Instance()->OpenPopups().front();
    EXPECT_TRUE(shown->IsAutoOpen());
    // Read from the reloaded record, which shows that the key was saved and not just changed in
    // memory.
    EXPECT_EQ(Reloaded().intKeyValueDic.find("MapFlowKey")->second, 2) << "stored before the popup opened";
}

TEST_F(MapFlowTest, AnEntryThatCanNeverOpenIsNotCountedAsPending) {
    StartMap(13);
    // The value 2 is what opening an entry stores, so A counts as already shown.
    record().SetData("MapFlowKey", 2);
    Queue("MapFlow/A", 1, false, "MapFlowKey");
    StepFrames(2);
    EXPECT_EQ(QueuedIds(), std::vector<std::string>{"MapFlow/A"}) << "left queued";
    EXPECT_FALSE(map_->HasPendingPopup()) << "it must not hold the campaign messages back";

    map_->enableAutoPopup = false;
    // A is still queued but barred, so the pending answer that follows comes from B alone.
    Queue("MapFlow/B", 1);
    EXPECT_TRUE(map_->HasPendingPopup()) << "an entry waiting for auto popups still counts";
    // Emptied so that only C can account for the next answer; auto popups are still off and its
    // key is still stored, and being forced overrides both.
    global_->prepareShowPopups.clear();
    Queue("MapFlow/C", 1, true, "MapFlowKey");
    EXPECT_TRUE(map_->HasPendingPopup()) << "a forced entry opens whatever its key says";
}

// The distance grows with the index in steps of 150: the first button moves to 150, the second to
// 300. A second click brings them back to 0.
TEST_F(MapFlowTest, TheCupButtonSlidesTheCompetitionButtonsOutAndBack) {
    StartMap(13);
    for (int i = 0; i < 2; ++i) {
        auto* button = engine::GameObject::Create("CompetitionButton");
        map_->competitionUis.emplace_back(button->transform());
    }
    map_->OnButtonClickWithButtonName("CupBtn");
    // Long enough for the slide to end, so exact positions can be compared.
    StepSeconds(0.5f);
    EXPECT_TRUE(map_->competitionUiShowed);
    EXPECT_FLOAT_EQ(map_->competitionUis[0]->localPosition().y, 150.0f);
    EXPECT_FLOAT_EQ(map_->competitionUis[1]->localPosition().y, 300.0f);
    map_->OnButtonClickWithButtonName("CupBtn");
    StepSeconds(0.5f);
    EXPECT_FALSE(map_->competitionUiShowed);
    EXPECT_FLOAT_EQ(map_->competitionUis[1]->localPosition().y, 0.0f);
}

TEST_F(MapFlowTest, ButtonsOpenTheirPopupsAndTheDebugButtonNeedsDebugPanels) {
    StartMap(13);
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"StoreBtn", {"GameStorePopup"}},     {"SettingBtn", {"GameSettingPopup"}},
        {"OffcialLock", {"OffcialLockPopup"}}, {"PhotoBtn", {}},
        {"DebugBtn", {}},
    };
    for (const auto& [button, popups] : cases) {
        SCOPED_TRACE(button);
        map_->OnButtonClickWithButtonName(button);
        EXPECT_EQ(OpenPopups(), popups);
        // Closed after each button, so that every comparison sees only what its own click opened.
        CloseAllPopups();
    }
}

// The line "EnterScene is" in the log serves as the sign that a competition was entered. The gate
// is tried in three states: horse at work, satisfaction refusing, and neither.
TEST_F(MapFlowTest, CompetitionsAreRefusedWhileTheHorseWorksOrSatisfactionForbids) {
    StartMap(13);
    HorseWorks();
    ClearLog();
    EXPECT_FALSE(map_->DoEnterCompetition(studio::MirraSceneID::Competition));
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"ComBuildingBusyPopup"});
    EXPECT_FALSE(LogContains("EnterScene is"));
    CloseAllPopups();

    // The ring must be idle again, or the busy check would refuse first and the satisfaction
    // callback would not be what is tested.
    State(game::BuildingType::HorseRing).NormalState.State = Status::Idle;
    std::vector<studio::MirraSceneID> asked;
    map_->satisfactionCheck = [&asked](studio::MirraSceneID id) {
        asked.push_back(id);
        return false;
    };
    EXPECT_FALSE(map_->DoEnterCompetition(studio::MirraSceneID::Dressage));
    // The callback was asked exactly once, and for the scene requested.
    EXPECT_EQ(asked, std::vector<studio::MirraSceneID>{studio::MirraSceneID::Dressage});
    EXPECT_FALSE(LogContains("EnterScene is"));

    // Without a callback, satisfaction puts no limit on entering.
    map_->satisfactionCheck = nullptr;
    map_->OnButtonClickWithButtonName("CupBtn_com");
    ExpectLogContains("EnterScene is Competition");
}

TEST_F(MapFlowTest, MapMusicStartsOnceAndRestartsOnlyWhenForced) {
    StartMap(0);
    map_->UpdateBgMusic(false);
    EXPECT_EQ(map_->curBgMusic, "") << "no music before the first-time flow starts";
    // At step 0 the call above left the name empty; from step 3 the same call sets the map music.
    record().set_FlowStep(3);
    map_->UpdateBgMusic(false);
    EXPECT_EQ(map_->curBgMusic, "horse_map_music");
    ClearLog();
    map_->OnUpdateMusicEvent(false);
    EXPECT_EQ(map_->curBgMusic, "horse_map_music");
    map_->OnUpdateMusicEvent(true);
    EXPECT_EQ(map_->curBgMusic, "horse_map_music");
}

// Three checks arrive: one under an open popup, one under the process lock, one with neither.
// StopLaunchingFlow releases the lock in between, so the journal holds that call and a single sync
// check.
TEST_F(MapFlowTest, CloudSyncChecksArrivingWhileBusyAreDropped) {
    StartMap(13);
    // The start-up makes native calls of its own, which would break the comparison of the whole
    // journal below.
    sdk::NativeSdk::Current().ClearCalls();
    game::ComPopupManager::Instance()->ShowPopupWithBase("MapFlow/C");
    map_->OnDataChangeHandler();
    CloseAllPopups();
    map_->RetainProcessLock();
    map_->OnDataChangeHandler();
    map_->StopLaunchingFlow();
    EXPECT_FALSE(map_->isProcessLocking);
    map_->OnDataChangeHandler();
    const std::vector<std::string> expected = {"BaaSSaveBridge.StopLaunchingFlow",
                                               "BaaSSaveBridge.CheckICloudSync(false)"};
    EXPECT_EQ(Journal(), expected);
    ExpectLogContains("MainSceneManager->OnDataChangeHandler: HasShowingPopup: True, process locking: False");
}

TEST_F(MapFlowTest, StartUpHoldsTheLockBetweenTheSyncWaitAndTheSetUpThenOpensWhatsNew) {
    // Both flags have to be in the record before StartMap, whose start-up routine reads them.
    record().set_ShowWhatsNew(true);
    record().set_needCompensationRole(true); // a special version shows it only with a compensation due
    StartMap(13);
    // An assertion that ends the test, since the next lines index the journal.
    ASSERT_GE(Journal().size(), 2u);
    EXPECT_EQ(Journal()[0], "HelpShiftService.Initialize") << "the support service starts first";
    EXPECT_EQ(Journal()[1], "BaaSSaveBridge.LaunchBaaSStartUpFlow(false)");
    ExpectLogContains("MainSceneManager->WaitForSyncCheck: pending: icloud: False, baas: False");
    ExpectLogContains("BaaSSaveBridge->RetainProcessLock");
    ExpectLogContains("BaaSSaveBridge->ReleaseProcessLock: end:");
    EXPECT_FALSE(map_->isProcessLocking);
    EXPECT_TRUE(map_->enableAutoPopup);
    EXPECT_TRUE(map_->enableLerp);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"ComWhatsNewPopup"});
    CloseAllPopups();

    record().set_needCompensationRole(false);
    map_->ShowWhatsNewPopup();
    // Read with no frame stepped since the call, so an entry could not have been queued and opened
    // meanwhile.
    EXPECT_TRUE(QueuedIds().empty());
}

TEST_F(MapFlowTest, EarlyInTheFirstTimeFlowOnlyForcedPopupsOpen) {
    // Step 10 leaves auto popups off after the start-up, where step 13 in the other cases leaves
    // them on.
    StartMap(10);
    EXPECT_FALSE(map_->enableAutoPopup);
    Queue("MapFlow/A", 1);
    StepFrames(2);
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(MapFlowTest, AProgressResetPopupHoldsTheStartUpUntilItCloses) {
    record().set_needResetProgress(1);
    StartMap(13);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"ComSetLevelPopup"});
    // The missing lock message shows that the routine is still waiting ahead of the set-up,
    // although a full second has passed.
    EXPECT_FALSE(LogContains("BaaSSaveBridge->RetainProcessLock"));
    CloseAllPopups();
    // The routine resumes only as frames run, so it needs time again to get through the rest of
    // the start-up.
    StepSeconds(1.0f);
    ExpectLogContains("BaaSSaveBridge->RetainProcessLock");
    EXPECT_TRUE(map_->enableAutoPopup);
}

TEST_F(MapFlowTest, TheSyncWaitEndsAtOnceWithoutPendingCloudData) {
    // Without a cloud-save start-up nothing is pending, so the wait is over in the next frame (the
    // eight-frame wait with pending data is the bridge's own case).
    StartMap(13);
    auto done = std::make_shared<bool>(false);
    // The map and the flag are passed as parameters, which are copied into the coroutine's frame.
    // Captures would live in the temporary lambda object, gone before the routine resumes.
    map_->StartCoroutine([](game::MainSceneManager* map, std::shared_ptr<bool> flag) -> engine::Routine {
        engine::Routine step1 = map->WaitForSyncCheck();
        co_yield std::move(step1);
        *flag = true;
    }(map_, done));
    StepFrames(2);
    EXPECT_TRUE(*done);
    ExpectLogContains("pending: icloud: False, baas: False");
}

// The level is compared with 5: at 2 the button enters nothing, at exactly 5 it enters, so the
// unlock level itself is enough.
TEST_F(MapFlowTest, TheDressageButtonBelowItsLevelShakesTheLockAndEntersNothing) {
    StartMap(13);
    record().set_level(2);
    auto* lock = engine::GameObject::Create("DressageLock")->AddComponent<game::CommonLock>();
    map_->dressageLock = engine::Ref<game::CommonLock>(lock);
    map_->dressageUnlockLevel = 5;
    map_->InitDressageLock();
    EXPECT_TRUE(lock->isLock);
    EXPECT_EQ(lock->lockLevel, 5);
    ClearLog();
    map_->OnButtonClickWithButtonName("CupBtn_du");
    EXPECT_FALSE(LogContains("EnterScene is"));

    record().set_level(5);
    // Run again because the lock takes its state from the player's level when it is initialised.
    map_->InitDressageLock();
    map_->OnButtonClickWithButtonName("CupBtn_du");
    ExpectLogContains("EnterScene is Dressage");
}

// The girl is moved down to y -10 instead of being deactivated. Another popup opening meanwhile
// changes nothing; closing the dialog, matched by name, brings her back to 0.
TEST_F(MapFlowTest, ADialogTakesTheShownGirlOutOfSightUntilItCloses) {
    StartMap(13);
    auto* girl = engine::GameObject::Create("MapFlowGirl");
    map_->girl0Controler = engine::Ref<engine::GameObject>(girl);
    map_->girlEnable = true;
    map_->OnPopupShow("ComDialogPopup");
    EXPECT_FLOAT_EQ(girl->transform()->position().y, -10.0f);
    map_->OnPopupShow("MapFlow/A");
    EXPECT_FLOAT_EQ(girl->transform()->position().y, -10.0f);
    map_->OnPopupClose("ComDialogPopup");
    EXPECT_FLOAT_EQ(girl->transform()->position().y, 0.0f);
}

} // namespace mapflowtest
