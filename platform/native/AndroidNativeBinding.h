#pragma once
// AndroidNativeBinding: the native services on Android, over the studio's native-services plug-in
// (its object taken once, at creation). The plug-in answers an alert by engine messages to this
// component's object ("_Singleton_AndroidNativeBinding"). One alert is pending at a time: a newer
// one replaces it and the replaced action hears -1 at once, so every alert is answered exactly
// once. Component singleton; main thread only.

#include "platform/native/INativeBinding.h"
#include "runtime/sdk/NativeMessageSender.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <vector>

namespace platform {

class AndroidNativeBinding : public studio::MonoDefaultSingleton<AndroidNativeBinding>,
                             public studio::ISingletonCreateHandler,
                             public INativeBinding,
                             public sdk::NativeMessageReceiver {
    HF_COMPONENT(AndroidNativeBinding, "platform::AndroidNativeBinding")

public:
    // Longer titles from the plug-in are refused unread: they come from outside.
    static constexpr std::size_t kMaxMessageBytes = 4 * 1024;

    AndroidNativeBinding() = default;
    AndroidNativeBinding(const AndroidNativeBinding& other)
        : studio::MonoDefaultSingleton<AndroidNativeBinding>(other) {}

    void OnSingletonCreated() override;

    std::string GetCountryCode() override;
    std::string GetLanguageCode() override;
    float GetScreenScaleFactor() override { return 1.0f; }
    void Log(const std::string& message) override;
    void OpenAppSettings() override;
    std::string NativeGetString(const std::string& key, const std::string& fileName) override;
    void NativeSetString(const std::string& key, const std::string& value,
                         const std::string& fileName) override;
    void ShowAlertView(const std::string& title, const std::string& message, const std::string& defaultButton,
                       const std::string& otherButton, const std::string& thirdButton,
                       std::function<void(int)> clickAction) override;

    // The plug-in's messages.
    void OnAlertViewClicked(const std::string& buttonTitle);
    void OnAlertViewCancelled();
    void OnNativeMessage(const std::string& method, const std::string& message) override;

private:
    void AlertViewClick(int index);

    bool _pluginJo = false;
    std::function<void(int)> _alertViewClickAction;
    std::vector<std::string> _alertViewButtons;
};

} // namespace platform
