#pragma once
// InAppMessagingAndroidBinding: in-app messaging over the studio's native plug-in. The native SDK
// may call its listeners on any thread: each callback converts the native objects into records
// where it arrives (bounded: at most kMaxDataEntries entries of kMaxTextLength characters) and
// hands the event to the engine's main-thread queue, or raises it at once when it already runs on
// the main thread. Created on the main thread by InAppMessagingBinding, which owns it.
// InAppMessagingAndroidUtil: the conversions of native objects.

#include "platform/messaging/IInAppMessagingPlatformBinding.h"
#include "runtime/sdk/InAppMessagingSdk.h"

#include <functional>
#include <memory>
#include <thread>

namespace engine {
class MainThreadQueue;
}

namespace platform {

class InAppMessagingAndroidUtil {
public:
    static constexpr std::size_t kMaxDataEntries = 64;
    static constexpr std::size_t kMaxTextLength = 1024;

    static std::optional<InAppMessage> ToInAppMessage(const sdk::InAppMessagingSdk::Message* message);
    static std::optional<MessageAction> ToAction(const std::string* actionUrl);
    // UNSPECIFIED_RENDER_ERROR for a name that is no member.
    static DisplayErrorReason ToEnum(const std::string& reason);
};

class InAppMessagingAndroidBinding : public IInAppMessagingPlatformBinding {
public:
    InAppMessagingAndroidBinding();
    ~InAppMessagingAndroidBinding() override;

    void Initialize() override;
    ClickEvent& OnMessageClicked() override { return _onMessageClicked; }
    MessageEvent& OnMessageDismissed() override { return _onMessageDismissed; }
    MessageEvent& OnImpressionDetected() override { return _onImpressionDetected; }
    ErrorEvent& OnDisplayErrorEncountered() override { return _onDisplayErrorEncountered; }
    void TriggerEvent(const std::string& eventName) override;

private:
    // Runs the action on the main thread; dropped when the binding is gone by then.
    void Hand(std::function<void(InAppMessagingAndroidBinding&)> action);

    ClickEvent _onMessageClicked;
    MessageEvent _onMessageDismissed;
    MessageEvent _onImpressionDetected;
    ErrorEvent _onDisplayErrorEncountered;
    bool _jo = false;
    std::thread::id _mainThread;
    std::shared_ptr<engine::MainThreadQueue> _mainQueue;
    // Lets queued actions find out whether the binding still exists; main thread only.
    std::shared_ptr<InAppMessagingAndroidBinding*> _self;
};

} // namespace platform
