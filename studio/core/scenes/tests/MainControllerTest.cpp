// The main controller: sessions and minutes of play, session milestones, the game's pause of time,
// the drag threshold and the UI camera.
#include "studio/core/debug/CommonDebugData.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/ui/ComPopupManager.h"
#include "platform/native/MirraPluginManager.h"
#include "runtime/engine/app/Screen.h"
#include "studio/core/localization/MirraLanguageSignals.h"
#include "studio/core/localization/MirraLocalizationModule.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/tests/UiTestUtil.h"
#include "studio/core/scenes/tests/SceneFixture.h"
#include "studio/core/settings/DebugSettings.h"

#include <cstdint>

namespace scenetest {

using MainControllerTest = StudioSceneSwitchTest;

TEST_F(MainControllerTest, TheStartCountsOneSessionAndTheStartModuleIsAModuleOfTheController) {
    EXPECT_EQ(Record()->SessionNumber(), 1);
    EXPECT_EQ(studio::MirraMainController::Instance(), controller_);
    EXPECT_EQ(controller_->StartModule()->gameObject()->name(), "Module_TestStartModule");
    EXPECT_EQ(controller_->StartModule()->transform()->parent(), controller_->transform());
    // The injector must hand out the very object the controller holds, or injected users would
    // read a different scene table.
    EXPECT_EQ(studio::MirraRoot::GetInstance<studio::MirraStartModule>().get(), controller_->StartModule());
    // The start module brings the localisation module, which binds the language signals.
    EXPECT_TRUE(controller_->HasModule<studio::MirraLocalizationModule>());
    EXPECT_NE(studio::MirraRoot::TryGetInstance<studio::MirraLanguageSetSingal>(), nullptr);
}

// What the modules write while the controller starts (two saves here) and the session count reach
// the file in one commit.
class MainControllerStartTest : public StudioSceneSwitchTest {
protected:
    void SetUp() override {
        // Installed before the base set-up, because that is what starts the controller and runs
        // this hook. The commit count is taken inside it, so commits made earlier in the set-up
        // are left out.
        StartModuleWrites() = [this] {
            before_ = fw::testdata::FileCommits(dbFile);
            auto record = studio::MirraRoot::GetInstance<studio::MirraGlobalRecordModel>();
            record->set_GameDuration(7);
            record->set_FunnelSceneCount(3);
        };
        StudioSceneSwitchTest::SetUp();
        // The hook captures this fixture, so it must not stay installed for a later test's start.
        StartModuleWrites() = {};
        after_ = fw::testdata::FileCommits(dbFile);
    }
    void TearDown() override {
        // Cleared again here in case the set-up was left before its own clearing.
        StartModuleWrites() = {};
        StudioSceneSwitchTest::TearDown();
    }
    std::uint32_t before_ = 0;
    std::uint32_t after_ = 0;
};

TEST_F(MainControllerStartTest, TheModulesStartWritesAndTheSessionCountAreOneCommit) {
    // The two setters and the session count make three changes, which must raise the number of
    // commits by exactly one.
    EXPECT_EQ(after_, before_ + 1);
    const std::string stored = fw::testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'MirraRecordState'");
    // Read back from the database file rather than from the model, so the values are known to have
    // been stored.
    const auto data = nlohmann::json::parse(stored);
    EXPECT_EQ(data.value("mSessionNumber", 0), 1) << stored;
    EXPECT_EQ(data.value("mGameDuration", 0), 7) << stored;
    EXPECT_EQ(data.value("mFunnelSceneCount", 0), 3) << stored;
}

// Play time runs 59 s (0 minutes), 61 s (1), stands at 61 s through the 180 s pause, then reaches
// 119 s (still 1) and 121 s (2). The second left over before the pause must therefore survive it.
// Steps of 0.25 s are exact in binary, so no rounding error builds up near the minute marks.
TEST_F(MainControllerTest, MinutesOfPlayCountFullMinutesOfGameTimeAndStandStillWhileTheGameIsPaused) {
    const float dt = 0.25f;
    StepSeconds(59.0f, dt);
    EXPECT_EQ(Record()->GameDuration(), 0);
    StepSeconds(2.0f, dt);
    EXPECT_EQ(Record()->GameDuration(), 1);
    controller_->PauseGame();
    StepSeconds(180.0f, dt);
    EXPECT_EQ(Record()->GameDuration(), 1) << "no minute passes while the time scale is 0";
    controller_->ResumeGame();
    StepSeconds(58.0f, dt);
    EXPECT_EQ(Record()->GameDuration(), 1) << "a partial minute never counts";
    StepSeconds(2.0f, dt);
    EXPECT_EQ(Record()->GameDuration(), 2);
}

TEST_F(MainControllerTest, PauseRemembersTheTimeScaleOfTheFirstPauseAndResumeRestoresIt) {
    engine::Time::set_timeScale(0.5f);
    controller_->PauseGame();
    // The second pause finds a time scale of 0; remembering that value would make the resume leave
    // the game frozen.
    controller_->PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(controller_->IsGamePaused());
    controller_->ResumeGame();
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(controller_->IsGamePaused());
    engine::Time::set_timeScale(2.0f);
    controller_->ResumeGame(); // without a pause: the remembered value
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

// Every row starts with no milestone marked as sent and replays consecutive sessions. The session
// number goes up before the check, so 4 sessions before means the first replayed one is the 5th.
// At most one event goes out per session, the highest one reached and not yet sent: starting from
// 19, session 20 sends the 20 event, 21 the 10 event, 22 the 5 event and 23 none.
TEST_F(MainControllerTest, SessionMilestonesAreSentOncePerSessionAndLowerOnesFollowInLaterSessions) {
    struct Session {
        // Days since installation; the upper limits are exclusive, so 1.0 is no longer the first
        // day and 30.0 is outside the thirty days, while 29.9 is inside.
        double days;
        std::vector<std::string> events; // sent in that session
    };
    struct Case {
        const char* name;
        int sessionsBefore;
        std::vector<Session> sessions;
    };
    const std::vector<Case> cases = {
        {"first-day player reaching 5, 10 and 20",
         4,
         {{0.2, {"FirstDay_Completed_5_sessions"}},
          {0.2, {}},
          {0.3, {}},
          {0.3, {}},
          {0.3, {}},
          {0.4, {"FirstDay_Completed_10_sessions"}}}},
        {"first-day player already at 20",
         19,
         {{0.5, {"FirstDay_Completed_20_sessions"}},
          {0.5, {"FirstDay_Completed_10_sessions"}},
          {0.6, {"FirstDay_Completed_5_sessions"}},
          {0.6, {}}}},
        {"second day: no first-day milestone", 19, {{1.0, {}}}},
        {"thirty sessions within thirty days", 29, {{29.9, {"Completed_30_sessions"}}, {29.95, {}}}},
        {"thirty sessions on day thirty", 29, {{30.0, {}}, {31.0, {}}}},
        {"unknown install time: nothing", 29, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : {"AFSession30Event", "AFFDSession5", "AFFDSession10", "AFFDSession20"}) {
            // What was sent is remembered in PlayerPrefs, which outlasts a case; without this a
            // later case would find its milestones used up.
            engine::PlayerPrefs::DeleteKey(key);
        }
        Record()->set_SessionNumber(c.sessionsBefore);
        for (const Session& s : c.sessions) {
            // Emptied for each session, so the comparison also catches an event repeated from an
            // earlier one.
            appsFlyer_->events.clear();
            const double days = s.days;
            controller_->daysSinceInstall = [days] { return std::optional<double>(days); };
            controller_->RecodeSessionNumber();
            EXPECT_EQ(appsFlyer_->events, s.events) << "session " << Record()->SessionNumber();
        }
        // An empty session list stands for an unknown install time, for which the function returns
        // an empty optional.
        if (c.sessions.empty()) {
            appsFlyer_->events.clear();
            controller_->daysSinceInstall = [] { return std::optional<double>(); };
            controller_->RecodeSessionNumber();
            EXPECT_TRUE(appsFlyer_->events.empty());
        }
    }
    // The last case ran a 30th session with the install time unknown. The mark must stay unset, so
    // the milestone can still be sent once the time is known.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AFFDSession5", 0), 0);
}

// Half a centimetre is dpi * 0.5 / 2.54 pixels, cut to a whole number: 100 dpi gives 19.68, so 19,
// which is below 1080 / 50 = 21 and stands. At 200 pixels wide the upper bound is 4, lower than
// the minimum of 5. The order of the tests then decides: a computed 3 becomes 5, but a computed 7
// passes the minimum and is cut to 4.
TEST_F(MainControllerTest, TheDragThresholdIsHalfACentimetreClampedToTheScreen) {
    struct Case {
        int width;
        int height;
        float dpi;
        int expected;
    };
    const std::vector<Case> cases = {
        {1080, 1920, 420.0f, 21},                        // 82 clamped to 1080 / 50
        {1080, 1920, 100.0f, 19}, {200, 400, 100.0f, 4}, // computed 19, upper bound 4
        {200, 400, 40.0f, 4},                            // computed 7, above the bound
        {200, 400, 20.0f, 5},                            // computed 3: the lower bound is tested first
    };
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // CorrectDragThreshold takes no argument, so the event system under test has to be the current
    // one.
    engine::EventSystem::set_current(events);
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height, true);
        engine::Screen::set_dpi(c.dpi);
        studio::MirraMainController::CorrectDragThreshold();
        EXPECT_EQ(events->pixelDragThreshold(), c.expected) << c.width << "x" << c.height << " at " << c.dpi;
    }
    // Screen size and dpi are global and would carry over into the next test.
    engine::Screen::ResetForTests();
}

