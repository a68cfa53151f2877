// The common rewarded-video button over the ads control and the show command: its look by
// readiness, one request until its answer, the answer kept to its own video, and the pause after.
#include "game/store/ads/tests/AdsTestSupport.h"

#include "game/store/ads/GameComRvBtn.h"

namespace adstest {
namespace {

class AdsRvButtonTest : public AdsWorldTest {
protected:
    // The subscription keeps the raw results pointer, so the vector has to outlive the button's
    // callbacks. The two looks and the name are set before the caller steps a frame, in time for
    // the button's start.
    game::GameComRvBtn* MakeButton(const std::string& rvName, std::vector<bool>* results) {
        auto* go = engine::GameObject::Create("RvBtn_" + rvName);
        auto* ready = engine::GameObject::Create("Ready", go->transform());
        auto* notReady = engine::GameObject::Create("NotReady", go->transform());
        auto* button = go->AddComponent<game::GameComRvBtn>();
        button->rvName = rvName;
        button->rvOrigin = "AdsTest";
        button->readyUi = engine::Ref<engine::GameObject>(ready);
        button->notReadyUi = engine::Ref<engine::GameObject>(notReady);
        button->onRvResultAction.Subscribe([results](bool watched) { results->push_back(watched); });
        return button;
    }
};

// Two buttons listen to the same result signal, each with a results list of its own, so an answer
// that reaches the wrong button shows up at once.
TEST_F(AdsRvButtonTest, ResultsGoToTheButtonWhoseVideoRanAndClicksPauseForASecond) {
    StartAds();
    Signal<fw::RewardedAdReadySignal>()->Dispatch(true);
    std::vector<bool> hat;
    std::vector<bool> boots;
    game::GameComRvBtn* hatButton = MakeButton("Deal_Rv_Hat", &hat);
    game::GameComRvBtn* bootsButton = MakeButton("Deal_Rv_Boots", &boots);
    StepFrames(1);
    EXPECT_TRUE(hatButton->readyUi->activeSelf());
    EXPECT_FALSE(hatButton->notReadyUi->activeSelf());

    videos_->SetScript("Deal_Rv_Hat", {true, true});
    hatButton->OnClick();
    // The video is held open, so this second click falls into a running request and must not start
    // another show.
    hatButton->OnClick();
    EXPECT_EQ(videos_->Shows("Deal_Rv_Hat"), 1) << "one request until its answer";
    videos_->Finish(true);
    EXPECT_EQ(hat, std::vector<bool>{true});
    EXPECT_TRUE(boots.empty()) << "another button's video rewards nothing here";
    EXPECT_FALSE(hatButton->isShowRv);

    // No time has passed since the result, so the click is swallowed. The 1.1 seconds below go
    // just beyond the pause.
    hatButton->OnClick();
    EXPECT_EQ(videos_->Shows("Deal_Rv_Hat"), 1) << "within a second of the result";
    StepSeconds(1.1f);
    // Not held this time: the answer arrives inside OnClick, so no Finish call is needed.
    videos_->SetScript("Deal_Rv_Hat", {false, false});
    hatButton->OnClick();
    EXPECT_EQ(videos_->Shows("Deal_Rv_Hat"), 2);
    EXPECT_EQ(hat, (std::vector<bool>{true, false})) << "a skipped video answers false";

    videos_->SetScript("Deal_Rv_Boots", {true, false});
    // The hat's button has just had a result and is in its pause, yet this click works at once:
    // the pause belongs to each button separately.
    bootsButton->OnClick();
    EXPECT_EQ(boots, std::vector<bool>{true});
    EXPECT_EQ(hat.size(), 2u);
}

TEST_F(AdsRvButtonTest, NoVideoReadyShowsTheNotReadyLookAndAsksNothing) {
    StartAds();
    Signal<fw::RewardedAdReadySignal>()->Dispatch(false);
    std::vector<bool> results;
    game::GameComRvBtn* button = MakeButton("Deal_Rv_Hat", &results);
    StepFrames(1);
    EXPECT_TRUE(button->notReadyUi->activeSelf());
    button->OnClick();
    EXPECT_TRUE(videos_->shownKeys().empty());
    // The look must change during the dispatch, as no frame is stepped before the check.
    Signal<fw::RewardedAdReadySignal>()->Dispatch(true);
    EXPECT_TRUE(button->readyUi->activeSelf()) << "readiness refreshes every button";
}

// The button is destroyed while its video is still held, so the result comes after its listener
// should have gone. The results list outlives the button and would record a stray answer.
TEST_F(AdsRvButtonTest, ARemovedButtonHearsNoMoreResults) {
    StartAds();
    Signal<fw::RewardedAdReadySignal>()->Dispatch(true);
    std::vector<bool> results;
    game::GameComRvBtn* button = MakeButton("Deal_Rv_Hat", &results);
    StepFrames(1);
    videos_->SetScript("Deal_Rv_Hat", {true, true});
    button->OnClick();
    engine::Object::Destroy(button->gameObject());
    StepFrames(1);
    videos_->Finish(true);
    EXPECT_TRUE(results.empty());
}

} // namespace
} // namespace adstest
