#pragma once
// MonitoringSdk: the stand-in of an outside performance-monitoring service that also records
// crashes. This build has no service: Start is recorded with its integration-testing flag, and a
// test can make the next start raise, as the real SDK does on a broken configuration. One instance
// per engine world; main thread only.

#include <string>

namespace sdk {

class MonitoringSdk {
public:
    // The SDK of the current engine's world, or one process-wide fallback without an engine.
    static MonitoringSdk& Current();

    // Throws std::runtime_error when a failure was scripted (once).
    void StartSDK(bool enableIntegrationTesting);

    bool IsStarted() const { return started_; }
    bool integrationTesting() const { return integrationTesting_; }

    // --- Script ---
    void FailNextStart(std::string error) { nextError_ = std::move(error); }

private:
    bool started_ = false;
    bool integrationTesting_ = false;
    std::string nextError_;
};

} // namespace sdk
