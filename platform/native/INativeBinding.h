#pragma once
// INativeBinding: one platform's native services: the device's country and language codes, the
// screen scale, the native log, the application's settings page, strings in native preference
// files and a native alert of up to three buttons. The alert's click action hears the index of the
// pressed button among the non-empty ones (default, other, third), or -1 for a cancel, a title
// that is not on the alert, or an alert that was replaced or refused; it is called exactly once.

#include <functional>
#include <string>

namespace platform {

class INativeBinding {
public:
    virtual ~INativeBinding() = default;
    virtual std::string GetCountryCode() = 0;
    virtual std::string GetLanguageCode() = 0;
    virtual float GetScreenScaleFactor() = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void OpenAppSettings() = 0;
    virtual std::string NativeGetString(const std::string& key, const std::string& fileName) = 0;
    virtual void NativeSetString(const std::string& key, const std::string& value,
                                 const std::string& fileName) = 0;
    virtual void ShowAlertView(const std::string& title, const std::string& message,
                               const std::string& defaultButton, const std::string& otherButton,
                               const std::string& thirdButton, std::function<void(int)> clickAction) = 0;
};

} // namespace platform
