// The ad views of the interface: an element kept clear of the banner, the rewarded-video button
// that stays off when no video was ready at registration, and the more-apps button following the
// stand's readiness.
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/sound/SoundManager.h"
#include "platform/publishing/AdjustToBannersHeightView.h"
#include "platform/publishing/MoreAppsButtonView.h"
#include "platform/publishing/RewardedAdsButtonView.h"
#include "platform/publishing/tests/AdsPublishingSupport.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace adspubtest {
namespace {

using sdk::PublisherSdk;

// Banners of a known height, shown or hidden by the test.
class AdsViewsBanner : public fw::IBannerAds {
public:
    std::shared_ptr<fw::BannerAdsShownSignal> shown =
        std::make_shared<fw::BannerAdsShownSignal>();
    std::shared_ptr<fw::BannerAdsHiddenSignal> hidden =
        std::make_shared<fw::BannerAdsHiddenSignal>();
    // Set by hand along with the signals: a test changes this first and then dispatches, so a view
    // that asks IsShowing() while handling the signal gets the new answer.
    bool showing = false;

    std::shared_ptr<fw::BannerAdsShownSignal> bannerAdsShownSignal() const override { return shown; }
    std::shared_ptr<fw::BannerAdsHiddenSignal> bannerAdsHiddenSignal() const override { return hidden; }
    // No test here raises this signal or the closed one, so both are null.
    std::shared_ptr<fw::BannerAdsWillDisplaySignal> bannerAdsWillDisplaySignal() const override {
        return nullptr;
    }
    std::shared_ptr<fw::BannerAdsClosedSignal> bannerAdsClosedSignal() const override {
        return nullptr;
    }
    bool IsShowing() const override { return showing; }
    async::Promise<> Show() override { return async::Promise<>::Resolved(); }
    async::Promise<> Hide() override { return async::Promise<>::Resolved(); }
    bool IsAlignedToTop() const override { return false; }
    float GetAdHeight() const override { return 100; }
    // A tenth of the screen. On the 1920-high screen of the banner test this gives a rise of 192,
    // which cannot be confused with the 100 that GetAdHeight returns.
    float GetAdHeightInPercentage() const override { return 0.1f; }
    bool IsActive() const override { return true; }
};

// Runs the ad views in the publishing test world. The banner is a fake driven by the test, while
// the readiness of videos and of the promotion stand is set through SetReady.
class AdsButtonViewsTest : public PublishingWorldTest {
protected:
    void SetUp() override {
        PublishingWorldTest::SetUp();
        auto& b = binder();
        b.Bind<fw::StartSignal>().ToSingleton();
        b.Bind<fw::StartSceneSignal>().ToSingleton();
        b.Bind<fw::GameStateModel>().ToSingleton();
        b.Bind<fw::SoundManagerReadySignal>().ToSingleton();
        b.Bind<fw::SoundManager>().ToSingleton();
        // The provider and the two signals bound after it are the very objects banner_ holds, so a
        // dispatch on banner_->shown reaches a view whether it got the signal by injection or from
        // the provider.
        b.Bind<fw::IBannerAds>().ToValue(std::static_pointer_cast<fw::IBannerAds>(banner_));
        b.Bind<fw::BannerAdsShownSignal>().ToValue(banner_->shown);
        b.Bind<fw::BannerAdsHiddenSignal>().ToValue(banner_->hidden);
        b.Bind<fw::RequestAppShelfSignal>().ToSingleton();
        // Only the focus handling asks it; the test stays off it.
        b.Bind<fw::NetworkCheck>().ToValue(std::make_shared<fw::NetworkCheck>());
    }
    // The view on an inactive object, so the caller sets its scene fields before it wakes (Show).
    template <class V> V* MakeView(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        // RewardedAdsButtonView turns this Button off when no video is ready, and the tests press
        // it through onClick.
        go->AddComponent<engine::Button>();
        return go->AddComponent<V>();
    }
    void Show(engine::Component* view) {
        // Waking the object is what starts the view's registration, so fields set after this call
        // come too late for OnRegister. The frame step lets start-up work run before the caller
        // checks.
        view->gameObject()->SetActive(true);
        StepFrames(1);
    }

