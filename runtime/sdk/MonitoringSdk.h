#pragma once
// MonitoringSdk: the stand-in of an outside performance-monitoring service that also records
// crashes. This build has no service: Start is recorded with its integration-testing flag, and a
// test can make the next start raise, as the real SDK does on a broken configuration. One instance
// per engine world; main thread only. The test calls (crash, breadcrumb, messages, moments, views,
// the end of the start-up span) are journalled in order; the crash only records itself.

#include <map>
#include <string>
#include <vector>

namespace sdk {

class MonitoringSdk {
public:
    // The SDK of the current engine's world, or one process-wide fallback without an engine.
    static MonitoringSdk& Current();

    // Throws std::runtime_error when a failure was scripted (once).
    void StartSDK(bool enableIntegrationTesting);

    enum class Severity { Info, Warning, Error };
    using Properties = std::map<std::string, std::string>;

    void Crash();
    void AddBreadcrumb(const std::string& message);
    void LogMessage(const std::string& message, Severity severity, const Properties& properties,
                    bool allowScreenshot);
    void StartMoment(const std::string& name, const std::string& identifier, bool allowScreenshot,
                     const Properties& properties);
    void EndMoment(const std::string& name);
    void StartView(const std::string& name);
    void EndView(const std::string& name);
    void EndAppStartup();

    // "Crash", "AddBreadcrumb(<message>)", "LogMessage(<severity>,<message>,<key>=<value>;...)",
    // "StartMoment(<name>,<identifier>)", "EndMoment(<name>)", "StartView(<name>)",
    // "EndView(<name>)", "EndAppStartup", in call order.
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    bool IsStarted() const { return started_; }
    bool integrationTesting() const { return integrationTesting_; }

    // --- Script ---
    void FailNextStart(std::string error) { nextError_ = std::move(error); }

private:
    bool started_ = false;
    bool integrationTesting_ = false;
    std::string nextError_;
    std::vector<std::string> calls_;
};

} // namespace sdk
