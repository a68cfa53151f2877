#pragma once
// StartPageUtil: what the start page, the cover page and the opening-scene choice share: whether
// the start page is skipped (iOS), the sign modes still to connect, the connection of one sign
// mode, the cloud-data check before play and the cover page's timed wait for a cloud-save start-up
// still running on a fresh game. Static; main thread only.

#include "online/client/SignMode.h"
#include "runtime/async/Task.h"
#include "runtime/engine/routines/Routine.h"

#include <optional>
#include <set>
#include <string>

namespace online {

class StartPageUtil {
public:
    static constexpr float START_SYNC_DEFAULT_TIMEOUT = 2.0f;
    static constexpr const char* EVENT_PARAM_UI_NAME = "StartPage";

    // True on iOS (the bridge's platform id "ios"). A test or tool may force the answer.
    static bool SkipStartPage();
    static void set_SkipStartPage(bool skip);
    static void ClearSkipStartPageOverride();

    // The linkable modes still to connect; none when cloud data sync is off, nothing is linkable
    // or the player already linked a social identity.
    static std::optional<std::set<SignMode>> NeedConnectedSignModes();
    // True when the mode ends linked to this account.
    static async::Task<bool> ConnectSignModeAsync(SignMode signMode);
    // False only while the start-up still runs.
    static async::Task<bool> CheckDataSyncAsync();
    // The cover page runs it to its end before the PreStart stage: on a fresh game it waits (up to
    // the time-out) for a start-up still running and takes a pending cloud save.
    static engine::Routine WaitForStartDataSync();
    // The wait's time-out in seconds: the one set here, else the debug settings' (2 s while they
    // are off).
    static float StartDataSyncTimeout();
    static void set_StartDataSyncTimeout(float seconds);

    static void SendUIInteractionEvent(const std::string& uiName);
    static void SendSocialLoginEvent(SignMode signMode);
    // "StartPageUtil->" + key + ": " + message, verbose.
    static void Log(const std::string& key, const std::string& message);
};

} // namespace online
