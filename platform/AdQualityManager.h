#pragma once
// AdQualityManager: the ad-quality service, an outside SDK that inspects the ads shown. Initialize
// starts the SDK once with the Android settings of AdQualitySettings (not at all without them);
// the consent it is given before any consent report is false, and every later consent change of
// the privacy adapter reaches it (the module manager wires both). The service's calls are
// journalled by the SDK stand-in. One instance per engine world; main thread only.

#include "platform/AdQualitySettings.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <optional>
#include <string>

namespace platform {

class AdQualityManager : public studio::GeneralDefaultSingleton<AdQualityManager> {
public:
    static constexpr const char* kTag = "[MW AdQuality]";
    // The SDK's log level the game asks for (none 0 ... verbose 5).
    static constexpr int kLogLevelInfo = 3;

    void Initialize();
    void SetUserConsent(bool consent);
    bool UserConsent() const { return _consent; }
    bool IsSdkStarted() const { return _started; }
    static engine::RuntimePlatform CurrentPlatform() { return engine::RuntimePlatform::Android; }
    static bool IsTestMode();

    // The SDK's answers to its start.
    void OnInitSuccess();
    void OnInitFailed(int error, const std::string& message);

private:
    void InitSDK(const std::optional<PlatformSettings>& settings);

    bool _consent = false;
    bool _started = false;
};

} // namespace platform
