#pragma once
// DDNAPushManager: the push service. It listens to cloud messaging from the first start-up step,
// keeps the payloads that arrive before the game's adapter is set (each text once, at most
// kMaxPendingPayloads) and hands them over in arrival order when the adapter is set; later payloads
// go straight to the adapter. One instance per engine world; main thread only.

#include "platform/messaging/DDNAPushAdapter.h"
#include "platform/messaging/DDNAPushUtil.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

class DDNAPushManager : public studio::GeneralDefaultSingleton<DDNAPushManager> {
public:
    // Pushes come from outside; a flood before the game is ready must not grow without bound.
    static constexpr std::size_t kMaxPendingPayloads = 32;

    void Initialize();
    bool IsNotificationEnabled() const;
    // True once registered; false while no adapter is set or it is not at its registration point.
    bool RegisterForPush();
    bool IsRegisteredForPush() const { return _isAlreadyRegistered; }

    void set_Adapter(DDNAPushAdapter* adapter);
    DDNAPushAdapter* Adapter() const { return _adapter.get(); }

    void ReceiveMessage(const std::string& payload, PushReceiveType receiveType);
    // Editor and debug use: the text as if received.
    void SimulateNotification(const std::string& notification, PushReceiveType receiveType) {
        ReceiveMessage(notification, receiveType);
    }
    void RequestIOSAuthorization() {}

    const std::vector<std::pair<std::string, PushReceiveType>>& PendingPayloads() const {
        return _pendingPayloads;
    }

private:
    void ListenEvents();
    bool IsAdapterReady() const;
    void AddPendingPush(const std::string& payload, PushReceiveType receiveType);
    void DispatchPendingPayloads();

    bool _isAlreadyRegistered = false;
    std::vector<std::pair<std::string, PushReceiveType>> _pendingPayloads;
    engine::Ref<DDNAPushAdapter> _adapter;
    bool _isListening = false;
};

} // namespace platform
