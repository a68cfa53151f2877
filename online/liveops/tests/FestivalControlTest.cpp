// The festival calendar: progress at clock points, the change signal once per change and the check
// each second, the begin popups queued for the map, the sale rules, the store discounts, the sign-in
// records the next start reads, and calendars that do not read.
#include "online/liveops/FestivalControl.h"
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/core/analytics/GameDDNADataBase.h"
#include "online/liveops/FestivalConfigData.h"
#include "online/liveops/FestivalDiscountGLDData.h"
#include "online/liveops/GameBEControl.h"
#include "runtime/base/LocalTimeZone.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/inject/Context.h"
#include "studio/core/debug/BEDebugData.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/store/MirraStoreID.h"

#include "online/liveops/tests/FestivalTestSupport.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace festivaltest {

using online::FestivalControl;
using online::FestivalName;
using P = online::FestivalEventProgress;
using base::DateTime;
using base::DateTimeKind;

// The Christmas sale is announced on the 15th, runs from the 18th to the 28th and is Later for a
// day; the Easter sale runs twice; the Thanksgiving sale has no begin popup.
const char* kCalendar = R"({
  "festivals": [
    { "Name": "ChristmasSale", "beginPopup": true,
      "Datas": [ { "TimeData": { "ReadyTime": "2026-12-15T00:00:00", "BeginTime": "2026-12-18T00:00:00",
                                 "EndTime": "2026-12-28T00:00:00", "LaterHours": 24 } } ] },
    { "Name": "EasterSale", "beginPopup": true,
      "Datas": [ { "TimeData": { "BeginTime": "2026-12-01T00:00:00", "EndTime": "2026-12-05T00:00:00" } },
                 { "TimeData": { "BeginTime": "2026-12-20T00:00:00", "EndTime": "2026-12-22T00:00:00" } } ] },
    { "Name": "ThanksgivingSale",
      "Datas": [ { "TimeData": { "BeginTime": "2026-12-18T00:00:00", "EndTime": "2026-12-19T00:00:00" } } ] }
  ],
  "festivalPackDatas": [ { "festivalName": "ChristmasSale", "packTag": "XmasPack", "storeId": 31,
                           "popupPrefab": "XmasPackPopup", "itemInStorePrefab": "XmasPackTile",
                           "ddnaKey": "xmas" } ]
})";

// Each row has its own purpose. Normal cuts only P4, groupB holds figures that must not turn up
// anywhere, MidsummerSale is no known festival, and EasterSale has 2.5 in P4, which is no fraction
// and costs it the whole row.
const char* kDiscounts = "Festival,Group,P1,P2,P3,P4,P5,P6\r\n"
                         "Normal,default,0,0,0,0.05,0,0\r\n"
                         "ChristmasSale,default,0.1,0.2,0.3,0.4,0.5,0.6\r\n"
                         "ChristmasSale,groupB,0.9,0.9,0.9,0.9,0.9,0.9\r\n"
                         "MidsummerSale,default,0.1,0.1,0.1,0.1,0.1,0.1\r\n"
                         "EasterSale,default,0.1,0.1,0.1,2.5,0.1,0.1\r\n";

// Marked as local time, to match the calendar texts, which carry no zone. The year is fixed to
// that of the test calendar.
DateTime LocalTime(int month, int day, int hour = 0) {
    return DateTime(2026, month, day, hour, 0, 0, DateTimeKind::Local);
}

// Tests call StartFestivals, move the wall clock and call ForceCheck, then read the states from
// the control or the announced changes from heard. Setting the clock alone changes no state until
// a check runs.
class FestivalTest : public festivaltest::FestivalWorldTest {
protected:
    // The 10th of December lies before the Christmas sale is announced and between the two Easter
    // periods, so a test starts with no sale running. The wheel is shown, so wheel sales are not
    // held back unless a test asks for it.
    void SetUp() override {
        FestivalWorldTest::SetUp();
        record->set_IsCanShowSpinWheel(true);
        wallClock().Set(LocalTime(12, 10));
    }

