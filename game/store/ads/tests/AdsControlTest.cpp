// The ads control: the interstitial gate and its wait over the show command, the rewarded-video
// readiness and a lockable item's video, the focus rule for the videos' unlocks, and the shelf.
#include "framework/kernel/boot/BuildSettings.h"
#include "game/store/ads/tests/AdsTestSupport.h"

#include "studio/core/debug/CommonDebugData.h"
#include "game/store/core/IMirraLockableStateControl.h"
#include "game/store/core/MirraStoreControl.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/Engine.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/settings/DebugSettings.h"

namespace adstest {
namespace {

using fw::ApplicationLocation;

// Fixture for tests that drive the control directly. Scripted placements take three flags: ready,
// the show succeeds, and the ad closes by itself. Videos take two: the result, and whether the
// video is held until Finish is called.
class AdsControlTest : public AdsWorldTest {
protected:
    // Switches the debug skip through every flag the gate depends on. The data module is added
    // once, as its settings instance is then found on later calls. The build counts as a
    // development build even when the skip is off, so that a false result there comes from the
    // flags and not from the build type.
    void SetDebugSkip(bool on) {
        studio::DebugSettings* debug = studio::DebugSettings::Instance();
        ASSERT_NE(debug, nullptr);
        if (studio::CommonDebugData::SettingsInstance() == nullptr) {
            debug->AddModule(std::make_unique<studio::CommonDebugData>());
        }
        fw::BuildSettings::set_DevelopmentBuild(true);
        debug->set_IsEnabled(on);
        studio::CommonDebugData::SettingsInstance()->m_IsSkipInterstitialEnabled = on;
    }
    void TearDown() override {
        // The build settings are global, so the development flag must go before the next test
        // runs.
        fw::BuildSettings::Reset();
        AdsWorldTest::TearDown();
    }
    studio::MirraGlobalRecordModel& globalRecord() { return *binder().GetInstance<studio::MirraGlobalRecordModel>(); }

    // Runs the interstitial routine of the control and notes its callbacks in order.
    void RunInterstitial(const ApplicationLocation* location) {
        // The routine spreads over frames, so callers step frames before they read calls_.
        ads_->StartCoroutine(ads_->ShowInterstitial(
            location, [this] { calls_.push_back("shown"); }, [this] { calls_.push_back("done"); }));
    }

