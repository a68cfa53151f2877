// The game's notifications: the adapter's rewrite and fire times from the farm's state, the
// event-triggered entries with their show intervals, and the plan made at every pause by the
// command of the general local-notification signal.
#include "framework/kernel/boot/BuildSettings.h"
#include "analytics/MirraFlurry.h"
#include "studio/core/debug/CommonDebugData.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/services/platform/LpxSignals.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/core/ComEnergyUpdateTool.h"
#include "online/liveops/FestivalConfigData.h"
#include "online/liveops/FestivalControl.h"
#include "platform/ExtraInfoManager.h"
#include "platform/native/MirraPluginManager.h"
#include "platform/notifications/ETNotificationFactory.h"
#include "game/notifications/GameGLDNotificationCommand.h"
#include "game/notifications/GameNotificationAdapter.h"
#include "platform/notifications/LocalNotificationDebugData.h"
#include "platform/notifications/NotificationManager.h"
#include "runtime/base/LocalTimeZone.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/inject/Context.h"
#include "runtime/sdk/MobileNotificationsSdk.h"
#include "studio/core/modules/MirraRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace platformtest {

namespace {

// Recording handler: it keeps a copy of the extras and the source string from each call, so a test
// can compare what the adapter passed on after the call has returned.
class GameNotificationTakeAll : public platform::IExtraInfoHandler {
public:
    std::string TypeName() const override { return "GameNotificationTakeAll"; }
    bool HandleInfo(const platform::ExtraInfo& info, const std::string& source) override {
        seen.push_back({info, source});
        return true;
    }
    std::vector<std::pair<platform::ExtraInfo, std::string>> seen;
};

// A command with texts for the weekly general notification.
class WeeklyNotificationCommand : public platform::RequestGeneralLocalNotificationCommand {
protected:
    // Supplies the two texts this step is expected to leave in the member. The test runs the
    // command directly through Execute, not through the signal, so the fixture's own command
    // binding plays no part.
    void InitGeneralNotificationDatas() override {
        m_GeneralNotificationTexts = {"txt_weekly_a", "txt_weekly_b"};
    }
};

} // namespace

