// The plug-in manager's local notifications: the stored id list read defensively, only what the
// notification module took remembered, the general signal dispatched on pause and quit, and every
// remembered notification cancelled on resume (once the module has started); the camera signs by
// device model and the permission prompt's single answer.
#include "framework/services/platform/LpxSignals.h"
#include "platform/native/MirraPluginManager.h"
#include "platform/notifications/NotificationManager.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/inject/Context.h"
#include "runtime/sdk/MobileNotificationsSdk.h"
#include "runtime/sdk/NativeSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platformtest {

// RequestPermission is a static coroutine, so the last test needs some component to run it on.
class PluginManagerRoutineHost : public engine::MonoBehaviour {
    HF_COMPONENT(PluginManagerRoutineHost, "platformtest::PluginManagerRoutineHost")
};

namespace {

constexpr const char* kIdsKey = platform::MirraPluginManager::PREFS_KEY_NOTIFICATION_IDS;

// Builds the small game context a manager registers with and counts, in requests_, how often the
// manager asks for the notification plan. The listener only counts; the tests schedule
// notifications themselves.
class MirraPluginManagerNotificationsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // Ids left by an earlier test would be loaded and cancelled by the next manager, so the
        // key is deleted on both sides of a test.
        engine::PlayerPrefs::DeleteKey(kIdsKey);
        context_ = std::make_unique<inject::Context>(engine::GameObject::Create("GameRoot"));
        // What a view of the game context is given: the context's life-cycle signals and model, and
        // the general local-notification signal.
        auto& binder = context_->injectionBinder();
        binder.Bind<fw::StartSignal>().ToSingleton();
        binder.Bind<fw::StartSceneSignal>().ToSingleton();
        binder.Bind<fw::GameStateModel>().ToSingleton();
        binder.Bind<fw::RequestGeneralLocalNotificationSignal>().ToSingleton();
        signal_ = context_->injectionBinder().GetInstance<fw::RequestGeneralLocalNotificationSignal>();
        signal_->AddListener([this] { ++requests_; });
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteKey(kIdsKey);
        engine::Application::ResetForTests();
        // The context hangs on a game object, so it is released while the fixture's engine still
        // stands.
        context_.reset();
        hftest::EngineFixture::TearDown();
    }
    // The manager starts during the stepped frame, so its clearing of stored ids has already been
    // tried when this returns. The context must exist before this call.
    platform::MirraPluginManager* CreateManager() {
        auto* manager =
            engine::GameObject::Create("MirraPluginManager")->AddComponent<platform::MirraPluginManager>();
        StepFrames(1);
        return manager;
    }
    // The notification module on the device's notification service, whose calls the stand-in keeps.
    static void StartModule() {
        engine::Application::set_platform(engine::RuntimePlatform::Android);
        platform::NotificationManager::Instance()->Initialize();
    }
    // The notification service's calls of one kind, by id.
    static std::vector<std::string> Calls(const std::string& operation) {
        // A recorded call reads like "CancelScheduledNotification(5)" and yields "5": the prefix
        // is cut from the front and the closing bracket from the end. The opening bracket belongs
        // to the prefix, so an operation whose name merely begins the same way does not match.
        std::vector<std::string> out;
        for (const std::string& call : sdk::MobileNotificationsSdk::Current().calls()) {
            const std::string prefix = operation + "(";
            if (call.rfind(prefix, 0) == 0) {
                out.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
            }
        }
        return out;
    }
    // The time is given relative to now, so a negative one lies in the past; the default repeat is
    // zero, meaning none.
    static bool Schedule(int id, base::TimeSpan ahead, base::TimeSpan repeat = {}) {
        return platform::MirraPluginManager::ScheduleLocalNotification(id, "Title", "Body", "energy_full",
                                                                       base::DateTime::Now() + ahead, repeat);
    }

    std::unique_ptr<inject::Context> context_;
    std::shared_ptr<fw::RequestGeneralLocalNotificationSignal> signal_;
    int requests_ = 0;
};

TEST_F(MirraPluginManagerNotificationsTest, TheStoredIdListKeepsOnlyWholeIds) {
    struct Case {
        std::string stored;
        std::set<int> ids;
    };
    // Entries that are not a whole int are dropped one by one without losing the rest. In the last
    // string 2147483648 is one above the largest 32-bit int, and " 5" and "6 " carry spaces, so 1
    // and -4 remain.
    const std::vector<Case> cases = {
        {"3,,x,7", {3, 7}},
        {"", {}},
        {"12", {12}},
        {"1,2147483648,-4, 5,6 ", {1, -4}},
    };
    StartModule();
    for (const Case& c : cases) {
        // The ids are held statically, so what the case before loaded is cleared first; the new
        // string is stored only after that.
        platform::MirraPluginManager::ClearLocalNotifications();
        engine::PlayerPrefs::SetString(kIdsKey, c.stored);
        platform::MirraPluginManager::LoadScheduledNotificationIds();
        EXPECT_EQ(platform::MirraPluginManager::ScheduledNotificationIds(), c.ids) << c.stored;
        // The log shows the raw stored string, including the entries that were dropped.
        ExpectLogContains("MirraPluginManager->LoadScheduledNotificationIds: loaded ids: {" + c.stored + "}");
    }
}

