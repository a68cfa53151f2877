/*
 * Creates the crash-report client as soon as consent allows it. StartUp subscribes to consent
 * changes and also tries at once when the remote consent mode is already ready. Both ways lead to
 * OnConsentNotice, which looks for an existing client before it looks at consent, so repeated
 * notices are harmless.
 */
#include "platform/services/GameBacktrace.h"

#include "framework/core/logging/SecretMasker.h"
#include "platform/LMKPrivacySettings.h"
#include "platform/services/ServiceConsent.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/NativeSdk.h"

namespace platform {

void GameBacktrace::StartUp() {
    sdk::NativeSdk::Current().Call("GameBacktrace", "StartUp");
    // A second StartUp would otherwise add a second set of listeners.
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions = ServiceConsent::OnChange([this] { OnConsentNotice(); });
    // Covers a consent mode that became ready before this subscription, whose notice may already
    // have passed.
    if (LMKPrivacySettings::IsRemoteConsentModeReady()) {
        OnConsentNotice();
    }
}

void GameBacktrace::OnConsentNotice() {
    auto& reporter = sdk::CrashReporterSdk::Current();
    if (reporter.Instance() != nullptr) {
        return;
    }
    // Returning here leaves the subscriptions in place, so a later consent change runs this method
    // again.
    if (!ServiceConsent::IsGiven()) {
        // Crash reports carry device data: they wait for the player's consent.
        engine::Debug::LogError("[GameBacktrace] - Startup : waiting for user consent");
        return;
    }
    engine::Debug::LogError("[GameBacktrace] - Startup");
    sdk::CrashReporterSdk::Client* client = reporter.CreateClient();
    // Answers false for each report, so this hook holds none back, whatever the text.
    client->SkipReport = [](const std::string&) { return false; };
    client->Refresh();
    engine::Debug::LogError(base::Format("[GameBacktrace] - Startup : backtraceClient.Enabled = {0}",
                                         client->Enabled() ? "True" : "False"));
    // The report server's texts are outside input: bounded and masked, as the push payloads are.
    client->OnServerResponse = [](const std::string& message, const std::string& response) {
        engine::Debug::LogError("[GameBacktrace] - OnServerResponse: " +
                                fw::SecretMasker::MaskOutsideText(message, kMaxLoggedServerText) + " - " +
                                fw::SecretMasker::MaskOutsideText(response, kMaxLoggedServerText));
    };
    client->OnServerError = [](const std::string& message, const std::string& source) {
        engine::Debug::LogError("[GameBacktrace] - OnServerError: " +
                                fw::SecretMasker::MaskOutsideText(message, kMaxLoggedServerText) + " - " +
                                fw::SecretMasker::MaskOutsideText(source, kMaxLoggedServerText));
    };
}

} // namespace platform