// Fixture that joins two separate paths to the device's schedule. Entries sent through the factory
// wait in the manager's trigger queue and are scheduled when the engine pauses. The farm's own
// reminders are planned by the command bound to the general signal. Tests set the record, the
// buildings or the clock, run one or both paths, and then read what the notification service
// holds.
class GameNotificationTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the database bound further down is its member.
        GameDbTest::SetUp();
        studio::DebugSettings* debug = studio::DebugSettings::Instance();
        fw::BuildSettings::set_DevelopmentBuild(true);
        debug->set_IsEnabled(true);
        auto module = std::make_unique<platform::LocalNotificationDebugData>();
        // Several tests search the log for the reason an entry was left out, so notification
        // logging is put at its Verbose level.
        module->settings.logLevel = studio::LogUtil::LogLevel::Verbose;
        debug->AddModule(std::move(module));

        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& b = context_->injectionBinder();
        // The base fixture keeps ownership of the database and the container merely points at it.
        // The context must therefore be gone before the base tear-down runs.
        b.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        b.Bind<fw::SyncStatesSignal>().ToSingleton();
        // A singleton binding, so the record a test changes through record() is the same object
        // the adapter and the command get from the container.
        b.Bind<game::GameRecordStateModel>().ToSingleton();
        b.Bind<fw::RequestGeneralLocalNotificationSignal>().ToSingleton();
        // The component belongs to the context's root object. The pointer kept here is for the
        // tests' use and is dead once TearDown destroys that object.
        buildings_ = contextRoot_->AddComponent<game::BuildingStateManager>();
        b.Bind<game::BuildingStateManager>().ToValue(buildings_);
        // Ties the signal to the game's command: a Dispatch in Plan() is what runs the planning.
        context_->commandBinder()
            .Bind<fw::RequestGeneralLocalNotificationSignal>()
            .To<game::GameGLDNotificationCommand>();
        studio::MirraRoot::set_Context(context_.get());

        // The platform and the adapter are both in place before Initialize, so the manager starts
        // up as it would on an Android device with the game's rewriting active.
        engine::Application::set_platform(engine::RuntimePlatform::Android);
        auto* manager = platform::NotificationManager::Instance();
        manager->set_Adapter(std::make_shared<game::GameNotificationAdapter>());
        manager->Initialize();
        // Collects the names of reported analytics events in order. The lambda holds this
        // fixture's address, so TearDown has to remove it before the fixture is destroyed.
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters&) {
                events.push_back(name);
            });
    }
    void TearDown() override {
        // Taken down in roughly the reverse order of SetUp. The listener goes first, since it
        // would otherwise write into a fixture that no longer exists.
        analytics::MirraFlurry::set_EventListener(nullptr);
        engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
        // The global pointer is cleared before the context it refers to is freed, so nothing can
        // reach a deleted context through the root.
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        // Destroyed after the context, which was built on this object. The building manager
        // component goes with it.
        engine::Object::DestroyImmediate(contextRoot_);
        fw::BuildSettings::Reset();
        GameDbTest::TearDown();
    }

    // Looks the record up on each call instead of caching it; the singleton binding makes every
    // call return the same instance.
    game::GameRecordStateModel& record() {
        return *context_->injectionBinder().GetInstance<game::GameRecordStateModel>();
    }
    platform::NotificationManager& manager() { return *platform::NotificationManager::Instance(); }
    sdk::MobileNotificationsSdk& Service() { return sdk::MobileNotificationsSdk::Current(); }
    // The plugin manager's part of a pause or a quit: the general signal.
    void Plan() {
        context_->injectionBinder()
            .GetInstance<fw::RequestGeneralLocalNotificationSignal>()
            ->Dispatch();
    }
    // Runs both halves of a pause in order: the engine's pause, which schedules the queued
    // triggers, then the general signal, which plans the farm's reminders. Tests that concern just
    // the trigger queue call the engine's pause alone and skip Plan().
    void Pause() {
        engine().SetApplicationPaused(true);
        Plan();
    }
    // Mirrors Pause(): after the engine resumes, the plugin manager cancels the planned entries
    // whose ids it remembered. Without the second step the next plan would be counted together
    // with the old one.
    void Resume() {
        engine().SetApplicationPaused(false);
        platform::MirraPluginManager::ClearLocalNotifications();
    }
    // The scheduled notifications' names by fire time, as the device holds them.
    std::map<std::string, base::DateTime> ScheduledByBody() {
        std::map<std::string, base::DateTime> out;
        for (const auto& [id, request] : Service().scheduled()) {
            out[request.text] = request.fireTime;
        }
        return out;
    }

    // Kept out of SetUp because just one test needs festivals. The container gets a plain pointer,
    // so the component has to stay alive as long as something may plan.
    void BindFestivals(online::FestivalControl* festivals) {
        context_->injectionBinder().Bind<online::FestivalControl>().ToValue(festivals);
    }

    std::vector<std::string> events;
    game::BuildingStateManager* buildings_ = nullptr;

private:
    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
};

// Three points are missing at 300 seconds each, and 120 seconds of the current one have already
// run: 3 * 300 - 120 = 780 seconds until the energy is full.
TEST_F(GameNotificationTest, EnergyAndNamesComeFromTheRecordAndTheQueuedTriggerKeepsItsPlaceholder) {
    game::ComEnergyUpdateTool::set_refillDuration(300.0f);
    record().energyMax = 10;
    record().set_energy(7);
    record().set_curEnergyProgress(120.0f);
    game::RoleData girl;
    girl.name = "Ann";
    record().girl0() = girl;

    platform::ETNotificationFactory::Send("EnergyFull");
    // Sending puts the entry in the queue under its id 1001; it reaches the device's schedule at
    // the pause that follows.
    ASSERT_EQ(manager().TriggerQueue().Items().count(1001), 1u);
    // Read before the pause and compared exactly afterwards, which works because the test clock
    // stands still between the two readings.
    const base::DateTime now = base::DateTime::Now();
    engine().SetApplicationPaused(true);
    ASSERT_EQ(Service().scheduled().count(1001), 1u);
    EXPECT_EQ(Service().scheduled().at(1001).fireTime - now, base::TimeSpan::FromSeconds(780));
    // A position of 0 means the text starts with the girl's name, so the placeholder was replaced
    // at the front and not merely somewhere in the text.
    EXPECT_EQ(Service().scheduled().at(1001).text.find("Ann and "), 0u);
    // The names go into what the device receives, while the queued entry keeps its placeholder.
    // The next pause can then fill in whatever name the record holds by that time.
    EXPECT_NE(manager().TriggerQueue().Items().at(1001).Text.find("[Girl name]"), std::string::npos);
    EXPECT_EQ(events, std::vector<std::string>{"localNotifScheduled"});
    engine().SetApplicationPaused(false);

    // Energy now equals the maximum, so there is no moment to remind of. The entry is skipped at
    // this pause but stays queued, ready for a later pause when energy has been spent.
    record().set_energy(10);
    engine().SetApplicationPaused(true);
    EXPECT_EQ(Service().scheduled().count(1001), 0u);
    EXPECT_EQ(manager().TriggerQueue().Items().count(1001), 1u);
    ExpectLogContains("energy is full, do NOT need to fire notification");
}

