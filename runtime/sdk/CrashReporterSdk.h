#pragma once
// CrashReporterSdk: the stand-in of an outside crash-report service. Its client is made once per
// process from a configuration and uploads unhandled errors; a report filter may skip reports and
// the server's answers and errors reach the handlers. This build uploads nothing: a test sends
// reports through the client and plays the server's answers. One instance per engine world; main
// thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

class CrashReporterSdk {
public:
    class Client {
    public:
        // Whether the client uploads; read from the configuration on Refresh.
        bool Enabled() const { return enabled_; }
        void Refresh();
        // The filter answers true to skip a report.
        std::function<bool(const std::string& report)> SkipReport;
        std::function<void(const std::string& message, const std::string& response)> OnServerResponse;
        std::function<void(const std::string& message, const std::string& source)> OnServerError;

        // Sends a report unless the filter skips it; the sent ones are kept in order.
        void Send(const std::string& report);
        const std::vector<std::string>& SentReports() const { return sent_; }

    private:
        friend class CrashReporterSdk;
        bool configuredEnabled_ = true;
        bool enabled_ = false;
        std::vector<std::string> sent_;
    };

    // The SDK of the current engine's world, or one process-wide fallback without an engine.
    static CrashReporterSdk& Current();

    // The service's own process-wide client; null until one was created.
    Client* Instance() const { return client_.get(); }
    // Creates the client (the template object carrying its configuration); the existing one when
    // there is one already.
    Client* CreateClient();

    // --- Script ---
    // Whether a client made later reads itself as enabled (default true).
    void SetConfiguredEnabled(bool enabled) { configuredEnabled_ = enabled; }
    // The server's answers to the client's last upload; nothing without a client or handler.
    void RaiseServerResponse(const std::string& message, const std::string& response);
    void RaiseServerError(const std::string& message, const std::string& source);

private:
    std::unique_ptr<Client> client_;
    bool configuredEnabled_ = true;
};

} // namespace sdk
