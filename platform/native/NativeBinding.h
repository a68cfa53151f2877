#pragma once
// NativeBinding: the game's one way to the native services (INativeBinding). It picks its
// platform's binding when it is first used (the plug-in's binding on Android, the editor's
// elsewhere) and forwards every call to it. Plain-object singleton; main thread only.
//
//     platform::NativeBinding::Instance()->ShowAlertView("Reset", "Sure?", "OK", "Cancel", "",
//                                                        [](int index) { ... });

#include "platform/native/INativeBinding.h"
#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class NativeBinding : public studio::GeneralDefaultSingleton<NativeBinding>,
                      public studio::ISingletonCreateHandler {
public:
    // The native preference file of the analytics service's Android SDK.
    static constexpr const char* FILE = "ddna_preferences";

    void OnSingletonCreated() override;

    std::string GetCountryCode();
    std::string GetLanguageCode();
    float GetScreenScaleFactor();
    void Log(const std::string& message);
    void OpenAppSettings();
    std::string NativeGetString(const std::string& key, const std::string& fileName = FILE);
    void NativeSetString(const std::string& key, const std::string& value,
                         const std::string& fileName = FILE);
    void ShowAlertView(const std::string& title, const std::string& message, const std::string& defaultButton,
                       const std::string& otherButton, const std::string& thirdButton,
                       std::function<void(int)> clickAction);

private:
    // The platform's binding; null while the application quits.
    INativeBinding* Impl();

    bool _android = false;
};

} // namespace platform
