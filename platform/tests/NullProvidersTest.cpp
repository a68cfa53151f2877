// The do-nothing providers answer at once, never reach an SDK, and say so in the log where their
// contract asks for it; the locations are one instance per name.
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/platform/NullProviders.h"
#include "platform/native/MirraNative.h"
#include "platform/OnSceneUnloadCrashTools.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/inject/Context.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace platformtest {

using fw::ApplicationLocation;

// Supplies a context in which the banner and location signals are bound, so that providers made
// through binder().Create get theirs injected. Providers without such needs are built directly in
// the tests.
class NullProvidersTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        context = std::make_unique<inject::Context>(engine::GameObject::Create("Root"));
        auto& b = context->injectionBinder();
        // Singleton bindings make the binder return one object per signal type. The pointer
        // comparisons in the banner and location tests rely on that.
        b.Bind<fw::LocationLoadedSignal>().ToSingleton();
        b.Bind<fw::LocationClosedSignal>().ToSingleton();
        b.Bind<fw::BannerAdsShownSignal>().ToSingleton();
        b.Bind<fw::BannerAdsHiddenSignal>().ToSingleton();
        b.Bind<fw::BannerAdsWillDisplaySignal>().ToSingleton();
        b.Bind<fw::BannerAdsClosedSignal>().ToSingleton();
    }
    void TearDown() override {
        // The context was built on a game object of the engine, so it goes first, while the engine
        // is still up.
        context.reset();
        hftest::EngineFixture::TearDown();
    }
    inject::InjectionBinder& binder() { return context->injectionBinder(); }
    std::unique_ptr<inject::Context> context;
};

TEST_F(NullProvidersTest, TheCoreInitializerResolvesAtOnceAndTheSameOnEveryCall) {
    fw::NullLpxCoreInitializer initializer;
    int resolved = 0;
    // The promise is already resolved when Then is called, so the callback runs on the spot and
    // the count is 1 without stepping a frame.
    initializer.Init().Then([&] { ++resolved; });
    EXPECT_EQ(resolved, 1);
    auto again = initializer.Init();
    EXPECT_EQ(again.CurState(), async::PromiseState::Resolved);
    EXPECT_TRUE(initializer.Done());
    EXPECT_FALSE(fw::NullLpxCoreServices().OnBackPressed());
}

TEST_F(NullProvidersTest, RewardedAdsClaimReadinessButEveryShowEndsUnwatched) {
    fw::NullRewardedAds ads;
    EXPECT_TRUE(ads.IsAdReady());
    EXPECT_FALSE(ads.IsAdPlaying());
    // The second round shows that a finished show changes nothing. The optional is declared inside
    // the loop, so each round has to deliver its own answer, and has_value tells an answer of
    // false from no answer at all.
    for (int show = 0; show < 2; ++show) {
        std::optional<bool> watched;
        ads.ShowAd().Then([&](bool w) { watched = w; });
        ASSERT_TRUE(watched.has_value());
        EXPECT_FALSE(*watched);
    }
}

TEST_F(NullProvidersTest, BannersClaimToShowButAreNeverActiveAndTheirPromisesNeverSettle) {
    auto banners = binder().Create<fw::NullBannerAds>();
    EXPECT_EQ(banners->bannerAdsShownSignal(), binder().GetInstance<fw::BannerAdsShownSignal>());
    EXPECT_EQ(banners->bannerAdsClosedSignal(), binder().GetInstance<fw::BannerAdsClosedSignal>());
    // IsShowing and IsActive disagree on purpose here: the provider claims to show, while the
    // inactive state and zero height tell the caller that no banner takes up space.
    EXPECT_TRUE(banners->IsShowing());
    EXPECT_FALSE(banners->IsActive());
    EXPECT_FALSE(banners->IsAlignedToTop());
    EXPECT_EQ(banners->GetAdHeight(), 0.0f);
    EXPECT_EQ(banners->GetAdHeightInPercentage(), 0.0f);
    // The promises stay pending, so code chained to Show() or Hide() does not run with this
    // provider. Game flow must not wait on them.
    EXPECT_EQ(banners->Show().CurState(), async::PromiseState::Pending);
    EXPECT_EQ(banners->Hide().CurState(), async::PromiseState::Pending);
}

