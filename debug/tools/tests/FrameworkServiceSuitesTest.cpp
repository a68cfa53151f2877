// The energy, store and social test suites and the demonstration screen against the framework's
// services in the store's world (wallet, inventory, billing stand-in): what each case reports and
// what the player holds afterwards, and nothing done with the debug settings off.
#include "debug/tools/EnergyTestSuite.h"
#include "debug/tools/LgxDemo.h"
#include "debug/tools/SocialTestSuite.h"
#include "debug/tools/StoreTestSuite.h"
#include "debug/tools/tests/DebugSwitchTestSupport.h"
#include "debug/tools/tests/TestSuiteTestSupport.h"
#include "framework/data/LMPlayerPrefs.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/EnergySystemService.h"
#include "framework/services/store/tests/StoreTestSupport.h"
#include "runtime/engine/app/Application.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

namespace {

using debugtools::TestSuiteView;
using suitetest::CaseRow;
using suitetest::Labels;
using suitetest::OpenSuite;
using suitetest::Press;

// Adds to the store's world what the energy, social and demo code needs injected. Bindings are
// made in SetUp, before a test creates its suite, since creating a suite through the binder
// resolves its dependencies.
class FrameworkServiceSuitesTest : public fw::storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The helper asserts inside a function of its own, which ends only that function. This
        // wrapper makes a failure there end SetUp as well.
        ASSERT_NO_FATAL_FAILURE(debugswitchtest::DevelopmentDebugOn());
        // The binder is bound to itself so that it can be injected. The pointer is non-owning
        // because the fixture holds the binder, and an owning one would delete it a second time.
        binder.Bind<inject::InjectionBinder>().ToValue(inject::NonOwning(&binder));
        // Sets the energy limit to 5, the number the energy test fills up to and must not exceed.
        Row("general_parameter_config", "EnergySystemMaxCharge",
            R"({"id":"EnergySystemMaxCharge","type":"int","value":"5"})");
        binder.Bind<fw::EnergyChargeCompleteSignal>().ToSingleton();
        binder.Bind<fw::EnergyConsumedCompleteSignal>().ToSingleton();
        binder.Bind<fw::EnergyStateModel>().ToSingleton();
        binder.Bind<fw::EnergySystemService>().ToSingleton();
        binder.Bind<fw::NetworkConnectionChangedSignal>().ToSingleton();
        // Bound to an empty pointer: the type can be resolved, but there is no dialog service
        // behind it.
        binder.Bind<fw::IGeneralDialogService>().ToValue(std::shared_ptr<fw::IGeneralDialogService>());
        binder.Bind<fw::NetworkCheck>().ToSingleton();
        // The binder and the fixture share this one object, so a test can read the calls the suite
        // made on it.
        binder.Bind<fw::ISocialService>().ToValue(social);
        binder.Bind<fw::RequestInterstitialSignal>().ToSingleton();
        unbinders.push_back([](inject::InjectionBinder& b) {
            b.Unbind<fw::EnergySystemService>();
            b.Unbind<fw::EnergyStateModel>();
            b.Unbind<fw::NetworkCheck>();
        });
    }
    // Objects go first, while the services injected into them are still bound. The switch and the
    // build type follow, and the store's world is taken down last.
    void TearDown() override {
        for (engine::GameObject* go : created) {
            engine::Object::DestroyImmediate(go);
        }
        studio::DebugSettings::Instance()->set_IsEnabled(false);
        fw::BuildSettings::Reset();
        StoreTest::TearDown();
    }
    // Records the popup's object for TearDown, so tests can open several popups without destroying
    // them.
    TestSuiteView* Open(const std::shared_ptr<debugtools::TestSuite>& suite) {
        TestSuiteView* popup = OpenSuite(suite);
        created.push_back(popup->gameObject());
        return popup;
    }

    // Notes the name of each of these three calls in order and does nothing else, so a test can
    // see which cases got through to the provider.
    class CountingSocial : public fw::NullSocialProvider {
    public:
        void Init() override { calls.push_back("Init"); }
        void ShowLeaderboard() override { calls.push_back("ShowLeaderboard"); }
        void ShowAchievements() override { calls.push_back("ShowAchievements"); }
        std::vector<std::string> calls;
    };
    std::shared_ptr<CountingSocial> social = std::make_shared<CountingSocial>();
    // These are plain pointers that TearDown destroys one by one, so a test must not destroy a
    // listed object itself.
    std::vector<engine::GameObject*> created;
};

TEST_F(FrameworkServiceSuitesTest, EnergyCasesConsumeAndChargeOneWithoutOvercharging) {
    fw::LMPlayerPrefs::SetValue("firstTimer", 1);
    auto energy = Get<fw::EnergySystemService>();
    // Brings the energy to exactly 5 whatever the world starts with: from 3 it adds 2.
    Get<fw::CurrencyStateModel>()->IncreaseCurrency(fw::CurrenciesType::energy, 5 - energy->EnergyAmount());
    TestSuiteView* popup = Open(binder.Create<debugtools::EnergyTestSuite>());
    EXPECT_EQ(Labels(popup), (std::vector<std::string>{"Consume Energy", "Charge Energy"}));
    struct Step {
        const char* label;
        int energy;
    };
    // The steps run on one popup and build on each other: 5 falls to 4, rises to 5, and stays 5 on
    // the second charge. A charge at the limit still reports success.
    for (const Step& s : {Step{"Consume Energy", 4}, Step{"Charge Energy", 5}, Step{"Charge Energy", 5}}) {
        SCOPED_TRACE(s.label);
        Press(CaseRow(popup, s.label));
        EXPECT_EQ(energy->EnergyAmount(), s.energy);
        EXPECT_EQ(CaseRow(popup, s.label)->resultImage->color(), engine::Color::green());
        EXPECT_EQ(CaseRow(popup, s.label)->details->text(), "Success!");
    }
}

