// The analytics event builders: each call's exact event name, keys and leading values; the shop
// stacks and the current button; the once-only tutorial steps and mission events across a restart;
// the reward renames, the pack timers and the launch signal.
#include "analytics/CompetitionDDNAParameter.h"
#include "game/core/analytics/GameDDNALevelUpData.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAMulitiplayer.h"
#include "game/core/analytics/GameDDNAPopUpData.h"
#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/analytics/GameDDNAShopEnterData.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "game/core/analytics/GameDDNAUIInteraction.h"
#include "analytics/MirraDDNASignals.h"
#include "analytics/tests/AnalyticsWorld.h"
#include "game/core/BuildingStateStruct.h"
#include "game/core/MissionData.h"

#include <functional>

namespace analyticstest {

using game::GameDDNAManager;
using game::MissionData;
using game::MissionType;
using game::TaskData;

namespace {

// Calls the analytics builders against a live game record and checks the events that MirraFlurry
// hands to its listener. AnalyticsWorld appends what it hears to `events`, so a test triggers a
// builder and then reads the name, keys and values there. Shop contexts, the current button and
// the free-play mission outlast a single call, which makes the order of calls inside a test part
// of what it checks. Sent flags live in the game record; the tests about them call Restart, which
// builds a new record from stored data, and must then fetch their references from record() again.
const std::string kBase =
    "energyBalance,hardCurrencyBalance,horseName,medalsBalance,softCurrencyBalance,userLevel,userXP";

// The keys (and the player values), sorted.
std::string SortedKeys(const std::string& keys, bool withBase) {
    // Builds the expected text in the same form as SentEvent::Keys, so the two can be compared as
    // plain strings. For example "b,a" without the player values gives "a,b".
    std::vector<std::string> all;
    // Without the player values the second list is an empty string, which passes through the loop
    // once and adds nothing.
    for (const std::string& list : {keys, withBase ? kBase : std::string()}) {
        std::size_t start = 0;
        // For "a,b" of length 3 the pieces start at 0 and 2; the next start is 4, past the length,
        // and the loop ends.
        while (start <= list.size()) {
            // After the last comma find returns npos. Clamping it to the length cuts the last key
            // correctly and keeps `end + 1` from wrapping to 0, which would start the list over
            // for ever.
            const std::size_t end = std::min(list.find(',', start), list.size());
            // Skips empty pieces, so a doubled or trailing comma does not produce an empty key.
            if (end > start) {
                all.push_back(list.substr(start, end - start));
            }
            start = end + 1;
        }
    }
    // The order is by character code, so upper case comes first: UIAction stands before
    // energyBalance, as it does in the event's own key list.
    std::sort(all.begin(), all.end());
    // unique drops only neighbours that are equal, so it has to follow the sort. A key named both
    // in the list and in the player values is then expected once.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    std::string out;
    for (const auto& k : all) {
        out += (out.empty() ? "" : ",") + k;
    }
    return out;
}

std::string WithBase(const std::string& keys) {
    // For events that carry the player's balances, level and horse besides their own keys. The
    // shop click cases use SortedKeys with false instead, because that event goes without them.
    return SortedKeys(keys, true);
}

// Fields not set here keep the defaults of TaskData, so both sent flags have to be set by the test
// or by the manager.
TaskData Task(MissionType type, game::ActivityType activity, const std::string& id = "t1") {
    TaskData task;
    task.id = id;
    task.missionType = type;
    task.activity = activity;
    return task;
}

// The type index shows up as actionType: in these tests notebook missions with 0 read Narrative
// and with 1 Daily, and the competition with 2 reads Generic. The activity missions A1 and A6 also
// have index 0 but read Activity.
MissionData Mission(const std::string& id, const std::string& ddnaName, std::vector<TaskData> tasks,
                    int typeIndex = 0) {
    MissionData mission;
    mission.id = id;
    mission.ddnaName = ddnaName;
    mission.taskList = std::move(tasks);
    mission.typeIndex = typeIndex;
    return mission;
}

} // namespace

class AnalyticsEventsTest : public AnalyticsWorld {};

// The table runs from top to bottom on one record and one shop state, so cases depend on earlier
// ones. Entering the main store opens the context that the two shop clicks and the transaction
// report, and closing the shop sets the button "X" that the transaction then carries. Moving or
// inserting a shop case changes these expected values.
TEST_F(AnalyticsEventsTest, EachBuilderSendsItsEventWithItsKeys) {
    auto& r = record();
    // The level up case passes 8 while the record stays at 7: its event must report the 8 it was
    // given, and the later popup case must still read 7 from the record.
    r.set_level(7);
    r.set_xp(340);
    r.set_coinNum(1200);
    r.set_diamond(35);
    r.set_energy(60);
    // With the flow at this step the rewarded video and mission cases expect isTutorial to be
    // "true".
    r.set_FlowStep(3); // first-time flow still running
    auto* manager = GameDDNAManager::Instance();
    MissionData competition = Mission("G4", "Win4", {}, 2);
    // The empty cluster is there to check that the event says "NA" rather than an empty text.
    competition.cluster = "";
    competition.diffculty = "Hard";
    competition.taskList.push_back(Task(MissionType::Competition, game::ActivityType::None));
    // The level of the competition task is what the extra key competitionLevel must report, here
    // "4".
    competition.taskList.back().competitionLevel = 4;

    // `keys` is the complete list, so an added or a lost key fails the case, while `values` names
    // just the pairs worth checking. `what` labels the failure messages.
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string name;
        std::string keys;
        std::vector<std::pair<std::string, std::string>> values;
    };
    // No pack times or offer are set in this test, so the timers are expected as "NA" and "-1";
    // their running values have a test of their own below.
    const std::string timers = "saleOptionTimer,starterPackTimer";
    const std::string shop = "shopID,shopName,shopSource";
    // Shared by mission events that describe a task. The contest mission and the store test send
    // shorter lists and spell them out themselves.
    const std::string mission = "actionType,activityType,clusterID,isTutorial,missionDifficulty,missionID,"
                                "missionName,missionType,taskID,taskName";
    // The lambdas hold `competition` by reference and `manager` as a copied pointer, so both must
    // outlive the loop that calls them.
    const std::vector<Case> cases = {
        {"level up",
         [] { game::GameDDNALevelUpData::LunchDDNA(8, 10, 200, 30); },
         "levelUp",
         WithBase("energyReceived,hardCurrencyReceived,levelUpName,softCurrencyReceived"),
         {{"userLevel", "8"},
          {"levelUpName", "8"},
          {"hardCurrencyReceived", "10"},
          {"userXP", "340"},
          {"softCurrencyBalance", "1200"},
          {"horseName", "NA"}}},
        {"main store entered from the gem bar",
         [] { game::GameDDNAShopEnterData::EnterMainStore(analytics::DDNAShopSource::OOG); },
         "shopEntered",
         WithBase(shop + "," + timers),
         {{"shopID", "Main_gems"},
          {"shopName", "Main_gems"},
          {"shopSource", "OOG"},
          {"saleOptionTimer", "NA"},
          {"starterPackTimer", "-1"}}},
        {"shop button",
         [] { game::GameDDNAShopClickData::LunchDDNA("buy"); },
         "shopClicked",
         SortedKeys("buttonID," + shop + "," + timers, false),
         {{"buttonID", "buy"}, {"shopID", "Main_gems"}}},
        {"shop closed",
         [] { game::GameDDNAShopClickData::LunchDDNA_Close(); },
         "shopClicked",
         SortedKeys("buttonID," + shop + "," + timers, false),
         {{"buttonID", "X"}}},
        {"transaction in the shop",
         [] {
             // The products are a local passed by address. That is enough because the event has to
             // be in `events` by the time the call returns. The null second argument leaves the
             // key list with productsReceived alone.
             analytics::Products gems;
             gems.AddVirtualCurrency("Gem", 80);
             game::GameDDNATransactionData::LunchDDNA(&gems, nullptr, true);
         },
         "transaction",
         WithBase("buttonID,buttonSource,missionID,missionName,missionType,productsReceived," + shop + "," +
                  timers + ",transactionName,transactionType"),
         {{"buttonID", "X"},
          {"buttonSource", "OOG"},
          {"transactionType", "PURCHASE"},
          {"missionType", "NA"}}},
        {"ui click record",
         [] {
             // Add returns the record, so fields chain up to Send, and the whole chain has to come
             // out as one event that includes the added "extra" key.
             game::GameDDNAUIInteraction::CreateClick("Map_Store", "button")
                 .Add("extra", "1")
                 .Add("", "x")
                 .Send();
         },
         "uiInteraction",
         WithBase("UIAction,UILocation,UIName,UIType,extra"),
         {{"UIAction", "Click"}, {"UIName", "Map_Store"}, {"UIType", "button"}}},
        {"ui impression",
         [manager] { manager->SendUiInteractionDDNA(0, "StartPage_Play", "button"); },
         "uiInteraction",
         WithBase("UIAction,UILocation,UIName,UIType"),
         {{"UIAction", "impression"}}},
        {"ui click",
         [manager] { manager->SendUiInteractionDDNA(1, "Help", "HelpShift"); },
         "uiInteraction",
         WithBase("UIAction,UILocation,UIName,UIType"),
         {{"UIAction", "click"}}},
        {"rewarded video shown",
         [manager] { manager->SendRvImpressionDDNA("Map", "FreeGems"); },
         "rvImpression",
         WithBase("isTutorial,rvOrigin,rvType"),
         {{"rvOrigin", "Map"}, {"rvType", "FreeGems"}, {"isTutorial", "true"}}},
        {"rewarded video watched",
         [manager] { manager->SendRvWatchedDDNA("Map", "FreeGems"); },
         "rvWatched",
         WithBase("isTutorial,rvOrigin,rvType"),
         {{"rvType", "FreeGems"}}},
        {"mission available",
         [manager, &competition] { manager->SendMissionAvailableDDNA(competition); },
         "missionAvailable",
         WithBase(mission + ",competitionLevel"),
         {{"actionType", "Generic"},
          {"clusterID", "NA"},
          {"missionDifficulty", "Hard"},
          {"missionName", "Win4"},
          {"missionType", "Competition"},
          {"competitionLevel", "4"},
          {"isTutorial", "true"}}},
        {"contest mission",
         [] { game::GameDDNAMulitiplayer::SendMissionEvent("missionFailed", "c9", "Gala"); },
         "missionFailed",
         WithBase("missionID,missionName,missionType"),
         {{"missionType", "multiplayer_contest"}, {"missionID", "c9"}, {"missionName", "Gala"}}},
        {"dressage duel",
         [manager] {
             // Three fields are filled; the rest show what goes out for values left alone, "NA"
             // for the texts and "-1" for the event week.
             analytics::CompetitionDDNAParameter duel;
             duel.Status = "started";
             duel.LeaderboardPlace = 3;
             duel.CompetitionID = "D_12";
             manager->SendDressageCompetitionDDNA("Start", duel);
         },
         "competition",
         WithBase("buttonID,competitionID,competitionMedalsResult,competitionResult,competitionStatus,"
                  "competitionType,eventWeek,leaderboardPlace,leagueID,timeInEvent"),
         {{"competitionStatus", "started"},
          {"competitionResult", "NA"},
          {"leaderboardPlace", "3"},
          {"competitionID", "D_12"},
          {"eventWeek", "-1"},
          {"leagueID", "NA"}}},
        {"dressage reward",
         [manager] {
             // The reward pair supplies the currency fields: "Gem" is reported with the type
             // PREMIUM and 15 as the amount.
             manager->SendDressageAchienementDDNA("collect_win_ League_2", "win_ League_2", {"Gem", 15});
         },
         "achievement",
         WithBase("achievementID,achievementType,buttonID,eventWeek,leagueID,timeInEvent,transactionName,"
                  "transactionType,transactionVectorAchievement,virtualCurrencyAmount,virtualCurrencyName,"
                  "virtualCurrencyType"),
         {{"achievementType", "Dressage_competition"},
          {"virtualCurrencyType", "PREMIUM"},
          {"virtualCurrencyAmount", "15"},
          {"transactionVectorAchievement", "RECEIVED"}}},
        {"store test",
         [manager] { manager->SendStoreTestDDNA("gems_pack_1", "store_click"); },
         "missionAvailable",
         WithBase("actionType,missionDifficulty,missionID,missionName,missionType"),
         {{"missionID", "store_test_gems_pack_1"},
          {"missionName", "NotClicked"},
          {"missionType", "TestStoreDDNA"},
          {"actionType", "store_click"}}},
        {"popup",
         [] {
             // The null argument does not shorten the event: energySpend is still among the
             // expected keys.
             game::GameDDNAPopUpData::LunchDDNA("Store_Main", analytics::DDNAPopupResult::Close, nullptr,
                                                     false);
         },
         "popUp",
         WithBase("energySpend,popUpLocation,popUpName,popUpOpenType,popupResult"),
         {{"popupResult", "Close"}, {"userLevel", "7"}}},
        {"horse ring work bar closed",
         [] {
             game::BuildingStateStruct ring;
             ring.Type_ = game::BuildingType::HorseRing;
             // The state keeps its activity as a plain int, hence the cast. For a work bar the
             // popup name joins building and activity, giving HorseRing_TrainObstacle.
             ring.NormalState.Type = static_cast<int>(game::ActivityType::TrainObstacle);
             game::GameDDNAPopUpData::LunchDDNA_BuildBarClose(ring, false);
         },
         "popUp",
         WithBase("energySpend,popUpLocation,popUpName,popUpOpenType,popUpType,popupResult"),
         {{"popUpName", "HorseRing_TrainObstacle"}, {"popUpType", "work"}, {"popupResult", "Close"}}},
        {"silo upgrade bar closed",
         [] {
             game::BuildingStateStruct silo;
             silo.Type_ = game::BuildingType::Silo;
             // With true the bar is an upgrade: the type becomes "upgrade" and the name is the
             // building alone, without an activity behind it.
             game::GameDDNAPopUpData::LunchDDNA_BuildBarClose(silo, true);
         },
         "popUp",
         WithBase("energySpend,popUpLocation,popUpName,popUpOpenType,popUpType,popupResult"),
         {{"popUpName", "Silo"}, {"popUpType", "upgrade"}}},
    };
    for (const Case& c : cases) {
        // Leaves just this case's event in the list, so index 0 below cannot be one from the case
        // before.
        events.clear();
        c.call();
        // An ASSERT, because the checks below read events[0] and must not run on an empty list.
        ASSERT_EQ(events.size(), 1u) << c.what;
        EXPECT_EQ(events[0].name, c.name) << c.what;
        EXPECT_EQ(events[0].Keys(), c.keys) << c.what;
        for (const auto& [key, value] : c.values) {
            // Text gives "-" for an absent key, so a missing key fails here with a readable
            // difference.
            EXPECT_EQ(events[0].Text(key), value) << c.what << ": " << key;
        }
    }
    // Three calls that each lack the one name or id their event is about. They share a single
    // check, since none of them may add to the list.
    events.clear();
    game::GameDDNAMulitiplayer::SendMissionEvent("missionAvailable", "", "Gala");
    manager->SendStoreTestDDNA("", "store_click");
    game::GameDDNAPopUpData::LunchDDNA("", analytics::DDNAPopupResult::Close, nullptr, false);
    EXPECT_TRUE(events.empty()) << "no contest, no product, no popup name: nothing goes out";
}

