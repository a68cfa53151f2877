// The bridge's facades: without an implementation every call answers its fixed default and reaches
// no SDK; the set-up runs once, puts the receivers on the message object and starts the SDK; shows
// keep only the latest callback and call it at once when refused; music resumes only once every
// ad that paused it has closed.
#include "platform/LMKBilling.h"
#include "platform/LMKPrivacySettings.h"
#include "platform/publishing/LMKCrossDevicePersistency.h"
#include "platform/publishing/LMKCrossPromotion.h"
#include "platform/publishing/LMKInterstitials.h"
#include "platform/publishing/LMKPromotion.h"
#include "platform/publishing/LMKRewardedAds.h"
#include "platform/publishing/LpxAudienceProvider.h"
#include "platform/publishing/LpxCoreInitializer.h"
#include "platform/tests/BridgeTestSupport.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace platformtest {

using platform::Caller;
using platform::LMKCore;

// The tests call the static facades as game code does and steer the SDK behind them through
// native(): whether a service exists, whether a placement is ready or refused, when a show closes.
// What the SDK reports back is checked after a stepped frame, while checks made without a step pin
// down what happens inside the call itself. The fixture poses as an Android device, and the one
// test that runs off the device switches the platform before its set-up.
class BridgeFacadeTest : public BridgeTest {};

TEST_F(BridgeFacadeTest, WithoutAnImplementationEveryFacadeAnswersItsDefault) {
    // All eight services are switched off before the first facade call, so that each facade meets
    // a missing service when it looks for its implementation.
    for (const char* getter : {sdk::PublisherSdk::kCore, sdk::PublisherSdk::kRewardedAds,
                               sdk::PublisherSdk::kInterstitials, sdk::PublisherSdk::kCrossPromotion,
                               sdk::PublisherSdk::kPromotion, sdk::PublisherSdk::kPrivacySettings,
                               sdk::PublisherSdk::kCrossDevicePersistency, sdk::PublisherSdk::kBilling}) {
        native().SetServiceAvailable(getter, false);
    }
    // Counts the callbacks of all shows in the table. It must stay at zero: unlike a show that the
    // SDK refuses, one without an implementation returns false and never calls back, so a caller
    // has to act on the return value.
    int called = 0;
    auto count = [&] { ++called; };
    struct Case {
        const char* call;
        // Answers true when the call gave its default, which lets one table hold calls that return
        // flags, numbers, enums and strings.
        std::function<bool()> answersDefault;
    };
    const Case cases[] = {
        {"LMKCore.OnBackPressed", [] { return !LMKCore::OnBackPressed(); }},
        {"LMKCore.IsConnectedToTheInternet", [] { return !LMKCore::IsConnectedToTheInternet(); }},
        {"LMKCore.IsRemoteConfigExistAndEnabled", [] { return !LMKCore::IsRemoteConfigExistAndEnabled(); }},
        {"LMKCore.GetSessionNumber", [] { return LMKCore::GetSessionNumber() == 0; }},
        {"LMKCore.ShouldAskForIDFA", [] { return !LMKCore::ShouldAskForIDFA(); }},
        {"LMKRewardedAds.IsReady", [] { return !platform::LMKRewardedAds::IsReady(); }},
        {"LMKRewardedAds.Show",
         [&] { return !platform::LMKRewardedAds::Show("shop", [&](bool) { ++called; }); }},
        {"LMKInterstitials.IsReady", [] { return !platform::LMKInterstitials::IsReady(); }},
        {"LMKInterstitials.Show", [&] { return !platform::LMKInterstitials::Show("map", count); }},
        {"LMKCrossPromotion.Show", [&] { return !platform::LMKCrossPromotion::Show("map", count); }},
        {"LMKPromotion.ShowStand", [&] { return !platform::LMKPromotion::ShowStand("map", count); }},
        {"LMKPromotion.IsReady", [] { return !platform::LMKPromotion::IsReady(); }},
        {"LMKPrivacySettings.CustomConsentGetConsent",
         [] {
             return platform::LMKPrivacySettings::CustomConsentGetConsent() == platform::ConsentType::UNKNOWN;
         }},
        {"LMKPrivacySettings.ShouldShowAgeGate",
         [] { return !platform::LMKPrivacySettings::ShouldShowAgeGate(); }},
        {"LMKPrivacySettings.IsCcpaJurisdiction",
         [] { return !platform::LMKPrivacySettings::IsCcpaJurisdiction(); }},
        {"LMKCrossDevicePersistency.ObjectForKey",
         [] {
             // The write comes first, so the missing value shows that it was dropped and not
             // merely that nobody had set the key.
             platform::LMKCrossDevicePersistency::SetObjectForKey("v", "k");
             return !platform::LMKCrossDevicePersistency::ObjectForKey("k").has_value();
         }},
        {"LMKBilling.IsPurchased", [] { return !platform::LMKBilling::IsPurchased("gems_small"); }},
        {"LMKBilling.IsNoAdsItem", [] { return !platform::LMKBilling::IsNoAdsItem("noads"); }},
        {"LMKBilling.GetLocalizedPriceString",
         [] { return platform::LMKBilling::GetLocalizedPriceString("g").empty(); }},
        {"LMKBilling.GetPriceInLocalCurrency",
         [] { return platform::LMKBilling::GetPriceInLocalCurrency("g") == 0; }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.answersDefault()) << c.call;
    }
    // A callback put off to a later frame would be counted here as well.
    StepFrames(2);
    EXPECT_EQ(called, 0) << "no show without an implementation calls back";
    EXPECT_TRUE(native().Calls().empty()) << "no call reached the SDK";
    ExpectLogContains("LMKCore::Impl: failed to create native impl");
    ExpectLogContains("LMKRewardedAds::Impl: failed to create native impl");
    ExpectLogContains("LMKBilling::IsPurchased called but billing was not initiated.");
    ExpectLogContains("LMKBilling::GetPriceInLocalCurrency called but billing was not initiated.");
}

