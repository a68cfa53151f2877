/*
 * Serves the native calls without a device and keeps one piece of state, _alertViewIsShowing.
 * ShowAlertView raises it before the view is made, and the view's click action lowers it before
 * the caller hears the index. While it is raised, further alerts are turned away.
 */
#include "platform/native/VexaNativeBinding.h"

#include "platform/native/NativeEditorOnlyDebugData.h"
#include "platform/native/VexaAlertView.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

namespace platform {

std::string VexaNativeBinding::GetCountryCode() {
    return NativeEditorOnlyDebugData::NativeCountryCode();
}

std::string VexaNativeBinding::GetLanguageCode() {
    return NativeEditorOnlyDebugData::NativeLanguageCode();
}

float VexaNativeBinding::GetScreenScaleFactor() {
    return NativeEditorOnlyDebugData::NativeScreenScaleFactor();
}

void VexaNativeBinding::Log(const std::string& message) {
    engine::Debug::LogError(message);
}

void VexaNativeBinding::OpenAppSettings() {
    engine::Debug::LogWarning("OpenAppSettings: only available on the devices.");
}

// A key that was never stored reads as an empty string.
std::string VexaNativeBinding::NativeGetString(const std::string& key, const std::string&) {
    return engine::PlayerPrefs::GetString(key, "");
}

void VexaNativeBinding::NativeSetString(const std::string& key, const std::string& value,
                                        const std::string&) {
    engine::PlayerPrefs::SetString(key, value);
    engine::PlayerPrefs::Save();
}

void VexaNativeBinding::ShowAlertView(const std::string& title, const std::string& message,
                                      const std::string& defaultButton, const std::string& otherButton,
                                      const std::string& thirdButton, std::function<void(int)> clickAction) {
    if (_alertViewIsShowing) {
        engine::Debug::LogWarning("VexaNativeBinding->ShowAlertView: an alert is showing; \"" + title +
                                  "\" is answered as cancelled");
        if (clickAction) {
            clickAction(-1);
        }
        return;
    }
    // Empty titles are left out, so the index counts the buttons shown: with no other button, the
    // third one reports 1, not 2.
    std::vector<std::string> buttons{defaultButton};
    if (!otherButton.empty()) {
        buttons.push_back(otherButton);
    }
    if (!thirdButton.empty()) {
        buttons.push_back(thirdButton);
    }
    _alertViewIsShowing = true;
    auto* go = engine::GameObject::Create("VexaAlertView", transform());
    auto* view = go->AddComponent<VexaAlertView>();
    // The view's action may run when this binding is gone, so it goes through a handle that is
    // checked for null; the caller then hears nothing.
    engine::Ref<VexaNativeBinding> self(this);
    view->Init(title, message, std::move(buttons), [self, clickAction = std::move(clickAction)](int index) {
        VexaNativeBinding* binding = self.get();
        if (binding == nullptr || !binding->_alertViewIsShowing) {
            return;
        }
        // Lowered before the caller's action runs, so that action can open the next alert itself
        // without being refused.
        binding->_alertViewIsShowing = false;
        if (clickAction) {
            clickAction(index);
        }
    });
}

} // namespace platform

HF_REGISTER_COMPONENT(platform::VexaNativeBinding)