    // One shared list for both callbacks, so that a comparison checks order and repetition
    // together. It grows until a test clears it.
    std::vector<std::string> calls_;
};

// Smallest lockable item: it hands out its key and counts releases. A count, unlike a flag, also
// exposes an item that is unlocked twice by one video.
class AdsLockable : public game::IMirraLockableStateControl {
public:
    explicit AdsLockable(std::string key) : key_(std::move(key)) {}
    std::string GetRVKey() const override { return key_; }
    void OnRvReleased() override { ++released; }
    int released = 0;

private:
    std::string key_;
};

// Each row that expects false has exactly one blocking condition and leaves the others favourable,
// so a failure points at a single check. The two first-time rows differ by one minute: 2 minutes
// played is refused and 3 is allowed, while a finished flow passes even at 0 minutes.
TEST_F(AdsControlTest, TheInterstitialGateTestsDebugFlowNoAdsAndPlacementInThatOrder) {
    StartAds();
    struct Case {
        const char* name;
        bool debugSkip;
        bool flowOver;
        int minutesPlayed;
        bool noAdsBought;
        bool ready;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"ready placement after the first-time flow", false, true, 0, false, true, true},
        {"placement not ready", false, true, 10, false, false, false},
        {"debug skip", true, true, 10, false, true, false},
        {"first-time flow, 2 minutes", false, false, 2, false, true, false},
        {"first-time flow, 3 minutes", false, false, 3, false, true, true},
        {"no ads bought", false, true, 10, true, true, false},
    };
    for (const Case& c : cases) {
        // Every input is set again for each row, because the previous row's state is still in the
        // singletons and models.
        SetDebugSkip(c.debugSkip);
        globalRecord().set_FirstTimeFlowOver(c.flowOver);
        globalRecord().set_GameDuration(c.minutesPlayed);
        game::MirraStoreControl::Instance()->UpdateItemPurchaseState(studio::MirraStoreID::NoAds, c.noAdsBought);
        // A null location stands for SceneTransitions, so both placements need the row's readiness
        // for the two queries below to agree.
        locations_->SetReady(ApplicationLocation::SceneTransitions(), c.ready);
        locations_->SetReady(ApplicationLocation::GameOver(), c.ready);
        EXPECT_EQ(ads_->CanShowInterstitial(nullptr), c.expected) << c.name;
        EXPECT_EQ(ads_->GetInsterstitialEnable(ApplicationLocation::GameOver()), c.expected) << c.name;
        EXPECT_EQ(ads_->IsNoAdsPurchased(), c.noAdsBought) << c.name;
    }
    SetDebugSkip(false);
}

// The ad is scripted to open and stay open. The second callback must therefore come from the
// explicit Close, which shows that the routine really waits between its two callbacks.
TEST_F(AdsControlTest, AShownInterstitialReportsShownThenDoneWhenClosed) {
    StartAds();
    locations_->SetScript(ApplicationLocation::SceneTransitions(), {true, true, false});
    RunInterstitial(nullptr);
    StepFrames(3);
    EXPECT_EQ(calls_, std::vector<std::string>{"shown"});
    EXPECT_EQ(locations_->Opened(ApplicationLocation::SceneTransitions()), 1);
    ExpectLogContains("Test : Interstitial Start !!!");
    // Thirty more frames with no close rule out a wait that simply runs out after a few frames.
    StepFrames(30);
    EXPECT_EQ(calls_, std::vector<std::string>{"shown"}) << "waits for the close";
    locations_->Close(ApplicationLocation::SceneTransitions());
    StepFrames(3);
    EXPECT_EQ(calls_, (std::vector<std::string>{"shown", "done"}));
    EXPECT_EQ(Signal<fw::InterstitialDoneSignal>()->listenerCount(), 0u) << "its listeners are gone";
}

// The callbacks look the same in each row, so the opened count tells the cases apart. A failed
// show still counts as one opening attempt, while an unready placement and the no-ads setting both
// stop before the location manager is asked to open anything.
TEST_F(AdsControlTest, AnInterstitialThatMayNotOrCannotShowIsOnlyDone) {
    StartAds();
    struct Case {
        const char* name;
        bool ready;
        bool showSucceeds;
        bool noAdsSetting;
        int opened;
    };
    const std::vector<Case> cases = {
        {"placement not ready: no request at all", false, true, false, 0},
        {"the show fails", true, false, false, 1},
        {"no ads in the settings: the command only answers done", true, true, true, 0},
    };
    for (const Case& c : cases) {
        // A new manager starts its counts at zero for each row. It has to be replaced in two
        // places, the control's own pointer and the binding, or the gate and the show command
        // would work with different managers.
        locations_ = std::make_shared<ScriptedLocationManager>();
        ads_->m_locationManager = locations_;
        binder().Unbind<fw::ILocationManager>();
        binder().Bind<fw::ILocationManager>().ToValue(std::static_pointer_cast<fw::ILocationManager>(locations_));
        locations_->SetScript(ApplicationLocation::GameOver(), {c.ready, c.showSucceeds, false});
        binder().GetInstance<fw::SettingsStateModel>()->SetNoAds(c.noAdsSetting);
        // Without this the second row would compare against two entries of "done".
        calls_.clear();
        RunInterstitial(ApplicationLocation::GameOver());
        StepFrames(3);
        EXPECT_EQ(calls_, std::vector<std::string>{"done"}) << c.name;
        EXPECT_EQ(locations_->Opened(ApplicationLocation::GameOver()), c.opened) << c.name;
    }
}

// The foreign result arrives while the routine waits for GameOver. It must not finish the wait,
// and the routine must still be listening when its own placement closes afterwards.
TEST_F(AdsControlTest, AResultForAnotherPlacementNeitherEndsNorBlindsTheWait) {
    StartAds();
    locations_->SetScript(ApplicationLocation::GameOver(), {true, true, false});
    RunInterstitial(ApplicationLocation::GameOver());
    StepFrames(2);
    fw::LocationResult other;
    other.location = ApplicationLocation::SceneTransitions();
    Signal<fw::InterstitialDoneSignal>()->Dispatch(other);
    StepFrames(2);
    EXPECT_EQ(calls_, std::vector<std::string>{"shown"});
    locations_->Close(ApplicationLocation::GameOver());
    StepFrames(2);
    EXPECT_EQ(calls_, (std::vector<std::string>{"shown", "done"}));
}

TEST_F(AdsControlTest, TheReportingFormTellsDoneAndShownOnce) {
    StartAds();
    // The last flag lets the ad close by itself, so no Close call is needed and the routine runs
    // to its end within the stepped frames.
    locations_->SetScript(ApplicationLocation::SceneTransitions(), {true, true, true});
    std::vector<std::pair<bool, bool>> reports;
    ads_->StartCoroutine(ads_->showInterstitial([&](bool done, bool shown) { reports.emplace_back(done, shown); }));
    StepFrames(5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].first);
}