TEST_F(BridgeFacadeTest, SetUpRunsOnceAddsTheKnownReceiversAndStartsTheSdk) {
    platform::LpxCoreInitializer initializer;
    // Both signals are assigned before Init, and the listener is attached before any session is
    // announced, so no dispatch can be missed.
    initializer.lpxSessionStartSignal = std::make_shared<fw::LpxSessionStartSignal>();
    initializer.firstSceneLoadedSignal = std::make_shared<fw::FirstSceneLoadedSignal>();
    int sessions = 0;
    initializer.lpxSessionStartSignal->AddListener([&] { ++sessions; });

    // No frame is stepped before the check, so the promise has to be resolved by the time Init
    // returns.
    auto first = initializer.Init();
    EXPECT_EQ(first.CurState(), async::PromiseState::Resolved) << "the chain goes on in the same frame";
    auto second = initializer.Init();
    EXPECT_EQ(second.CurState(), async::PromiseState::Resolved);
    // A direct call after two runs of the initializer is turned away too: the start count stays at
    // one and the log says why.
    LMKCore::Setup();
    EXPECT_EQ(native().SetupCount(), 1) << "the SDK starts once per process";
    ExpectLogContains("LMKCore::Setup:: was called already in this lifecycle.");

    auto* object = engine::GameObject::Find(LMKCore::kObjectName);
    ASSERT_NE(object, nullptr);
    // Counting by base type leaves out components of other kinds that sit on the same object.
    int receivers = 0;
    for (auto* component : object->GetAllComponents()) {
        receivers += dynamic_cast<sdk::PublisherMessageReceiver*>(component) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(receivers, 13) << "twelve of the seventeen named receivers and the core's";
    for (const char* added : {"PrivacySettingsDelegate", "BillingDelegate", "RewardedAdsDelegate",
                              "CDPDelegate", "AnalyticsEchoAgentDelegate"}) {
        ExpectLogContains(std::string("LMKCore::Setup: Added ") + added + " to LMPluginsGameObject");
    }
    // A name whose receiver cannot be found is logged and skipped, and the set-up goes on. With
    // twelve of the seventeen added, these five are all the rest.
    for (const char* missing : {"BannersDelegate", "NativeCampaignsDelegate", "AnalyticsAgentDelegate",
                                "RewardedInterDelegate", "TrackingDisclaimerDelegate"}) {
        ExpectLogContains(std::string("LMKCore::Setup: Couldn't find ") + missing);
    }

    // A frame between the announcements delivers each by itself, so the second cannot hide behind
    // the first.
    native().AnnounceSession();
    StepFrames(1);
    native().AnnounceSession();
    StepFrames(1);
    EXPECT_EQ(sessions, 2) << "every new SDK session asks for the session start";
    ExpectLogContains("LpxCoreInitialzer : LPX is Ready - attempting to display session start");
}

TEST_F(BridgeFacadeTest, ShowsKeepTheLatestCallbackAndARefusedShowCallsBackAtOnce) {
    SetupBridge();
    // Two placements keep the cases apart: "map" can be shown, "refused" is turned down.
    native().SetPlacementReady(sdk::PublisherSdk::kInterstitials, "map", true);
    native().RefusePlacement(sdk::PublisherSdk::kInterstitials, "refused", true);
    int refusedCalls = 0;
    EXPECT_FALSE(platform::LMKInterstitials::Show("refused", [&] { ++refusedCalls; }));
    EXPECT_EQ(refusedCalls, 1) << "called before the show returned";

    // Each callback records its own number, so the vector tells which one ran and how often.
    std::vector<int> continued;
    EXPECT_TRUE(platform::LMKInterstitials::Show("map", [&] { continued.push_back(1); }));
    // The second request returns false and yet replaces the stored callback. Its own callback is
    // not run at once, because a show is still open; closing that show gives {2}, not {1} or {1,
    // 2}. The first caller hears nothing about the close of the show it started.
    EXPECT_FALSE(platform::LMKInterstitials::Show("map", [&] { continued.push_back(2); }))
        << "the SDK is still showing the first";
    native().CloseShow(sdk::PublisherSdk::kInterstitials);
    StepFrames(1);
    EXPECT_EQ(continued, (std::vector<int>{2})) << "only the latest request's callback runs";

    native().SetPlacementReady(sdk::PublisherSdk::kRewardedAds, "shop", true);
    std::optional<bool> rewarded;
    std::optional<platform::LMKILRDData> revenue;
    // This callback form also takes the revenue record, read from the JSON that comes with the
    // close. The optional parameter leaves room for a close without revenue data.
    ASSERT_TRUE(
        platform::LMKRewardedAds::Show("shop", [&](bool r, const std::optional<platform::LMKILRDData>& data) {
            rewarded = r;
            revenue = data;
        }));
    native().CloseShow(
        sdk::PublisherSdk::kRewardedAds, true,
        R"({"revenue":0.02,"currency":"USD","network":"net","precision":"exact","responseId":"r1"})");
    StepFrames(1);
    EXPECT_EQ(rewarded, true);
    ASSERT_TRUE(revenue.has_value());
    EXPECT_DOUBLE_EQ(revenue->revenue, 0.02);
    EXPECT_EQ(revenue->network, "net");

    native().RefusePlacement(sdk::PublisherSdk::kRewardedAds, "shop", true);
    // An optional tells "called with false" from "not called". No frame is stepped before the
    // check, so the callback has to run inside Show.
    std::optional<bool> refused;
    EXPECT_FALSE(platform::LMKRewardedAds::Show("shop", [&](bool r) { refused = r; }));
    EXPECT_EQ(refused, false) << "a refused rewarded show answers not rewarded at once";
}

TEST_F(BridgeFacadeTest, MusicResumesOnlyWhenEveryPausingAdHasClosed) {
    SetupBridge();
    std::vector<bool> events;
    auto hook =
        LMKCore::PauseGameMusicEvent().SubscribeScoped([&](bool paused) { events.push_back(paused); });
    native().SetPlacementReady(sdk::PublisherSdk::kInterstitials, "map", true);
    native().SetPlacementReady(sdk::PublisherSdk::kRewardedAds, "shop", true);
    // Both shows are open at the same time, so two callers hold the music pause.
    ASSERT_TRUE(platform::LMKInterstitials::Show("map", [] {}));
    ASSERT_TRUE(platform::LMKRewardedAds::Show("shop", [](bool) {}));
    StepFrames(1);
    // Each opening ad raises its own event, even though the music was already paused by the first.
    // Listeners must put up with a repeated true.
    EXPECT_EQ(events, (std::vector<bool>{true, true}));
    native().CloseShow(sdk::PublisherSdk::kInterstitials);
    StepFrames(1);
    // The first close raises no event at all, not even another true, while the other ad still
    // holds the pause.
    EXPECT_EQ(events, (std::vector<bool>{true, true})) << "the rewarded ad still plays";
    EXPECT_TRUE(LMKCore::IsMusicPausedBy(Caller::REWARDED_ADS));
    native().CloseShow(sdk::PublisherSdk::kRewardedAds);
    StepFrames(1);
    // Two opened and two closed ads make three events: the single false comes with the last close.
    EXPECT_EQ(events, (std::vector<bool>{true, true, false}));
    ExpectLogContains(
        "LMKSoundMgr::PauseGameMusic: current music pause dictionary entry :: REWARDED_ADS, False");
}

TEST_F(BridgeFacadeTest, OffTheDeviceTheSimulatedPlacementsCloseOnTheNextFrame) {
    // Has to come before the set-up, because the fixture has already chosen Android and the
    // facades take their implementation according to the platform.
    engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
    SetupBridge();
    std::optional<bool> rewarded;
    // No placement was made ready in this test; the simulated one reports ready without it.
    ASSERT_TRUE(platform::LMKRewardedAds::IsReady());
    ASSERT_TRUE(platform::LMKRewardedAds::Show("shop", [&](bool r) { rewarded = r; }));
    // The simulated close also waits for a frame, so callers see the same order as on a device:
    // Show returns first, then the callback runs.
    EXPECT_FALSE(rewarded.has_value());
    StepFrames(1);
    EXPECT_EQ(rewarded, true);
    EXPECT_FALSE(LMKCore::IsMusicPausedBy(Caller::REWARDED_ADS)) << "paused while shown, resumed on close";
    EXPECT_EQ(native().SetupCount(), 0) << "no native SDK off the device";
}

TEST_F(BridgeFacadeTest, TheAudienceKeepsTheAgeOfTheBirthYearAndAsksTheSdkForTheMode) {
    platform::LpxAudienceProvider audience;
    EXPECT_EQ(audience.GetAge(), -1) << "no birth year given yet";
    EXPECT_EQ(audience.GetAudienceMode(), platform::AudienceMode::CHILDREN)
        << "no age gate wanted, no age needed";
    const int year = base::DateTime::Now().Year(); // the fixture's wall clock: 2020
    audience.SetBirthYear(year);
    // A birth year equal to the current one gives age 0, which is a real age and is stored. The
    // default of -1 in this read tells a stored 0 from nothing stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(platform::LpxAudienceProvider::kPlayerAgeKey, -1), 0);
    // The age is the plain difference of the years, 2020 - 2008 = 12; month and day play no part.
    audience.SetBirthYear(year - 12);
    EXPECT_EQ(audience.GetAge(), 12);
    EXPECT_EQ(native().Age(), 12) << "the SDK's privacy settings hear the age";
    // The mode is worked out anew on each call: the provider that answered CHILDREN before now
    // answers MIXED_UNKNOWN, although it knows an age of 12.
    native().set_ShouldShowAgeGate(true);
    EXPECT_EQ(audience.GetAudienceMode(), platform::AudienceMode::MIXED_UNKNOWN);
    // Next year would give 2020 - 2021 = -1, the same value that stands for no age, so accepting
    // it would wipe out the known age.
    audience.SetBirthYear(year + 1);
    EXPECT_EQ(audience.GetAge(), 12) << "a birth year in the future is refused, the kept age stays";
}

} // namespace platformtest
