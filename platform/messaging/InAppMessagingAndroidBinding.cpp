/*
 * Connects the native in-app messaging plug-in to the four events of the binding. Initialize
 * registers one listener per event; each listener copies the native objects into records and
 * passes them to Hand, which raises the event on the thread that created the binding. The flag
 * _jo, read once in the constructor, gates the calls into the plug-in, so without it Initialize
 * and TriggerEvent do nothing.
 */
#include "platform/messaging/InAppMessagingAndroidBinding.h"

#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/MainThreadQueue.h"

namespace platform {

using Level = studio::LogUtil::LogLevel;

namespace {
std::string InAppMessagingAndroidCut(const std::string& s) {
    return s.substr(0, InAppMessagingAndroidUtil::kMaxTextLength);
}
} // namespace

// A null message gives no record. Only the metadata and the data are read from the native object,
// so messageType keeps its default, UNSUPPORTED.
std::optional<InAppMessage>
InAppMessagingAndroidUtil::ToInAppMessage(const sdk::InAppMessagingSdk::Message* message) {
    if (message == nullptr) {
        return std::nullopt;
    }
    InAppMessage out;
    out.metadata = CampaignMetadata{InAppMessagingAndroidCut(message->campaignName),
                                    InAppMessagingAndroidCut(message->campaignId), message->isTestMessage};
    std::map<std::string, std::string> data;
    for (const auto& [k, v] : message->data) {
        // Tested before the insert: 64 entries are kept, and a 65th ends the loop with the
        // warning.
        if (data.size() >= kMaxDataEntries) {
            InAppMessagingUtil::Log(Level::Warning, "InAppMessagingAndroidUtil->ToData",
                                    "data cut at entries: 64");
            break;
        }
        // Keys are cut before they are inserted, so two long keys that agree in their first 1024
        // characters become one entry, and emplace keeps the first.
        data.emplace(InAppMessagingAndroidCut(k), InAppMessagingAndroidCut(v));
    }
    out.data = std::move(data);
    return out;
}

// Null means no action, whereas an empty link still gives an action with an empty URL. Links have
// their own limit of 4096 characters, above the one for other texts.
std::optional<MessageAction> InAppMessagingAndroidUtil::ToAction(const std::string* actionUrl) {
    if (actionUrl == nullptr) {
        return std::nullopt;
    }
    return MessageAction{actionUrl->substr(0, 4096)};
}

DisplayErrorReason InAppMessagingAndroidUtil::ToEnum(const std::string& reason) {
    for (const auto& [value, name] : JsonEnumNames(static_cast<const DisplayErrorReason*>(nullptr))) {
        if (name == reason) {
            return value;
        }
    }
    return DisplayErrorReason::UNSPECIFIED_RENDER_ERROR;
}

InAppMessagingAndroidBinding::InAppMessagingAndroidBinding()
    : _mainThread(std::this_thread::get_id()), _self(std::make_shared<InAppMessagingAndroidBinding*>(this)) {
    // With no current engine the queue stays null, and Hand can then deliver only callbacks that
    // arrive on this thread.
    if (engine::Engine* e = engine::Engine::Current()) {
        _mainQueue = e->MainThread();
    }
    _jo = sdk::InAppMessagingSdk::Current().getInstance();
    if (!_jo) {
        InAppMessagingUtil::Log(Level::Warning, "InAppMessagingAndroidBinding->InitJo",
                                "exception: the in-app messaging plug-in is not available");
    }
}

// Clearing the shared pointer turns actions still waiting in the queue into no-ops. The listeners
// capture this, so they are taken out of the plug-in as well.
InAppMessagingAndroidBinding::~InAppMessagingAndroidBinding() {
    *_self = nullptr;
    if (_jo) {
        auto& plugin = sdk::InAppMessagingSdk::Current();
        plugin.setClickListener(nullptr);
        plugin.setDismissListener(nullptr);
        plugin.setImpressionListener(nullptr);
        plugin.setDisplayErrorListener(nullptr);
    }
}

// The queued closure holds only a weak reference to _self and looks the binding up when it runs,
// so a waiting action neither keeps the binding alive nor touches a destroyed one.
void InAppMessagingAndroidBinding::Hand(std::function<void(InAppMessagingAndroidBinding&)> action) {
    std::weak_ptr<InAppMessagingAndroidBinding*> weak = _self;
    auto run = [weak, action] {
        auto self = weak.lock();
        if (self && *self != nullptr) {
            action(**self);
        }
    };
    if (std::this_thread::get_id() == _mainThread) {
        // Delivery is immediate here, so subscribers run inside the native callback; from another
        // thread they run later, and without a queue the event is dropped.
        run();
    } else if (_mainQueue) {
        _mainQueue->Post(run);
    }
}

void InAppMessagingAndroidBinding::Initialize() {
    if (!_jo) {
        return;
    }
    auto& plugin = sdk::InAppMessagingSdk::Current();
    plugin.setClickListener([this](const sdk::InAppMessagingSdk::Message* m, const std::string* url) {
        // Converted before Hand because the queued action may run after this callback has
        // returned, when the native pointers can no longer be relied on. Subscribers get pointers
        // into the closure's copies, valid only during the call.
        auto message = InAppMessagingAndroidUtil::ToInAppMessage(m);
        auto action = InAppMessagingAndroidUtil::ToAction(url);
        Hand([message, action](InAppMessagingAndroidBinding& b) {
            b._onMessageClicked.Invoke(message ? &*message : nullptr, action ? &*action : nullptr);
        });
    });
    plugin.setDismissListener([this](const sdk::InAppMessagingSdk::Message* m) {
        auto message = InAppMessagingAndroidUtil::ToInAppMessage(m);
        Hand([message](InAppMessagingAndroidBinding& b) {
            b._onMessageDismissed.Invoke(message ? &*message : nullptr);
        });
    });
    plugin.setImpressionListener([this](const sdk::InAppMessagingSdk::Message* m) {
        auto message = InAppMessagingAndroidUtil::ToInAppMessage(m);
        Hand([message](InAppMessagingAndroidBinding& b) {
            b._onImpressionDetected.Invoke(message ? &*message : nullptr);
        });
    });
    plugin.setDisplayErrorListener(
        [this](const sdk::InAppMessagingSdk::Message* m, const std::string& reason) {
            auto message = InAppMessagingAndroidUtil::ToInAppMessage(m);
            const DisplayErrorReason r = InAppMessagingAndroidUtil::ToEnum(reason);
            Hand([message, r](InAppMessagingAndroidBinding& b) {
                b._onDisplayErrorEncountered.Invoke(message ? &*message : nullptr, r);
            });
        });
    // Comes after the listeners are set, so events raised during start-up already find them.
    plugin.initialize();
}

void InAppMessagingAndroidBinding::TriggerEvent(const std::string& eventName) {
    if (_jo) {
        sdk::InAppMessagingSdk::Current().triggerEvent(eventName);
    }
}

} // namespace platform