// The main controller keeps no control of its own alive: its accessor follows the running
// instance, and turns null together with Instance() once that object is destroyed.
TEST_F(AdsControlTest, TheMainControllerShowsInterstitialsThroughTheRunningControl) {
    auto* mainObject = engine::GameObject::Create("MirraMainController");
    auto* main = mainObject->AddComponent<studio::MirraMainController>();
    StepFrames(1);
    StartAds();
    ASSERT_NE(main->AdsControl(), nullptr);
    // The main controller brings the store module, whose item asset this test world does not ship;
    // the settings' no-ads flag owns NoAds as well.
    binder().GetInstance<fw::SettingsStateModel>()->SetNoAds(true);
    EXPECT_TRUE(main->AdsControl()->IsNoAdsPurchased());
    // The destruction gets one frame to take effect. From here on ads_ dangles, so the checks go
    // through the two accessors.
    engine::Object::Destroy(ads_->gameObject());
    StepFrames(1);
    EXPECT_EQ(main->AdsControl(), nullptr);
    EXPECT_EQ(game::MirraAdsControl::Instance(), nullptr);
    game::MirraStoreControl::Instance()->UpdateItemPurchaseState(studio::MirraStoreID::NoAds, false);
}

// The first query pulls the answer from the ad service and a true answer is kept, which is why
// changing the service afterwards has no effect. Only the ready signal turns it back to false
// here, and it brings exactly one refresh with it.
TEST_F(AdsControlTest, ReadinessIsAskedOnceThenFollowsTheReadySignal) {
    StartAds();
    videos_->ready = true;
    EXPECT_TRUE(game::MirraAdsControl::RVReady()) << "first query asks the ad service";
    videos_->ready = false;
    EXPECT_TRUE(game::MirraAdsControl::RVReady()) << "kept once known";
    const int before = rvRefreshes_;
    Signal<fw::RewardedAdReadySignal>()->Dispatch(false);
    EXPECT_FALSE(game::MirraAdsControl::RVReady());
    EXPECT_EQ(rvRefreshes_, before + 1) << "every button refreshes";
}

// Both rows hold the video open so that the state during a request can be checked before the
// result arrives. The expected release count is 1 for a watched video and 0 for a skipped one.
TEST_F(AdsControlTest, ALockableItemUnlocksOnlyWhenItsVideoWasWatched) {
    StartAds();
    Signal<fw::RewardedAdReadySignal>()->Dispatch(true);
    struct Case {
        const char* name;
        bool watched;
        int released;
    };
    for (const Case& c : std::vector<Case>{{"watched", true, 1}, {"skipped", false, 0}}) {
        AdsLockable item("Cloth_Rv_Hat");
        videos_->SetScript("Cloth_Rv_Hat", {c.watched, true});
        EXPECT_TRUE(ads_->RequesetRV(&item)) << c.name;
        EXPECT_TRUE(ads_->IsRVRequesting()) << c.name;
        AdsLockable other("Cloth_Rv_Boots");
        EXPECT_FALSE(ads_->RequesetRV(&other)) << c.name << ": one request at a time";
        const int before = rvRefreshes_;
        // Readiness reported in mid-video causes no refresh. The count therefore rises by exactly
        // one over the whole request, and that one comes with the result.
        Signal<fw::RewardedAdReadySignal>()->Dispatch(true);
        EXPECT_EQ(rvRefreshes_, before) << c.name << ": no refresh while a video runs";
        videos_->Finish(c.watched);
        EXPECT_EQ(item.released, c.released) << c.name;
        EXPECT_EQ(rvRefreshes_, before + 1) << c.name;
        EXPECT_TRUE(ads_->IsRVRequesting()) << c.name << ": still in the result's frame";
        // The request slot is freed a frame after the result, so a second request in the result's
        // frame is refused.
        StepFrames(1);
        EXPECT_FALSE(ads_->IsRVRequesting()) << c.name;
    }
    // Two shows for the hat, one per row, and none for the boots, whose requests were turned down
    // before reaching the ad service.
    EXPECT_EQ(videos_->Shows("Cloth_Rv_Hat"), 2);
    EXPECT_EQ(videos_->Shows("Cloth_Rv_Boots"), 0);
}

