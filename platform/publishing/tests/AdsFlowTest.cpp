// Interstitials and rewarded videos from their request signals to the simulated SDK placements and
// back: what the game hears, what the wallet holds afterwards, and a second video asked for while
// one plays.
#include "platform/publishing/RewardedAdResultHandlerCommand.h"
#include "platform/publishing/ShowInterstitialCommand.h"
#include "platform/publishing/ShowRewardedAdsCommand.h"
#include "platform/publishing/tests/AdsPublishingSupport.h"

#include <gtest/gtest.h>

namespace adspubtest {
namespace {

using platform::ApplicationLocation;
using platform::LpxPlacement;

class AdsFlowTest : public PublishingWorldTest {
protected:
    void SetUp() override {
        PublishingWorldTest::SetUp();
        commands().Bind<platform::RequestInterstitialSignal>().To<platform::ShowInterstitialCommand>();
        commands()
            .Bind<platform::RequestRewardedAdsSignal>()
            .To<platform::ShowRewardedAdsCommand>();
        commands().Bind<platform::RewardedAdResultSignal>().To<platform::RewardedAdResultHandlerCommand>();
        Get<platform::InterstitialShownSignal>()->AddListener([this](const platform::LocationResult& r) {
            trace_.push_back("shown " + r.location->Name() + (r.success ? " ok" : " failed"));
        });
        Get<platform::InterstitialDoneSignal>()->AddListener(
            [this](const platform::LocationResult& r) { trace_.push_back("done " + r.location->Name()); });
        Get<platform::RewardedAdResultSignal>()->AddListener([this](bool watched, const fw::GameElementData& r) {
            trace_.push_back(r.key + (watched ? " watched" : " not watched"));
        });
    }
    void RequestInterstitial(const ApplicationLocation* location) {
        Get<platform::RequestInterstitialSignal>()->Dispatch(location);
    }
    void RequestVideo(const fw::GameElementData& reward) { Get<platform::RequestRewardedAdsSignal>()->Dispatch(reward); }
    // The wallet as the next start reads it.
    int StoredSoft() { return binder().Create<fw::CurrencyStateModel>()->GetCurrencyAmount("soft"); }

    std::vector<std::string> trace_;
};

TEST_F(AdsFlowTest, InterstitialBetweenScenesReportsShownThenDone) {
    placements_->SetReady(LpxPlacement::Interstitials, true);
    RequestInterstitial(nullptr);
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown sceneTransitions ok"}));
    EXPECT_TRUE(locations()->IsViewVisible());
    EXPECT_EQ(music_, (std::vector<bool>{true}));
    StepSeconds(1);
    placements_->Close(LpxPlacement::Interstitials);
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown sceneTransitions ok", "done sceneTransitions"}));
    EXPECT_EQ(music_, (std::vector<bool>{true, false}));
    ASSERT_EQ(placements_->shows().size(), 1u);
    EXPECT_EQ(placements_->shows()[0].location, "sceneTransitions");
}

TEST_F(AdsFlowTest, InterstitialThatCannotShowFailsAndEndsOnce) {
    struct Case {
        const char* name;
        bool ready;
        bool refused;
    };
    for (const Case& c : {Case{"not ready", false, false}, Case{"refused by the SDK", true, true}}) {
        SCOPED_TRACE(c.name);
        trace_.clear();
        placements_->SetReady(LpxPlacement::Interstitials, c.ready);
        placements_->SetRefusing(LpxPlacement::Interstitials, c.refused);
        RequestInterstitial(ApplicationLocation::GameOver());
        StepFrames(3);
        EXPECT_EQ(trace_, (std::vector<std::string>{"shown GameOver failed", "done GameOver"}));
        EXPECT_TRUE(music_.empty());
    }
}

TEST_F(AdsFlowTest, OnlyAWatchedVideoPaysItsReward) {
    struct Case {
        const char* name;
        fw::GameElementData reward;
        bool ready;
        bool watched;
        int softAfter; // added to the wallet
    };
    const std::vector<Case> cases = {
        {"watched currency", fw::GameElementData::CreateCurrency("soft", 25), true, true, 25},
        {"skipped currency", fw::GameElementData::CreateCurrency("soft", 25), true, false, 0},
        {"no video ready", fw::GameElementData::CreateCurrency("soft", 25), false, true, 0},
        {"watched unlock", fw::GameElementData::CreateState("soft", 25), true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace_.clear();
        const int before = StoredSoft();
        placements_->SetReady(LpxPlacement::RewardedAds, c.ready);
        RequestVideo(c.reward);
        placements_->Close(LpxPlacement::RewardedAds, c.watched);
        StepFrames(2);
        const bool reported = c.ready && c.watched;
        EXPECT_EQ(trace_, (std::vector<std::string>{std::string("soft") + (reported ? " watched" : " not watched")}));
        EXPECT_EQ(StoredSoft() - before, c.softAfter);
        EXPECT_FALSE(Get<platform::IRewardedAds>()->IsAdPlaying());
    }
}

TEST_F(AdsFlowTest, ASecondVideoWhileOnePlaysFailsAloneAndTheFirstStillPays) {
    placements_->SetReady(LpxPlacement::RewardedAds, true);
    const int before = StoredSoft();
    RequestVideo(fw::GameElementData::CreateCurrency("soft", 10));
    RequestVideo(fw::GameElementData::CreateCurrency("hard", 3));
    EXPECT_EQ(trace_, (std::vector<std::string>{"hard not watched"}));
    EXPECT_TRUE(Get<platform::IRewardedAds>()->IsAdPlaying());
    placements_->Close(LpxPlacement::RewardedAds, true);
    EXPECT_EQ(trace_, (std::vector<std::string>{"hard not watched", "soft watched"}));
    EXPECT_EQ(StoredSoft() - before, 10);
    // The provider hands the next caller a fresh promise.
    RequestVideo(fw::GameElementData::CreateCurrency("soft", 5));
    placements_->Close(LpxPlacement::RewardedAds, true);
    EXPECT_EQ(trace_.back(), "soft watched");
    EXPECT_EQ(StoredSoft() - before, 15);
}

TEST_F(AdsFlowTest, ProviderReportsEveryReadinessChangeAndTheClose) {
    std::vector<std::string> heard;
    Get<platform::RewardedAdReadySignal>()->AddListener(
        [&](bool ready) { heard.push_back(ready ? "ready" : "not ready"); });
    Get<platform::RewardedAdWillShowSignal>()->AddListener([&] { heard.push_back("will show"); });
    Get<platform::RewardedAdClosedSignal>()->AddListener(
        [&](bool watched) { heard.push_back(watched ? "closed watched" : "closed skipped"); });
    auto ads = Get<platform::IRewardedAds>();
    placements_->SetReady(LpxPlacement::RewardedAds, true);
    placements_->SetReady(LpxPlacement::RewardedAds, false);
    placements_->SetReady(LpxPlacement::RewardedAds, true);
    std::optional<bool> answer;
    ads->ShowAd().Done([&](bool watched) { answer = watched; });
    placements_->Close(LpxPlacement::RewardedAds, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"ready", "not ready", "ready", "will show", "closed skipped"}));
    EXPECT_EQ(answer, std::optional<bool>(false));
    placements_->SetRefusing(LpxPlacement::RewardedAds, true);
    std::optional<bool> refused;
    ads->ShowAd().Done([&](bool watched) { refused = watched; });
    EXPECT_EQ(refused, std::optional<bool>(false));
    EXPECT_FALSE(ads->IsAdPlaying());
}

} // namespace
} // namespace adspubtest
