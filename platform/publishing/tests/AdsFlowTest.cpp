// Interstitials and rewarded videos from their request signals through the publisher bridge to the
// SDK stand-in and back: what the game hears, what the wallet holds afterwards, and a second video asked for
// while one plays.
#include "framework/services/publishing/RewardedAdResultHandlerCommand.h"
#include "framework/services/publishing/ShowInterstitialCommand.h"
#include "framework/services/publishing/ShowRewardedAdsCommand.h"
#include "platform/publishing/tests/AdsPublishingSupport.h"
#include "testing/money/MoneyJournalDB.h"

#include <gtest/gtest.h>

namespace adspubtest {
namespace {

using fw::ApplicationLocation;
using sdk::PublisherSdk;

// Wires the request signals to their commands as the game would and records the result signals as
// short strings in trace_. The tests then compare whole traces, so a missing, repeated or
// misordered signal fails them.
class AdsFlowTest : public PublishingWorldTest {
protected:
    void SetUp() override {
        PublishingWorldTest::SetUp();
        commands().Bind<fw::RequestInterstitialSignal>().To<fw::ShowInterstitialCommand>();
        commands().Bind<fw::RequestRewardedAdsSignal>().To<fw::ShowRewardedAdsCommand>();
        // The payout hangs on this binding: the result signal runs the command that credits the
        // wallet, and the listener added below only records it.
        commands().Bind<fw::RewardedAdResultSignal>().To<fw::RewardedAdResultHandlerCommand>();
        Get<fw::InterstitialShownSignal>()->AddListener([this](const fw::LocationResult& r) {
            trace_.push_back("shown " + r.location->Name() + (r.success ? " ok" : " failed"));
        });
        Get<fw::InterstitialDoneSignal>()->AddListener(
            [this](const fw::LocationResult& r) { trace_.push_back("done " + r.location->Name()); });
        Get<fw::RewardedAdResultSignal>()->AddListener(
            [this](bool watched, const fw::GameElementData& r) {
                // Records the key and not the type, so a currency and a state with the same key
                // leave the same entry.
                trace_.push_back(r.key + (watched ? " watched" : " not watched"));
            });
    }
    void RequestInterstitial(const ApplicationLocation* location) {
        Get<fw::RequestInterstitialSignal>()->Dispatch(location);
    }
    void RequestVideo(const fw::GameElementData& reward) {
        Get<fw::RequestRewardedAdsSignal>()->Dispatch(reward);
    }
    // The wallet as the next start reads it.
    int StoredSoft() { return binder().Create<fw::CurrencyStateModel>()->GetCurrencyAmount("soft"); }