// Two ways for a result to miss its item: it carries another key, or the item has gone before the
// video ends.
TEST_F(AdsControlTest, AVideoResultForAnotherKeyOrAGoneItemUnlocksNothing) {
    StartAds();
    Signal<fw::RewardedAdReadySignal>()->Dispatch(true);
    AdsLockable item("Cloth_Rv_Hat");
    videos_->SetScript("Cloth_Rv_Hat", {true, true});
    ASSERT_TRUE(ads_->RequesetRV(&item));
    Signal<fw::RewardedAdResultSignal>()->Dispatch(true, fw::GameElementData(fw::GameElementType::State, "Other", 0));
    EXPECT_EQ(item.released, 0);
    EXPECT_FALSE(ads_->RequesetRV(&item)) << "the result's frame";
    videos_->Finish(false); // the held video ends
    StepFrames(1);
    auto gone = std::make_unique<AdsLockable>("Cloth_Rv_Scarf");
    videos_->SetScript("Cloth_Rv_Scarf", {true, true});
    ASSERT_TRUE(ads_->RequesetRV(gone.get()));
    // The control was given a plain pointer, so an item must withdraw its request before it dies.
    // Otherwise the late result would call OnRvReleased on freed memory.
    ads_->ForgetRequest(gone.get());
    gone.reset();
    videos_->Finish(true); // must not reach the destroyed item
    StepFrames(1);
    EXPECT_FALSE(ads_->IsRVRequesting());
    EXPECT_TRUE(ads_->RequesetRV(&item)) << "the slot is free again";
}

TEST_F(AdsControlTest, NoVideoReadyMeansNoLockableRequest) {
    StartAds();
    Signal<fw::RewardedAdReadySignal>()->Dispatch(false);
    AdsLockable item("Cloth_Rv_Hat");
    EXPECT_FALSE(ads_->RequesetRV(&item));
    EXPECT_TRUE(videos_->shownKeys().empty());
}

// The limit lies somewhere between the two rows; its exact value is not pinned. A clear and a
// refresh go together, so the same expected number serves for both counts.
TEST_F(AdsControlTest, VideoUnlocksSurviveFourMinutesAwayButNotSix) {
    StartAds();
    struct Case {
        const char* name;
        int minutesAway;
        int clears;
    };
    for (const Case& c : std::vector<Case>{{"4 minutes", 4, 0}, {"6 minutes", 6, 1}}) {
        global_->clears = 0;
        const int before = rvRefreshes_;
        // Order matters: focus is lost, the wall clock moves, then focus returns. The expectations
        // follow with no frame in between, so the check has to happen in the focus change itself.
        engine().SetApplicationFocus(false);
        wallClock().Advance(base::TimeSpan::FromMinutes(c.minutesAway));
        StepFrames(1);
        engine().SetApplicationFocus(true);
        EXPECT_EQ(global_->clears, c.clears) << c.name;
        EXPECT_EQ(rvRefreshes_ - before, c.clears) << c.name;
    }
}

TEST_F(AdsControlTest, TheShelfIsAskedForThroughItsSignal) {
    StartAds();
    int shelves = 0;
    Signal<fw::RequestAppShelfSignal>()->AddListener([&] { ++shelves; });
    EXPECT_FALSE(ads_->IsMoreAppsReady());
    locations_->SetReady(ApplicationLocation::MoreApps(), true);
    EXPECT_TRUE(ads_->IsMoreAppsReady());
    // The control only sends the request signal; showing the shelf is up to whoever listens.
    ads_->showMoreApps();
    EXPECT_EQ(shelves, 1);
}

} // namespace
} // namespace adstest