TEST_F(FrameworkServiceSuitesTest, StoreCaseTellsWhetherTheWalletBuysAnything) {
    TestSuiteView* popup = Open(binder.Create<debugtools::StoreTestSuite>());
    auto* row = CaseRow(popup, "Any Item Available To Buy");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->details->text(), "Returns True/False");
    // Both answers come from the same row, so the wallet has to be read at each press. The lamp is
    // yellow for either answer, as only the text tells them apart.
    for (const auto& [soft, answer] : {std::pair{0, "False"}, std::pair{10, "True"}}) {
        SCOPED_TRACE(answer);
        SetWallet(soft, 0);
        Press(row);
        EXPECT_EQ(row->resultImage->color(), engine::Color::yellow());
        EXPECT_EQ(row->details->text(), answer);
    }
}

TEST_F(FrameworkServiceSuitesTest, SocialCasesNeedTheNetworkWhenTheSuiteOpens) {
    // Set before the suite is created, because the expected label of the connect case names this
    // platform's game service.
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    struct Case {
        const char* what;
        engine::NetworkReachability reachability;
        engine::Color lamp;
        const char* leaderboardDetails;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"offline",
         engine::NetworkReachability::NotReachable,
         engine::Color::magenta(),
         "No network connection",
         {}},
        {"online",
         engine::NetworkReachability::ReachableViaLocalAreaNetwork,
         engine::Color::yellow(),
         "Expecting user to see native UI popup",
         {"Init", "ShowLeaderboard", "ShowAchievements"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The provider is shared by both cases, so calls from an earlier one would spoil the
        // comparison at the end.
        social->calls.clear();
        // Must come before the suite is opened: the network condition is taken at that moment and
        // kept.
        engine::Application::set_internetReachability(c.reachability);
        TestSuiteView* popup = Open(binder.Create<debugtools::SocialTestSuite>());
        EXPECT_EQ(Labels(popup), (std::vector<std::string>{"Connect to GooglePlay", "Show Leaderboard",
                                                           "Show Achievements"}));
        // Reachability changes after opening do not change the fixed conditions.
        engine::Application::set_internetReachability(
            c.reachability == engine::NetworkReachability::NotReachable
                ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                : engine::NetworkReachability::NotReachable);
        // By now the network is the reverse of what it was at opening. The suite opened offline
        // still refuses every press, and the one opened online still calls the provider.
        for (const char* label : {"Connect to GooglePlay", "Show Leaderboard", "Show Achievements"}) {
            Press(CaseRow(popup, label));
            EXPECT_EQ(CaseRow(popup, label)->resultImage->color(), c.lamp);
        }
        EXPECT_EQ(CaseRow(popup, "Show Leaderboard")->details->text(), c.leaderboardDetails);
        // The order counts too: one call per press, in the order of the labels. For the suite
        // opened offline the list is empty, so no press got past the condition.
        EXPECT_EQ(social->calls, c.calls);
    }
}

TEST_F(FrameworkServiceSuitesTest, TheDemoScreenBuysNoAdsAndAsksForTheDefaultInterstitial) {
    std::vector<const fw::ApplicationLocation*> requested;
    Get<fw::RequestInterstitialSignal>()->AddListener(
        [&](const fw::ApplicationLocation* location) { requested.push_back(location); });
    auto* object = engine::GameObject::Create("LgxDemo");
    created.push_back(object);
    auto* demo = object->AddComponent<debugtools::LgxDemo>();
    // The component is told not to look for a context, since the test injects it by hand from the
    // fixture's binder.
    demo->set_requiresContext(false);
    binder.Bind<fw::StartSignal>().ToSingleton();
    binder.Bind<fw::StartSceneSignal>().ToSingleton();
    binder.Bind<fw::GameStateModel>().ToSingleton();
    // Comes after the three bindings above, so that they can be resolved when the demo is filled.
    binder.Inject(*demo);

    // With the debug settings off the buttons do nothing.
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    demo->ShowInterstitial();
    demo->PurchaseRemoveAds();
    // A purchase takes frames to finish, so a few pass before the count is read; otherwise 0 would
    // not show that none was started.
    StepFrames(2);
    EXPECT_TRUE(requested.empty());
    EXPECT_EQ(Pieces("NoAds"), 0);

    studio::DebugSettings::Instance()->set_IsEnabled(true);
    demo->ShowInterstitial();
    // Exactly one request, with a null location, which stands for the default one. It also shows
    // that the press made while the settings were off was dropped and not kept for later.
    EXPECT_EQ(requested, (std::vector<const fw::ApplicationLocation*>{nullptr}));
    demo->PurchaseRemoveAds();
    StepFrames(2);
    ExpectLogContains("PurchaseRemoveAds - Result:Success");
    EXPECT_EQ(Pieces("NoAds"), 1);
    // Owning the piece is not enough: the settings model must also report that ads are no longer
    // shown.
    EXPECT_FALSE(Get<fw::SettingsStateModel>()->ShowingAds());
}

} // namespace
