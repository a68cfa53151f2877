#pragma once
// InAppMessagingBinding: the game's entry to in-app messaging. When first used it picks the
// platform binding once (the plug-in's on Android, the simulating default elsewhere) and forwards
// to it. One instance per engine world; main thread only.

#include "platform/messaging/IInAppMessagingPlatformBinding.h"
#include "platform/messaging/InAppMessagingDefaultBinding.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/GeneralSingleton.h"
#include "studio/core/singleton/SingletonHandlers.h"

#include <memory>

namespace platform {

class InAppMessagingBinding : public studio::GeneralDefaultSingleton<InAppMessagingBinding>,
                              public studio::ISingletonCreateHandler {
public:
    void OnSingletonCreated() override { InitImpl(); }

    void Initialize();
    void OnConfigured();
    void TriggerEvent(const std::string& eventName);
    // The chosen binding; null once the default binding's object is gone.
    IInAppMessagingPlatformBinding* Impl() const;

private:
    void InitImpl();

    std::unique_ptr<IInAppMessagingPlatformBinding> _android;
    engine::Ref<InAppMessagingDefaultBinding> _default;
};

} // namespace platform