TEST_F(MainControllerTest, TheUICameraIsThePopupManagersAndASwitchClearsTheCache) {
    EXPECT_EQ(studio::MirraMainController::UICamera(), nullptr);
    auto* popups = game::ComPopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    // The popup manager's object carries the UI camera (added here when it has none).
    auto* camera = popups->gameObject()->GetComponent<engine::Camera>();
    if (camera == nullptr) {
        camera = popups->gameObject()->AddComponent<engine::Camera>();
    }
    // The null answer given earlier must not have been cached, or the camera would not be found
    // now.
    EXPECT_EQ(studio::MirraMainController::UICamera(), camera);
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    studio::MirraMainController::set_UICamera(other);
    EXPECT_EQ(studio::MirraMainController::UICamera(), other);
    studio::MirraMainController::EnterScene(MirraSceneID::Dress);
    StepSeconds(3.0f);
    // The camera set by hand is forgotten with the switch, and the lookup finds the popup
    // manager's camera again, which has lived through the scene change.
    EXPECT_EQ(studio::MirraMainController::UICamera(), camera);
}

TEST_F(MainControllerTest, APointerOverAUIGraphicIsOverTheUI) {
    EXPECT_FALSE(controller_->IsPointerOverUIObject({500.0f, 500.0f})) << "no event system";
    auto* canvas = engine::uitest::MakeCanvas();
    engine::uitest::MakeImage("Button", canvas->transform(), {0.0f, 0.0f}, {100.0f, 100.0f});
    StepFrames(1);
    EXPECT_TRUE(controller_->IsPointerOverUIObject({500.0f, 500.0f}));
    // This point lies on the canvas but outside the 100 by 100 image: the graphic's rectangle
    // counts, not the canvas area.
    EXPECT_FALSE(controller_->IsPointerOverUIObject({100.0f, 100.0f}));
    engine::Screen::ResetForTests();
}

} // namespace scenetest

