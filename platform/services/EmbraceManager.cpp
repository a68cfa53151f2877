/*
 * Starts the monitoring SDK behind a chain of checks: already started, platform setting,
 * configuration resource, consent. A failed check logs and returns with isSDKStarted untouched, so
 * a later call walks the chain again. Missing consent also leaves a subscription that calls
 * StartSDK once consent is there.
 */
#include "platform/services/EmbraceManager.h"

#include "studio/core/debug/DebugToolHooks.h"
#include "platform/services/EmbraceSettings.h"
#include "platform/services/ServiceConsent.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/sdk/MonitoringSdk.h"
#include "runtime/sdk/NativeSdk.h"
#include "studio/core/logging/LogUtil.h"

#include <exception>

namespace platform {

namespace {
void EmbraceManagerLog(studio::LogUtil::LogLevel level, const std::string& message) {
    studio::LogUtil::Log("[MW Game]", level, "EmbraceManager->StartSDK", message);
}
} // namespace

bool EmbraceManager::CanStartSDK() {
    return engine::Resources::Load<engine::TextAsset>(kSdkInfoResource) != nullptr;
}

void EmbraceManager::StartSDK() {
    using Level = studio::LogUtil::LogLevel;
    if (isSDKStarted) {
        EmbraceManagerLog(Level::Verbose, "already started");
        return;
    }
    if (!EmbraceSettings::UseForCurrentPlatform()) {
        EmbraceManagerLog(Level::Verbose, "NOT use for current platform");
        return;
    }
    if (!CanStartSDK()) {
        EmbraceManagerLog(Level::Warning, "can NOT started");
        return;
    }
    if (!ServiceConsent::IsGiven()) {
        // Sessions and logs leave the device: nothing runs before the player consents.
        EmbraceManagerLog(Level::Verbose, "wait for user consent");
        // Repeated calls before consent share one subscription. It is kept after the start, when
        // the isSDKStarted test turns further changes into no-ops.
        if (_consentWait.empty()) {
            _consentWait = ServiceConsent::OnChange([this] {
                // A change may also be a refusal, so the current state is read. StartSDK then
                // repeats the other checks too.
                if (!isSDKStarted && ServiceConsent::IsGiven()) {
                    StartSDK();
                }
            });
        }
        return;
    }
    try {
        sdk::MonitoringSdk::Current().StartSDK(false);
    } catch (const std::exception& e) {
        EmbraceManagerLog(Level::Error, std::string("exception: ") + e.what());
        return;
    }
    studio::DebugToolHooks::RegisterMonitoringTests();
    // Set only once the SDK's start has returned; an exception caught above leaves it false.
    isSDKStarted = true;
    sdk::NativeSdk::Current().Call("EmbraceManager", "StartSDK");
    EmbraceManagerLog(Level::Warning, "started");
}

} // namespace platform