// Opening a shop puts its context on top of the earlier one, and ClearCache takes the top one off
// and sets the button back to "None". The steps below go store, popup, back to store, special
// offer, and then down to an empty stack.
TEST_F(AnalyticsEventsTest, ShopsStackTheirContextAndTheButtonGoesWithTheTransaction) {
    using game::GameDDNAShopDataBase;
    analytics::Products coins;
    coins.AddVirtualCurrency("Coin", 500);
    // Sends a transaction and sums up its shop context as "shopID|shopSource|buttonID". Calling it
    // always adds an event, so `events.back()` afterwards is that transaction.
    auto transaction = [&] {
        game::GameDDNATransactionData::LunchDDNA(&coins, nullptr, false);
        // The reference points into `events` and holds until the next event is added, so the text
        // is built before the lambda returns.
        const SentEvent& e = events.back();
        return e.Text("shopID") + "|" + e.Text("shopSource") + "|" + e.Text("buttonID");
    };
    EXPECT_EQ(transaction(), "NA|NA|None") << "no shop open";
    // The second argument replaces the name of the source: shopSource reads "coinsbar" here,
    // whereas the main store entered without it in the test above reports "OOG". The source also
    // picks the page, Main_coin instead of Main_gems.
    game::GameDDNAShopEnterData::EnterMainStore(analytics::DDNAShopSource::OOC, "coinsbar");
    EXPECT_EQ(transaction(), "Main_coin|coinsbar|None");
    // The out-of-coins popup over the store.
    game::GameDDNAShopEnterData::EnterOOCPopup();
    // A click reports the shop on top and leaves its button behind for the next transaction.
    game::GameDDNAShopClickData::LunchDDNA("40 Gems for Coins");
    EXPECT_EQ(Named("shopClicked").back().Text("shopID"), "out of coins");
    EXPECT_EQ(transaction(), "out of coins|OOC|40 Gems for Coins");
    // Closes the popup. The store below it was never closed, so its id and source must return, but
    // the clicked button must not.
    GameDDNAShopDataBase::ClearCache();
    EXPECT_EQ(GameDDNAShopDataBase::_buttonID(), "None");
    EXPECT_EQ(transaction(), "Main_coin|coinsbar|None") << "the store's context is back";
    // A shop that caches its own context ends with its ClearCache too.
    game::GameDDNATransactionData::SetShopData("Special offer", "auto_popUp", "special_offer",
                                                    "Starter pack");
    // SetShopData takes name, source, id and button in that order. The summary reads the id, so
    // "special_offer" appears here and not the name "Special offer".
    EXPECT_EQ(transaction(), "special_offer|auto_popUp|Starter pack");
    // The button "wheel" applies to this one transaction; the one set by the shop has to be back
    // afterwards.
    game::GameDDNATransactionData::DDNANoMissionTransaction(&coins, nullptr, "wheel", false);
    EXPECT_EQ(events.back().Text("buttonID") + "|" + events.back().Text("missionID"), "wheel|NA");
    // The function returns a reference, so this assignment sets the mission that ordinary
    // transactions report as missionID.
    game::GameDDNATransactionData::freePlayMissionId() = "A7";
    // Sent again now that a free-play mission is set: the event must still say "NA", and the
    // mission must be kept for later transactions.
    game::GameDDNATransactionData::DDNANoMissionTransaction(&coins, nullptr, "wheel", false);
    EXPECT_EQ(events.back().Text("missionID"), "NA");
    EXPECT_EQ(transaction(), "special_offer|auto_popUp|Starter pack") << "the button is restored";
    // Reads the event that transaction() has just sent in the line above, so these two checks have
    // to stay in this order.
    EXPECT_EQ(events.back().Text("missionID"), "A7") << "the free-play mission is restored";
    // Two contexts are still open at this point, the special offer and the main store, as the
    // popup's was closed earlier.
    GameDDNAShopDataBase::ClearCache();
    GameDDNAShopDataBase::ClearCache();
    GameDDNAShopDataBase::ClearCache(); // one more than opened: harmless
    EXPECT_EQ(transaction(), "NA|NA|None");
    // The depth is unsigned, so the extra close must stop at 0 instead of wrapping round to a huge
    // number.
    EXPECT_EQ(GameDDNAShopDataBase::ShopDepth(), 0u);
}