// Five missing points at 3600 seconds each make five real hours. Adding them to the local wall
// clock would be an hour wrong on both nights: 23:00 plus five gives 04:00, whereas the right
// readings are 05:00 in spring and 03:00 in autumn.
TEST_F(GameNotificationTest, TheEnergyNotificationFiresAfterTheRefillsRealTimeAcrossBothClockChanges) {
    base::ScopedLocalTimeZone zone("Europe/Berlin");
    game::ComEnergyUpdateTool::set_refillDuration(3600.0f);
    record().energyMax = 10;
    record().set_energy(5);
    record().set_curEnergyProgress(0.0f);
    // Sent once for both cases. The entry outlives each pause and even its own firing, so the
    // second case finds it in the queue again.
    platform::ETNotificationFactory::Send("EnergyFull");
    struct Case {
        const char* what;
        base::DateTime start; // UTC
        base::DateTime fireLocal;
    };
    const Case cases[] = {
        // 23:00 CET; the clocks go forward at 02:00: five hours later it is 05:00 CEST.
        {"spring", base::DateTime(2026, 3, 28, 22, 0, 0, base::DateTimeKind::Utc),
         base::DateTime(2026, 3, 29, 5, 0, 0, base::DateTimeKind::Local)},
        // 23:00 CEST; the clocks go back at 03:00: five hours later it is 03:00 CET.
        {"autumn", base::DateTime(2026, 10, 24, 21, 0, 0, base::DateTimeKind::Utc),
         base::DateTime(2026, 10, 25, 3, 0, 0, base::DateTimeKind::Local)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wallClock().Set(c.start);
        engine().SetApplicationPaused(true);
        ASSERT_EQ(Service().scheduled().count(1001), 1u);
        const base::DateTime fire = Service().scheduled().at(1001).fireTime;
        EXPECT_EQ(fire, c.fireLocal);
        // The local reading alone could hide a wrong offset, since 03:00 local time lies next to
        // the repeated hour in autumn. The same moment is therefore checked in UTC as well.
        EXPECT_EQ(fire.ToUniversalTime(), c.start.AddHours(5));
        // The device shows it when the five hours have passed, not a wall-clock hour off.
        wallClock().Set(c.start.AddHours(5).AddSeconds(-1));
        // One second early nothing is due, and at the exact second the entry fires. The two checks
        // together fix the moment to the second, with the end itself included.
        EXPECT_TRUE(Service().FireDue().empty());
        wallClock().Set(c.start.AddHours(5));
        EXPECT_EQ(Service().FireDue(), std::vector<int>{1001});
        engine().SetApplicationPaused(false);
    }
}

// A refill length from the design table that names no moment (past the calendar, or not a number)
// schedules no energy reminder at that pause; the pause goes on and the trigger stays queued.
TEST_F(GameNotificationTest, AnEnergyRefillPastTheCalendarOrNotANumberSchedulesNoReminder) {
    record().energyMax = 10;
    record().set_energy(5);
    record().set_curEnergyProgress(0.0f);
    platform::ETNotificationFactory::Send("EnergyFull");
    struct Case {
        const char* what;
        base::DateTime clock; // UTC
        float refill;
        bool scheduled;
    };
    const Case cases[] = {
        {"an hour a point in 2027", base::DateTime(2027, 6, 10, 10, 0, 0, base::DateTimeKind::Utc), 3600.0f,
         true},
        {"an hour a point at the calendar's end",
         base::DateTime(9999, 12, 31, 20, 0, 0, base::DateTimeKind::Utc), 3600.0f, false},
        {"the largest float", base::DateTime(2027, 6, 10, 10, 0, 0, base::DateTimeKind::Utc),
         std::numeric_limits<float>::max(), false},
        {"infinity", base::DateTime(2027, 6, 10, 10, 0, 0, base::DateTimeKind::Utc),
         std::numeric_limits<float>::infinity(), false},
        {"not a number", base::DateTime(2027, 6, 10, 10, 0, 0, base::DateTimeKind::Utc),
         std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wallClock().Set(c.clock);
        game::ComEnergyUpdateTool::set_refillDuration(c.refill);
        // The conversion to a time span or a date must not let an exception escape into the
        // engine's pause, because the rest of the pause work would be lost with it.
        ASSERT_NO_THROW(engine().SetApplicationPaused(true));
        EXPECT_EQ(Service().scheduled().count(1001), c.scheduled ? 1u : 0u);
        // Checked in every row: a refused reminder is not dropped from the queue, so a later pause
        // with a usable refill length can still schedule it.
        EXPECT_EQ(manager().TriggerQueue().Items().count(1001), 1u);
        engine().SetApplicationPaused(false);
    }
}

// The extras go to the handlers in both cases; the simulated flag decides just whether the receipt
// is reported to analytics.
TEST_F(GameNotificationTest, AReceivedNotificationHandsItsExtrasOnAndIsReportedOnlyWhenNotSimulated) {
    auto taker = std::make_shared<GameNotificationTakeAll>();
    platform::ExtraInfoManager::Instance()->RegisterHandler(taker);
    game::GameNotificationAdapter adapter;
    platform::Notification tapped;
    tapped.Id = 5;
    tapped.ExtraInfo["inGamePageKey"] = "truck";
    struct Case {
        const char* name;
        bool simulated;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"simulated", true, {}},
        {"device", false, {"localNotifReceived"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both recorders are emptied for each row, so the exact comparisons below see this call
        // alone.
        events.clear();
        taker->seen.clear();
        adapter.OnNotificationReceived(tapped, c.simulated);
        EXPECT_EQ(events, c.events);
        ASSERT_EQ(taker->seen.size(), 1u);
        EXPECT_EQ(taker->seen[0].first, (platform::ExtraInfo{{"inGamePageKey", "truck"}}));
        EXPECT_EQ(taker->seen[0].second, "localNotification");
    }
    taker->seen.clear();
    // With no extras there is nothing to pass on, and the handlers are not called at all. The
    // simulated form is used here, so this part says nothing about reporting.
    tapped.ExtraInfo = studio::ParamDictionary::object();
    adapter.OnNotificationReceived(tapped, true);
    EXPECT_TRUE(taker->seen.empty());
}

// Three queues with one reminder between them. The pump is in progress with slots ending after 60
// and 120 minutes, so it reminds at 120. The smith has a slot but is idle, and the mill is in
// progress but has no slots, so neither adds an entry.
TEST_F(GameNotificationTest, AProductionQueueInProgressRemindsAtItsLastSlotsEnd) {
    const base::DateTime now = base::DateTime::Now();
    // Stores a queue whose slots end the given number of minutes after the fixed start time. An
    // empty list gives a queue without slots, which the planner must get through without looking
    // for a last one.
    auto queue = [&](game::BuildingType type, game::ProduceState state, std::vector<int> endMinutes) {
        game::ProduceQueData data;
        data.Type = type;
        data.State = state;
        for (int minutes : endMinutes) {
            game::ProduceData slot;
            slot.endTime = now.AddMinutes(minutes);
            data.slots.push_back(slot);
        }
        buildings_->QueControl.BuildQueDic[type] = data;
    };
    queue(game::BuildingType::WaterPump, game::ProduceState::Progress, {60, 120});
    queue(game::BuildingType::Smith, game::ProduceState::Idle, {30});
    queue(game::BuildingType::FoodMill, game::ProduceState::Progress, {});
    Pause();
    // The size check carries the two negative cases: an entry from the idle or the slotless queue
    // would make it more than one.
    ASSERT_EQ(Service().scheduled().size(), 1u);
    EXPECT_EQ(Service().scheduled().begin()->second.fireTime, now.AddMinutes(120));
}

// From Wednesday 1 January 2020 the coming Saturday is the 4th. Test mode gives exactly 12:00 that
// day. Otherwise the moment is random, so the test checks a range, from Friday the 3rd at 10:00 to
// Sunday the 5th at 22:00, both ends included.
TEST_F(GameNotificationTest, TheWeeklyNotificationFallsAroundTheComingSaturdayAndOnItsNoonInTestMode) {
    // A Wednesday morning.
    wallClock().Set(base::DateTime(2020, 1, 1, 9, 0, 0, base::DateTimeKind::Local));
    const base::DateTime saturday(2020, 1, 4, 0, 0, 0, base::DateTimeKind::Local);
    for (bool testMode : {true, false}) {
        SCOPED_TRACE(testMode ? "test mode" : "random moment");
        auto common = std::make_unique<studio::CommonDebugData>();
        common->settings.m_IsNotificationTestModeEnabled = testMode;
        studio::DebugSettings::Instance()->AddModule(std::move(common));
        // The flag is also written through the accessor, so the settings it returns carry this
        // pass's value whether or not they belong to the module just added.
        if (auto* s = studio::CommonDebugData::SettingsInstance()) {
            s->m_IsNotificationTestModeEnabled = testMode;
        }
        auto command = std::make_shared<WeeklyNotificationCommand>();
        command->Execute();
        ASSERT_EQ(Service().scheduled().size(), 1u);
        const auto& request = Service().scheduled().begin()->second;
        ASSERT_TRUE(request.repeatInterval);
        EXPECT_EQ(*request.repeatInterval, base::TimeSpan::FromDays(7));
        if (testMode) {
            EXPECT_EQ(request.fireTime, saturday.AddHours(12));
        } else {
            EXPECT_GE(request.fireTime, saturday.AddDays(-1).AddHours(10));
            EXPECT_LE(request.fireTime, saturday.AddDays(1).AddHours(22));
        }
        // Clears the weekly entry between the passes; the next one expects exactly one scheduled
        // request.
        platform::MirraPluginManager::ClearLocalNotifications();
    }
}

// The rows build on each other: the queue is not emptied between them, and each expected list is
// the whole queue after that row. The gift box adds 1003, the sent truck adds 1002, the boost
// takes 1002 out again and the daily speed-up takes out 1003. Reordering or inserting a row
// changes the expectations of the rows after it.
TEST_F(GameNotificationTest, AnalyticsEventsTriggerAndCancelTheirEntries) {
    using Params = analytics::MirraFlurry::Parameters;
    struct Case {
        const char* name;
        const char* event;
        Params parameters;
        std::vector<int> queued; // the queue afterwards
    };
    const std::vector<Case> cases = {
        {"daily gift box", "transaction", {{"buttonID", std::string("DailyMission_gift_box")}}, {1003}},
        {"truck sent",
         "popUp",
         {{"popUpName", std::string("Truck_delivery")}, {"popupResult", std::string("Send")}},
         {1002, 1003}},
        {"truck boosted",
         "transaction",
         {{"buttonID", std::string("Boost")}, {"missionName", std::string("Truck")}},
         {1003}},
        {"daily speed-up", "transaction", {{"buttonID", std::string("speedupDailyMission")}}, {}},
        {"level up to 1 only", "levelUp", {{"userLevel", 1}}, {}},
        {"session start at level 3", "sessionStart", {{"userLevel", 3}}, {1001, 1004}},
        {"empty name", "", {{"userLevel", 3}}, {1001, 1004}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new handle for each row shows that the queue lives in the manager and that nothing
        // depends on state kept in the handle.
        platform::ETNotificationHandle handle;
        handle.OnSendEvent(c.event, c.parameters);
        std::vector<int> queued;
        for (const auto& [id, n] : manager().TriggerQueue().Items()) {
            // Ids are collected in the queue's iteration order and compared as a list, so the
            // expected lists have to be in ascending order.
            queued.push_back(id);
        }
        EXPECT_EQ(queued, c.queued);
    }
    // An entry whose id lies in the game's own range is refused.
    platform::ETNotificationFactory::Send("LowId");
    // The entry's id is 3, under the limit of 1000. Ids counted up from 1 belong to the farm's own
    // plan, so a trigger with such an id could collide with a planned reminder.
    EXPECT_EQ(manager().TriggerQueue().Items().count(3), 0u);
    ExpectLogContains("is below 1000; not sent");
}

// The interval of 3 counts in days: a send yesterday still blocks and one exactly three days old
// no longer does. The old stored form has a stray space before the day and must still be read, or
// a saved game from that time would lose its last send.
TEST_F(GameNotificationTest,
       AnEntryWithAShowIntervalIsSentOncePerIntervalWhateverFormItsLastSendWasStoredIn) {
    const platform::ETNotificationItemData* item =
        platform::ETNotificationFactory::ConfigFile()->GetItemData("FacebookLogin");
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->showInterval, 3);
    const std::string key = platform::ETNotificationFactory::SendTimeKey(*item);
    EXPECT_EQ(key, "EventTrigger_Notification_1005");
    const base::DateTime now = base::DateTime::Now();
    struct Case {
        const char* name;
        std::string stored; // "" = none
        bool enabled;
        bool keptStored;
    };
    const Case cases[] = {
        {"never sent", "", true, false},
        {"sent an hour ago", now.AddHours(-1).ToString("yyyy-MM-dd HH:mm:ss"), false, true},
        {"sent yesterday, old form", now.AddDays(-1).ToString("yyyy-MM -dd HH:mm:ss"), false, true},
        {"sent four days ago, old form", now.AddDays(-4).ToString("yyyy-MM -dd HH:mm:ss"), true, true},
        {"sent three days ago", now.AddDays(-3).ToString("yyyy-MM-dd HH:mm:ss"), true, true},
        {"unreadable", "last tuesday", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteKey(key);
        if (!c.stored.empty()) {
            engine::PlayerPrefs::SetString(key, c.stored);
        }
        EXPECT_EQ(platform::ETNotificationFactory::GetSendEnable(item), c.enabled);
        // Readable times stay stored whatever the answer, and asking without a stored time does
        // not create one. Recording a send is left to Send.
        EXPECT_EQ(engine::PlayerPrefs::HasKey(key), c.keptStored);
    }
    engine::PlayerPrefs::DeleteKey(key);
    // Sending writes the current time in the corrected form, which closes the interval at once.
    // The matching cancel removes the record, so the entry may be sent again without waiting three
    // days.
    platform::ETNotificationFactory::Send("FacebookLogin");
    EXPECT_EQ(engine::PlayerPrefs::GetString(key), now.ToString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_FALSE(platform::ETNotificationFactory::GetSendEnable(item));
    platform::ETNotificationFactory::Send("FacebookLogin_Cancel");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key));
}

// One festival's end reminder is impossible to place, and the test checks that everything planned
// beside and after it still arrives: the same festival's other reminders, the second festival and
// the special offer.
TEST_F(GameNotificationTest, AFestivalEndReminderPastTheCalendarIsLeftOutAndTheRestOfThePlanStands) {
    using base::DateTime;
    using base::DateTimeKind;
    wallClock().Set(DateTime(2026, 12, 10, 9, 0, 0, DateTimeKind::Local));
    record().set_level(5);
    // This step together with an end time still ahead gives the offer its 18:00 reminders. With
    // the end on the 12th at 10:00 they fall on the 10th and the 11th; 18:00 on the 12th would
    // come after the end.
    record().SetData("specialOfferStepKey", 6);
    record().set_specialOfferTime(DateTime(2026, 12, 12, 10, 0, 0, DateTimeKind::Local));
    // The first sale's end reminder is countless hours after its end; the second sale is ordinary.
    const char* calendar = R"({ "festivals": [
        { "Name": "ChristmasSale", "Datas": [ { "TimeData": {
            "BeginTime": "2026-12-18T00:00:00", "EndTime": "2026-12-28T00:00:00", "Notification_End_Hours": 1e300,
            "Notification_Dict": { "2026-12-20T10:00:00": "txt_christmas_halfway" } } } ] },
        { "Name": "ThanksgivingSale", "Datas": [ { "TimeData": {
            "BeginTime": "2026-12-19T00:00:00", "EndTime": "2026-12-24T00:00:00", "Notification_End_Hours": 2 } } ] } ] })";
    auto* festivals = engine::GameObject::Create("Festivals")->AddComponent<online::FestivalControl>();
    BindFestivals(festivals);
    StepFrames(1);
    auto config = online::FestivalConfigData::FromJsonText(calendar);
    ASSERT_TRUE(config.has_value());
    festivals->InitData(*config);
    ASSERT_EQ(festivals->AllFestivalDatas.size(), 2u);

    // Copies the fire times out of the schedule, so the first plan can still be compared after
    // Resume() has emptied it.
    const auto plan = [this] {
        std::vector<DateTime> times;
        for (const auto& [id, request] : Service().scheduled()) {
            times.push_back(request.fireTime);
        }
        return times;
    };
    EXPECT_NO_THROW(Pause());
    const std::vector<DateTime> times = plan();
    const auto has = [&](const DateTime& t) {
        return std::find(times.begin(), times.end(), t) != times.end();
    };
    EXPECT_TRUE(has(DateTime(2026, 12, 18, 0, 0, 0, DateTimeKind::Local))) << "the period's begin";
    EXPECT_TRUE(has(DateTime(2026, 12, 20, 10, 0, 0))) << "its own dated reminder";
    EXPECT_TRUE(has(DateTime(2026, 12, 19, 0, 0, 0, DateTimeKind::Local))) << "the next festival's begin";
    // The end reminder is the end plus its hours: midnight on the 24th plus 2 gives 02:00. The
    // same sum with 1e300 hours has no date.
    EXPECT_TRUE(has(DateTime(2026, 12, 24, 2, 0, 0, DateTimeKind::Local))) << "and its end";
    EXPECT_TRUE(has(DateTime(2026, 12, 10, 18, 0, 0, DateTimeKind::Local)))
        << "the offer after the festivals";
    EXPECT_TRUE(has(DateTime(2026, 12, 11, 18, 0, 0, DateTimeKind::Local)));
    for (const DateTime& t : times) {
        // Guards against a clamped result. If the impossible moment were cut down to the largest
        // date instead of left out, it would show up here with the year 9999.
        EXPECT_LT(t.Year(), 2027) << "no reminder at the calendar's end";
    }
    ExpectLogContains("is past the calendar; left out");
    Resume();
    // The command was released although a part of its plan was refused: the next pause plans again.
    EXPECT_NO_THROW(Pause());
    // An equal count shows that the second pause planned the full set again, neither blocked by
    // the earlier refusal nor doubled by entries left from the first plan.
    EXPECT_EQ(plan().size(), times.size());
    Resume();
}

