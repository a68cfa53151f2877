#include "runtime/sdk/CrashReporterSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

CrashReporterSdk& CrashReporterSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<CrashReporterSdk>();
    }
    static CrashReporterSdk fallback;
    return fallback;
}

void CrashReporterSdk::Client::Refresh() {
    enabled_ = configuredEnabled_;
}

void CrashReporterSdk::Client::Send(const std::string& report) {
    if (!enabled_ || (SkipReport && SkipReport(report))) {
        return;
    }
    sent_.push_back(report);
}

CrashReporterSdk::Client* CrashReporterSdk::CreateClient() {
    if (!client_) {
        client_ = std::make_unique<Client>();
        client_->configuredEnabled_ = configuredEnabled_;
    }
    return client_.get();
}

void CrashReporterSdk::RaiseServerResponse(const std::string& message, const std::string& response) {
    if (client_ && client_->OnServerResponse) {
        client_->OnServerResponse(message, response);
    }
}

void CrashReporterSdk::RaiseServerError(const std::string& message, const std::string& source) {
    if (client_ && client_->OnServerError) {
        client_->OnServerError(message, source);
    }
}

} // namespace sdk
