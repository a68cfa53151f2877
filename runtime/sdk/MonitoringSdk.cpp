/*
 * Stands in for a monitoring service by turning calls into text entries in one shared list, in
 * call order. StartSDK is the exception: it adds no entry and either sets the started flags or
 * throws a scripted error. The recording methods don't look at those flags, so calls made before a
 * start are recorded too.
 */
#include "runtime/sdk/MonitoringSdk.h"

#include "runtime/engine/core/Engine.h"

#include <stdexcept>

namespace sdk {

MonitoringSdk& MonitoringSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<MonitoringSdk>();
    }
    static MonitoringSdk fallback;
    return fallback;
}

void MonitoringSdk::StartSDK(bool enableIntegrationTesting) {
    if (!nextError_.empty()) {
        // The error is taken out and cleared before the throw, so it fires once and the next start
        // succeeds. A failed start leaves both flags as they were.
        std::string error = std::move(nextError_);
        nextError_.clear();
        throw std::runtime_error(error);
    }
    started_ = true;
    integrationTesting_ = enableIntegrationTesting;
}

void MonitoringSdk::Crash() {
    calls_.push_back("Crash");
}

void MonitoringSdk::AddBreadcrumb(const std::string& message) {
    calls_.push_back("AddBreadcrumb(" + message + ")");
}

void MonitoringSdk::LogMessage(const std::string& message, Severity severity, const Properties& properties,
                               bool /*allowScreenshot*/) {
    // Indexed by the enum's value, so the order must match Severity.
    static const char* const kSeverity[] = {"Info", "Warning", "Error"};
    std::string call =
        std::string("LogMessage(") + kSeverity[static_cast<int>(severity)] + "," + message + ",";
    // The map iterates in key order, so the entry doesn't depend on insertion order: a Warning
    // "low" with b=2 and a=1 gives "LogMessage(Warning,low,a=1;b=2;)".
    for (const auto& [key, value] : properties) {
        call += key + "=" + value + ";";
    }
    calls_.push_back(call + ")");
}

void MonitoringSdk::StartMoment(const std::string& name, const std::string& identifier,
                                bool /*allowScreenshot*/, const Properties& /*properties*/) {
    calls_.push_back("StartMoment(" + name + "," + identifier + ")");
}

void MonitoringSdk::EndMoment(const std::string& name) {
    calls_.push_back("EndMoment(" + name + ")");
}

void MonitoringSdk::StartView(const std::string& name) {
    calls_.push_back("StartView(" + name + ")");
}

void MonitoringSdk::EndView(const std::string& name) {
    calls_.push_back("EndView(" + name + ")");
}

void MonitoringSdk::EndAppStartup() {
    calls_.push_back("EndAppStartup");
}

} // namespace sdk