TEST_F(AnalyticsEventsTest, ATutorialStepGoesOutOncePerPlayerAlsoAfterARestart) {
    using game::GameDDNATutorial;
    using game::GameDDNATutorialStepData;
    // The result says whether the step was sent. Of the three amounts the 5 is the soft currency,
    // as the joined text below shows.
    EXPECT_TRUE(GameDDNATutorialStepData::LunchDDNA(GameDDNATutorial::Skip_timer_display, 0, 5, 0));
    EXPECT_FALSE(GameDDNATutorialStepData::LunchDDNA(GameDDNATutorial::Skip_timer_display, 0, 5, 0));
    ASSERT_EQ(events.size(), 1u);
    const SentEvent& step = events[0];
    EXPECT_EQ(step.name, "tutorialStep");
    EXPECT_EQ(step.Keys(), WithBase("energyReceived,hardCurrencyReceived,softCurrencyReceived,stepType,"
                                    "tutorialName,tutorialStepID,tutorialStepName"));
    // The step's name is split at its last underscore: Skip_timer_display gives the tutorial
    // Skip_timer and the step type display, while tutorialStepName keeps the whole.
    EXPECT_EQ(step.Text("tutorialName") + "|" + step.Text("stepType") + "|" + step.Text("tutorialStepID") +
                  "|" + step.Text("tutorialStepName") + "|" + step.Text("softCurrencyReceived"),
              "Skip_timer|display|31|Skip_timer_display|5");

    Restart();
    // Restart replaces the engine and the record but not the list of events, which would otherwise
    // still hold the first step.
    events.clear();
    EXPECT_TRUE(record().GetBool(GameDDNATutorialStepData::SentKey(GameDDNATutorial::Skip_timer_display)))
        << "the stored record keeps the sent step";
    EXPECT_FALSE(GameDDNATutorialStepData::LunchDDNA(GameDDNATutorial::Skip_timer_display));
    // Another step is not held back by the stored one. Its name splits in the same way,
    // Enter_Start and page, and its id is -1.
    EXPECT_TRUE(GameDDNATutorialStepData::LunchDDNA(GameDDNATutorial::Enter_Start_page));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Text("tutorialStepID"), "-1");
    EXPECT_EQ(events[0].Text("tutorialName"), "Enter_Start");
}

