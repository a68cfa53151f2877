/*
 * Lets the notification tests drive the real manager and see what it does from both ends.
 * StartManager picks the platform, installs the adapter and initializes the manager; afterwards a
 * test reads the adapter for what the manager reported and Service() for what reached the device.
 * Service() tells something only after a start with true, since otherwise scheduling goes to the
 * simulation.
 */
#pragma once
// A recording adapter and a fixture whose manager runs on the device's notification service (the
// stand-in) or on the in-game simulation.

#include "platform/notifications/INotificationAdapter.h"
#include "platform/notifications/LocalNotificationDebugData.h"
#include "platform/notifications/NotificationManager.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/MobileNotificationsSdk.h"
#include "testing/engine/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace platformtest {

// Keeps every reported notification in call order. The two simulated flags hold only the value of
// the latest call, so they say nothing about earlier entries.
class RecordingNotificationAdapter : public platform::INotificationAdapter {
public:
    std::string TypeName() const override { return "RecordingNotificationAdapter"; }
    void OverrideDynamicInfo(platform::NotificationDynamicInfo& info, const std::string& fireKey) override {
        // An empty newTitle means the title is left as it came, so tests that do not set it see no
        // rewrite.
        if (!newTitle.empty()) {
            info.Title = newTitle;
        }
        if (fireKey == "Later") {
            info.FireTime = dynamicTime;
        }
    }
    void OnNotificationScheduled(const platform::Notification& n, bool simulated) override {
        scheduled.push_back(n);
        scheduledSimulated = simulated;
    }
    void OnNotificationReceived(const platform::Notification& n, bool simulated) override {
        received.push_back(n);
        receivedSimulated = simulated;
    }
    void OnOtherNotificationReceived(const std::string&, bool) override {}

    std::string newTitle;
    base::DateTime dynamicTime = base::DateTime::MinValue;
    std::vector<platform::Notification> scheduled;
    std::vector<platform::Notification> received;
    bool scheduledSimulated = false;
    bool receivedSimulated = false;
};

class NotificationFixture : public hftest::EngineFixture {
protected:
    // The module logs every level, so refusals can be read in the log.
    void SetUp() override {
        // The base fixture goes first, so the debug settings fetched next belong to the world it
        // has set up.
        hftest::EngineFixture::SetUp();
        studio::DebugSettings* debug = studio::DebugSettings::Instance();
        debug->set_IsEnabled(true);
        auto module = std::make_unique<platform::LocalNotificationDebugData>();
        module->settings.logLevel = studio::LogUtil::LogLevel::Verbose;
        debug->AddModule(std::move(module));
    }
    void TearDown() override {
        // Undoes the choice made by StartManager, so a test run as Android does not leave that
        // platform to the next one.
        engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
        hftest::EngineFixture::TearDown();
    }
    // The manager, started on the chosen platform with the recording adapter.
    platform::NotificationManager& StartManager(bool android) {
        // Platform and adapter are set before Initialize, so both are in place when the manager
        // starts.
        engine::Application::set_platform(android ? engine::RuntimePlatform::Android
                                                  : engine::RuntimePlatform::LinuxPlayer);
        auto* manager = platform::NotificationManager::Instance();
        manager->set_Adapter(adapter);
        manager->Initialize();
        return *manager;
    }
    sdk::MobileNotificationsSdk& Service() { return sdk::MobileNotificationsSdk::Current(); }

    std::shared_ptr<RecordingNotificationAdapter> adapter = std::make_shared<RecordingNotificationAdapter>();
};

} // namespace platformtest