    // The control started in the scene, then given the test calendar, checked at the clock.
    FestivalControl& StartFestivals(const char* calendar = kCalendar) {
        festivals = engine::GameObject::Create("Festivals")->AddComponent<FestivalControl>();
        // Binds the very component the tests drive, so code that gets the control by injection
        // reads the same state.
        context->injectionBinder().Bind<FestivalControl>().ToValue(festivals);
        // Lets the component start before the test calendar is put in; InitData below then
        // replaces whatever start-up loaded.
        StepFrames(1);
        auto config = online::FestivalConfigData::FromJsonText(calendar);
        // An ASSERT cannot be used in a function that returns a value, so a calendar that does not
        // parse is reported here and the test goes on with an empty one.
        EXPECT_TRUE(config.has_value());
        festivals->InitData(config.value_or(online::FestivalConfigData{}));
        // Added before ForceCheck, so heard includes the changes of the first check with this
        // calendar. Tests that care only about later changes clear it first.
        festivals->FestivalSateChangeSignal.AddListener(
            [this](const std::string& name, P from, P to) { heard.emplace_back(name, from, to); });
        festivals->ForceCheck();
        return *festivals;
    }
    // A festival without a main period also gives NotReady, so a test that must tell the two apart
    // has to ask GetFestivalMainData itself.
    P MainProgress(FestivalName name) {
        const online::EachFestivalData* main = festivals->GetFestivalMainData(name);
        return main ? main->EventProgress : P::NotReady;
    }
    // The queue is keyed by id, so this tells only whether an entry is there. Tests that look for
    // extra entries check the size of the queue.
    int QueuedPopups(const std::string& id) { return global->prepareShowPopups.get(id) != nullptr ? 1 : 0; }
    // Writes the calendar at the place below a resource root from which InitData without arguments
    // reads it. The stream is a temporary, so the file is flushed and closed when the statement
    // ends.
    void WriteAsset(const std::filesystem::path& root, const std::string& text) {
        std::filesystem::create_directories(root / "Config");
        std::ofstream(root / "Config" / "FestivalConfig.json") << text;
    }

    FestivalControl* festivals = nullptr;
    // Name, old state and new state of each announced change, in the order in which the signal
    // fired.
    std::vector<std::tuple<std::string, P, P>> heard;
};

TEST_F(FestivalTest, ProgressFollowsTheGameClockThroughEveryStage) {
    StartFestivals();
    struct Case {
        DateTime now;
        P progress;
        bool running;
    };
    // The rows sit on the borders and an hour before them. Each stage includes its first moment:
    // midnight on the 28th is already Later, and 24 later hours end it at midnight on the 29th.
    // Only Begin counts as running.
    const Case cases[] = {
        {LocalTime(12, 10), P::NotReady, false},  {LocalTime(12, 15), P::Ready, false},
        {LocalTime(12, 17, 23), P::Ready, false}, {LocalTime(12, 18), P::Begin, true},
        {LocalTime(12, 27, 23), P::Begin, true},  {LocalTime(12, 28), P::Later, false},
        {LocalTime(12, 28, 23), P::Later, false}, {LocalTime(12, 29), P::End, false},
    };
    for (const Case& c : cases) {
        wallClock().Set(c.now);
        festivals->ForceCheck();
        SCOPED_TRACE(c.now.ToString());
        EXPECT_EQ(MainProgress(FestivalName::ChristmasSale), c.progress);
        // The Christmas sale comes first in the calendar, so index 0 is its entry, which must
        // agree with its only period.
        EXPECT_EQ(festivals->AllFestivalDatas[0].EventProgress, c.progress);
        EXPECT_EQ(festivals->IsInFestival(FestivalName::ChristmasSale), c.running);
    }
    // The record's debug offset moves the game clock the calendar reads.
    wallClock().Set(LocalTime(12, 10));
    // Eight days are 691200 seconds, which takes the game clock from the 10th to midnight on the
    // 18th, the first moment of the sale, while the wall clock stays put.
    record->set_timeOffset(8 * 24 * 3600);
    festivals->ForceCheck();
    EXPECT_EQ(MainProgress(FestivalName::ChristmasSale), P::Begin);
}

