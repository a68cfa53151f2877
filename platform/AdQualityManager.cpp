/*
 * Starts the ad-quality SDK through the native bridge and passes the player's consent to it.
 * Initialize fetches the settings of the current platform and gives them to InitSDK, which calls
 * the SDK at most once per instance. The SDK's answers are only logged and change no state.
 */
#include "platform/AdQualityManager.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/sdk/NativeSdk.h"
#include "studio/core/logging/LogUtil.h"

namespace platform {

namespace {

void Log(const std::string& operation, const std::string& message) {
    studio::LogUtil::Log(AdQualityManager::kTag, studio::LogUtil::LogLevel::Error,
                         std::string("AdQualityManager->") + operation, message);
}

} // namespace

// Also chooses the mode in the Init text, which ends in "test,3" for a development build and in
// "live,3" otherwise.
bool AdQualityManager::IsTestMode() {
    return fw::BuildSettings::IsDevelopmentBuild();
}

void AdQualityManager::Initialize() {
    sdk::NativeSdk::Current().Call("AdQualityManager", "Initialize");
    InitSDK(AdQualitySettings::GetPlatformSettings(CurrentPlatform()));
}

void AdQualityManager::InitSDK(const std::optional<PlatformSettings>& settings) {
    if (!settings) {
        Log("InitSDK", "don't init because of no settings");
        return;
    }
    // Covers the SDK's Init only; the bridge call in Initialize is made each time.
    if (_started) {
        return;
    }
    Log("InitSDK", base::Format("init with settings: {0}, test mode: {1}", settings->ToString(),
                                IsTestMode() ? "True" : "False"));
    // Means that the start was requested, not that it succeeded: OnInitFailed leaves it set, so a
    // later Initialize does not call Init again.
    _started = true;
    // The app key goes to the SDK only; the journal keeps it masked like every log.
    sdk::NativeSdk::Current().Call("AdQualitySdk", "Init",
                                   base::Format("{0},{1},{2}",
                                                engine::SystemInfo::MaskSecret(settings->appKey),
                                                IsTestMode() ? "test" : "live", kLogLevelInfo));
}

void AdQualityManager::OnInitSuccess() {
    Log("adQualitySdkInitSuccess", "success");
}

void AdQualityManager::OnInitFailed(int error, const std::string& message) {
    Log("adQualitySdkInitFailed", base::Format("error: {0}, message: {1}", error, message));
}

void AdQualityManager::SetUserConsent(bool consent) {
    Log("SetUserConsent", consent ? "True" : "False");
    _consent = consent;
    sdk::NativeSdk::Current().Call("AdQualityManager", "SetUserConsent", consent ? "true" : "false");
}

} // namespace platform