TEST_F(AnalyticsEventsTest, MissionStartedAndCompletedGoOutOncePerTaskAndTheFlagsAreStored) {
    // A notebook mission waiting for a comb cleaning, and the cleaning activity's own mission.
    MissionData notebook =
        Mission("N2", "CombFirst", {Task(MissionType::CompleteScene, game::ActivityType::CleanComb, "N2_1")});
    // The record takes a copy, so the sent flags are set on the record's mission and the local
    // `notebook` stays as it was built.
    record().missionDatas().push_back(notebook);
    // Stores the mission itself. The started flag is set later and must reach the store through
    // the manager, since the test does not save again before Restart.
    record().SaveState();
    auto* manager = GameDDNAManager::Instance();
    const GameDDNAManager::Parameters spend{{"energySpend", 5}};
    // Builds the activity's mission anew on each call, so its own started flag is always unset and
    // A6 goes out every time. The notebook's flag stays in the record, so N2 goes out once.
    auto startActivity = [&] {
        MissionData activity = Mission(
            "A6", "CleanComb", {Task(MissionType::CompleteScene, game::ActivityType::CleanComb, "A6_1")});
        // True asks for the notebook check: N2 waits for the same CleanComb activity, so it is
        // reported too, with the same energy spent.
        manager->SendMissionStartedDDNA(activity, activity.taskList[0], true, &spend);
    };
    auto started = [&] {
        std::vector<std::string> ids;
        for (const SentEvent& e : Named("missionStarted")) {
            ids.push_back(e.Text("missionID") + ":" + e.Text("actionType") + ":" + e.Text("energySpend"));
        }
        return ids;
    };
    startActivity();
    // The activity's own mission comes first and the notebook's second; the comparison is
    // sensitive to this order.
    EXPECT_EQ(started(), (std::vector<std::string>{"A6:Activity:5", "N2:Narrative:5"}));
    events.clear();
    startActivity();
    EXPECT_EQ(started(), (std::vector<std::string>{"A6:Activity:5"}))
        << "the notebook task was started before";

    Restart();
    events.clear();
    ASSERT_EQ(record().missionDatas().size(), 1u);
    EXPECT_TRUE(record().missionDatas()[0].taskList[0].ddnaStartedSent) << "the flag was saved";
    startActivity();
    EXPECT_EQ(started(), (std::vector<std::string>{"A6:Activity:5"}));

    // The notebook's own report, without the notebook check: once for its task.
    events.clear();
    // A reference into the record's list, which ends with the record at the next Restart; the part
    // after it therefore takes a new one.
    MissionData& own = record().missionDatas()[0];
    own.taskList[0].status = game::MissionStatus::Complete;
    const auto rewards = GameDDNAManager::ConvertRewardDicToDDNADic(own.rewardDic);
    manager->SendMissionCompletedDDNA(own, own.taskList[0], false, &rewards);
    // The same call again: the first one marked the task as sent, so this one must add nothing.
    manager->SendMissionCompletedDDNA(own, own.taskList[0], false, &rewards);
    ASSERT_EQ(Named("missionCompleted").size(), 1u);
    EXPECT_EQ(Named("missionCompleted")[0].Text("taskID"), "N2_1");
    Restart();
    events.clear();
    MissionData& again = record().missionDatas()[0];
    EXPECT_TRUE(again.taskList[0].ddnaCompletedSent);
    manager = GameDDNAManager::Instance();
    // Nothing may go out here, because the completed flag was read back from the stored data.
    manager->SendMissionCompletedDDNA(again, again.taskList[0], false);
    MissionData activity =
        Mission("A6", "CleanComb", {Task(MissionType::CompleteScene, game::ActivityType::CleanComb, "A6_1")});
    // Here the notebook check is on, but the notebook's task was already reported, so A6 is left
    // as the single event.
    manager->SendMissionCompletedDDNA(activity, activity.taskList[0], true);
    ASSERT_EQ(Named("missionCompleted").size(), 1u) << "only the activity's own mission";
    EXPECT_EQ(Named("missionCompleted")[0].Text("missionID"), "A6");
}