    // Built with the fixture, before SetUp runs, because SetUp binds it.
    std::shared_ptr<AdsViewsBanner> banner_ = std::make_shared<AdsViewsBanner>();
};

TEST_F(AdsButtonViewsTest, AnElementRisesAboveTheBannerAndComesBack) {
    engine::Screen::SetResolution(1080, 1920, true);
    auto* view = MakeView<platform::AdjustToBannersHeightView>("PlayButton");
    // An x other than zero lets the test see that only the height moves.
    view->transform()->set_position(engine::Vector3{5, 40, 0});
    Show(view);
    ASSERT_TRUE(view->registeredWithContext());
    EXPECT_FLOAT_EQ(view->transform()->position().y, 40);
    banner_->showing = true;
    banner_->shown->Dispatch();
    // The start height of 40 plus 0.1 of 1920. No frame is stepped after the dispatch, so the view
    // has to move while it handles the signal.
    EXPECT_FLOAT_EQ(view->transform()->position().y, 40 + 192);
    EXPECT_FLOAT_EQ(view->transform()->position().x, 5);
    banner_->showing = false;
    banner_->hidden->Dispatch();
    // Back to exactly 40, so the rise is undone and not left to add up.
    EXPECT_FLOAT_EQ(view->transform()->position().y, 40);
}

TEST_F(AdsButtonViewsTest, RewardedButtonStaysOffWhenNoVideoWasReadyAtRegistration) {
    struct Case {
        const char* name;
        bool ready;
        bool hide;
        bool active;
        bool interactable;
    };
    // With a ready video OnRegister returns early and touches nothing. A hidden button keeps
    // interactable true, since hiding and disabling are alternatives; the disabled one stays
    // active.
    for (const Case& c :
         {Case{"ready", true, false, true, true}, Case{"not ready, hides", false, true, false, true},
          Case{"not ready, disabled", false, false, true, false}}) {
        SCOPED_TRACE(c.name);
        // Must come before Show, because readiness is asked once, at registration. It also undoes
        // the true left by the round before.
        SetReady(PublisherSdk::kRewardedAds, "rv", c.ready);
        auto* view = MakeView<platform::RewardedAdsButtonView>("VideoButton");
        view->hideIfNoVideosAvalable = c.hide;
        Show(view);
        SetReady(PublisherSdk::kRewardedAds, "rv", true); // a video ready later changes nothing
        StepFrames(1);
        EXPECT_EQ(view->gameObject()->activeSelf(), c.active);
        EXPECT_EQ(view->GetComponent<engine::Button>()->interactable(), c.interactable);
        engine::Object::DestroyImmediate(view->gameObject());
    }
    std::vector<std::string> asked;
    Get<fw::RequestRewardedAdsSignal>()->AddListener(
        [&](const fw::GameElementData& reward) { asked.push_back(reward.ToString()); });
    // The last round left a video ready, so this button registers in its usable state.
    auto* view = MakeView<platform::RewardedAdsButtonView>("VideoButton");
    view->rewardType = fw::GameElementType::State;
    view->key = "unlock_stall";
    Show(view);
    // Goes through the engine button and not OnClick directly, so the click hook made at
    // registration is tested as well.
    view->GetComponent<engine::Button>()->onClick().Invoke();
    // The amount was never set on the view, so its default of 1 shows up in the reward.
    EXPECT_EQ(asked,
              (std::vector<std::string>{fw::GameElementData::CreateState("unlock_stall", 1).ToString()}));
}

TEST_F(AdsButtonViewsTest, MoreAppsButtonFollowsTheStandsReadinessForAFewChecks) {
    auto* view = MakeView<platform::MoreAppsButtonView>("MoreApps");
    Show(view);
    // MakeView adds no CanvasGroup, so the view has to bring its own.
    auto* group = view->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    SetReady(PublisherSdk::kPromotion, "moreApps", true);
    // Just past the first check at 2 seconds, which finds the stand ready.
    StepSeconds(2.1f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    // After its checks (at 2, 4, 6 and 8 seconds) only a closing location refreshes it.
    StepSeconds(7);
    // About 9.1 seconds have gone by, beyond the last check at 8, so the stand's loss of readiness
    // goes unnoticed during the next 4 seconds.
    SetReady(PublisherSdk::kPromotion, "moreApps", false);
    StepSeconds(4);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    fw::LocationResult closed;
    // An interstitial's close is enough for the refresh; the location need not be the stand's own.
    closed.location = fw::ApplicationLocation::Interstitial();
    Get<fw::LocationClosedSignal>()->Dispatch(closed);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

} // namespace
} // namespace adspubtest
