/*
 * Forwards each native service call to the binding that Impl() returns for the platform noted at
 * creation. Impl() can return null, so every method checks it first. Getters then answer with a
 * neutral value, an empty string or a scale of 1, while OpenAppSettings and NativeSetString do
 * nothing.
 */
#include "platform/native/NativeBinding.h"

#include "platform/native/AndroidNativeBinding.h"
#include "platform/native/VexaNativeBinding.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"

namespace platform {

void NativeBinding::OnSingletonCreated() {
    // Must be set before Impl() runs, which reads it. The call below discards its result; it only
    // asks for the binding's instance at creation.
    _android = engine::Application::platform() == engine::RuntimePlatform::Android;
    Impl();
}

// Looked up anew on each call and not stored, so callers must test the result every time.
INativeBinding* NativeBinding::Impl() {
    if (_android) {
        return AndroidNativeBinding::Instance();
    }
    return VexaNativeBinding::Instance();
}

std::string NativeBinding::GetCountryCode() {
    INativeBinding* impl = Impl();
    return impl ? impl->GetCountryCode() : std::string();
}

std::string NativeBinding::GetLanguageCode() {
    INativeBinding* impl = Impl();
    return impl ? impl->GetLanguageCode() : std::string();
}

float NativeBinding::GetScreenScaleFactor() {
    INativeBinding* impl = Impl();
    return impl ? impl->GetScreenScaleFactor() : 1.0f;
}

void NativeBinding::Log(const std::string& message) {
    if (INativeBinding* impl = Impl()) {
        impl->Log(message);
    } else {
        // Without a binding the message still reaches the engine log, at error level.
        engine::Debug::LogError(message);
    }
}

void NativeBinding::OpenAppSettings() {
    if (INativeBinding* impl = Impl()) {
        impl->OpenAppSettings();
    }
}

std::string NativeBinding::NativeGetString(const std::string& key, const std::string& fileName) {
    INativeBinding* impl = Impl();
    return impl ? impl->NativeGetString(key, fileName) : std::string();
}

void NativeBinding::NativeSetString(const std::string& key, const std::string& value,
                                    const std::string& fileName) {
    if (INativeBinding* impl = Impl()) {
        impl->NativeSetString(key, value, fileName);
    }
}

void NativeBinding::ShowAlertView(const std::string& title, const std::string& message,
                                  const std::string& defaultButton, const std::string& otherButton,
                                  const std::string& thirdButton, std::function<void(int)> clickAction) {
    if (INativeBinding* impl = Impl()) {
        impl->ShowAlertView(title, message, defaultButton, otherButton, thirdButton, std::move(clickAction));
    } else if (clickAction) {
        // The callback is still answered when no binding can show the alert, so handlers must
        // accept -1 besides the button indexes.
        clickAction(-1);
    }
}

} // namespace platform
