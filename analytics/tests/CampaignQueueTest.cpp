// The campaign engine's event road: events are held until the bridge is initialised and the geo
// group is known, then pass the before-geo preprocessors, the settings switch, the geo filter, the
// SDK's extra parameters and the other preprocessors before the record bridge sends them.
#include "analytics/tests/CampaignSupport.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace analyticstest {

using Names = std::vector<std::string>;

// Drives the campaign engine from start-up to a recorded event and checks which events come out,
// in what order, and how many stay held. A table of QueueCase rows feeds one parameterised test;
// separate tests cover what the table has no field for. Events enter through
// MirraFlurry::LogEventDeltaDNA, or in one test straight at the record bridge. The outcome is read
// from a ScriptedPreprocessor placed behind the filters, from the manager and from the SDK's event
// log. Preprocessors are registered before FetchGeo and Initialize, so the first event released
// already meets them.
struct QueueCase {
    const char* name;
    bool withSdk = true;
    // False leaves the remote fetch unfinished: such a row keeps both its events held even though
    // the geo group is known.
    bool fetchComplete = true;
    // The geo answer, given after the first check; none: it never comes.
    std::optional<std::string> geo = "US";
    // Time stepped before "last" is logged. The time-out row must exceed the 10 s limit, hence its
    // 10.5.
    float secondsAfter = 0.5f;
    analytics::CampaignSettings settings{};
    // Answers of a second before-geo preprocessor (the first says yes to all).
    std::function<bool(const std::string&)> beforeGeo{};
    int eventsBefore = 1; // "e1", "e2", ... logged before start-up is done
    // Compared one frame after Initialize and before any geo answer, so a row that has to wait for
    // its group expects nothing here.
    Names recordedAtStart{};
    Names recordedAtEnd{};
    std::size_t heldAtEnd = 0;
    // What the before-geo steps saw, when not what was recorded.
    std::optional<Names> migrated{};
    // An unset optional does not equal an empty string, so a row whose group settles without an
    // answer must state "" itself.
    std::optional<std::string> geoGroup{};
    const char* warning = nullptr;
};

// Starts from the default settings and applies one change, which lets a row alter a single field
// inside its initialiser and keep the other defaults.
analytics::CampaignSettings With(std::function<void(analytics::CampaignSettings&)> change) {
    analytics::CampaignSettings s;
    change(s);
    return s;
}

// GoogleTest prints a parameter through this operator; without it a failing row would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const QueueCase& c) {
    return os << c.name;
}

class CampaignQueueTest : public hftest::EngineFixture, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(CampaignQueueTest, EventsReachTheBridgeAsTheStartUpAndTheFiltersAllow) {
    const QueueCase& c = GetParam();
    if (c.fetchComplete) {
        Sdk().CompleteFetch(true);
    }
    // StartCampaign registers it as an ordinary preprocessor, behind the settings switch and the
    // geo filter, so its list holds just the events that passed both.
    auto observer = std::make_shared<ScriptedPreprocessor>();
    auto& manager = StartCampaign(c.withSdk, observer);
    // Set before the first event is logged, so that a row's maxHeldEvents already limits the queue
    // while it fills.
    manager.set_Settings(c.settings);
    auto migrator = std::make_shared<ScriptedPreprocessor>();
    auto second = std::make_shared<ScriptedPreprocessor>(c.beforeGeo);
    // Its list also proves the duplicate rule: if the second registration counted, "e1" would
    // appear twice in it.
    manager.RegisterEventBeforeGeoPreprocessor(migrator);
    manager.RegisterEventBeforeGeoPreprocessor(migrator); // a duplicate is ignored
    manager.RegisterEventBeforeGeoPreprocessor(second);

    // Logged before FetchGeo and Initialize, so these events have to be queued rather than
    // recorded at once.
    for (int i = 1; i <= c.eventsBefore; ++i) {
        analytics::MirraFlurry::LogEventDeltaDNA("e" + std::to_string(i), {{"n", i}});
    }
    manager.FetchGeo();
    manager.Initialize(nullptr);
    StepFrames(1);
    EXPECT_EQ(observer->seen, c.recordedAtStart);