TEST_F(FestivalTest, ASaleEndingInTheRepeatedHourEndsOnceWhenTheClocksGoBack) {
    // The calendar texts are local times, so the test fixes a zone with a clock change instead of
    // relying on the machine's own.
    base::ScopedLocalTimeZone zone("Europe/Berlin");
    const char* calendar = R"({ "festivals": [ { "Name": "ThanksgivingSale",
        "Datas": [ { "TimeData": { "BeginTime": "2026-10-20T00:00:00", "EndTime": "2026-10-25T02:30:00",
                                   "LaterHours": 1 } } ] } ] })";
    // 01:50 CEST; at 03:00 CEST the clocks go back to 02:00 CET.
    const DateTime start(2026, 10, 24, 23, 50, 0, DateTimeKind::Utc);
    // Set before the calendar is loaded, so the first check already finds the sale running.
    wallClock().Set(start);
    StartFestivals(calendar);
    ASSERT_EQ(MainProgress(FestivalName::ThanksgivingSale), P::Begin);
    // Drops the announcement of that first check; from here on only the end of the sale may be
    // heard.
    heard.clear();
    std::vector<P> seen;
    // Sample i is taken (i + 1) * 10 minutes after the start: seen[3] is 40 minutes on, at 00:30
    // UTC, and seen[9] is 100 minutes on, at 01:30 UTC.
    for (int minutes = 10; minutes <= 200; minutes += 10) {
        wallClock().Set(start.AddMinutes(minutes));
        festivals->ForceCheck();
        seen.push_back(MainProgress(FestivalName::ThanksgivingSale));
    }
    // The sale ends once, at 02:30 standard time (01:30 UTC), and is Later for one real hour.
    const std::vector<std::tuple<std::string, P, P>> expected = {
        {"ThanksgivingSale", P::Begin, P::Later}, {"ThanksgivingSale", P::Later, P::End}};
    // Comparing bare local times would end the sale at the first 02:30 and begin it again when the
    // clocks jump back to 02:00, which would show up here as extra entries.
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(seen[3], P::Begin);  // 00:30 UTC: the first 02:30, summer time
    EXPECT_EQ(seen[8], P::Begin);  // 01:20 UTC
    EXPECT_EQ(seen[9], P::Later);  // 01:30 UTC: the second 02:30, standard time
    EXPECT_EQ(seen[14], P::Later); // 02:20 UTC
    EXPECT_EQ(seen[15], P::End);   // 02:30 UTC
}

// The store's analytics timers list the festival's own pack while the festival runs (or is in its
// later hours with time left) and the pack is not bought.
TEST_F(FestivalTest, TheSaleTimersListTheHoHoHorsePackWhileItsFestivalRunsAndItIsNotBought) {
    const char* calendar = R"({ "festivals": [ { "Name": "HoHoHorse",
        "Datas": [ { "TimeData": { "BeginTime": "2026-12-18T00:00:00", "EndTime": "2026-12-20T00:00:00",
                                   "LaterHours": 24 } } ] } ] })";
    StartFestivals(calendar);
    // Fills a new parameter set on each call, so no value from an earlier row remains. The cast
    // throws if the parameter is not stored as a std::string.
    auto timers = [] {
        game::GameDDNADataBase::Parameters p;
        game::GameDDNADataBase::AddPackTimerParameter(p);
        return std::any_cast<std::string>(p.at("saleOptionTimer"));
    };
    struct Case {
        DateTime at;
        bool bought;
        std::string expected;
    };
    // At 23:00 on the 19th the sale has one hour left, hence 3600 seconds. The next row keeps the
    // same time and differs only by the purchase, so the purchase alone must remove the pack.
    const Case cases[] = {
        {LocalTime(12, 17), false, "NA"},
        {LocalTime(12, 19, 23), false, "P05_3600"},
        {LocalTime(12, 19, 23), true, "NA"},
        {LocalTime(12, 20, 1), false, "NA"}, // later hours, no time left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected + (c.bought ? " bought" : ""));
        wallClock().Set(c.at);
        festivals->ForceCheck();
        if (c.bought) {
            // The record knows the pack by this spaced text, not by the festival name HoHoHorse
            // from the calendar.
            record->AddPurchesedSpecialOfferPack("Ho Ho Horse");
        }
        EXPECT_EQ(timers(), c.expected);
    }
}

