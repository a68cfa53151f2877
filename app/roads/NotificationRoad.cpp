/*
 * Takes the game through one pause and resume and logs which local notifications are waiting after
 * each. An analytics event first fills the trigger queue. The pause is then given to the engine,
 * with a listener on the scheduling signal to tell whether the game reacted by itself; if it did
 * not, the road dispatches the signal. The resume works the same way, with the remaining scheduled
 * ids as the test.
 */
#include "app/roads/NotificationRoad.h"
#include "app/ScriptedPlayer.h"

#include "analytics/MirraFlurry.h"
#include "framework/services/platform/LpxSignals.h"
#include "platform/native/MirraPluginManager.h"
#include "platform/notifications/NotificationDefaultPlatform.h"
#include "platform/notifications/NotificationManager.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "studio/core/modules/MirraRoot.h"

#include <string>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("NotificationRoad: " + text);
}

void LogWaiting(const std::string& moment) {
    platform::NotificationDefaultPlatform* simulated = platform::NotificationDefaultPlatform::Instance();
    // Without the simulated service the count is logged as 0 and the listing below is skipped.
    const std::size_t count = simulated ? simulated->Waits().size() : 0;
    Log(moment + ": " + std::to_string(count) + " notification(s) scheduled");
    if (simulated == nullptr) {
        return;
    }
    for (const auto& [id, wait] : simulated->Waits()) {
        Log("  id " + std::to_string(id) + " \"" + (wait.name.empty() ? wait.title : wait.name) +
            "\" fires at " + wait.fireTime.ToString());
    }
}

} // namespace

engine::Routine NotificationRoad::Run() {
    platform::NotificationManager* manager = platform::NotificationManager::Instance();
    engine::Engine* engine = engine::Engine::Current();
    if (manager == nullptr || !manager->IsInitialized() || engine == nullptr) {
        Log("the notification module is not started; nothing to show");
        co_return;
    }
    // The player opens the daily missions' gift box: its reminder waits in the trigger queue.
    ScriptedPlayer::DirectCall("report the daily missions' gift box as opened",
                               "the road stands for the box's tap by its analytics event, which queues the "
                               "reminder; the missions' box is not opened on this road");
    analytics::MirraFlurry::LogEventDeltaDNA("transaction",
                                             {{"buttonID", std::string("DailyMission_gift_box")}});
    Log("trigger notifications queued: " + std::to_string(manager->TriggerQueue().Items().size()));

    auto signal = studio::MirraRoot::TryGetInstance<fw::RequestGeneralLocalNotificationSignal>();
    // Shared between this routine and the listener's lambda, which holds its own reference, so the
    // flag stays valid for as long as either of them exists.
    auto heard = std::make_shared<bool>(false);
    inject::ListenerId listener = signal ? signal->AddListener([heard] { *heard = true; }) : 0;
    Log("the game goes to the background");
    ScriptedPlayer::DirectCall("send the app to the background",
                               "the phone's home key pauses the app; the game has no control for it");
    // The listener has to be in place before this call, or a dispatch made during the pause would
    // go unnoticed and the signal would be sent a second time.
    engine->SetApplicationPaused(true);
    if (signal && !*heard) {
        ScriptedPlayer::DirectCall("schedule the general local notifications",
                                   "the plugin manager does it on a phone's pause, and did not on this one");
        signal->Dispatch();
    }
    // Removed before the routine yields, so the listener does not outlast the check it serves.
    if (signal) {
        signal->RemoveListener(listener);
    }
    LogWaiting("paused");
    co_yield nullptr;

    Log("the game comes back");
    ScriptedPlayer::DirectCall("bring the app back",
                               "the phone resumes the app; the game has no control for it");
    engine->SetApplicationPaused(false);
    // Ids still present right after the resume mean that nothing has cleared them yet; an empty
    // list needs no second clearing.
    if (!platform::MirraPluginManager::ScheduledNotificationIds().empty()) {
        ScriptedPlayer::DirectCall("clear the scheduled local notifications",
                                   "the plugin manager does it on a phone's resume, and did not on this one");
        platform::MirraPluginManager::ClearLocalNotifications();
    }
    LogWaiting("resumed");
}

} // namespace app
