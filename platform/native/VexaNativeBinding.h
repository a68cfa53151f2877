#pragma once
// VexaNativeBinding: the native services off the device: the codes and scale come from the
// editor-only debug settings, preference strings live in the stored preferences (the file name is
// not used), and the alert is a VexaAlertView on a new object under this one. One alert shows at a
// time: a call made while one shows is refused and its action hears -1 at once. Component
// singleton; main thread only.

#include "platform/native/INativeBinding.h"
#include "studio/core/singleton/MonoSingleton.h"

namespace platform {

class VexaNativeBinding : public studio::MonoDefaultSingleton<VexaNativeBinding>, public INativeBinding {
    HF_COMPONENT(VexaNativeBinding, "platform::VexaNativeBinding")

public:
    VexaNativeBinding() = default;
    VexaNativeBinding(const VexaNativeBinding& other)
        : studio::MonoDefaultSingleton<VexaNativeBinding>(other) {}

    std::string GetCountryCode() override;
    std::string GetLanguageCode() override;
    float GetScreenScaleFactor() override;
    void Log(const std::string& message) override;
    void OpenAppSettings() override;
    std::string NativeGetString(const std::string& key, const std::string& fileName) override;
    void NativeSetString(const std::string& key, const std::string& value,
                         const std::string& fileName) override;
    void ShowAlertView(const std::string& title, const std::string& message, const std::string& defaultButton,
                       const std::string& otherButton, const std::string& thirdButton,
                       std::function<void(int)> clickAction) override;

    bool AlertViewIsShowing() const { return _alertViewIsShowing; }

private:
    bool _alertViewIsShowing = false;
};

} // namespace platform
