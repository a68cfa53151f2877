#include "platform/native/AndroidNativeBinding.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/StudioNativePluginSdk.h"

namespace platform {

void AndroidNativeBinding::OnSingletonCreated() {
    _pluginJo = sdk::StudioNativePluginSdk::Current().HasInstance();
    if (!_pluginJo) {
        engine::Debug::LogError("AndroidNativeBinding: the native-services plug-in is not there");
    }
}

std::string AndroidNativeBinding::GetCountryCode() {
    return _pluginJo ? sdk::StudioNativePluginSdk::Current().getCountryCode() : std::string();
}

std::string AndroidNativeBinding::GetLanguageCode() {
    return _pluginJo ? sdk::StudioNativePluginSdk::Current().getLanguageCode() : std::string();
}

void AndroidNativeBinding::Log(const std::string& message) {
    engine::Debug::LogError(message);
}

void AndroidNativeBinding::OpenAppSettings() {
    if (_pluginJo) {
        sdk::StudioNativePluginSdk::Current().openAppSettings();
    }
}

std::string AndroidNativeBinding::NativeGetString(const std::string& key, const std::string& fileName) {
    return _pluginJo ? sdk::StudioNativePluginSdk::Current().NativeGetString(key, fileName) : std::string();
}

void AndroidNativeBinding::NativeSetString(const std::string& key, const std::string& value,
                                           const std::string& fileName) {
    if (_pluginJo) {
        sdk::StudioNativePluginSdk::Current().NativeSetString(key, value, fileName);
    }
}

void AndroidNativeBinding::ShowAlertView(const std::string& title, const std::string& message,
                                         const std::string& defaultButton, const std::string& otherButton,
                                         const std::string& thirdButton,
                                         std::function<void(int)> clickAction) {
    // A pending alert is replaced: its caller hears a cancel (after the new alert is set up, so a
    // caller that shows another alert from its answer replaces this one in turn).
    std::function<void(int)> replaced = std::exchange(_alertViewClickAction, nullptr);
    if (replaced) {
        engine::Debug::LogWarning("AndroidNativeBinding->ShowAlertView: an alert was still pending; it is "
                                  "answered as cancelled");
    }
    if (!_pluginJo) {
        engine::Debug::LogError("AndroidNativeBinding->ShowAlertView: no plug-in; the alert \"" + title +
                                "\" is answered as cancelled");
        if (replaced) {
            replaced(-1);
        }
        if (clickAction) {
            clickAction(-1);
        }
        return;
    }
    _alertViewClickAction = std::move(clickAction);
    _alertViewButtons.clear();
    _alertViewButtons.push_back(defaultButton);
    if (!otherButton.empty()) {
        _alertViewButtons.push_back(otherButton);
    }
    if (!thirdButton.empty()) {
        _alertViewButtons.push_back(thirdButton);
    }
    sdk::StudioNativePluginSdk::Current().ShowAlertView(
        {title, message, defaultButton, otherButton, thirdButton});
    if (replaced) {
        replaced(-1);
    }
}

void AndroidNativeBinding::OnAlertViewClicked(const std::string& buttonTitle) {
    int index = -1;
    for (std::size_t i = 0; i < _alertViewButtons.size(); ++i) {
        if (_alertViewButtons[i] == buttonTitle) {
            index = static_cast<int>(i);
            break;
        }
    }
    AlertViewClick(index);
}

void AndroidNativeBinding::OnAlertViewCancelled() {
    AlertViewClick(-1);
}

void AndroidNativeBinding::AlertViewClick(int index) {
    _alertViewButtons.clear();
    if (std::function<void(int)> action = std::exchange(_alertViewClickAction, nullptr)) {
        action(index);
    }
}

void AndroidNativeBinding::OnNativeMessage(const std::string& method, const std::string& message) {
    if (method == "OnAlertViewClicked") {
        if (message.size() > kMaxMessageBytes) {
            engine::Debug::LogError("AndroidNativeBinding->OnAlertViewClicked: a title of " +
                                    std::to_string(message.size()) + " bytes; read as a cancel");
            OnAlertViewCancelled();
            return;
        }
        OnAlertViewClicked(message);
    } else if (method == "OnAlertViewCancelled") {
        OnAlertViewCancelled();
    }
}

} // namespace platform

HF_REGISTER_COMPONENT(platform::AndroidNativeBinding)