TEST_F(FestivalTest, TheMainPeriodIsTheFirstNotEndedAndTheLastOnceAllEnded) {
    StartFestivals();
    wallClock().Set(LocalTime(12, 3));
    festivals->ForceCheck();
    // Compares addresses, not values: the main period must be the very element in the festival's
    // list. On the 3rd the first period, from the 1st to the 5th, is still running.
    EXPECT_EQ(festivals->GetFestivalMainData(FestivalName::EasterSale),
              &festivals->GetFestivalData(FestivalName::EasterSale)->at(0));
    wallClock().Set(LocalTime(12, 10));
    festivals->ForceCheck();
    // The first period is over, so the second takes its place although it begins only on the 20th.
    // It has no ReadyTime and counts as Ready already.
    EXPECT_EQ(festivals->GetFestivalMainData(FestivalName::EasterSale),
              &festivals->GetFestivalData(FestivalName::EasterSale)->at(1));
    EXPECT_EQ(MainProgress(FestivalName::EasterSale), P::Ready);
    wallClock().Set(LocalTime(12, 23));
    festivals->ForceCheck();
    // Both periods are over by the 23rd. The last one stays the main period, so the festival
    // reports End and not a missing period.
    EXPECT_EQ(festivals->GetFestivalMainData(FestivalName::EasterSale),
              &festivals->GetFestivalData(FestivalName::EasterSale)->at(1));
    EXPECT_EQ(MainProgress(FestivalName::EasterSale), P::End);
    // A festival that is not in the calendar gives null from both lookups, so callers have to
    // check; IsInFestival copes with it and answers false.
    EXPECT_EQ(festivals->GetFestivalMainData(FestivalName::GrandHorse), nullptr);
    EXPECT_EQ(festivals->GetFestivalData(FestivalName::GrandHorse), nullptr);
    EXPECT_FALSE(festivals->IsInFestival(FestivalName::GrandHorse));
}

TEST_F(FestivalTest, EachChangeIsAnnouncedOnceAndTheCalendarIsCheckedEverySecond) {
    StartFestivals();
    // The first check with this calendar: the Easter sale's second period and the Thanksgiving sale
    // are announced; the Christmas sale is not ready yet, which it already was.
    const std::vector<std::tuple<std::string, P, P>> first = {{"EasterSale", P::NotReady, P::Ready},
                                                              {"ThanksgivingSale", P::NotReady, P::Ready}};
    EXPECT_EQ(heard, first);
    heard.clear();
    wallClock().Set(LocalTime(12, 15));
    // StartFestivals ended with a ForceCheck, so the second counts from there: half a second is
    // too early, and the 0.6 seconds that follow take it to 1.1.
    StepSeconds(0.5f);
    EXPECT_TRUE(heard.empty()); // the next check is a second after the last one
    StepSeconds(0.6f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_tuple(std::string("ChristmasSale"), P::NotReady, P::Ready));
    StepSeconds(3.0f);
    EXPECT_EQ(heard.size(), 1u); // nothing changed

    // ForceCheck answers at once and starts the second anew.
    wallClock().Set(LocalTime(12, 20));
    // Too short to reach the next periodic check. A check here would announce the changes before
    // heard is cleared, and ForceCheck would then have nothing left to report.
    StepSeconds(0.5f);
    heard.clear();
    festivals->ForceCheck();
    // The Thanksgiving sale ran on the 18th only: a check that missed it goes straight to End.
    const std::vector<std::tuple<std::string, P, P>> atTwentieth = {{"ChristmasSale", P::Ready, P::Begin},
                                                                    {"EasterSale", P::Ready, P::Begin},
                                                                    {"ThanksgivingSale", P::Ready, P::End}};
    EXPECT_EQ(heard, atTwentieth);
    // LastProgress keeps the state before the latest change, not the state at the latest check.
    EXPECT_EQ(festivals->AllFestivalDatas[0].LastProgress, P::Ready);

    // Initialising again keeps what the listeners heard: no change, no signal.
    festivals->ForceInitData();
    StepSeconds(1.1f);
    EXPECT_EQ(heard, atTwentieth);
    EXPECT_EQ(festivals->AllFestivalDatas[0].EventProgress, P::Begin);
}