TEST_F(NullProvidersTest, LocationsAreNeverReadyAndTheirHandlesNeverReport) {
    auto locations = binder().Create<fw::NullLocations>();
    EXPECT_EQ(locations->locationLoadedSignal(), binder().GetInstance<fw::LocationLoadedSignal>());
    EXPECT_FALSE(locations->IsReady(ApplicationLocation::Interstitial()));
    EXPECT_FALSE(locations->IsViewVisible());
    EXPECT_EQ(locations->Show(ApplicationLocation::Interstitial()).CurState(), async::PromiseState::Pending);

    // The handle does not remember which location was asked for: Location() is null and the name
    // is the same fixed text, until set_Location is called at the end of the test.
    auto handle = locations->Get(ApplicationLocation::AppLoaded());
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Location(), nullptr);
    EXPECT_EQ(handle->Name(), "Null Popup");
    EXPECT_FALSE(handle->IsReady());
    int results = 0;
    int closes = 0;
    handle->Closed()->AddListener([&](const fw::LocationResult&) { ++closes; });
    // Both forms of Open are called, with and without a callback. Each only writes a log line,
    // which makes the two lines counted below, and neither the callback nor the Closed signal
    // fires.
    handle->Open([&](const fw::LocationResult&) { ++results; }, 5.0f);
    handle->Open(0.0f);
    StepFrames(3);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(closes, 0);
    // The count covers the whole test so far, so any further line of type Log, from the set-up or
    // the calls above, would break it.
    EXPECT_EQ(LogMessages(engine::LogType::Log).size(), 2u);
    ExpectLogContains("NullPopupHandle.Open");
    handle->set_Location(ApplicationLocation::MoreApps());
    EXPECT_EQ(handle->Location(), ApplicationLocation::MoreApps());
}

TEST_F(NullProvidersTest, EachOperationThatLogsWritesItsOwnLine) {
    fw::NullAnalyticsProvider analytics;
    fw::NullLpxCrashTools crash;
    struct Case {
        // The calls capture the two providers by reference, so the providers are declared before
        // the table and outlive it.
        std::function<void()> call;
        std::string line;
    };
    const std::vector<Case> cases = {
        {[&] { analytics.LogEvent("shop", {}, false); }, "NullAnalyticsProvider - LogEvent : shop"},
        {[&] { analytics.LogEvent(4, "ad", {}, true); }, "NullAnalyticsProvider - LogEvent : ad"},
        {[&] { analytics.EndLogEvent("ad", {}); }, "NullAnalyticsProvider - EndLogEvent : ad"},
        {[&] { analytics.ReportPurchase("0.99", "EUR", "gems_1"); },
         "NullAnalyticsProvider - ReportPurchase : gems_1"},
        {[&] { analytics.ReviveReport("12", true, false, true, false, false, 1, 2); },
         "NullAnalyticsProvider - ReviveReport : 12"},
        {[&] { analytics.LevelReport("7", true, true, false, 300); },
         "NullAnalyticsProvider - LevelReport : 7"},
        {[&] { analytics.CinemaReport("s1", "e2", "play", 30, "done"); },
         "NullAnalyticsProvider - CinemaReport : s1,e2"},
        {[&] { analytics.CustomReport("stats", "{}"); }, "NullAnalyticsProvider - CustomReport : stats,{}"},
        {[&] { crash.AddBreadCrumb("opened map"); }, "NullLpxCrashTools.AddBreadCrumb: opened map"},
        {[&] { crash.ClearAllBreadCrumbs(); }, "NullLpxCrashTools.ClearAllBreadCrumbs"},
    };
    for (const auto& c : cases) {
        // Clearing before each call means the single line found afterwards can only come from that
        // call. The overload with a leading number logs just the event name, so 4 does not appear.
        ClearLog();
        c.call();
        const auto lines = LogMessages(engine::LogType::Log);
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0], c.line);
    }
    analytics.set_Targets(6);
    EXPECT_EQ(analytics.Targets(), 6);
}

TEST_F(NullProvidersTest, TheAnalyticsServiceSendsTheShortFormToItsTargets) {
    fw::AnalyticsService analytics;
    EXPECT_EQ(analytics.Targets(), fw::AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA);
    // The short form of LogEvent takes no targets of its own. The service fills in the ones set
    // here, so LastTargets() reads 5 rather than the default checked above.
    analytics.set_Targets(5);
    analytics.LogEvent("level_up", {{"level", 3}}, false);
    EXPECT_EQ(analytics.LastEvent(), "level_up");
    EXPECT_EQ(analytics.LastTargets(), 5);
    analytics.ReportPurchase("1", "EUR", "x");
    ExpectLogContains("AnalyticsService::ReportPurchase: Unsupported feature used!");
}

