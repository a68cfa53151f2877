#include "runtime/sdk/CloudMessagingSdk.h"

#include "runtime/engine/core/Engine.h"

#include <thread>

namespace sdk {

CloudMessagingSdk& CloudMessagingSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<CloudMessagingSdk>();
    }
    static CloudMessagingSdk fallback;
    return fallback;
}

bool CloudMessagingSdk::getInstance() {
    calls_.push_back(available_ ? "getInstance" : "getInstance(failed)");
    return available_;
}

void CloudMessagingSdk::enableDebugLog(bool enable) {
    debugLog_ = enable;
    calls_.push_back(enable ? "enableDebugLog(true)" : "enableDebugLog(false)");
}

void CloudMessagingSdk::registerListener(Listener listener) {
    {
        std::lock_guard<std::mutex> lock(listenerMutex_);
        listener_ = std::move(listener);
    }
    calls_.push_back("registerListener");
}

void CloudMessagingSdk::registerOnActivity(bool hasActivity) {
    calls_.push_back(hasActivity ? "registerOnActivity" : "registerOnActivity(null)");
}

void CloudMessagingSdk::Deliver(const Message& message) {
    Listener listener;
    {
        std::lock_guard<std::mutex> lock(listenerMutex_);
        listener = listener_;
    }
    if (listener) {
        listener(message.payload, message.receiveType);
    }
}

void CloudMessagingSdk::DeliverFromOwnThread(const std::vector<Message>& messages) {
    std::thread worker([this, messages] {
        for (const Message& m : messages) {
            Deliver(m);
        }
    });
    worker.join();
}

} // namespace sdk