namespace scenetest {

namespace {
// An empty component that gives a routine a host, so the test can destroy the host while the
// routine waits.
class TouchHoldHost : public engine::MonoBehaviour {
    HF_COMPONENT(TouchHoldHost, "scenetest::TouchHoldHost")
};
} // namespace

// Routines that keep touch off hold a claim each: touch returns only when the last claim goes,
// whether its routine ended or its host object was destroyed, and a switch's own "touch on" does
// not give it back early.
TEST_F(MainControllerTest, TouchStaysOffWhileAnyHoldIsClaimedAndComesBackWithTheLast) {
    ASSERT_TRUE(controller_->TouchEnable());
    // Held in an optional so that reset() can run the claim's destructor in the middle of the
    // test.
    std::optional<studio::MirraTouchHold> first(studio::MirraMainController::HoldTouch());
    studio::MirraTouchHold second = studio::MirraMainController::HoldTouch();
    EXPECT_FALSE(controller_->TouchEnable());
    first.reset();
    EXPECT_FALSE(controller_->TouchEnable()) << "an overlapping claim still holds";
    controller_->set_TouchEnable(true);
    EXPECT_FALSE(controller_->TouchEnable()) << "an explicit touch-on does not cancel a claim";
    // A move hands the claim over without releasing it: the source no longer holds anything, and
    // touch waits for the new owner.
    studio::MirraTouchHold moved = std::move(second);
    EXPECT_FALSE(second.Held());
    moved.Release();
    // A second release must change nothing; if it counted, the hold count would drop below 0 and a
    // later claim would not keep touch off.
    moved.Release();
    EXPECT_TRUE(controller_->TouchEnable());
    EXPECT_EQ(controller_->TouchHoldCount(), 0);

    // A routine's claim goes with the routine's host.
    engine::GameObject* host = engine::GameObject::Create("Host");
    auto* holder = host->AddComponent<TouchHoldHost>();
    // The lambda captures nothing on purpose: its closure object is gone after this statement,
    // while the coroutine lives on and could no longer reach any captures.
    holder->StartCoroutine([]() -> engine::Routine {
        studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
        // Far longer than the few frames stepped here, so the claim cannot end by the routine
        // finishing. Destroying the host destroys the suspended routine, and with it the local
        // hold.
        co_yield engine::WaitForSeconds{100.0f};
    }());
    StepFrames(2);
    EXPECT_FALSE(controller_->TouchEnable());
    engine::Object::Destroy(host);
    StepFrames(1);
    EXPECT_TRUE(controller_->TouchEnable());
}

TEST_F(MainControllerTest, GodModeLogsTheDaysSinceInstallAndEachMilestoneSent) {
    // God mode exists in development builds only.
    fw::BuildSettings::set_DevelopmentBuild(true);
    // Its destructor resets the global build setting even when one of the ASSERT lines below
    // leaves the test early.
    struct DevBuildReset {
        ~DevBuildReset() { fw::BuildSettings::Reset(); }
    } devBuildReset;
    studio::DebugSettings* debug = studio::DebugSettings::Instance();
    ASSERT_NE(debug, nullptr);
    // Added only when absent, since the settings instance may already carry the module.
    if (studio::CommonDebugData::SettingsInstance() == nullptr) {
        debug->AddModule(std::make_unique<studio::CommonDebugData>());
    }
    ASSERT_NE(studio::CommonDebugData::SettingsInstance(), nullptr);
    studio::CommonDebugData::SettingsInstance()->godMode = true;
    struct Case {
        const char* name;
        bool globalSwitch;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"god mode", true, {"RRRRRR TotalDays 0.5", "RRRRRR AFFDSession5"}},
        {"global debug switch off", false, {}},
    };
    for (const Case& c : cases) {
        debug->set_IsEnabled(c.globalSwitch);
        // Clearing the mark and going back to 4 sessions makes each case send the 5-session
        // milestone afresh.
        engine::PlayerPrefs::DeleteKey("AFFDSession5");
        Record()->set_SessionNumber(4);
        controller_->daysSinceInstall = [] { return std::optional<double>(0.5); };
        ClearLog();
        controller_->RecodeSessionNumber();
        std::vector<std::string> lines;
        for (const std::string& m : LogMessages(engine::LogType::Error)) {
            // Searching backwards from position 0 tests for a prefix; other errors in the log are
            // left out of the comparison.
            if (m.rfind("RRRRRR", 0) == 0) {
                lines.push_back(m);
            }
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        // The event goes out in both cases: the debug switch silences the log lines, not the
        // milestone.
        EXPECT_EQ(appsFlyer_->events.back(), "FirstDay_Completed_5_sessions") << c.name;
    }
}

TEST_F(MainControllerTest, ThePluginManagerIsTheTemplatesAndAbsentWithoutOne) {
    EXPECT_EQ(studio::MirraMainController::PluginManager(), nullptr) << "this controller was built by hand";
    auto* plugins = engine::GameObject::Create("MirraPluginManager")->AddComponent<platform::MirraPluginManager>();
    controller_->pluginManager = engine::Ref<platform::MirraPluginManager>(plugins);
    // The getter follows the controller's field as it is now, so the null returned before does not
    // stick.
    EXPECT_EQ(studio::MirraMainController::PluginManager(), plugins);
}

} // namespace scenetest