TEST_F(AnalyticsEventsTest, AStartedNotebookMissionReportsItsAbandonAndFailure) {
    MissionData notebook =
        Mission("D3", "Feed3", {Task(MissionType::CompleteScene, game::ActivityType::FeedHorse, "D3_1")}, 1);
    MissionData other =
        Mission("D4", "Feed4", {Task(MissionType::CompleteScene, game::ActivityType::FeedHorse, "D4_1")}, 1);
    // Sets the started flag directly instead of sending a start event. D3 and D4 wait for the same
    // activity and differ in nothing else that matters here, so the flag decides which of them is
    // reported.
    notebook.taskList[0].ddnaStartedSent = true;
    record().missionDatas() = {notebook, other};
    auto* manager = GameDDNAManager::Instance();
    const TaskData feed = Task(MissionType::CompleteScene, game::ActivityType::FeedHorse, "A1_1");
    const MissionData activity = Mission("A1", "FeedHorse", {feed});
    // With the notebook check D3 follows the activity's own event, and D4, never started, stays
    // out. The failure below is sent without the check and so reports A1 alone.
    manager->SendMissionAbandonedDDNA(activity, feed, true);
    manager->SendMissionFailedDDNA(activity, feed, false);
    std::vector<std::string> sent;
    for (const SentEvent& e : events) {
        sent.push_back(e.name + ":" + e.Text("missionID") + ":" + e.Text("actionType"));
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"missionAbandoned:A1:Activity", "missionAbandoned:D3:Daily",
                                              "missionFailed:A1:Activity"}));
}

