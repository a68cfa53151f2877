#pragma once
// CloudMessagingAndroidBinding: cloud messaging over the studio's native plug-in. The plug-in calls
// its listener (CloudMessagingAndroidListener) on a thread of its own; the listener only converts
// the arguments and queues one action on the main-thread dispatcher that lives on this binding's
// object, so OnReceiveMessage is always raised on the main thread, in arrival order (at once when the
// plug-in already calls on the main thread). A process-wide component singleton; on destruction it
// takes its listener back from the plug-in before the dispatcher goes.

#include "platform/messaging/ICloudMessagingPlatformBinding.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/MonoSingleton.h"
#include "studio/core/singleton/SingletonHandlers.h"
#include "studio/core/threading/VexaThreadDispatcher.h"

#include <memory>

namespace platform {

class CloudMessagingAndroidBinding;

// The proxy handed to the plug-in: its onReceiveMessage raises the binding's native handler on the
// plug-in's thread.
class CloudMessagingAndroidListener {
public:
    explicit CloudMessagingAndroidListener(CloudMessagingAndroidBinding* binding) : _binding(binding) {}
    void onReceiveMessage(const std::string& payload, const std::string& receiveType);

private:
    CloudMessagingAndroidBinding* _binding; // outlived by its binding, which unregisters it first
};

class CloudMessagingAndroidBinding : public studio::MonoDefaultSingleton<CloudMessagingAndroidBinding>,
                                     public studio::ISingletonCreateHandler,
                                     public ICloudMessagingPlatformBinding {
    HF_COMPONENT(CloudMessagingAndroidBinding, "platform::CloudMessagingAndroidBinding")
public:
    CloudMessagingAndroidBinding() = default;
    CloudMessagingAndroidBinding(const CloudMessagingAndroidBinding& other)
        : studio::MonoDefaultSingleton<CloudMessagingAndroidBinding>(other) {}
    ~CloudMessagingAndroidBinding() override;

    void OnSingletonCreated() override;
    void Initialize() override;
    void EnableDebugLog(bool enable) override;
    ReceiveEvent& OnReceiveMessage() override { return _onReceiveMessage; }

    // The plug-in's callback, on any thread.
    void OnNativeReceiveMessage(const std::string& payload, const std::string& receiveTypeText);

private:
    void InitThread();
    void InitJo();

    ReceiveEvent _onReceiveMessage;
    bool _jo = false; // the plug-in instance was obtained
    engine::Ref<studio::VexaThreadUpdateDispatcher> _threadDispatcher;
    // The same dispatcher for the plug-in's thread, which must not resolve engine references; it
    // lives on this binding's own object.
    studio::IThreadDispatcher* _dispatcherForThreads = nullptr;
    std::shared_ptr<CloudMessagingAndroidListener> _listener;
};

} // namespace platform
