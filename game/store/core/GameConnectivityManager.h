#pragma once
// GameConnectivityManager: the check, around the store, that the device really reaches the
// network. The store and offer popups attach one to themselves when they start; attaching starts
// nothing. Asked to check (StartCheck), it first looks whether the store shows a price for the
// first gem pack (then the network is evidently fine), and only when it does not pings the
// configured address up to repeatCount times, showing GameConnectivityTipPopup when no reply
// came. A check ends completed whatever its outcome; a new check needs a new popup. Destroying
// the popup stops the check. Owned by the engine; main thread.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>

namespace fw {
class VexaPing;
}

namespace game {

// What a GameConnectivityManager holds once it checks; a clone of its template starts without it.
struct GameConnectivityManagerRun {
    // Not called by the game; kept for callers that want the outcome.
    std::function<void(bool)> ResultAction;
    bool hasIAPPrice = false;
    bool m_InAttempt = false;
    bool m_Connected = false;
    bool m_CheckCompleted = false;
    bool m_InShowTip = false;
};

struct GameConnectivityManagerHeld {
    engine::Ref<fw::VexaPing> m_VexaPing;
    bool _checkRunning = false;
};

class GameConnectivityManager : public fw::GameView,
                                public base::FreshOnCopyFields<GameConnectivityManagerRun>,
                                private base::FreshOnCopyFields<GameConnectivityManagerHeld> {
    HF_COMPONENT(GameConnectivityManager, "game::GameConnectivityManager")
    HF_INJECTABLE(GameConnectivityManager, fw::GameView);

public:
    // What to ping: "host[:port]", the seconds one attempt may take and the most attempts.
    struct ConfigData {
        std::string url = "8.8.8.8:53";
        int timeout = 2;
        int repeatCount = 3;
    };
    using PingListener = std::function<void(engine::NetworkReachability, int milliseconds, const std::string& info)>;

    GameConnectivityManager() = default;
    GameConnectivityManager(const GameConnectivityManager&) = default;

    ConfigData m_ConfigData;

    // The store shows a (localised) price for the first gem pack.
    static bool GetPriceEnable();
    // Starts the check unless one runs or one has ended; needDelay is not used.
    void StartCheck(bool needDelay = false);
    void StopCheck();
    // False while a ping is under way; else starts one that reports to the listener and answers true.
    bool CheckConnection(PingListener listener);
    // The tip popup, at most one at a time.
    void ShowConnectTipPopup();
    bool CheckRunning() const { return _checkRunning; }

    void OnDestroy() override;

private:
    engine::Routine CheckRoutine();
    engine::Routine ConnectionProcess();
};

} // namespace game
