/*
 * Chooses one platform binding at creation and forwards the calls to it through Impl().
 * Subscribers attach directly to the chosen binding's event, so a token is valid only for that
 * event. Each forwarding method checks Impl() for null, because the Android binding is a component
 * that can be destroyed first.
 */
#include "platform/messaging/CloudMessagingBinding.h"

#include "platform/messaging/CloudMessagingAndroidBinding.h"
#include "platform/messaging/CloudMessagingDebugData.h"
#include "platform/messaging/CloudMessagingDefaultBinding.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/NativeSdk.h"

namespace platform {

using Level = studio::LogUtil::LogLevel;

// On Android without a binding instance, control falls out of the branch to the last line, so the
// default binding also covers that case.
void CloudMessagingBinding::InitImpl() {
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android) {
        _android = CloudMessagingAndroidBinding::Instance();
        if (_android) {
            return;
        }
    } else {
        CloudMessagingUtil::Log(Level::Info, "CloudMessagingBinding->InitImpl",
                                std::string("platform ") + engine::RuntimePlatformName(platform) +
                                    " is NOT supported, use default");
    }
    _default = std::make_unique<CloudMessagingDefaultBinding>();
}

// _default is created only when no Android binding was chosen, so testing it first settles which
// of the two is in use.
ICloudMessagingPlatformBinding* CloudMessagingBinding::Impl() const {
    if (_default) {
        return _default.get();
    }
    return _android.get();
}

void CloudMessagingBinding::Initialize() {
    sdk::NativeSdk::Current().Call("CloudMessagingBinding", "Initialize");
    const bool debug = CloudMessagingDebugData::EnableDebugLog();
    CloudMessagingUtil::Log(Level::Info, "CloudMessagingBinding->Initialize",
                            std::string("initialize, debug: ") + (debug ? "True" : "False"));
    if (ICloudMessagingPlatformBinding* impl = Impl()) {
        // The debug setting goes first, so that the registration done by Initialize already runs
        // under it.
        impl->EnableDebugLog(debug);
        impl->Initialize();
    }
}

void CloudMessagingBinding::OnConfigured() {
    sdk::NativeSdk::Current().Call("CloudMessagingBinding", "OnConfigured");
    // Post-configuration is an optional interface. The cast gives null both for a binding that
    // lacks it and for a null Impl().
    auto* post = dynamic_cast<ICloudMessagingPostConfiguration*>(Impl());
    CloudMessagingUtil::Log(Level::Info, "CloudMessagingBinding->OnConfigured",
                            std::string("process after configured: ") + (post ? "True" : "False"));
    if (post != nullptr) {
        post->OnConfigured();
    }
}

base::EventToken
CloudMessagingBinding::AddOnReceiveMessage(ICloudMessagingPlatformBinding::ReceiveEvent::Handler handler) {
    ICloudMessagingPlatformBinding* impl = Impl();
    return impl ? impl->OnReceiveMessage().Subscribe(std::move(handler)) : 0;
}

void CloudMessagingBinding::RemoveOnReceiveMessage(base::EventToken token) {
    if (ICloudMessagingPlatformBinding* impl = Impl()) {
        impl->OnReceiveMessage().Unsubscribe(token);
    }
}

} // namespace platform