TEST_F(AnalyticsEventsTest, RewardKindsTakeTheirAnalyticsNames) {
    base::OrderedMap<std::string, int> rewards;
    rewards["Gem"] = 5;
    rewards["Coin"] = 100;
    rewards["Energy"] = 3;
    rewards["XP"] = 20;
    rewards["Wheat"] = 2;
    // any_cast throws when a value is not an int, so this also checks the type of the converted
    // amounts.
    auto text = [](const GameDDNAManager::Parameters& p) {
        std::string out;
        for (const auto& [key, value] : p) {
            out += key + "=" + std::to_string(std::any_cast<int>(value)) + ";";
        }
        return out;
    };
    // Four kinds are renamed, while Wheat has no analytics name and keeps its own. It comes first
    // because upper case sorts before lower case.
    EXPECT_EQ(text(GameDDNAManager::ConvertRewardDicToDDNADic(rewards)),
              "Wheat=2;energyReceived=3;hardCurrencyReceived=5;softCurrencyReceived=100;xpReceived=20;");
    // False turns the ending from Received to Spend, and a std::map is accepted as well as the
    // ordered map above.
    EXPECT_EQ(text(GameDDNAManager::ConvertRewardDicToDDNADic(std::map<std::string, int>{{"Gem", 4}}, false)),
              "hardCurrencySpend=4;");
}

