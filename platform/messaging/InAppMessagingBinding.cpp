/*
 * Forwards in-app messaging calls to the platform binding chosen when the singleton is created.
 * InitImpl fills either _android or _default, and the other methods go through Impl(), testing for
 * null before use.
 */
#include "platform/messaging/InAppMessagingBinding.h"

#include "platform/messaging/InAppMessagingAndroidBinding.h"
#include "runtime/engine/app/Application.h"

namespace platform {

using Level = studio::LogUtil::LogLevel;

void InAppMessagingBinding::InitImpl() {
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android) {
        _android = std::make_unique<InAppMessagingAndroidBinding>();
        return;
    }
    InAppMessagingUtil::Log(Level::Info, "InAppMessagingBinding->InitImpl",
                            std::string("platform ") + engine::RuntimePlatformName(platform) +
                                " is NOT supported, use default");
    _default = InAppMessagingDefaultBinding::Instance();
}

// Looked up anew for each call, since _default is a reference to an engine object that can go
// away; callers should not store the pointer.
IInAppMessagingPlatformBinding* InAppMessagingBinding::Impl() const {
    if (_android) {
        return _android.get();
    }
    return _default.get();
}

void InAppMessagingBinding::Initialize() {
    InAppMessagingUtil::Log(Level::Info, "InAppMessagingBinding->Initialize", "initialize");
    if (auto* impl = Impl()) {
        impl->Initialize();
    }
}

void InAppMessagingBinding::OnConfigured() {
    // Post-configuration work is optional: the cast gives null for a binding that does not
    // implement that interface, and also when there is no binding, and both are logged as "False".
    auto* post = dynamic_cast<IInAppMessagingPostConfiguration*>(Impl());
    InAppMessagingUtil::Log(Level::Info, "InAppMessagingBinding->OnConfigured",
                            std::string("process after configured: ") + (post ? "True" : "False"));
    if (post != nullptr) {
        post->OnConfigured();
    }
}

void InAppMessagingBinding::TriggerEvent(const std::string& eventName) {
    InAppMessagingUtil::Log(Level::Info, "InAppMessagingBinding->TriggerEvent",
                            "trigger event: " + eventName);
    if (auto* impl = Impl()) {
        impl->TriggerEvent(eventName);
    }
}

} // namespace platform
