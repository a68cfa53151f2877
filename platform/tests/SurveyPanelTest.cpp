// The survey-panel control over the SDK stand-in: the install's survey user id, the placements the
// service offers and withdraws, opening a wall, and handing the rewards over when the wall closes.
#include "analytics/MirraFlurry.h"
#include "debug/DebugLayer2.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "platform/services/GameTapResearchControl.h"
#include "game/core/GameTapResearchRewardPlayer.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/sdk/SurveyPanelSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

namespace platformtest {

using platform::GameTapResearchControl;
using Placement = sdk::SurveyPlacement;
using Reward = sdk::SurveyReward;

// Base setup runs first and base teardown last, so the build flag and the tokens change only while
// the engine fixture is in place. Control and Sdk look their object up on each call, so no test
// holds a reference across RestartEngine.
class SurveyPanelTest : public hftest::EngineFixture {
protected:
    // The survey's test mode and test device exist in development builds only.
    // The tokens are settings of the build; these tests pose as a build that has both.
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        fw::BuildSettings::set_DevelopmentBuild(true);
        GameTapResearchControl::SetApiTokens(kProductionToken, kTestToken);
    }
    void TearDown() override {
        // The tokens and the build settings are static, so they would carry over into the next
        // test if they were not put back here.
        GameTapResearchControl::ResetApiTokens();
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
    static constexpr const char* kProductionToken = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kTestToken = "fedcba9876543210fedcba9876543210";
    GameTapResearchControl& Control() { return *GameTapResearchControl::Instance(); }
    sdk::SurveyPanelSdk& Sdk() { return sdk::SurveyPanelSdk::Current(); }
};

TEST_F(SurveyPanelTest, TheUserIdIsTheTestDevicesOrTheStoredOneOrANewOneKeptForLaterStarts) {
    struct Case {
        int testDevice;
        const char* stored; // null: none stored
        const char* expected; // null: a new id
    };
    // The first row has both a test device and a stored id, to show that the test device wins. The
    // second has the same stored id with the flag at 0, and the third has neither.
    const Case cases[] = {
        {1, "b2f3c1aa-0000-4000-8000-00000000abcd", "ttzpfpcia_ysup"},
        {0, "b2f3c1aa-0000-4000-8000-00000000abcd", "b2f3c1aa-0000-4000-8000-00000000abcd"},
        {0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Without this wipe the third row would find the id stored by the second one and no new id
        // would be made.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt(GameTapResearchControl::kTestDevicesKey, c.testDevice);
        if (c.stored) {
            engine::PlayerPrefs::SetString(GameTapResearchControl::kUserIdKey, c.stored);
        }
        const std::string id = GameTapResearchControl::LoadUserID();
        if (c.expected) {
            EXPECT_EQ(id, c.expected);
        } else {
            // The new id has the length of a hyphenated UUID, like the stored ones above: 8 + 4 +
            // 4 + 4 + 12 characters and four hyphens make 36.
            EXPECT_EQ(id.size(), 36u);
            EXPECT_EQ(engine::PlayerPrefs::GetString(GameTapResearchControl::kUserIdKey), id) << "stored";
            EXPECT_EQ(GameTapResearchControl::LoadUserID(), id) << "the same id on the next start";
        }
    }
}

TEST_F(SurveyPanelTest, InitConfiguresProductionOrTestModeAndLogsTheUserIdMasked) {
    engine::PlayerPrefs::SetString(GameTapResearchControl::kUserIdKey, "b2f3c1aa-0000-4000-8000-00000000abcd");
    Control().Init();
    // Copied now because the next Init configures the test token; the copy is compared further
    // down, after the SDK has moved on.
    const std::string production = Sdk().apiToken();
    // Comparing the whole list checks the order as well as the calls, and also that production
    // mode makes no SetDebugMode call.
    EXPECT_EQ(Sdk().Calls(), (std::vector<std::string>{"Configure", "SetUniqueUserIdentifier", "SetCallbacks"}));
    EXPECT_EQ(Sdk().userIdentifier(), "b2f3c1aa-0000-4000-8000-00000000abcd");
    // The full id must stay out of the log; the masked form keeps its first four and last four
    // characters.
    EXPECT_FALSE(LogContains("b2f3c1aa-0000-4000-8000-00000000abcd"));
    ExpectLogContains("b2f3...abcd");

    Sdk().ClearCalls();
    // The switch takes effect at the next Init, which adds the debug call between Configure and
    // the user id.
    Control().IsTestMode = true;
    Control().Init();
    EXPECT_EQ(Sdk().Calls(), (std::vector<std::string>{"Configure", "SetDebugMode(true)", "SetUniqueUserIdentifier",
                                                       "SetCallbacks"}));
    EXPECT_EQ(production, kProductionToken);
    EXPECT_EQ(Sdk().apiToken(), kTestToken);

    // A store build keeps the player's token and id whatever the switches say.
    fw::BuildSettings::set_DevelopmentBuild(false);
    // IsTestMode is still true from the step above, so both switches are on here, and yet token,
    // calls and id must come out as they did in the first Init.
    engine::PlayerPrefs::SetInt(GameTapResearchControl::kTestDevicesKey, 1);
    Sdk().ClearCalls();
    Control().Init();
    EXPECT_EQ(Sdk().apiToken(), production);
    EXPECT_EQ(Sdk().Calls(), (std::vector<std::string>{"Configure", "SetUniqueUserIdentifier", "SetCallbacks"}));
    EXPECT_EQ(Sdk().userIdentifier(), "b2f3c1aa-0000-4000-8000-00000000abcd");
}

TEST_F(SurveyPanelTest, PlacementsComeReplaceInPlaceAndGoWhenNotReadyOrExpired) {
    Control().Init();
    int updates = 0;
    // The subscription lasts as long as the returned handle, so it is kept in a local until the
    // test ends. It starts after Init, so the count covers just the placement events below.
    auto counting = Control().OnAvailableUpdateAction.SubscribeScoped([&] { ++updates; });
    Sdk().RaisePlacementReady({"p1", "gems", 1, true, 40});
    Sdk().RaisePlacementReady({"p2", "coins", 1, true, 900});
    // This has the identifier of the first placement, so it must overwrite that entry: the list
    // stays at two, p1 keeps index 0 and its payout goes from 40 to 80.
    Sdk().RaisePlacementReady({"p1", "gems", 1, true, 80});
    ASSERT_EQ(Control().placements().size(), 2u);
    EXPECT_EQ(Control().placements()[0].placementIdentifier, "p1") << "replaced in place";
    EXPECT_EQ(Control().GetPlacement("gems").maxPayoutInCurrency, 80);
    // A lookup that finds nothing returns a placement with an empty identifier, which is how
    // callers tell a miss. The short form accepted by the reward player's GetCurrencyName is no
    // match here.
    EXPECT_EQ(Control().GetPlacement("Gem").placementIdentifier, "") << "exact currency names only";

    Sdk().RaisePlacementReady({"p1", "gems", -1, false, 0}); // the SDK is not ready for it
    Sdk().RaisePlacementExpired("p2");
    EXPECT_TRUE(Control().placements().empty());
    EXPECT_EQ(Control().GetPlacement("coins").placementIdentifier, "");
    // Three ready events, one not-ready and one expiry make five, so replacing an entry counts as
    // a change too.
    EXPECT_EQ(updates, 5) << "every change tells the store list";
}

TEST_F(SurveyPanelTest, OnlyAnAvailableKnownPlacementOpensItsWallWhichForgetsIt) {
    Control().Init();
    Sdk().RaisePlacementReady({"p1", "gems", 1, true, 40});
    Sdk().RaisePlacementReady({"p2", "coins", 1, false, 900});
    // Init has already recorded its own SDK calls; clearing them lets the empty list below speak
    // for Show alone.
    Sdk().ClearCalls();
    // Three refusals: an empty id, an id that was never offered, and p2, which was offered but
    // flagged as unavailable.
    for (const char* id : {"", "p-unknown", "p2"}) {
        Control().Show(id);
    }
    EXPECT_TRUE(Sdk().Calls().empty());
    ExpectLogContains("GameTapResearchControl->Show: can NOT show placement [p2]");
    Control().Show("p1");
    EXPECT_EQ(Sdk().Calls(), (std::vector<std::string>{"ShowSurveyWall(p1)"}));
    EXPECT_EQ(Control().GetPlacement("gems").placementIdentifier, "") << "offered again when the SDK is ready";
    // The placement is gone from the list, but a reward names its placement by identifier, so the
    // link from p1 to its currency has to outlive the entry.
    EXPECT_EQ(Control().GetCurrencyName("p1"), "gems") << "its rewards still name their currency";
    // The first Show removed p1, so this one is refused and the call list stays at one entry.
    Control().Show("p1");
    EXPECT_EQ(Sdk().Calls().size(), 1u);
}

TEST_F(SurveyPanelTest, TheDismissedWallHandsOverEveryRewardCollectedAfterItsEvent) {
    Control().Init();
    std::vector<std::string> seen;
    std::vector<std::vector<Reward>> handed;
    // Both handlers write to the same list, which makes their relative order visible: the
    // dismissal event first, then the rewards.
    auto dismissed = Control().OnSurveyWallDismissedAction.SubscribeScoped([&] { seen.push_back("dismissed"); });
    Control().OnRewardCollectAction = [&](const std::vector<Reward>& rewards) {
        seen.push_back("rewards");
        handed.push_back(rewards);
    };
    Sdk().RaiseRewardCollection({{"t1", "gems", "p1", 5}});
    // A second batch before the wall closes is added to the first, so the first hand-over holds 1
    // + 2 = 3 rewards with t3 at index 2.
    Sdk().RaiseRewardCollection({{"t2", "gems", "p1", 3}, {"t3", "coins", "p2", 100}});
    Sdk().RaiseSurveyWallDismissed({"p1", "gems", 1, true, 40});
    // Nothing was collected since the previous dismissal. The handler is still called, and the
    // empty list proves that the first hand-over cleared what was pending.
    Sdk().RaiseSurveyWallDismissed({"p1", "gems", 1, true, 40});
    EXPECT_EQ(seen, (std::vector<std::string>{"dismissed", "rewards", "dismissed", "rewards"}));
    ASSERT_EQ(handed.size(), 2u);
    ASSERT_EQ(handed[0].size(), 3u);
    EXPECT_EQ(handed[0][2].transactionIdentifier, "t3");
    EXPECT_TRUE(handed[1].empty()) << "a wall closed without rewards hands over an empty list";
}

TEST_F(SurveyPanelTest, TheRewardPlayerKnowsTheGamesThreeCurrenciesByTheirExactNames) {
    // Each currency has two accepted spellings, a singular with a capital and a plural in lower
    // case. Other spellings, such as \"gem\" or \"GEMS\", give an empty name instead of a near
    // match.
    const std::pair<const char*, const char*> cases[] = {
        {"Gem", "Gem"},       {"gems", "Gem"},  {"Energy", "Energy"}, {"energies", "Energy"},
        {"Coin", "Coin"},     {"coins", "Coin"}, {"GEMS", ""},        {"gem", ""},
        {"", ""},             {"gold", ""},
    };
    for (const auto& [name, goods] : cases) {
        EXPECT_EQ(game::GameTapResearchRewardPlayer::GetCurrencyName(name), goods) << name;
    }
}

TEST_F(SurveyPanelTest, RewardsCollectedBeforeAKillAreHandedOverOnceOnTheNextStart) {
    Control().Init();
    Sdk().RaisePlacementReady({"p1", "gems", 1, true, 40});
    // Showing the wall drops p1 from the offered placements, so the currency checked after the
    // restart can't come from that list.
    Control().Show("p1");
    Sdk().RaiseSurveyWallOpened({"p1", "gems", 1, true, 40});
    Sdk().RaiseRewardCollection({{"t1", "gems", "p1", 5}, {"t2", "gems", "p1", 3}});
    RestartEngine(); // killed while the wall was open: no dismissal came

    std::vector<std::vector<Reward>> handed;
    std::vector<std::string> currencies;
    // The handler is attached again after each restart. It calls Control() when it runs, so it
    // asks the control of that moment and not one from before the restart.
    auto collect = [&](const std::vector<Reward>& rewards) {
        handed.push_back(rewards);
        for (const Reward& r : rewards) {
            currencies.push_back(Control().GetCurrencyName(r.placementIdentifier));
        }
    };
    Control().Init();
    Control().OnRewardCollectAction = collect;
    // The handler has to be attached before this call, which is what delivers the rewards left
    // from the earlier run.
    Control().HandOverPending();
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_EQ(handed[0].size(), 2u);
    EXPECT_EQ(handed[0][0].transactionIdentifier, "t1");
    EXPECT_EQ(handed[0][1].rewardAmount, 3);
    EXPECT_EQ(currencies, (std::vector<std::string>{"gems", "gems"})) << "the placement's currency was kept";

    // The service reports the same transactions again, and the game starts once more: nothing twice.
    Sdk().RaiseRewardCollection({{"t1", "gems", "p1", 5}});
    // With t1 already granted, this dismissal hands over an empty list, the second entry in
    // handed. HandOverPending after the next restart has nothing pending and adds no third.
    Sdk().RaiseSurveyWallDismissed({"p1", "gems", 1, true, 40});
    RestartEngine();
    Control().Init();
    Control().OnRewardCollectAction = collect;
    Control().HandOverPending();
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_TRUE(handed[1].empty()) << "the wall closed without new rewards";
}

TEST_F(SurveyPanelTest, TheOpenedWallIsReportedAsAnImpressionAndTheTestToolIsRegistered) {
    std::vector<std::string> names;
    // The listener sees every analytics event, so it filters by name. The any_cast throws if a
    // parameter holds another type than std::string, which fails the test.
    analytics::MirraFlurry::set_EventListener([&](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
        if (name == "uiInteraction") {
            names.push_back(std::any_cast<std::string>(p.at("UIName")) + "/" +
                            std::any_cast<std::string>(p.at("UIType")));
        }
    });
    Control().Init();
    Sdk().RaiseSurveyWallOpened({"p1", "gems", 1, true, 40});
    // The listener is static and captures the local names by reference, so it must be removed
    // before the test returns.
    analytics::MirraFlurry::set_EventListener(nullptr);
    // The reported name joins a fixed prefix with the currency of the placement, gems, and not
    // with its identifier p1.
    EXPECT_EQ(names, std::vector<std::string>{"TapResearch_gems/popup"});
    const auto& layers = debugtools::DebugLayer2::Config::Layers();
    EXPECT_NE(std::find(layers.begin(), layers.end(), "layer2_ChildPrefabs"), layers.end());

    // Rewards from the test tool close the open debug menu, so that their effects show.
    debugtools::DebugLayer2::Open();
    // Three steps isolate the condition for closing the menu: rewards without test mode, test mode
    // without rewards, then both together.
    Sdk().RaiseRewardCollection({{"t1", "gems", "p1", 5}});
    EXPECT_TRUE(debugtools::DebugLayer2::IsOpen()) << "not outside test mode";
    // Set without another Init, so the control must read the switch when rewards arrive. The last
    // step uses the new id t2, so it doesn't depend on how a repeated t1 is treated.
    Control().IsTestMode = true;
    Sdk().RaiseRewardCollection({});
    EXPECT_TRUE(debugtools::DebugLayer2::IsOpen()) << "not without rewards";
    Sdk().RaiseRewardCollection({{"t2", "gems", "p1", 5}});
    EXPECT_FALSE(debugtools::DebugLayer2::IsOpen());
}

TEST_F(SurveyPanelTest, AnUnreadableStoredRewardListIsLoggedAndDropped) {
    // Stored before Init, so the broken text is already there when the control starts. The array
    // is never closed and ends in a stray word, so it is not valid JSON.
    engine::PlayerPrefs::SetString(GameTapResearchControl::kPendingRewardsKey, "[{\"transaction\": 7}, oops");
    Control().Init();
    int calls = 0;
    Control().OnRewardCollectAction = [&](const std::vector<Reward>&) { ++calls; };
    Control().HandOverPending();
    // Unreadable data doesn't count as an empty list: the handler is not called at all.
    EXPECT_EQ(calls, 0);
    ExpectLogContains("GameTapResearchControl->RestorePending: stored rewards unreadable");
    // The key is removed, so the next start doesn't meet the same text and log it again.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameTapResearchControl::kPendingRewardsKey));
}

TEST_F(SurveyPanelTest, TheSourceCarriesNoTokenTheBuildWithoutOneConfiguresNoneAndSaysSo) {
    // Drops the tokens given by SetUp, which leaves the control with what the build itself
    // provides.
    GameTapResearchControl::ResetApiTokens();
    Control().Init();
    // Compared with the accessor and not with a literal, so the test holds for builds with and
    // without a token.
    EXPECT_EQ(Sdk().apiToken(), GameTapResearchControl::ApiToken()) << "only the build's setting";
    Control().IsTestMode = true;
    Control().Init();
    EXPECT_EQ(Sdk().apiToken(), GameTapResearchControl::TestApiToken());
    if (GameTapResearchControl::TestApiToken().empty()) {
        ExpectLogContains("this build has no test API token");
    }
}

TEST_F(SurveyPanelTest, GrantedTransactionsAreAListSoAnIdWithASeparatorPaysOnceAlsoAfterARestart) {
    std::vector<std::vector<Reward>> handed;
    auto collect = [&](const std::vector<Reward>& rewards) { handed.push_back(rewards); };
    Control().Init();
    Control().OnRewardCollectAction = collect;
    // The first id contains the semicolon that separates ids in the older joined form. Joined that
    // way it would read back as \"tx\" and \"42\", neither of which matches the transaction when
    // it is reported again.
    Sdk().RaiseRewardCollection({{"tx;42", "gems", "p1", 5}, {"tx-43", "gems", "p1", 3}});
    Sdk().RaiseSurveyWallDismissed({"p1", "gems", 1, true, 40});
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].size(), 2u);
    // With exceptions turned off, malformed text parses to a discarded value, which fails the
    // comparison below instead of throwing out of the test.
    const auto stored = nlohmann::json::parse(
        engine::PlayerPrefs::GetString(GameTapResearchControl::kGrantedTransactionsKey), nullptr, false);
    EXPECT_EQ(stored, nlohmann::json::parse(R"(["tx;42","tx-43"])")) << "a JSON array of the ids";

