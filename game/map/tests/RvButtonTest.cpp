// The rewarded-video skip button and its place on the building panel's video bars.
#include "framework/services/platform/LpxSignals.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/GameBuildingEffectDefine.h"
#include "game/map/GameTruckRvButton.h"
#include "game/map/tests/BuildingPanelSupport.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/store/ads/MirraAdsControl.h"
#include "studio/core/localization/MirraLocalization.h"

namespace maptest {
namespace {

using game::BuildingType;

// The panel template with both video bars.
engine::GameObject* RvButtonPanelTemplate() {
    // The shared template supplies the panel; the two video bars are added as its children and
    // wired by hand, so that Button() has a bar to search under.
    auto* root = panelsupport::PanelTemplate();
    auto* panel = root->GetComponent<game::MainSceneBuildingUiInfo>();
    panel->workBarNormal_rv = engine::Ref<game::MainSceneBuildingBar>(
        panelsupport::Child(root, "WorkBarRv")->AddComponent<game::MainSceneBuildingBar>());
    panel->upgradeBarNormal_rv = engine::Ref<game::MainSceneBuildingBar>(
        panelsupport::Child(root, "UpgradeBarRv")->AddComponent<game::MainSceneBuildingBar>());
    return root;
}

// Stands in for the ad service: requests are caught by a listener that stores their keys, and
// Answer() plays the result back over the second signal. A test first gets the truck's panel from
// Truck(), then clicks or answers.
class RvButtonTest : public BuildingPanelWorld {
protected:
    void SetUp() override {
        BuildingPanelWorld::SetUp();
        // Swapped after the base SetUp and before a tag exists, so panels made later come from the
        // template with the video bars.
        engine::Templates::Unregister("ComBuildingUiPrefab");
        engine::Templates::Register("ComBuildingUiPrefab", [] { return RvButtonPanelTemplate(); });
        requests_ = std::make_shared<fw::RequestRewardedAdsSignal>();
        results_ = std::make_shared<fw::RewardedAdResultSignal>();
        // The signals are bound to the fixture's own instances, so a test can listen to and
        // dispatch on the same objects the game code gets from the binder.
        binder().Bind<fw::RequestRewardedAdsSignal>().ToValue(requests_);
        binder().Bind<fw::RewardedAdResultSignal>().ToValue(results_);
        binder().Bind<game::UpdateRvStatusSignal>().ToSingleton();
        requests_->AddListener([this](const fw::GameElementData& d) { requested_.push_back(d.key); });
        studio::MirraLocalization::Set("English", {{"txt_agegate_skip", "SKIP"}});
        // The skip is 30 minutes while the tests start a delivery with 20 left, so a single
        // watched video is enough to end it.
        game::GameAssetsControl::InitGLD("general", "Truck RV Speed Up Time,minutes\n,30\n", "");
        game::MirraAdsControl::set_RVReady(true);
    }
    void TearDown() override {
        // The flag is static and would otherwise stay set for the tests that follow.
        game::MirraAdsControl::set_RVReady(false);
        BuildingPanelWorld::TearDown();
    }
    // The truck away on a delivery with that many minutes left.
    game::MainSceneBuildingUiInfo* Truck(int minutesLeft) {
        // The state is stored before the tag is created, so the panel comes up with the truck
        // already under way.
        game::BuildingStateStruct state;
        state.Type_ = BuildingType::Truck;
        state.Level = 1;
        state.NormalState.State = Status::Progress;
        state.NormalState.Type = static_cast<int>(game::ActivityType::Car);
        // Counted from the record's own clock, the one the timers are compared with, so the
        // minutes left are exact.
        state.NormalState.CountDownEndTime = record().nowTime().AddMinutes(minutesLeft);
        buildings_->SetBuildingStateStruct(state);
        auto* tag = engine::GameObject::Create("Tag")->AddComponent<game::MainSceneBuildingTag>();
        tag->buildingType = BuildingType::Truck;
        StepFrames(2);
        // The sign's click is sent only after two frames, when the tag has its panel; sent
        // earlier, there would be no panel to show the bar.
        game::GameBuildingEffectDefine::OnCarStopSignClikc().Invoke(); // shows the delivery bar
        StepFrames(1);
        return tag->uiInfo.get();
    }
    // The search includes inactive children, so the button is found even while its part of the bar
    // is hidden.
    static game::GameTruckRvButton* Button(const engine::Ref<game::MainSceneBuildingBar>& bar) {
        return bar->gameObject()->GetComponentInChildren<game::GameTruckRvButton>(true);
    }
    // The key says which button's video the answer is for; the signal itself is shared by all of
    // them.
    void Answer(bool watched, const std::string& key) {
        results_->Dispatch(watched, fw::GameElementData(fw::GameElementType::State, key, 0));
    }

