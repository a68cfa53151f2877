/*
 * Keeps one listener per message event and calls it when the script raises that event. The setters
 * replace a slot under mutex_; the raising methods copy the slot under the same lock and call the
 * copy on whichever thread they were called from. An event without a listener does nothing.
 * FromOwnThread supplies another thread for such calls while its caller waits.
 */
#include "runtime/sdk/InAppMessagingSdk.h"

#include "runtime/engine/core/Engine.h"

#include <thread>

namespace sdk {

InAppMessagingSdk& InAppMessagingSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<InAppMessagingSdk>();
    }
    static InAppMessagingSdk fallback;
    return fallback;
}

bool InAppMessagingSdk::getInstance() {
    // A failed attempt gets its own text, so the record shows how available_ stood at each call.
    calls_.push_back(available_ ? "getInstance" : "getInstance(failed)");
    return available_;
}

void InAppMessagingSdk::setClickListener(ClickListener listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    click_ = std::move(listener);
    calls_.push_back("setClickListener");
}

void InAppMessagingSdk::setDismissListener(MessageListener listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    dismiss_ = std::move(listener);
    calls_.push_back("setDismissListener");
}

void InAppMessagingSdk::setImpressionListener(MessageListener listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    impression_ = std::move(listener);
    calls_.push_back("setImpressionListener");
}

void InAppMessagingSdk::setDisplayErrorListener(ErrorListener listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    error_ = std::move(listener);
    calls_.push_back("setDisplayErrorListener");
}

void InAppMessagingSdk::initialize() {
    calls_.push_back("initialize");
}

void InAppMessagingSdk::triggerEvent(const std::string& eventName) {
    calls_.push_back("triggerEvent(" + eventName + ")");
}

void InAppMessagingSdk::Click(const Message& message, const std::string& actionUrl) {
    ClickListener l;
    {
        // The inner block releases the lock before the listener runs. std::mutex is not recursive,
        // so a listener that set another listener with the lock still held could deadlock.
        std::lock_guard<std::mutex> lock(mutex_);
        l = click_;
    }
    if (l) {
        // Both pointers refer to the caller's objects, so a listener that needs the data after it
        // returns has to copy it.
        l(&message, &actionUrl);
    }
}

void InAppMessagingSdk::Dismiss(const Message& message) {
    MessageListener l;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        l = dismiss_;
    }
    if (l) {
        l(&message);
    }
}

void InAppMessagingSdk::Impression(const Message& message) {
    MessageListener l;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        l = impression_;
    }
    if (l) {
        l(&message);
    }
}

void InAppMessagingSdk::DisplayError(const Message& message, const std::string& reason) {
    ErrorListener l;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        l = error_;
    }
    if (l) {
        l(&message, reason);
    }
}

void InAppMessagingSdk::FromOwnThread(const std::function<void()>& step) {
    std::thread worker(step);
    // Once joined, everything the step wrote is visible to the caller. An exception that escapes
    // the step does not arrive here: it ends the process through std::terminate.
    worker.join();
}

} // namespace sdk
