#pragma once
// PushStatusSdk: the stand-in of the studio's native push plug-in, which answers whether the player
// allows notifications. Scripted: allowed by default; it can be made unreachable, when the call
// fails as the real bridge's does. Calls are counted per engine world; main thread only.

#include <string>

namespace sdk {

class PushStatusSdk {
public:
    static PushStatusSdk& Current();

    // Throws std::runtime_error while unreachable.
    bool isNotificationEnabled();

    // --- Script ---
    void SetNotificationEnabled(bool enabled) { enabled_ = enabled; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

    // --- Record ---
    int Queries() const { return queries_; }

private:
    bool enabled_ = true;
    bool reachable_ = true;
    int queries_ = 0;
};

} // namespace sdk