TEST_F(FestivalTest, ABeginningFestivalQueuesItsTipPopupOnceUntilShown) {
    StartFestivals();
    wallClock().Set(LocalTime(12, 18));
    festivals->ForceCheck();
    // Both names come from the festival's name: the queue key, which is also the save key, puts
    // SaveKey_ before it, and the popup name wraps it in Com and TipPopup.
    const game::ComPopupData* queued = global->prepareShowPopups.get("SaveKey_ChristmasSale");
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->popupName, "ComChristmasSaleTipPopup");
    EXPECT_EQ(queued->saveKey, "SaveKey_ChristmasSale");
    EXPECT_EQ(QueuedPopups("SaveKey_ThanksgivingSale"), 0); // no begin popup in its settings

    // Back and forth while it is queued: still one entry.
    wallClock().Set(LocalTime(12, 16));
    festivals->ForceCheck();
    wallClock().Set(LocalTime(12, 19));
    festivals->ForceCheck();
    EXPECT_EQ(global->prepareShowPopups.size(), 1u);

    // Once the popup showed (it stores 2 under its key and leaves the queue) it is not queued again.
    global->RemovePopupFromDic("SaveKey_ChristmasSale");
    // Removing the entry alone would let the next beginning queue it again; the 2 stored under the
    // save key is what holds it back.
    record->SetData("SaveKey_ChristmasSale", 2);
    wallClock().Set(LocalTime(12, 16));
    festivals->ForceCheck();
    wallClock().Set(LocalTime(12, 19));
    festivals->ForceCheck();
    EXPECT_EQ(QueuedPopups("SaveKey_ChristmasSale"), 0);
}

// At level 1 sales are disabled, yet the festival itself still runs. Only its popup is withheld,
// so IsInFestival must not be taken as proof that the sale is on offer.
TEST_F(FestivalTest, NoBeginPopupForADisabledSale) {
    record->set_level(1);
    StartFestivals();
    wallClock().Set(LocalTime(12, 18));
    festivals->ForceCheck();
    EXPECT_TRUE(festivals->IsInFestival(FestivalName::ChristmasSale));
    EXPECT_EQ(global->prepareShowPopups.size(), 0u);
}

TEST_F(FestivalTest, SalesAreDisabledForNewPlayersAndWheelSalesUntilTheWheelShows) {
    StartFestivals();
    struct Case {
        int level;
        bool wheelShown;
        FestivalName festival;
        bool disabled;
    };
    // Level 1 disables every sale listed for it, even Normal, and level 2 is the first that allows
    // one. A hidden wheel disables just the three wheel sales: the Christmas sale at level 2 stays
    // enabled without it.
    const Case cases[] = {
        {1, true, FestivalName::ChristmasSale, true},     {1, true, FestivalName::Normal, true},
        {2, true, FestivalName::ChristmasSale, false},    {2, false, FestivalName::ChristmasSale, false},
        {5, false, FestivalName::SpinDoubleReward, true}, {5, false, FestivalName::GoldWedgeSale, true},
        {5, false, FestivalName::LowPriceWheel, true},    {5, true, FestivalName::SpinDoubleReward, false},
        {5, true, FestivalName::GoldWedgeSale, false},    {5, true, FestivalName::LowPriceWheel, false},
    };
    for (const Case& c : cases) {
        // Level and wheel are both written for each row, because the record keeps its values from
        // the row before.
        record->set_level(c.level);
        record->set_IsCanShowSpinWheel(c.wheelShown);
        SCOPED_TRACE(online::FestivalNameText(c.festival) + " level " + std::to_string(c.level));
        EXPECT_EQ(festivals->IsSaleDisable(c.festival), c.disabled);
    }
    EXPECT_TRUE(festivals->FestivalEnable(FestivalName::ThanksgivingSale)); // the A/B discount is 0.5
    EXPECT_TRUE(festivals->FestivalEnable(FestivalName::ChristmasSale));
    EXPECT_FALSE(festivals->IsInBESale());
}