TEST_F(AnalyticsEventsTest, PackTimersCountTheRunningSuitPacksAndTheStarterOffer) {
    auto& r = record();
    // One reading of the record's clock is the base for all the times below, so their distances
    // are exact.
    const base::DateTime now = r.nowTime();
    // Fractions are dropped, not rounded: 100.5 seconds must read 100, and the offer's 50.7 must
    // read 50.
    r.suitPackTimes()["ProRiding"] = now.AddSeconds(100.5);
    // Already over by 10 seconds, so Winter must be missing from the timer text.
    r.suitPackTimes()["Winter"] = now.AddSeconds(-10);
    r.suitPackTimes()["Summer"] = now.AddSeconds(30.2);
    r.set_specialOfferTime(now.AddSeconds(50.7));
    struct Case {
        int step;
        const char* starter;
    };
    // The offer's time is the same in all four rounds; only the stored step changes. Steps 2 and 6
    // show the remaining 50 seconds, steps 0 and 4 show -1.
    for (const Case& c : {Case{0, "-1"}, Case{2, "50"}, Case{4, "-1"}, Case{6, "50"}}) {
        r.SetData("specialOfferStepKey", c.step);
        GameDDNAManager::Parameters p;
        game::GameDDNADataBase::AddPackTimerParameter(p);
        // No event is sent here; the wrapper is used just for its Text function.
        SentEvent e{"", p};
        EXPECT_EQ(e.Text("saleOptionTimer"), "ProRiding_100_Summer_30") << c.step;
        EXPECT_EQ(e.Text("starterPackTimer"), c.starter) << c.step;
    }
    // The step is still 6 from the last round, which showed the time, so the expired time alone
    // accounts for the -1.
    r.set_specialOfferTime(now.AddSeconds(-1));
    GameDDNAManager::Parameters p;
    game::GameDDNADataBase::AddPackTimerParameter(p);
    EXPECT_EQ(SentEvent({"", p}).Text("starterPackTimer"), "-1") << "the offer's time is up";
}