    std::shared_ptr<fw::RequestRewardedAdsSignal> requests_;
    std::shared_ptr<fw::RewardedAdResultSignal> results_;
    std::vector<std::string> requested_;
};

TEST_F(RvButtonTest, TheSkipLabelReadsTheLowerCaseWordAndTheMinutes) {
    // The localised word is "SKIP"; the label lowers it and adds the minutes, so 30 gives "skip
    // 30m".
    EXPECT_EQ(game::GameTruckRvButton::SkipText(30), "skip 30m");
    auto* truck = Truck(20);
    game::GameTruckRvButton* button = Button(truck->workBarNormal_rv);
    ASSERT_NE(button, nullptr);
    // The label shows the table's 30, not the 20 minutes that are left.
    EXPECT_EQ(button->skipTimeText->text(), "skip 30m");
}

TEST_F(RvButtonTest, ThePanelNamesEachTimersVideo) {
    auto* truck = Truck(20);
    game::GameTruckRvButton* work = Button(truck->workBarNormal_rv);
    game::GameTruckRvButton* upgrade = Button(truck->upgradeBarNormal_rv);
    ASSERT_NE(work, nullptr);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(work->rvOrigin, "RvRush_Truck");
    // The name is also the key of the request and its answer, so the two bars need different ones:
    // the work bar ends in the running activity, the other in "Upgrade".
    EXPECT_EQ(work->rvName, "Truck_Rv_Car");
    EXPECT_EQ(upgrade->rvName, "Truck_Rv_Upgrade");
    EXPECT_EQ(work->skipTimeMinute, 30);
}

TEST_F(RvButtonTest, ReadinessSwapsThePlainAndTheVideoBar) {
    auto* truck = Truck(20);
    // The bars are swapped by scale and not by activation: 1 is shown, 0 is hidden, and both
    // objects stay in place.
    EXPECT_EQ(truck->workBarNormal_rv->transform()->localScale().x, 1.0f) << "a video is ready";
    EXPECT_EQ(truck->workBarNormal->transform()->localScale().x, 0.0f);
    game::MirraAdsControl::set_RVReady(false);
    // The signal carries no value, so the flag has to be changed before it is sent.
    binder().GetInstance<game::UpdateRvStatusSignal>()->Dispatch();
    EXPECT_EQ(truck->workBarNormal_rv->transform()->localScale().x, 0.0f);
    EXPECT_EQ(truck->workBarNormal->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(Button(truck->workBarNormal_rv)->notReadyUi->activeSelf());
}

TEST_F(RvButtonTest, AWatchedVideoSkipsThirtyMinutesOfTheDelivery) {
    auto* truck = Truck(20);
    game::GameTruckRvButton* button = Button(truck->workBarNormal_rv);
    button->OnClick();
    button->OnClick();
    EXPECT_EQ(requested_, std::vector<std::string>{"Truck_Rv_Car"}) << "one request until its answer";
    // The same signal with another key must pass this button by, and it must keep waiting for its
    // own answer.
    Answer(true, "Upgrade_Rv_Other");
    EXPECT_EQ(truck->buildingState()->NormalState.State, Status::Progress) << "another button's video";
    // 20 minutes left less 30 skipped puts the end 10 minutes into the past; the manager's check
    // below then turns the expired work into Finish.
    Answer(true, "Truck_Rv_Car");
    buildings_->DoCheckBuildingState();
    EXPECT_EQ(buildings_->GetBuildingStateStruct(BuildingType::Truck)->NormalState.State, Status::Finish);
    EXPECT_FALSE(button->isShowRv);
    button->OnClick();
    EXPECT_EQ(requested_.size(), 1u) << "clicks right after a result are ignored";
}

// The table's skip at its extremes: one past the calendar's start ends the delivery, one below 0
// reads as 0 (logged), so the rush is not offered and a late answer leaves the timer as it was.
TEST_F(RvButtonTest, AWatchedVideoSkipAtTheTablesExtremesEndsTheDeliveryOrIsNotOffered) {
    struct Case {
        const char* minutes;
        bool offered;
    };
    // In years, 2147483647 minutes are about 4083 and 1100000000 about 2091, so taking either from
    // a present-day date lands before year 1. The value -2147483648 has no positive counterpart in
    // 32 bits.
    for (const Case& c : {Case{"2147483647", true}, Case{"1100000000", true}, Case{"-2147483648", false},
                          Case{"-30", false}}) {
        SCOPED_TRACE(c.minutes);
        // Without this, the message logged by one negative case would satisfy the check of the
        // next.
        ClearLog();
        game::GameAssetsControl::InitGLD("general", std::string("Truck RV Speed Up Time,minutes\n,") + c.minutes + "\n",
                                         "");
        auto* truck = Truck(20);
        EXPECT_EQ(truck->enableRvRush, c.offered);
        // A copy taken before the answer, to compare with afterwards.
        const base::DateTime end = truck->buildingState()->NormalState.CountDownEndTime;
        if (c.offered) {
            Button(truck->workBarNormal_rv)->OnClick();
        } else {
            ExpectLogContains("a speed-up below 0 reads as 0");
        }
        // Sent in the cases without an offer too, where no request was made: such an answer must
        // not move the timer.
        Answer(true, "Truck_Rv_Car");
        buildings_->DoCheckBuildingState();
        const game::BuildingStateStruct* state = buildings_->GetBuildingStateStruct(BuildingType::Truck);
        if (c.offered) {
            EXPECT_EQ(state->NormalState.State, Status::Finish);
        } else {
            EXPECT_EQ(state->NormalState.State, Status::Progress);
            EXPECT_EQ(state->NormalState.CountDownEndTime, end) << "a skip never lengthens the wait";
        }
        // Each round builds its own tag and panel, so the old ones are destroyed and given two
        // frames to go. Left alive, they would react to the next round's signals as well.
        engine::Object::Destroy(truck->gameObject());
        for (auto* tag : engine::Object::FindObjectsOfType<game::MainSceneBuildingTag>()) {
            engine::Object::Destroy(tag->gameObject());
        }
        StepFrames(2);
        requested_.clear();
    }
}

TEST_F(RvButtonTest, ASkippedVideoLeavesTheTimer) {
    auto* truck = Truck(20);
    const base::DateTime end = truck->buildingState()->NormalState.CountDownEndTime;
    Button(truck->workBarNormal_rv)->OnClick();
    // The key is the right one and only the watched flag is false, so nothing but that flag can
    // hold the skip back.
    Answer(false, "Truck_Rv_Car");
    EXPECT_EQ(truck->buildingState()->NormalState.CountDownEndTime, end);
}

TEST_F(RvButtonTest, NoVideoReadyMeansNoRequest) {
    // Cleared before the panel is built, so the button is not ready from its first frame and the
    // click finds no video.
    game::MirraAdsControl::set_RVReady(false);
    auto* truck = Truck(20);
    Button(truck->workBarNormal_rv)->OnClick();
    EXPECT_TRUE(requested_.empty());
}

} // namespace
} // namespace maptest