TEST(ApplicationLocationTest, OneInstancePerNameAndResultsReadTheAttributeBits) {
    EXPECT_EQ(ApplicationLocation::NameToEvent("interstitial"), ApplicationLocation::Interstitial());
    EXPECT_EQ(ApplicationLocation::AppLoaded()->Name(), "sessionStart");
    // A name not met before gets its own location, which is then kept: the second lookup returns
    // the same pointer, and the list of events contains it. Locations can therefore be compared by
    // address.
    const auto* custom = ApplicationLocation::NameToEvent("dailyBonus");
    EXPECT_EQ(ApplicationLocation::NameToEvent("dailyBonus"), custom);
    const auto events = ApplicationLocation::Events();
    EXPECT_EQ(events.front(), ApplicationLocation::AppLoaded());
    EXPECT_NE(std::find(events.begin(), events.end(), custom), events.end());

    struct Case {
        int attributes;
        bool sourceAssigned;
        bool playsMusic;
    };
    // The attributes are a set of bits: 1 means the source is assigned and 2 means it plays music.
    // So 3, being 1 + 2, sets both, and 0 sets neither.
    for (const Case& c :
         {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        const auto result = fw::LocationResult::FromReport("moreApps", true, c.attributes);
        EXPECT_EQ(result.location, ApplicationLocation::MoreApps());
        EXPECT_TRUE(result.success);
        EXPECT_EQ(result.sourceAssigned, c.sourceAssigned) << c.attributes;
        EXPECT_EQ(result.playsMusic, c.playsMusic) << c.attributes;
        EXPECT_FALSE(result.message.has_value());
    }
}

} // namespace platformtest

namespace platformtest {

// Keeps breadcrumbs in memory in the order they were left. A clear really empties the list, so a
// crumb expected by a test must not be followed by one.
class RecordingCrashTools : public fw::ICrashTools {
public:
    void AddBreadCrumb(const std::string& crumb) override { crumbs.push_back(crumb); }
    void ClearAllBreadCrumbs() override { crumbs.clear(); }
    std::vector<std::string> crumbs;
};

TEST_F(NullProvidersTest, TheSceneUnloadViewLeavesABreadcrumbNamingItsScene) {
    auto crash = std::make_shared<RecordingCrashTools>();
    auto& b = binder();
    // Binding the interface to this very object lets the view write into it, while the test keeps
    // its own shared pointer to read the crumbs after the view is gone.
    b.Bind<fw::ICrashTools>().ToValue(std::static_pointer_cast<fw::ICrashTools>(crash));
    b.Bind<fw::StartSignal>().ToSingleton();
    b.Bind<fw::StartSceneSignal>().ToSingleton();
    b.Bind<fw::GameStateModel>().ToSingleton();
    // All bindings are made before the template is instantiated, so they are in place by the time
    // the new view registers with the context.
    auto* go = engine::Object::Instantiate(engine::Templates::Load("Debug/OnSceneUnloadCrashToolsImpl"));
    ASSERT_NE(go, nullptr);
    // The view gets a frame to start and register. The test asserts the registration, so that a
    // missing breadcrumb cannot be blamed on a view that was never connected.
    StepFrames(1);
    auto* view = go->GetComponent<platform::OnSceneUnloadCrashTools>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->registeredWithContext());
    // The name is copied now because the object, and the way to its scene, is gone after the next
    // line.
    const std::string scene = go->scene().name();
    // Immediate destruction runs the view's clean-up inside this call, so the breadcrumb can be
    // checked without stepping a frame.
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(crash->crumbs, std::vector<std::string>{"On scene closing: " + scene});
}

} // namespace platformtest

namespace platformtest {

TEST_F(NullProvidersTest, TheNativeLogWritesToTheErrorLog) {
    platform::MirraNative::Log("[FCDebug] joined");
    // Numbered placeholders are filled by position, {0} with 3 and {1} with 7. The message without
    // arguments above passes through unchanged, square brackets included.
    platform::MirraNative::Log("{0} of {1} loaded", 3, 7);
    EXPECT_EQ(LogMessages(engine::LogType::Error),
              (std::vector<std::string>{"[FCDebug] joined", "3 of 7 loaded"}));
}

} // namespace platformtest