    std::vector<std::string> trace_;
};

TEST_F(AdsFlowTest, InterstitialBetweenScenesReportsShownThenDone) {
    SetReady(PublisherSdk::kInterstitials, "sceneTransitions", true);
    // A null location stands for the change between scenes and is reported as sceneTransitions.
    RequestInterstitial(nullptr);
    // Only "shown" is expected while the ad is up; "done" has to wait for the close.
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown sceneTransitions ok"}));
    EXPECT_TRUE(locations()->IsViewVisible());
    EXPECT_EQ(native().Showing(PublisherSdk::kInterstitials), "sceneTransitions");
    StepSeconds(1);
    EXPECT_EQ(music_, (std::vector<bool>{true}));
    CloseShown(PublisherSdk::kInterstitials);
    EXPECT_EQ(trace_, (std::vector<std::string>{"shown sceneTransitions ok", "done sceneTransitions"}));
    // One pause and one resume, in that order; a second pause or resume would lengthen the list.
    EXPECT_EQ(music_, (std::vector<bool>{true, false}));
}

TEST_F(AdsFlowTest, InterstitialThatCannotShowFailsAndEndsOnce) {
    struct Case {
        const char* name;
        bool ready;
        bool refused;
    };
    // The rows fail at different points: the first has no ad to show, the second has one that the
    // SDK turns down. Both must end alike.
    for (const Case& c : {Case{"not ready", false, false}, Case{"refused by the SDK", true, true}}) {
        SCOPED_TRACE(c.name);
        trace_.clear();
        SetReady(PublisherSdk::kInterstitials, "GameOver", c.ready);
        native().RefusePlacement(PublisherSdk::kInterstitials, "GameOver", c.refused);
        RequestInterstitial(ApplicationLocation::GameOver());
        // The extra frames give a late, second "done" time to appear in the trace.
        StepFrames(3);
        EXPECT_EQ(trace_, (std::vector<std::string>{"shown GameOver failed", "done GameOver"}));
        // No ad opened, so the music must never have been paused.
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
    // The third row asks for a watched close although nothing is playing, and it must not pay. The
    // last has the same key and amount as the first, so only its type keeps 25 out of the soft
    // balance.
    const std::vector<Case> cases = {
        {"watched currency", fw::GameElementData::CreateCurrency("soft", 25), true, true, 25},
        {"skipped currency", fw::GameElementData::CreateCurrency("soft", 25), true, false, 0},
        {"no video ready", fw::GameElementData::CreateCurrency("soft", 25), false, true, 0},
        {"watched unlock", fw::GameElementData::CreateState("soft", 25), true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace_.clear();
        // The wallet carries over from row to row, so each row is measured as a difference: the
        // first row's 25 is still there when the second starts.
        const int before = StoredSoft();
        SetReady(PublisherSdk::kRewardedAds, "rv", c.ready);
        RequestVideo(c.reward);
        StepFrames(1);
        CloseShown(PublisherSdk::kRewardedAds, c.watched);
        // The video counts as watched only if it could be shown and was seen through; either
        // failing gives "not watched".
        const bool reported = c.ready && c.watched;
        EXPECT_EQ(trace_,
                  (std::vector<std::string>{std::string("soft") + (reported ? " watched" : " not watched")}));
        EXPECT_EQ(StoredSoft() - before, c.softAfter);
        EXPECT_FALSE(Get<fw::IRewardedAds>()->IsAdPlaying());
    }
}

// A watched video whose reward cannot be stored (a full disk) leaves the wallet as it was, in memory
// and on file; the next video pays once the disk has room again.
TEST_F(AdsFlowTest, AWatchedVideoWhoseRewardCannotBeStoredLeavesTheWalletAsItWas) {
    // Wraps the test's database and can act as a full disk; only the wallet model is pointed at
    // it.
    moneytest::MoneyJournalDB journal(*db);
    auto wallet = Get<fw::CurrencyStateModel>();
    wallet->_gameDB = inject::NonOwning<fw::IGameDB>(&journal);
    // The stored and the held amounts are noted apart, because the failure must leave both
    // unchanged.
    const int stored = StoredSoft();
    const int held = wallet->GetCurrencyAmount("soft");
    SetReady(PublisherSdk::kRewardedAds, "rv", true);
    // The disk is full from before the request until after the close, so it covers the moment the
    // reward is paid.
    journal.set_diskFull(true);
    RequestVideo(fw::GameElementData::CreateCurrency("soft", 25));
    StepFrames(1);
    CloseShown(PublisherSdk::kRewardedAds, true);
    EXPECT_EQ(wallet->GetCurrencyAmount("soft"), held) << "the failed commit is undone in memory";
    EXPECT_EQ(StoredSoft(), stored);

    journal.set_diskFull(false);
    RequestVideo(fw::GameElementData::CreateCurrency("soft", 25));
    StepFrames(1);
    CloseShown(PublisherSdk::kRewardedAds, true);
    // Exactly 25 more and not 50: the reward that failed is dropped, not paid late.
    EXPECT_EQ(wallet->GetCurrencyAmount("soft"), held + 25);
    EXPECT_EQ(StoredSoft(), stored + 25);
    // The journal is a local and ends with this test, so the wallet gets the real database back
    // first. The checks above are EXPECTs, which do not leave the test early, so this line is
    // reached.
    wallet->_gameDB = inject::NonOwning<fw::IGameDB>(db.get());
}

TEST_F(AdsFlowTest, ASecondVideoWhileOnePlaysFailsAloneAndTheFirstStillPays) {
    SetReady(PublisherSdk::kRewardedAds, "rv", true);
    const int before = StoredSoft();
    RequestVideo(fw::GameElementData::CreateCurrency("soft", 10));
    StepFrames(1);
    // A different key tells the two requests apart in the trace. The refusal is checked without a
    // frame step, so it must come during the dispatch.
    RequestVideo(fw::GameElementData::CreateCurrency("hard", 3));
    EXPECT_EQ(trace_, (std::vector<std::string>{"hard not watched"}));
    // The refused request must not clear the playing state that belongs to the first video.
    EXPECT_TRUE(Get<fw::IRewardedAds>()->IsAdPlaying());
    CloseShown(PublisherSdk::kRewardedAds, true);
    EXPECT_EQ(trace_, (std::vector<std::string>{"hard not watched", "soft watched"}));
    EXPECT_EQ(StoredSoft() - before, 10);
    // The provider hands the next caller a fresh promise.
    RequestVideo(fw::GameElementData::CreateCurrency("soft", 5));
    StepFrames(1);
    CloseShown(PublisherSdk::kRewardedAds, true);
    EXPECT_EQ(trace_.back(), "soft watched");
    // 10 from the first video and 5 from the third; the refused one added nothing.
    EXPECT_EQ(StoredSoft() - before, 15);
}

TEST_F(AdsFlowTest, ProviderReportsEveryReadinessChangeAndTheClose) {
    std::vector<std::string> heard;
    Get<fw::RewardedAdReadySignal>()->AddListener(
        [&](bool ready) { heard.push_back(ready ? "ready" : "not ready"); });
    Get<fw::RewardedAdWillShowSignal>()->AddListener([&] { heard.push_back("will show"); });
    Get<fw::RewardedAdClosedSignal>()->AddListener(
        [&](bool watched) { heard.push_back(watched ? "closed watched" : "closed skipped"); });
    auto ads = Get<fw::IRewardedAds>();
    SetReady(PublisherSdk::kRewardedAds, "rv", true);
    SetReady(PublisherSdk::kRewardedAds, "rv", false);
    SetReady(PublisherSdk::kRewardedAds, "rv", true);
    // An optional separates no answer yet from an answer of false, which a plain bool could not.
    std::optional<bool> answer;
    ads->ShowAd().Done([&](bool watched) { answer = watched; });
    StepFrames(1);
    CloseShown(PublisherSdk::kRewardedAds, false);
    // Each SetReady call changes the state, so each gives one entry. The list is compared before
    // the refused show below, whose signals are not tested.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"ready", "not ready", "ready", "will show", "closed skipped"}));
    EXPECT_EQ(answer, std::optional<bool>(false));
    native().RefusePlacement(PublisherSdk::kRewardedAds, "rv", true);
    std::optional<bool> refused;
    ads->ShowAd().Done([&](bool watched) { refused = watched; });
    // No frame is stepped, so a refused show has to answer at once. False here means not watched,
    // the same answer as a skipped video.
    EXPECT_EQ(refused, std::optional<bool>(false));
    EXPECT_FALSE(ads->IsAdPlaying());
}

} // namespace
} // namespace adspubtest
