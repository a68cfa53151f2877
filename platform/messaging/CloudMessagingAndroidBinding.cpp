/*
 * Carries a message from the plug-in's callback to the subscribers of the main-thread event.
 * OnSingletonCreated finds the dispatcher and the plug-in first, because Initialize and
 * EnableDebugLog both skip the plug-in while _jo is false. Initialize then hands over a callback
 * that reaches OnNativeReceiveMessage through the listener, and that method turns the receive-type
 * text into an enum value before it queues the event.
 */
#include "platform/messaging/CloudMessagingAndroidBinding.h"

#include "platform/messaging/DDNAPushUtil.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/sdk/CloudMessagingSdk.h"

HF_REGISTER_COMPONENT(platform::CloudMessagingAndroidBinding)

namespace platform {

using Level = studio::LogUtil::LogLevel;

namespace {
const char* CloudMessagingAndroidBindingBool(bool b) {
    return b ? "True" : "False";
}
} // namespace

void CloudMessagingAndroidListener::onReceiveMessage(const std::string& payload,
                                                     const std::string& receiveType) {
    _binding->OnNativeReceiveMessage(payload, receiveType);
}

// The body runs before the members are destroyed, so _listener still exists while the plug-in's
// callback is replaced with nullptr. A binding whose Initialize never ran has no listener and
// leaves the plug-in alone.
CloudMessagingAndroidBinding::~CloudMessagingAndroidBinding() {
    if (_listener) {
        sdk::CloudMessagingSdk::Current().registerListener(nullptr);
    }
}

void CloudMessagingAndroidBinding::OnSingletonCreated() {
    InitThread();
    InitJo();
}

// Reuses a dispatcher already on the game object and adds one only when none is found, so a
// repeated call does not stack up components.
void CloudMessagingAndroidBinding::InitThread() {
    auto* dispatcher = gameObject()->GetComponent<studio::VexaThreadUpdateDispatcher>();
    if (dispatcher == nullptr) {
        dispatcher = gameObject()->AddComponent<studio::VexaThreadUpdateDispatcher>();
    }
    _threadDispatcher = dispatcher;
    _dispatcherForThreads = dispatcher;
}

// Once the instance was obtained, further calls return at once; after a failure _jo stays false
// and another call would try again.
void CloudMessagingAndroidBinding::InitJo() {
    if (_jo) {
        return;
    }
    _jo = sdk::CloudMessagingSdk::Current().getInstance();
    if (!_jo) {
        CloudMessagingUtil::Log(Level::Warning, "CloudMessagingAndroidBinding->InitJo",
                                "exception: the cloud-messaging plug-in is not available");
    }
}

void CloudMessagingAndroidBinding::Initialize() {
    const std::string key = "CloudMessagingAndroidBinding->Initialize";
    CloudMessagingUtil::Log(Level::Info, key, "native register in here");
    _listener = std::make_shared<CloudMessagingAndroidListener>(this);
    CloudMessagingUtil::Log(Level::Verbose, key, "register listener: CloudMessagingAndroidListener");
    // Without the plug-in the listener object exists but is not registered, so no message arrives
    // through it.
    if (!_jo) {
        return;
    }
    // The callback holds only a weak pointer, so the plug-in's copy does not keep the listener
    // alive. After the binding has released it, lock() gives null and the message is ignored.
    std::weak_ptr<CloudMessagingAndroidListener> weak = _listener;
    auto& plugin = sdk::CloudMessagingSdk::Current();
    plugin.registerListener([weak](const std::string& payload, const std::string& type) {
        if (auto listener = weak.lock()) {
            listener->onReceiveMessage(payload, type);
        }
    });
    // The headless program runs without an activity of its own.
    const bool hasActivity = false;
    CloudMessagingUtil::Log(Level::Verbose, key,
                            std::string("register with activity: ") +
                                CloudMessagingAndroidBindingBool(hasActivity));
    // Comes after registerListener, so a message delivered from this point on finds the callback
    // in place.
    plugin.registerOnActivity(hasActivity);
}

void CloudMessagingAndroidBinding::EnableDebugLog(bool enable) {
    const std::string key = "CloudMessagingAndroidBinding->EnableDebugLog";
    CloudMessagingUtil::Log(Level::Info, key,
                            std::string("native enable debug log: ") +
                                CloudMessagingAndroidBindingBool(enable));
    CloudMessagingUtil::Log(Level::Verbose, key,
                            std::string("enable: ") + CloudMessagingAndroidBindingBool(enable));
    if (_jo) {
        sdk::CloudMessagingSdk::Current().enableDebugLog(enable);
    }
}

void CloudMessagingAndroidBinding::OnNativeReceiveMessage(const std::string& payload,
                                                          const std::string& receiveTypeText) {
    const std::string key = "CloudMessagingAndroidBinding->OnNativeReceiveMessage";
    // The text has to match a member name exactly: "InLaunch" gives a value, while "2" or
    // "inlaunch" gives none and the message is dropped below.
    const std::optional<CloudMessagingReceiveType> parsed = ParseCloudMessagingReceiveType(receiveTypeText);
    CloudMessagingUtil::Log(
        Level::Verbose, key,
        base::Format("convert success: {0}: {1} -> {2}", CloudMessagingAndroidBindingBool(parsed.has_value()),
                     receiveTypeText, parsed ? CloudMessagingReceiveTypeName(*parsed) : "none"));
    if (!parsed) {
        // Acting on a message whose delivery is unknown could grant a promotion the player never
        // opened.
        CloudMessagingUtil::Log(Level::Warning, key,
                                "drop message of unknown receive type: " + receiveTypeText);
        return;
    }
    const CloudMessagingReceiveType type = *parsed;
    CloudMessagingUtil::Log(Level::Verbose, key,
                            base::Format("receive type (commit to thread): {0}, payload: {1}",
                                         CloudMessagingReceiveTypeName(type),
                                         DDNAPushUtil::PayloadForLog(payload)));
    // The pointer is null until OnSingletonCreated has run. Without a dispatcher there is no way
    // to reach the main thread, so the message is dropped rather than raised on this one.
    if (_dispatcherForThreads == nullptr) {
        return;
    }
    CloudMessagingUtil::Log(Level::Verbose, key,
                            std::string("on thread: ") +
                                CloudMessagingAndroidBindingBool(_dispatcherForThreads->IsOnThread()));
    // Payload and type are captured by value because the caller's string may be gone by the time a
    // queued action runs.
    studio::ThreadExtensions::RunOnThread(*_dispatcherForThreads, [this, payload, type] {
        CloudMessagingUtil::Log(Level::Verbose, "CloudMessagingAndroidBinding->OnNativeReceiveMessage",
                                base::Format("receive type (run on thread): {0}, payload: {1}",
                                             CloudMessagingReceiveTypeName(type),
                                             DDNAPushUtil::PayloadForLog(payload)));
        // Checked when the action runs, not when the message arrived, so a subscriber added in
        // between still gets it.
        if (_onReceiveMessage.HasListeners()) {
            _onReceiveMessage.Invoke(payload, type);
        }
    });
}

} // namespace platform