    // The service reports both again after a restart: neither pays a second time.
    RestartEngine();
    GameTapResearchControl::SetApiTokens(kProductionToken, kTestToken);
    Control().Init();
    Control().OnRewardCollectAction = collect;
    Sdk().RaiseRewardCollection({{"tx;42", "gems", "p1", 5}, {"tx-43", "gems", "p1", 3}});
    Sdk().RaiseSurveyWallDismissed({"p1", "gems", 1, true, 40});
    ASSERT_EQ(handed.size(), 2u);
    // The hand-over still takes place, but both ids were read back from the stored list, so
    // nothing is left to pay.
    EXPECT_TRUE(handed[1].empty());
}

TEST_F(SurveyPanelTest, TheOlderJoinedFormIsReadOnceAndStoredAsAList) {
    // This text is not JSON, so it has to be recognised as the joined form and split into old-1
    // and old-2.
    engine::PlayerPrefs::SetString(GameTapResearchControl::kGrantedTransactionsKey, "old-1;old-2");
    std::vector<std::vector<Reward>> handed;
    Control().Init();
    Control().OnRewardCollectAction = [&](const std::vector<Reward>& rewards) { handed.push_back(rewards); };
    // One known and one new transaction: old-2 is filtered out by the converted list and new-3
    // alone is handed over.
    Sdk().RaiseRewardCollection({{"old-2", "gems", "p1", 5}, {"new-3", "gems", "p1", 3}});
    Sdk().RaiseSurveyWallDismissed({"p1", "gems", 1, true, 40});
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_EQ(handed[0].size(), 1u) << "the old form's ids still count";
    EXPECT_EQ(handed[0][0].transactionIdentifier, "new-3");
    const auto stored = nlohmann::json::parse(
        engine::PlayerPrefs::GetString(GameTapResearchControl::kGrantedTransactionsKey), nullptr, false);
    // The rewritten list keeps the old ids in their order and appends the new one, so no earlier
    // grant is lost in the conversion.
    EXPECT_EQ(stored, nlohmann::json::parse(R"(["old-1","old-2","new-3"])"));
}

} // namespace platformtest