// The store sales wait for the backend while it is switched on: until its document was taken, and
// while it runs its own sale on a gem pack.
TEST_F(FestivalTest, StoreSalesGiveWayToTheBackend) {
    StartFestivals();
    record->set_level(5);
    auto* backend = online::GameBEControl::Instance();
    // A single gem pack among the sale items is enough for the backend to count as running its own
    // gem sale.
    auto saleOnGems = std::make_shared<online::GameBEStoreData>();
    online::GameBEStoreItemData gems;
    gems.storeID = static_cast<int>(studio::MirraStoreID::GemsPack3);
    saleOnGems->saleDataList.push_back(gems);
    struct Case {
        const char* what;
        bool enabled;
        bool ready;
        bool gemSale;
        bool disabled;
    };
    // The order matters: once a row calls Init, nothing in the loop takes the readiness back, so
    // the rows that are not ready have to come first.
    const Case cases[] = {
        {"backend off", false, false, false, false},
        {"document not taken yet", true, false, false, true},
        {"ready, no sale of its own", true, true, false, false},
        {"ready, its own gem-pack sale", true, true, true, true},
        {"off, whatever it runs", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        studio::BEDebugData::set_IsEnabled(c.enabled);
        if (c.ready) {
            backend->Init(nullptr, {});
        }
        // Assigned after Init, so the row decides which store data is in place when the questions
        // are asked.
        backend->m_StoreData = c.gemSale ? saleOnGems : nullptr;
        // IsInBESale looks at the store data even while the backend is off, as the last row shows.
        // The store sales give way only if the backend is on as well.
        EXPECT_EQ(festivals->IsInBESale(), c.gemSale);
        EXPECT_EQ(festivals->IsSaleDisable(FestivalName::StoreSale), c.disabled);
        EXPECT_EQ(festivals->IsSaleDisable(FestivalName::StoreSale2), c.disabled);
        // Only the store sales wait for the backend; a festival sale stays enabled in all rows.
        EXPECT_FALSE(festivals->IsSaleDisable(FestivalName::ChristmasSale));
    }
}

TEST_F(FestivalTest, StoreDiscountsComeFromTheDefaultGroupOfTheRunningSale) {
    StartFestivals();
    auto* table = online::FestivalDiscountGLDData::GetInstance();
    // Cleared first, so both messages expected below must come from loading this table.
    ClearLog();
    table->LoadTable(kDiscounts);
    ExpectLogContains("unknown festival \"MidsummerSale\"");
    ExpectLogContains("not a fraction");
    // The second argument is a zero-based column, so 3 means P4. The answer 0.4 comes from the
    // default row; 0.9 would mean that groupB was read.
    EXPECT_FLOAT_EQ(festivals->FestivalStoreDiscount(FestivalName::ChristmasSale, 3), 0.4f);
    // Six is one past the last column, P6, and gives no discount instead of an error. A festival
    // without a row, like NewYearSale below, gives 0 as well.
    EXPECT_FLOAT_EQ(festivals->FestivalStoreDiscount(FestivalName::ChristmasSale, 6), 0.0f);
    EXPECT_FLOAT_EQ(festivals->FestivalStoreDiscount(FestivalName::EasterSale, 0), 0.0f); // row refused
    EXPECT_FLOAT_EQ(festivals->FestivalStoreDiscount(FestivalName::NewYearSale, 0), 0.0f);

    using studio::MirraStoreID;
    struct Case {
        DateTime now;
        int level;
        MirraStoreID store;
        float discount;
    };
    // Gem pack n reads column Pn, and a store id that is no gem pack gets nothing. The Easter sale
    // runs on the 20th too, but the Christmas row decides. Where no sale applies the Normal row is
    // used, so GemsPack4 falls from 0.4 to 0.05.
    const Case cases[] = {
        {LocalTime(12, 20), 5, MirraStoreID::GemsPack1, 0.1f},
        {LocalTime(12, 20), 5, MirraStoreID::GemsPack4, 0.4f},
        {LocalTime(12, 20), 5, MirraStoreID::GemsPack6, 0.6f},
        {LocalTime(12, 20), 5, MirraStoreID::None, 0.0f},
        {LocalTime(12, 20), 1, MirraStoreID::GemsPack4, 0.05f}, // sale disabled: the normal price cut
        {LocalTime(12, 16), 5, MirraStoreID::GemsPack4, 0.05f}, // announced, not running yet
        {LocalTime(12, 30), 5, MirraStoreID::GemsPack4, 0.05f},
    };
    for (const Case& c : cases) {
        wallClock().Set(c.now);
        record->set_level(c.level);
        festivals->ForceCheck();
        SCOPED_TRACE(c.now.ToString() + " store " + std::to_string(static_cast<int>(c.store)));
        EXPECT_FLOAT_EQ(festivals->CurFestivalStoreDiscount(c.store), c.discount);
    }
}

TEST_F(FestivalTest, SignInDaysAreSavedOnceAndReadAtTheNextInitialisation) {
    StartFestivals();
    festivals->AddSignDay("Christmas", "1219");
    festivals->AddSignDay("Christmas", "1219");
    festivals->AddSignDay("Christmas", "1220");
    // Initialising again reads the records back from where AddSignDay saved them. The day added
    // twice must appear once, and the days keep the order in which they were added.
    festivals->InitData(festivals->m_ConfigData);
    // Asserted before the lookup below, because operator[] would silently create an empty record
    // for a missing name.
    ASSERT_EQ(festivals->SignSaveData.count("Christmas"), 1u);
    EXPECT_EQ(festivals->SignSaveData["Christmas"].SignDay, (std::vector<std::string>{"1219", "1220"}));

    // An unreadable stored text is logged and left in the record until a sign-in replaces it.
    record->SetData(FestivalControl::kSignSaveKey, "{not json");
    ClearLog();
    festivals->InitData(festivals->m_ConfigData);
    ExpectLogContains("sign-in records do not read");
    // The days read before are dropped from memory too, so the control does not go on with records
    // that its stored text no longer supports.
    EXPECT_TRUE(festivals->SignSaveData.empty());
    EXPECT_EQ(record->GetString(FestivalControl::kSignSaveKey), "{not json");
}

TEST_F(FestivalTest, TheShippedCalendarReadsWithoutComplaint) {
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    ClearLog();
    auto config = online::FestivalConfigData::Load();
    ASSERT_TRUE(config.has_value());
    // Reading can leave out a single festival and still return a calendar, so a value alone does
    // not show that the shipped file was read in full.
    EXPECT_TRUE(LogMessages(engine::LogType::Error).empty());
    EXPECT_NE(config->Find(FestivalName::ChristmasSale), nullptr);
    // A festival without periods would read well but could never begin.
    for (const auto& item : config->festivals) {
        EXPECT_FALSE(item.Datas.empty()) << online::FestivalNameText(item.Name);
    }
    EXPECT_FALSE(config->festivalPackDatas.empty());
}

TEST_F(FestivalTest, ABrokenCalendarIsLoggedAndRunsNoBrokenFestival) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<FestivalName> kept;
        const char* logged;
    };
    // Damage is contained at different levels. Text without a usable festivals list keeps nothing,
    // an unknown name or an unreadable date costs that one festival, and dates in the wrong order
    // cost only the period, so the Easter sale stays listed in the last row.
    const Case cases[] = {
        {"not JSON", "{\"festivals\": [", {}, "no festival settings"},
        {"an array", "[1, 2]", {}, "not an object"},
        {"no list", "{\"festivalPackDatas\": []}", {}, "no \"festivals\" list"},
        {"an unknown festival",
         R"({"festivals": [{"Name": "MidsummerSale", "Datas": []},
                           {"Name": "EasterSale", "Datas": [{"TimeData": {"BeginTime": "2026-12-01T00:00:00",
                                                                         "EndTime": "2026-12-30T00:00:00"}}]}]})",
         {FestivalName::EasterSale},
         "festivals[0] left out"},
        {"a bad date",
         R"({"festivals": [{"Name": "EasterSale", "Datas": [{"TimeData": {"BeginTime": "soon",
                                                                         "EndTime": "2026-12-30T00:00:00"}}]}]})",
         {},
         "festivals[0] left out"},
        {"a period that ends before it begins",
         R"({"festivals": [{"Name": "EasterSale", "Datas": [{"TimeData": {"BeginTime": "2026-12-30T00:00:00",
                                                                         "EndTime": "2026-12-01T00:00:00"}}]}]})",
         {FestivalName::EasterSale},
         "its dates make no period"},
    };
    // Built by hand instead of through StartFestivals, since this test needs InitData without
    // arguments, which loads the calendar from the resource root.
    festivals = engine::GameObject::Create("Festivals")->AddComponent<FestivalControl>();
    context->injectionBinder().Bind<FestivalControl>().ToValue(festivals);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own root, res0, res1 and so on, so no row can read the file of an
        // earlier one.
        const std::filesystem::path root = tempRoot() / ("res" + std::to_string(n++));
        WriteAsset(root, c.text);
        engine::Resources::set_root(root.string());
        ClearLog();
        // The same control is used for all rows, so the kept list also shows that a calendar that
        // fails to load leaves no festival of the previous one behind.
        festivals->InitData();
        festivals->ForceCheck();
        ExpectLogContains(c.logged);
        std::vector<FestivalName> kept;
        for (const auto& festival : festivals->AllFestivalDatas) {
            kept.push_back(festival.Festival);
        }
        EXPECT_EQ(kept, c.kept);
        StepSeconds(1.1f); // the periodic check runs on whatever is left
    }
    // The period that ends before it begins was dropped, so its festival has no period.
    EXPECT_EQ(festivals->GetFestivalMainData(FestivalName::EasterSale), nullptr);
}

} // namespace festivaltest