// Follows one round of start, pause, scheduling, resume and quit with the module already running.
TEST_F(MirraPluginManagerNotificationsTest, PauseAsksForThePlanAndResumeCancelsWhatWasScheduled) {
    StartModule();
    platform::MirraPluginManager* manager = CreateManager();
    ASSERT_TRUE(manager->registeredWithContext());
    ASSERT_NE(manager->requestGeneralLocalNotificationSignal, nullptr);
    // The key was deleted in SetUp, so reading "" and not the fallback "unset" proves that the
    // start wrote an empty list.
    EXPECT_EQ(engine::PlayerPrefs::GetString(kIdsKey, "unset"), "")
        << "a start clears, even with nothing stored";
    EXPECT_TRUE(Calls("CancelScheduledNotification").empty());

    engine().SetApplicationPaused(true);
    EXPECT_EQ(requests_, 1);
    // Id 2 goes in before id 1, so the stored "1,2,4" shows sorting by id and not by order of
    // scheduling.
    EXPECT_TRUE(Schedule(2, base::TimeSpan::FromHours(3)));
    EXPECT_TRUE(Schedule(1, base::TimeSpan::FromHours(1)));
    EXPECT_FALSE(Schedule(9, base::TimeSpan::FromHours(-1))) << "already past, no repeat";
    // It begins an hour ago like id 9, but a daily repeat puts its next turn 23 hours ahead, so it
    // is taken.
    EXPECT_TRUE(Schedule(4, base::TimeSpan::FromHours(-1), base::TimeSpan::FromDays(1)));
    EXPECT_EQ(engine::PlayerPrefs::GetString(kIdsKey), "1,2,4") << "only what the module took, in set order";

    // Resuming cancels each id twice over: once as scheduled and once as already displayed.
    engine().SetApplicationPaused(false);
    EXPECT_EQ(Calls("CancelScheduledNotification"), (std::vector<std::string>{"1", "2", "4"}));
    EXPECT_EQ(Calls("CancelDisplayedNotification"), (std::vector<std::string>{"1", "2", "4"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString(kIdsKey, "unset"), "");
    EXPECT_TRUE(platform::MirraPluginManager::ScheduledNotificationIds().empty());

    // The count is one for the pause and one for the quit; the resume between them added none.
    manager->OnApplicationQuit();
    EXPECT_EQ(requests_, 2) << "quitting asks for the plan too";
}

// The order matters here: ids are stored, the manager starts, and the module comes up only later.
// Clearing the list earlier would lose the ids before their notifications could be cancelled.
TEST_F(MirraPluginManagerNotificationsTest, AStartBeforeTheModuleIsReadyKeepsTheIdsUntilItIs) {
    engine::PlayerPrefs::SetString(kIdsKey, "5,8");
    CreateManager();
    StepFrames(3);
    EXPECT_EQ(engine::PlayerPrefs::GetString(kIdsKey), "5,8") << "nothing is cancelled yet";
    EXPECT_TRUE(Calls("CancelScheduledNotification").empty());
    // The manager is already waiting, so a single frame after the module starts is enough for it
    // to cancel both ids.
    StartModule();
    StepFrames(1);
    EXPECT_EQ(Calls("CancelScheduledNotification"), (std::vector<std::string>{"5", "8"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString(kIdsKey, "unset"), "");
    // Further frames must not repeat the cancelling, so the recorded calls stay at two.
    StepFrames(3);
    EXPECT_EQ(Calls("CancelScheduledNotification"), (std::vector<std::string>{"5", "8"})) << "cleared once";
}

// One manager serves all cases, so the signs must be worked out from the model and platform at
// each call, not kept from its start.
TEST_F(MirraPluginManagerNotificationsTest, CameraSignsFollowTheDeviceModelAndThePlatform) {
    platform::MirraPluginManager* manager = CreateManager();
    struct Case {
        std::string model;
        engine::RuntimePlatform platform;
        std::vector<float> signs; // front X, front Y, back X, back Y
    };
    // On Android, "Pixel 7" has front and back signs that are opposite, "Nexus 5X" has the back
    // like the front, and "Amazon KFJWI" is flipped against "Pixel 7" on both. On LinuxPlayer the
    // model makes no difference and every sign is 1.
    const std::vector<Case> cases = {
        {"Nexus 5X", engine::RuntimePlatform::Android, {-1, 1, -1, 1}},
        {"Pixel 7", engine::RuntimePlatform::Android, {-1, 1, 1, -1}},
        {"Amazon KFJWI", engine::RuntimePlatform::Android, {1, -1, -1, 1}},
        {"Pixel 7", engine::RuntimePlatform::LinuxPlayer, {1, 1, 1, 1}},
        {"amazon kf", engine::RuntimePlatform::LinuxPlayer, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        engine::SystemInfo::set_deviceModel(c.model);
        engine::Application::set_platform(c.platform);
        EXPECT_EQ((std::vector<float>{manager->FrontCamScaleXReverse(), manager->FrontCamScaleYReverse(),
                                      manager->BackCamScaleXReverse(), manager->BackCamScaleYReverse()}),
                  c.signs)
            << c.model;
    }
    EXPECT_EQ(manager->PermissionFlagsMapping().at("android.permission.WRITE_EXTERNAL_STORAGE"), 2);
}

TEST_F(MirraPluginManagerNotificationsTest, ThePermissionPromptAnswersOnceAtTheEndOfTheFrame) {
    auto* host = engine::GameObject::Create("Host")->AddComponent<PluginManagerRoutineHost>();
    std::vector<bool> answers;
    host->StartCoroutine(platform::MirraPluginManager::RequestPermission(
        "android.permission.WRITE_EXTERNAL_STORAGE", "to save",
        [&](bool granted) { answers.push_back(granted); }));
    EXPECT_TRUE(answers.empty());
    // More frames than the answer needs are stepped, so a second answer would show up in the list
    // as well.
    StepFrames(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    ExpectLogContains("RequestPermission: [android.permission.WRITE_EXTERNAL_STORAGE] to save");
}

} // namespace
} // namespace platformtest

HF_REGISTER_COMPONENT(platformtest::PluginManagerRoutineHost)
