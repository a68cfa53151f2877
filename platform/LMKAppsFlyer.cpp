/*
 * Logs each attribution event by name, then hands it to the sink if one is set.
 */
#include "platform/LMKAppsFlyer.h"

#include "runtime/engine/core/Debug.h"

#include <mutex>
#include <utility>

namespace platform {

namespace {
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
LMKAppsFlyer::Sink& CurrentSink() {
    static LMKAppsFlyer::Sink sink;
    return sink;
}
} // namespace

void LMKAppsFlyer::LogEvent(const std::string& eventName, const Parameters& parameters) {
    engine::Debug::Log("LMKAppsFlyer: attribution event " + eventName);
    // The sink is copied under the lock and called outside it, so a sink may itself call set_Sink
    // without deadlock. A sink just replaced can still receive an event already under way.
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(eventName, parameters);
    }
}

void LMKAppsFlyer::set_Sink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

} // namespace platform