// The season's reminders at both ends of the calendar: a moment that cannot be named is left out
// and logged, the others stand; a season the save holds no window for has none.
TEST_F(GameNotificationTest, TheDressageSeasonsRemindersPastTheCalendarAreLeftOutAndASeasonWithoutAWindowHasNone) {
    using base::DateTime;
    using Reminders = std::vector<std::pair<std::string, DateTime>>;
    struct Case {
        const char* name;
        DateTime start;
        DateTime end;
        DateTime now;
        Reminders expected;
        // A piece of the expected message, or null where the row makes no demand on the log.
        const char* logged;
    };
    // Ten hours after 20:00 on the last day is past the calendar, so the third reminder drops out.
    // One day before 04:00 on the first day is ahead of the calendar, so the second one does. In
    // that last row the start at 01:00 is also already behind the current time of 02:00, which
    // removes the first.
    const DateTime lastDay(9999, 12, 31, 20, 0, 0);
    const DateTime firstDay(1, 1, 1, 4, 0, 0);
    const Case cases[] = {
        {"an ordinary week", DateTime(2027, 1, 4, 0, 0, 0), DateTime(2027, 1, 10, 0, 0, 0),
         DateTime(2027, 1, 1, 0, 0, 0),
         {{"txt_Dressage_notification1", DateTime(2027, 1, 4, 0, 0, 0)},
          {"txt_Dressage_notification2", DateTime(2027, 1, 9, 0, 0, 0)},
          {"txt_Dressage_notification3", DateTime(2027, 1, 10, 10, 0, 0)}},
         nullptr},
        {"no window", DateTime::MinValue, DateTime::MinValue, DateTime(2027, 1, 1, 0, 0, 0), {}, "has no window"},
        {"an unknown end", DateTime(2027, 1, 4, 0, 0, 0), DateTime::MinValue, DateTime(2027, 1, 1, 0, 0, 0), {},
         "has no window"},
        {"ending on the calendar's last day", DateTime(9999, 12, 25, 0, 0, 0), lastDay,
         DateTime(9999, 12, 20, 0, 0, 0),
         {{"txt_Dressage_notification1", DateTime(9999, 12, 25, 0, 0, 0)},
          {"txt_Dressage_notification2", DateTime(9999, 12, 30, 20, 0, 0)}},
         "txt_Dressage_notification3"},
        {"ending on the calendar's first day", DateTime(1, 1, 1, 1, 0, 0), firstDay, DateTime(1, 1, 1, 2, 0, 0),
         {{"txt_Dressage_notification3", DateTime(1, 1, 1, 14, 0, 0)}}, "txt_Dressage_notification2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows wait for the same message, so the log is emptied each time to keep an earlier
        // row's line from satisfying a later one.
        ClearLog();
        Reminders reminders;
        EXPECT_NO_THROW(reminders = game::GameGLDNotificationCommand::DressageReminders(c.start, c.end, c.now));
        EXPECT_EQ(reminders, c.expected);
        if (c.logged != nullptr) {
            ExpectLogContains(c.logged);
        }
    }
}

// Follows several pauses in one session. Ids are counted from 1 again at each plan, and a number
// is used up even when the device refuses the entry, so the remembered set can have gaps. Just the
// ids in that set are cancelled on resume.
TEST_F(GameNotificationTest, EveryPausePlansTheFarmAfreshAndTheResumeCancelsExactlyWhatWasScheduled) {
    const base::DateTime now = base::DateTime::Now();
    game::BuildingStateStruct riding;
    riding.Type_ = game::BuildingType::RidingCenter;
    riding.Level = 1;
    riding.NormalState.State = game::BuildingState::Status::Progress;
    riding.NormalState.CountDownEndTime = now.AddMinutes(40);
    buildings_->SetBuildingStateStruct(riding);
    game::BuildingStateStruct ring = riding;
    ring.Type_ = game::BuildingType::HorseRing;
    ring.NormalState.CountDownEndTime = now.AddMinutes(-5); // already done: refused, not remembered
    buildings_->SetBuildingStateStruct(ring);

    Pause();
    const auto first = ScheduledByBody();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.begin()->second, now.AddMinutes(40));
    // The ring (planned first) used id 1 and was refused: only the riding centre's id is remembered.
    EXPECT_EQ(platform::MirraPluginManager::ScheduledNotificationIds(), (std::set<int>{2}));
    // The ids are also written to the preferences, so a later start of the game can still find
    // what an earlier session scheduled.
    EXPECT_EQ(engine::PlayerPrefs::GetString("game_local_notif_ids"), "2");

    Resume();
    EXPECT_TRUE(Service().scheduled().empty());
    EXPECT_EQ(engine::PlayerPrefs::GetString("game_local_notif_ids"), "");

    // The special offer, opened at 19:00 and ending in two days: today's 18:00 has passed, the next
    // two evenings still get their reminders.
    wallClock().Set(base::DateTime(now.Year(), now.Month(), now.Day(), 19, 0, 0, base::DateTimeKind::Local));
    const base::DateTime evening = base::DateTime::Now();
    record().SetData("specialOfferStepKey", 6);
    // The offer ends at 20:00 two days on, so 18:00 on that last day is still inside it and counts
    // as the second evening.
    record().set_specialOfferTime(evening.AddDays(2).AddHours(1));
    // The riding centre goes idle so that its countdown adds nothing, leaving the offer's evenings
    // as the whole plan.
    riding.NormalState.State = game::BuildingState::Status::Idle;
    buildings_->SetBuildingStateStruct(riding);
    Pause();
    std::vector<base::DateTime> reminders;
    for (const auto& [id, request] : Service().scheduled()) {
        reminders.push_back(request.fireTime);
    }
    const base::DateTime today18 = evening.Date().AddHours(18);
    EXPECT_EQ(reminders, (std::vector<base::DateTime>{today18.AddDays(1), today18.AddDays(2)}));
    // Two entries stand but the ids begin at 2, since one number went to an entry that was not
    // scheduled.
    EXPECT_EQ(platform::MirraPluginManager::ScheduledNotificationIds(), (std::set<int>{2, 3}));
    Resume();
    EXPECT_TRUE(Service().scheduled().empty());

    // The game's clock runs two hours ahead of the device's, whose clock the notifications fire by:
    // at 17:00 on the device today's 18:00 is still ahead.
    wallClock().Set(base::DateTime(now.Year(), now.Month(), now.Day(), 17, 0, 0, base::DateTimeKind::Local));
    // The offset puts the game's clock at 19:00, the hour at which the previous plan left out
    // today's reminder. Measured by the game's clock, today's entry would be missing here too.
    record().set_timeOffset(2 * 3600);
    Pause();
    std::vector<base::DateTime> ahead;
    for (const auto& [id, request] : Service().scheduled()) {
        ahead.push_back(request.fireTime);
    }
    EXPECT_EQ(ahead, (std::vector<base::DateTime>{today18, today18.AddDays(1), today18.AddDays(2)}));
    Resume();

    // Quitting plans them too, though the component singletons read null by then.
    engine().Quit();
    // Plan() is called without a pause before it. The Resume above emptied the schedule, so the
    // three entries counted next come from this plan alone, and the clock offset is still in
    // force.
    Plan();
    EXPECT_EQ(Service().scheduled().size(), 3u);
}

} // namespace platformtest