TEST_F(AnalyticsEventsTest, ALaunchedRecordGoesOutThroughTheAnalyticsSink) {
    // A minimal launchable record: it starts with the event name "beTrack" and no values, and
    // gives out a copy of its data.
    struct Record : analytics::IDDNALaunch {
        analytics::GameDDNAServerData data{"beTrack", {}};
        analytics::GameDDNAServerData GetServerData() const override { return data; }
        void AddOriginData(const std::string& key, std::any value) override {
            data.values[key] = std::move(value);
        }
    };
    // The result is dropped; the call makes sure that the manager exists before the signal is
    // dispatched.
    GameDDNAManager::Instance();
    auto launched = std::make_shared<Record>();
    // The explicit std::string matters: a bare literal would be stored as a char pointer, and Text
    // would return "?" for it.
    launched->AddOriginData("beEvent", std::string("sale_1"));
    analytics::MirraDDNASignals::LaunchSignal().Dispatch(launched);
    // A null record must add no event and must not fail, so the count below stays at one.
    analytics::MirraDDNASignals::LaunchSignal().Dispatch(nullptr);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "beTrack");
    EXPECT_EQ(events[0].Text("beEvent"), "sale_1");
}

TEST_F(AnalyticsEventsTest, AStoreClickIsRememberedUntilCleaned) {
    auto* manager = GameDDNAManager::Instance();
    manager->SetStoreClickedTime("gems_1");
    manager->SendStoreTestDDNA("gems_1", "store_IAPPurchaseDoneCommand");
    // rfind with position 0 tests for a prefix. What follows it depends on the moment of the
    // click, so it is not compared.
    EXPECT_EQ(events.back().Text("missionName").rfind("store_click_gems_1_", 0), 0u)
        << events.back().Text("missionName");
    EXPECT_EQ(events.back().Text("missionDifficulty").rfind("sendTime_", 0), 0u);
    // Forgets the click for this product, after which the event is back to "NotClicked".
    manager->CleanStoreClickedTime("gems_1");
    manager->SendStoreTestDDNA("gems_1", "store_click");
    EXPECT_EQ(events.back().Text("missionName"), "NotClicked");
}

} // namespace analyticstest
