#pragma once
// CloudMessagingSdk: the stand-in of the phone's cloud-messaging plug-in. The game registers one
// listener; a test or the program's demo then delivers messages (a JSON payload and the name of how
// it reached the player), either on the caller's thread or, as the real plug-in does, from a thread
// of its own. The plug-in calls the game made are recorded in order. One instance per engine world;
// the listener slot is guarded by its own lock because the delivering thread reads it.

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

class CloudMessagingSdk {
public:
    using Listener = std::function<void(const std::string& payload, const std::string& receiveType)>;
    struct Message {
        std::string payload;
        std::string receiveType; // "InBackground", "InForeground", "InLaunch" or anything else
    };

    static CloudMessagingSdk& Current();

    // --- Plug-in calls (main thread) ---
    // False when the plug-in instance cannot be obtained (scripted).
    bool getInstance();
    void enableDebugLog(bool enable);
    void registerListener(Listener listener);
    void registerOnActivity(bool hasActivity);

    // --- Script ---
    void SetAvailable(bool available) { available_ = available; }
    // Calls the listener on the calling thread; nothing when none is registered.
    void Deliver(const Message& message);
    // Delivers the messages in order from a new thread and returns once that thread has ended.
    void DeliverFromOwnThread(const std::vector<Message>& messages);

    // --- Record ---
    const std::vector<std::string>& Calls() const { return calls_; }
    bool DebugLogEnabled() const { return debugLog_; }

private:
    bool available_ = true;
    bool debugLog_ = false;
    std::vector<std::string> calls_;
    std::mutex listenerMutex_; // guards listener_
    Listener listener_;
};

} // namespace sdk
