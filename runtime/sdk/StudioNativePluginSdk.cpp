/*
 * Keeps the plug-in's scripted state in memory, in the current engine's service or, without an
 * engine, in one process-wide fallback. Shown alerts are only stored; the answer goes out when a
 * press or cancel sends an engine message.
 */
#include "runtime/sdk/StudioNativePluginSdk.h"

#include "runtime/engine/core/Engine.h"
#include "runtime/sdk/NativeMessageSender.h"

namespace sdk {

StudioNativePluginSdk& StudioNativePluginSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<StudioNativePluginSdk>();
    }
    static StudioNativePluginSdk fallback;
    return fallback;
}

// A missing file and a missing key both give an empty string, and find adds no entry to the map.
std::string StudioNativePluginSdk::NativeGetString(const std::string& key, const std::string& file) const {
    auto f = files_.find(file);
    if (f == files_.end()) {
        return {};
    }
    auto it = f->second.find(key);
    return it == f->second.end() ? std::string() : it->second;
}

void StudioNativePluginSdk::NativeSetString(const std::string& key, const std::string& value,
                                            const std::string& file) {
    files_[file][key] = value;
}

void StudioNativePluginSdk::ShowAlertView(Alert alert) {
    alerts_.push_back(std::move(alert));
}

// The alert stays in the list after its answer.
void StudioNativePluginSdk::PressAlertButton(const std::string& title) const {
    NativeMessageSender::Send(kReceiverObject, "OnAlertViewClicked", title);
}

void StudioNativePluginSdk::CancelAlert() const {
    NativeMessageSender::Send(kReceiverObject, "OnAlertViewCancelled");
}

} // namespace sdk