namespace festivaltest {

// The end lies four hours before the calendar's last moment, so adding the later hours to it can
// leave the range of DateTime. The answer then has to be Later up to the end of the calendar, not
// an exception.
TEST(FestivalTimeDataTest, LaterHoursAtAndPastTheCalendarAnswerAndNeverThrow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const DateTime end(9999, 12, 31, 20, 0, 0, DateTimeKind::Utc);
    struct Case {
        const char* what;
        double laterHours;
        P afterEnd; // an hour after the end
        bool valid;
    };
    // 3.9 hours after 20:00 is 23:54, which still fits; the two rows after it do not. A negative
    // or undefined length gives no later time at all: the period goes straight to End and is not
    // valid.
    const Case cases[] = {
        {"up to the calendar's last hour", 3.9, P::Later, true},
        {"past the calendar", 1e300, P::Later, true},
        {"far past, as whole hours", 2147483647.0, P::Later, true},
        {"negative-huge", -1e300, P::End, false},
        {"not a number", nan, P::End, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        online::FestivalTimeData period;
        period.BeginTime = DateTime(9999, 12, 1, 0, 0, 0, DateTimeKind::Utc);
        period.EndTime = end;
        period.LaterHours = c.laterHours;
        // No row expects NotReady, so a call that throws before assigning cannot pass the
        // comparison below.
        P progress = P::NotReady;
        EXPECT_NO_THROW(progress = period.ProgressAt(end.AddHours(1)));
        EXPECT_EQ(progress, c.afterEnd);
        // Asks at the very last moment of the calendar, where only the absence of an exception is
        // checked. MaxValue is marked as UTC to match the kind of the period's own dates.
        EXPECT_NO_THROW(progress =
                            period.ProgressAt(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Utc)));
        EXPECT_EQ(period.IsValid(), c.valid);
    }
}

TEST_F(FestivalTest, AFestivalWhoseLaterHoursPassTheCalendarStopsNoFestivalAfterIt) {
    // The first sale ended on the 5th and stays Later to the calendar's end; the sales after it still
    // change state.
    const char* calendar = R"({ "festivals": [
        { "Name": "ChristmasSale", "Datas": [ { "TimeData": { "BeginTime": "2026-12-01T00:00:00",
                                                              "EndTime": "2026-12-05T00:00:00", "LaterHours": 1e300 } } ] },
        { "Name": "ThanksgivingSale", "Datas": [ { "TimeData": { "BeginTime": "9999-12-01T00:00:00",
                                                  "EndTime": "9999-12-31T12:00:00", "LaterHours": 2147483647 } } ] },
        { "Name": "EasterSale", "Datas": [ { "TimeData": { "BeginTime": "2026-12-20T00:00:00",
                                                           "EndTime": "2026-12-22T00:00:00" } } ] } ] })";
    // The two extreme festivals stand before the Easter sale in the list, so an exception while
    // checking either of them would keep the Easter sale from being reached.
    EXPECT_NO_THROW(StartFestivals(calendar));
    EXPECT_EQ(MainProgress(FestivalName::ChristmasSale), P::Later);
    EXPECT_EQ(MainProgress(FestivalName::EasterSale), P::Ready);
    wallClock().Set(LocalTime(12, 20, 1));
    EXPECT_NO_THROW(festivals->ForceCheck());
    EXPECT_EQ(MainProgress(FestivalName::ChristmasSale), P::Later);
    EXPECT_EQ(MainProgress(FestivalName::EasterSale), P::Begin) << "the next festival still begins";
    // It begins in the year 9999 and has no ReadyTime, so it is Ready from the first check on.
    EXPECT_EQ(MainProgress(FestivalName::ThanksgivingSale), P::Ready);
    bool easterBegan = false;
    // Searches for the one change that matters, because heard also holds the changes announced by
    // the first check in StartFestivals.
    for (const auto& [name, from, to] : heard) {
        easterBegan = easterBegan || (name == "EasterSale" && to == P::Begin);
    }
    EXPECT_TRUE(easterBegan) << "and is announced";
}

} // namespace festivaltest
