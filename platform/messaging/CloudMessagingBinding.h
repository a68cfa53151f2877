#pragma once
// CloudMessagingBinding: the game's entry to cloud messaging. When first used it picks the platform
// binding once (the plug-in's on Android, a logging default elsewhere) and forwards to it; the push
// manager subscribes to OnReceiveMessage before Initialize registers with the plug-in, so no
// message is raised without a subscriber. One instance per engine world; main thread only.

#include "platform/messaging/CloudMessagingAndroidBinding.h"
#include "platform/messaging/ICloudMessagingPlatformBinding.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/GeneralSingleton.h"
#include "studio/core/singleton/SingletonHandlers.h"

#include <memory>

namespace platform {

class CloudMessagingBinding : public studio::GeneralDefaultSingleton<CloudMessagingBinding>,
                              public studio::ISingletonCreateHandler {
public:
    void OnSingletonCreated() override { InitImpl(); }

    void Initialize();
    void OnConfigured();
    // Subscribes to the platform binding's event; a token of 0 when there is none.
    base::EventToken AddOnReceiveMessage(ICloudMessagingPlatformBinding::ReceiveEvent::Handler handler);
    void RemoveOnReceiveMessage(base::EventToken token);

    // The chosen binding; null once the Android binding's object is gone.
    ICloudMessagingPlatformBinding* Impl() const;

private:
    void InitImpl();

    engine::Ref<CloudMessagingAndroidBinding> _android;
    std::unique_ptr<ICloudMessagingPlatformBinding> _default;
};

} // namespace platform
