// The event migrators, golden cases: each game event in, the app-analytics events and user
// properties out, through the campaign engine's before-geo preprocessor as the game runs it.
#include "platform/analytics/FirebaseEventBeforeGeoPreprocessor.h"
#include "platform/analytics/tests/MigrationTestSupport.h"

#include <gtest/gtest.h>

namespace migrationtest {
namespace {

// One row of the table: a game event going in and everything expected to come out of it. The label
// appears in the failure message.
struct MigratorGoldenCase {
    const char* label;
    std::string event;
    Params parameters;
    // Rendered events in the order they are sent, so a row also fixes the order. An empty list
    // means that the game event sends nothing.
    std::vector<std::string> sent;
    // One JSON object for each time the properties are set, joined by a space, and an empty string
    // if they are never set. A game event that sends two events therefore repeats the object
    // twice.
    std::string properties;
};

// The player values from SetUp as text: 35 diamonds as hc_balance, 1200 coins as sc_balance and
// level 7. A change to the numbers in SetUp has to be made here too. The energy set there is not
// among the properties.
const std::string kPlayerProperties =
    R"({"hc_balance":"35","medals_balance":"0","sc_balance":"1200","user_level":"7"})";

// Feeds game events to the preprocessor and compares what reaches the SDK and the property
// recorder. The bridge is not set up here, so the recorder of MigrationWorld stays in place and
// Properties() can be read.
class MigratorGoldenTest : public MigrationWorld {
protected:
    void SetUp() override {
        MigrationWorld::SetUp();
        record().set_level(7);
        record().set_coinNum(1200);
        record().set_diamond(35);
        record().set_energy(40);
        // Leaves the record as set above and empties just the logged events and the property list.
        Clear();
    }
    // Migration only adds events: the preprocessor has to answer true and leave the game event as
    // it was, also when there is no migrator for it. Both are checked on every run, so the tests
    // below need not repeat it.
    void Run(const std::string& name, const Params& parameters) {
        analytics::CampaignEvent event{name, parameters};
        EXPECT_TRUE(preprocessor.WillRecordEvent(event));
        // The parameters are compared as text because std::any has no equality operator.
        EXPECT_EQ(Render(event.name, event.parameters), Render(name, parameters))
            << "the game event is unchanged";
    }
    platform::FirebaseEventBeforeGeoPreprocessor preprocessor;
};

// The rows share one world and run in order. Clear() does not undo what a row leaves in the game
// record or among the store's transaction ids, so the position of a new row can matter.
TEST_F(MigratorGoldenTest, EachMigratorTurnsItsGameEventIntoItsOwnEvents) {
    // Expected keys stand in byte order, with capitals before the underscore: "itemDelta" comes
    // before "item_balance". Values in the event win over the record, so a userLevel of 12 gives
    // user_level "12" although the record says 7. Without one the record is used, and levelUp at
    // level 7 reports prev_level 6. Parameters that a migrator does not know are left out, as
    // buttonID is for shopEntered.
    const std::vector<MigratorGoldenCase> cases = {
        {"server action keeps the server ids in the event",
         "serverAction",
         {{"authenticationType", std::string("Device")},
          {"authenticationResult", std::string("Success")},
          {"isInitiator", true},
          {"clientUserId", std::string("c-1")},
          {"nakamaUserID", std::string("n-77")},
          {"cloudUserId", std::string("n-77")}},
         {R"(server_action {"authentication_result":"Success","authentication_type":"Device","client_user_id":"c-1","cloud_user_id":"n-77","isInitiator":true,"nakama_user_id":"n-77","user_id":"c-1"})"},
         R"({"cloud_user_id":"n-77","hc_balance":"35","medals_balance":"0","nakama_user_id":"n-77","sc_balance":"1200","user_level":"7"})"},
        {"social login with the event's own level",
         "socialLogin",
         {{"socialType", std::string("Games")}, {"loginResult", std::string("OK")}, {"userLevel", 12}},
         {R"(social_login {"login_result":"OK","social_type":"Games","user_id":"DEVICE"})"},
         R"({"hc_balance":"35","medals_balance":"0","sc_balance":"1200","user_level":"12"})"},
        {"shop clicked with timers and button",
         "shopClicked",
         {{"shopID", std::string("Main_Store")},
          {"shopName", std::string("Main")},
          {"shopSource", std::string("btn_hud")},
          {"starterPackTimer", 300},
          {"buttonID", std::string("buy_1")}},
         {R"(shop_clicked {"button_id":"buy_1","shop_id":"Main_Store","shop_name":"Main","shop_source":"btn_hud","starter_pack_timer":300,"user_id":"DEVICE"})"},
         kPlayerProperties},
        {"shop entered has no button",
         "shopEntered",
         {{"shopID", std::string("Main_Store")}, {"buttonID", std::string("buy_1")}},
         {R"(shop_entered {"shop_id":"Main_Store","user_id":"DEVICE"})"},
         kPlayerProperties},
        {"tutorial step",
         "tutorialStep",
         {{"tutorialName", std::string("Care")},
          {"stepType", std::string("Click")},
          {"tutorialStepID", 3},
          {"tutorialStepName", std::string("Brush")}},
         {R"(tutorial_step {"step_type":"Click","tutorial_name":"Care","tutorial_step_id":3,"tutorial_step_name":"Brush","user_id":"DEVICE"})"},
         kPlayerProperties},
        {"tutorial skip",
         "tutorialSkip",
         {{"tutorialName", std::string("Care")}},
         {R"(tutorial_skip {"tutorial_name":"Care","user_id":"DEVICE"})"},
         kPlayerProperties},
        {"achievement under its own name, with league",
         "achievement",
         {{"achievementID", std::string("a1")},
          {"achievementPoints", 10},
          {"eventWeek", 32},
          {"leagueID", std::string("gold")}},
         {R"(achievement {"achievement_id":"a1","achievement_points":10,"event_week":32,"league_id":"gold","user_id":"DEVICE"})"},
         kPlayerProperties},
        {"competition",
         "competition",
         {{"competitionResult", std::string("Win")},
          {"competitionID", std::string("c7")},
          {"leaderboardPlace", 2},
          {"competitionType", std::string("Dressage")}},
         {R"(competition {"competition_id":"c7","competition_result":"Win","competition_type":"Dressage","leaderboard_place":2,"user_id":"DEVICE"})"},
         kPlayerProperties},
        {"mission available",
         "missionAvailable",
         {{"missionID", std::string("M9")}, {"missionName", std::string("Feed")}, {"missionDifficulty", 2}},
         {R"(mission_available {"mission_difficulty":2,"mission_id":"M9","mission_name":"Feed","user_id":"DEVICE"})"},
         kPlayerProperties},
        {"mission abandoned",
         "missionAbandoned",
         {{"missionID", std::string("M9")}, {"competitionLevel", 4}, {"taskID", std::string("T2")}},
         {R"(mission_abandoned {"competition_level":4,"mission_id":"M9","task_id":"T2","user_id":"DEVICE"})"},
         kPlayerProperties},
        {"mission failed",
         "missionFailed",
         {{"missionID", std::string("M9")}, {"taskID", std::string("T2")}},
         {R"(mission_failed {"mission_id":"M9","task_id":"T2","user_id":"DEVICE"})"},
         kPlayerProperties},
        {"popup",
         "popUp",
         {{"popUpName", std::string("Offer")},
          {"popupResult", std::string("Close")},
          {"popUpLocation", std::string("Map")}},
         {R"(popup {"popup_location":"Map","popup_name":"Offer","popup_result":"Close","user_id":"DEVICE"})"},
         kPlayerProperties},
        {"popup without its keys sends nothing", "popUp", {{"userLevel", 3}}, {}, ""},
        {"level up at level 7 leaves level 6",
         "levelUp",
         {{"userXP", 1500}},
         {R"(level_up {"prev_level":6,"user_id":"DEVICE","user_xp":1500})"},
         kPlayerProperties},
        {"purchase response records nothing",
         "iapPurchaseResponse",
         {{"purchaseProductID", std::string("gems_1")}, {"purchaseTransactionID", std::string("GPA.1")}},
         {},
         ""},
        {"spent 50 coins, received 2 corn without its balance",
         "transaction",
         {{"transactionName", std::string("Buy Corn")},
          {"transactionType", std::string("TRADE")},
          {"shopID", std::string("Main_Store")},
          {"shopSource", std::string("OOE")},
          {"buttonSource", std::string("hud")},
          {"productsSpent", Params{{"virtualCurrencies", List{Currency("Coin", 50)}}}},
          {"productsReceived", Params{{"items", List{Item("Corn", 2)}}}}},
         {R"(currency_transaction {"currency_balance":1200,"currency_name":"Coin","reason":"Open Main Store","reason_extra":"no enough energy","sc_delta":-50,"shop_id":"Main_Store","shop_source":"OOE","transaction_id":"GUID","user_id":"DEVICE"})",
          R"(item_transaction {"button_source":"hud","itemDelta":2,"item_name":"Corn","reason":"Open Main Store","reason_extra":"no enough energy","shop_id":"Main_Store","shop_source":"OOE","transaction_id":"GUID","user_id":"DEVICE"})"},
         kPlayerProperties + " " + kPlayerProperties},
        {"item balances, broken entries skipped, an amount that is no number passes unchanged",
         "transaction",
         {{"shopID", std::string("special_pack")},
          {"shopSource", std::string("ook")},
          {"productsReceived",
           Params{{"items", List{std::string("not a map"), Params{{"other", 1}}, Params{{"item", Params{}}},
                                 Item("Water", 3, {{"waterBalance", 9}}), Item("Hay", std::string("many"))}},
                  {"virtualCurrencies",
                   List{Currency("Gem", 5, {{"hardCurrencyBalance", 60}}), Currency("Star", 1)}}}}},
         {R"(item_transaction {"itemDelta":3,"item_balance":9,"item_name":"Water","reason":"Open Special Store","reason_extra":"NA","shop_id":"special_pack","shop_source":"ook","transaction_id":"GUID","user_id":"DEVICE"})",
          R"(item_transaction {"itemDelta":"many","item_name":"Hay","reason":"Open Special Store","reason_extra":"NA","shop_id":"special_pack","shop_source":"ook","transaction_id":"GUID","user_id":"DEVICE"})",
          R"(currency_transaction {"currency_balance":60,"currency_name":"Gem","reason":"Open Special Store","reason_extra":"NA","sc_delta":5,"shop_id":"special_pack","shop_source":"ook","transaction_id":"GUID","user_id":"DEVICE"})",
          R"(currency_transaction {"currency_name":"Star","reason":"Open Special Store","reason_extra":"NA","sc_delta":1,"shop_id":"special_pack","shop_source":"ook","transaction_id":"GUID","user_id":"DEVICE"})"},
         kPlayerProperties + " " + kPlayerProperties + " " + kPlayerProperties + " " + kPlayerProperties},
        {"real currency without items sends no iap event",
         "transaction",
         {{"productsReceived", Params{{"realCurrency", Params{{"realCurrencyAmount", 199}}}}}},
         {},
         ""},
        {"an event without a migrator passes untouched", "harvest", {{"userLevel", 3}}, {}, ""},
    };
    // In the transaction rows, spending 50 coins gives sc_delta -50, while currency_balance is the
    // record's 1200 as it stands, with nothing subtracted. A balance carried by the entry comes
    // first: Gem shows its own 60, not the record's 35. Star has neither and goes without the key.
    // Spent products are sent before received ones, and received items before received currencies.
    for (const auto& c : cases) {
        // Adds the row's label to each failure in this pass; without it, a mismatch would not tell
        // which row it belongs to.
        SCOPED_TRACE(c.label);
        // Without this, a row would also see the events and properties of the rows before it.
        Clear();
        Run(c.event, c.parameters);
        // "GUID" stands for any id of 36 characters. The purchase response row has recorded the
        // store id "GPA.1" by the time the transaction rows run, and a text that short would show
        // up unreplaced. Those rows therefore also prove that ordinary trades do not pick up a
        // store id.
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(Properties(), c.properties);
    }
}

TEST_F(MigratorGoldenTest, OneGameEventSharesOneTransactionIdAcrossItsEvents) {
    // One currency spent and two items received make three events from a single game event.
    Run("transaction", {{"productsSpent", Params{{"virtualCurrencies", List{Currency("Coin", 50)}}}},
                        {"productsReceived", Params{{"items", List{Item("Corn", 2), Item("Water", 1)}}}}});
    // The second game event adds one more, which makes the four ids expected below. Nothing is
    // cleared in between, so the ids of both runs are in one list, oldest first.
    Run("transaction", {{"productsReceived", Params{{"items", List{Item("Corn", 1)}}}}});
    const std::vector<std::string> ids = TransactionIds();
    // Stops the test on a wrong count, since the checks below index up to ids[3].
    ASSERT_EQ(ids.size(), 4u);
    // The length of a GUID in text form, the same length Render looks for when it puts in its
    // marker.
    EXPECT_EQ(ids[0].size(), 36u);
    EXPECT_EQ(ids[1], ids[0]);
    EXPECT_EQ(ids[2], ids[0]);
    EXPECT_NE(ids[3], ids[0]) << "a new game event, a new id";
}

TEST_F(MigratorGoldenTest, AStorePurchaseCarriesTheStoresTransactionId) {
    // The response has to run first. It sends no event of its own, but it records the id "GPA.77"
    // under the product "Gem Pack", where the transaction that follows finds it.
    Run("iapPurchaseResponse",
        {{"purchaseProductID", std::string("Gem Pack")}, {"purchaseTransactionID", std::string("GPA.77")}});
    // The received item has the same name as the recorded product. Real currency together with an
    // item is what brings the iap event; the table has the opposite case, where real currency
    // without items sends none.
    Run("transaction", {{"transactionType", std::string("PURCHASE")},
                        {"transactionName", std::string("Store Purchase")},
                        {"shopID", std::string("main")},
                        {"buttonSource", std::string("store")},
                        {"productsSpent", Params{{"realCurrency", Params{{"realCurrencyAmount", 199}}}}},
                        {"productsReceived", Params{{"items", List{Item("Gem Pack", 1)}},
                                                    {"realCurrency", Params{{"realCurrencyAmount", 199}}},
                                                    {"virtualCurrencies", List{Currency("Gem", 100)}}}}});
    // All three events carry the store's id, which Render leaves readable because it is not 36
    // characters long. The gems bring no balance of their own, so currency_balance is the record's
    // 35, without the 100 just received.
    EXPECT_EQ(
        Sent(),
        (std::vector<std::string>{
            R"(item_transaction {"button_source":"store","itemDelta":1,"item_name":"Gem Pack","reason":"Open Main Store","reason_extra":"NA","shop_id":"main","transaction_id":"GPA.77","user_id":"DEVICE"})",
            R"(iap_transaction {"button_source":"store","product_name":"Gem Pack","shop_id":"main","transaction_id":"GPA.77","user_id":"DEVICE"})",
            R"(currency_transaction {"currency_balance":35,"currency_name":"Gem","reason":"Open Main Store","reason_extra":"NA","sc_delta":100,"shop_id":"main","transaction_id":"GPA.77","user_id":"DEVICE"})"}));
}

TEST_F(MigratorGoldenTest, MissionsStartAndCompleteOnceAcrossARestartOfTheRecord) {
    // Kept in a variable because the very same start is sent twice.
    const Params startT1{{"missionID", std::string("M1")},
                         {"taskID", std::string("T1")},
                         {"missionName", std::string("Feed")},
                         {"taskName", std::string("Hay")}};
    // The first task of an unknown mission opens both, so one game event becomes two, the
    // mission's ahead of the task's.
    Run("missionStarted", startT1);
    EXPECT_EQ(
        Sent(),
        (std::vector<std::string>{
            R"(mission_started {"mission_id":"M1","mission_name":"Feed","user_id":"DEVICE"})",
            R"(task_started {"mission_id":"M1","task_id":"T1","task_name":"Hay","user_id":"DEVICE"})"}));
    Clear();
    Run("missionStarted", startT1);
    EXPECT_TRUE(Sent().empty()) << "the same start again sends nothing";
    // M1 is already open, so only the new task is reported. The names are missing from the game
    // event and therefore from the sent one, not sent as empty texts.
    Run("missionStarted", {{"missionID", std::string("M1")}, {"taskID", std::string("T2")}});
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          R"(task_started {"mission_id":"M1","task_id":"T2","user_id":"DEVICE"})"}));
    // Each open mission is stored with the tasks started in it, in the order of their start. The
    // repeated start of T1 has not added it a second time.
    EXPECT_EQ(record().missionEventRecord().dump(), R"({"startedMissions":{"M1":["T1","T2"]}})")
        << "kept in the game record";

    Clear();
    // M7 is not in the record. T1 is open in M1, but that does not help, as tasks are looked up
    // under their own mission.
    Run("missionCompleted", {{"missionID", std::string("M7")}, {"taskID", std::string("T1")}});
    EXPECT_TRUE(Sent().empty()) << "a mission never started completes nothing";
    // Takes T1 off the list of M1 and leaves ["T2"]. The mission is reported only when its list
    // becomes empty.
    Run("missionCompleted", {{"missionID", std::string("M1")}, {"taskID", std::string("T1")}});
    EXPECT_TRUE(Sent().empty()) << "T2 keeps M1 open";
    // T2 is the last open task, so this call completes the mission. The competition's result and
    // place are passed on, whereas the task id is not part of the event.
    Run("missionCompleted", {{"missionID", std::string("M1")},
                             {"taskID", std::string("T2")},
                             {"competitionResult", std::string("Gold")},
                             {"competitionLeaderBoardPlace", 3}});
    EXPECT_EQ(
        Sent(),
        (std::vector<std::string>{
            R"(mission_completed {"competition_leaderboard_place":3,"competition_result":"Gold","mission_id":"M1","user_id":"DEVICE"})"}));
    // The whole entry of M1 is gone, not merely its tasks, so a later completion of M1 would find
    // no started mission.
    EXPECT_EQ(record().missionEventRecord().dump(), R"({"startedMissions":{}})");
}

TEST_F(MigratorGoldenTest, AMissionWithoutTasksIsStoredClosedWhenItCompletes) {
    // Without a task id the mission is stored with an empty list. That still marks it as started,
    // which a missing entry would not.
    Run("missionStarted", {{"missionID", std::string("M2")}});
    EXPECT_EQ(record().missionEventRecord().dump(), R"({"startedMissions":{"M2":[]}})");
    Clear();
    // There is no task to wait for, so the first completion closes the mission.
    Run("missionCompleted", {{"missionID", std::string("M2")}});
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(record().missionEventRecord().dump(), R"({"startedMissions":{}})")
        << "the closed mission is saved, so it is not reported again";
    Clear();
    // The entry was removed by the first completion, so this one is treated like that of a mission
    // never started.
    Run("missionCompleted", {{"missionID", std::string("M2")}});
    EXPECT_TRUE(Sent().empty());
}

} // namespace
} // namespace migrationtest