    if (c.geo) {
        Sdk().SetGeoCode(*c.geo);
    }
    StepSeconds(c.secondsAfter);
    // Logged after the wait, so it must come out behind the released events; in the row with the
    // unfinished fetch it joins "e1" in the queue, which makes two held.
    analytics::MirraFlurry::LogEventDeltaDNA("last", {});
    EXPECT_EQ(observer->seen, c.recordedAtEnd);
    EXPECT_EQ(manager.HeldEventCount(), c.heldAtEnd);
    EXPECT_EQ(manager.GeoGroup(), c.geoGroup);
    if (c.withSdk) {
        // Compares the far end of the road with the observer's list: an event that passed the
        // preprocessors but was lost or doubled by the bridge would show up here.
        EXPECT_EQ(AppAnalyticsEvents(), c.recordedAtEnd);
    }
    // The migrating before-geo step sees every event that got past the wait, whatever follows it.
    EXPECT_EQ(migrator->seen, c.migrated ? *c.migrated : c.recordedAtEnd);
    if (c.warning) {
        ExpectLogContains(c.warning);
    }
}

// Designated initialisers must follow the order of the fields in QueueCase, and the row names
// become test names, so they must be unique. In TheHeldQueueKeepsTheNewest the limit is 3: "e4"
// pushes out "e1" and "e5" pushes out "e2", which leaves "e3", "e4" and "e5" to be released before
// "last". In the geo filter row "US" lists only "last", so "e1" is refused after the migrating
// step has seen it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CampaignQueueTest,
    ::testing::Values(
        QueueCase{.name = "HeldUntilTheGeoAnswer",
                  .recordedAtStart = {},
                  .recordedAtEnd = {"e1", "last"},
                  .geoGroup = "US"},
        QueueCase{.name = "HeldWhileTheBridgeIsNotInitialised",
                  .fetchComplete = false,
                  .recordedAtStart = {},
                  .recordedAtEnd = {},
                  .heldAtEnd = 2,
                  .geoGroup = "US"},
        QueueCase{.name = "AGeoAnswerThatNeverComesTimesOut",
                  .geo = std::nullopt,
                  .secondsAfter = 10.5f,
                  .recordedAtStart = {},
                  .recordedAtEnd = {"e1", "last"},
                  .geoGroup = "",
                  .warning = "no geo answer within 10 s"},
        QueueCase{.name = "WithoutTheSdkTheGroupIsSettledAtOnce",
                  .withSdk = false,
                  .geo = std::nullopt,
                  .recordedAtStart = {"e1"},
                  .recordedAtEnd = {"e1", "last"},
                  .geoGroup = ""},
        QueueCase{.name = "TheHeldQueueKeepsTheNewest",
                  .settings = With([](auto& s) { s.maxHeldEvents = 3; }),
                  .eventsBefore = 5,
                  .recordedAtStart = {},
                  .recordedAtEnd = {"e3", "e4", "e5", "last"},
                  .geoGroup = "US",
                  .warning = "3 events held; the oldest, e1, is dropped"},
        QueueCase{.name = "OneBeforeGeoRefusalDropsTheEvent",
                  .beforeGeo = [](const std::string& n) { return n != "e2"; },
                  .eventsBefore = 3,
                  .recordedAtStart = {},
                  .recordedAtEnd = {"e1", "e3", "last"},
                  .migrated = Names{"e1", "e2", "e3", "last"},
                  .geoGroup = "US"},
        QueueCase{.name = "RecordingSwitchedOff",
                  .settings = With([](auto& s) { s.recordEvents = false; }),
                  .recordedAtStart = {},
                  .recordedAtEnd = {},
                  .migrated = Names{"e1", "last"},
                  .geoGroup = "US"},
        QueueCase{.name = "TheGeoFilterRefusesWhatItsGroupDoesNotList",
                  .settings = With([](auto& s) { s.geoFilter = {{"US", {"last"}}, {"FR", {"*"}}}; }),
                  .recordedAtStart = {},
                  .recordedAtEnd = {"last"},
                  .migrated = Names{"e1", "last"},
                  .geoGroup = "US"},
        QueueCase{.name = "AGroupWithoutARuleLetsAllThrough",
                  .geo = "DE",
                  .settings = With([](auto& s) { s.geoFilter = {{"US", {"last"}}}; }),
                  .recordedAtStart = {},
                  .recordedAtEnd = {"e1", "last"},
                  .geoGroup = "DE"}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

using CampaignEventTest = hftest::EngineFixture;

TEST_F(CampaignEventTest, EveryBeforeGeoStepRunsEvenAfterARefusal) {
    Sdk().CompleteFetch(true);
    auto observer = std::make_shared<ScriptedPreprocessor>();
    auto& manager = StartCampaign(true, observer);
    auto refuses = std::make_shared<ScriptedPreprocessor>([](const std::string&) { return false; });
    auto after = std::make_shared<ScriptedPreprocessor>();
    // The refusing step goes first; in the other order the test could not tell whether a refusal
    // stops the steps behind it.
    manager.RegisterEventBeforeGeoPreprocessor(refuses);
    manager.RegisterEventBeforeGeoPreprocessor(after);
    manager.FetchGeo();
    manager.Initialize(nullptr);
    Sdk().SetGeoCode("US");
    // No frame is stepped after the geo answer, so the group must be settled by the time this call
    // runs.
    analytics::MirraFlurry::LogEventDeltaDNA("dropped", {});
    // A refusal does not keep the later before-geo step from seeing the event.
    EXPECT_EQ(after->seen, Names{"dropped"});
    EXPECT_TRUE(observer->seen.empty());
    EXPECT_TRUE(AppAnalyticsEvents().empty());
}

TEST_F(CampaignEventTest, TheSdksExtraParametersAreAddedWithoutReplacingAndABrokenTextAddsNone) {
    Sdk().CompleteFetch(true);
    // The key "n" collides on purpose with the event's own parameter: the event's 1 has to
    // survive, while "abGroup" is new and gets added.
    Sdk().SetAdditionalParams(R"({"abGroup":"B","n":99})");
    auto observer = std::make_shared<ScriptedPreprocessor>();
    auto& manager = StartCampaign(true, observer);
    manager.FetchGeo();
    manager.Initialize(nullptr);
    Sdk().SetGeoCode("US");
    analytics::MirraFlurry::LogEventDeltaDNA("levelUp", {{"n", 1}});
    ASSERT_EQ(observer->seen, Names{"levelUp"});
    EXPECT_EQ(std::any_cast<std::string>(observer->last.parameters.at("abGroup")), "B");
    // The cast throws unless the value is still an int, so this checks the type the caller passed
    // as well as the number.
    EXPECT_EQ(std::any_cast<int>(observer->last.parameters.at("n")), 1);
    // What the SDK's app-analytics target got carries the same parameters.
    const auto& sent = Sdk().LoggedEvents().back();
    EXPECT_EQ(sent.targets, 4);
    EXPECT_EQ(std::any_cast<std::string>(sent.parameters.at("abGroup")), "B");

    // Valid JSON but an array, so it offers no named parameters. The event is still recorded, and
    // "abGroup" from the earlier text must not linger.
    Sdk().SetAdditionalParams("[1,2]");
    analytics::MirraFlurry::LogEventDeltaDNA("levelUp", {});
    EXPECT_EQ(observer->last.parameters.count("abGroup"), 0u);
    ExpectLogContains("GetAdditionalParams: not a JSON object");
}

TEST_F(CampaignEventTest, AnEventWithoutANameIsRefusedByTheRecordBridge) {
    Sdk().SetAnalyticsAvailable(true);
    analytics::FirebaseLMKCampaignBridge bridge;
    int ended = 0;
    // The first callback would add 1, the second adds 10 on success and 100 on an error. A total
    // of 10 therefore means that the nameless event never called back and the named one succeeded
    // once.
    bridge.RecordEvent({"", {}}, [&ended](const char*) { ++ended; });
    bridge.RecordEvent({"ok", {}}, [&ended](const char* error) { ended += error == nullptr ? 10 : 100; });
    EXPECT_EQ(ended, 10);
    EXPECT_EQ(AppAnalyticsEvents(), Names{"ok"});
    ExpectLogContains("an event without a name is not recorded");
}

} // namespace analyticstest
