/*
 * Raises in-app messaging events on request from the component's settings, while Initialize and
 * TriggerEvent only write a log line. Each simulation builds new records from the settings as they
 * are at that moment and passes pointers to its own locals, so a subscriber must copy whatever it
 * wants to keep.
 */
#include "platform/messaging/InAppMessagingDefaultBinding.h"

#include "runtime/engine/app/Application.h"
#include "runtime/json/JsonMapper.h"

HF_REGISTER_COMPONENT(platform::InAppMessagingDefaultBinding)

namespace platform {

using Level = studio::LogUtil::LogLevel;

void InAppMessagingDefaultBinding::Initialize() {
    InAppMessagingUtil::Log(Level::Info, "InAppMessagingDefaultBinding->Initialize",
                            std::string("initialize on ") +
                                engine::RuntimePlatformName(engine::Application::platform()));
}

void InAppMessagingDefaultBinding::TriggerEvent(const std::string& eventName) {
    InAppMessagingUtil::Log(Level::Info, "InAppMessagingDefaultBinding->TriggerEvent",
                            "trigger event {" + eventName + "} on " +
                                engine::RuntimePlatformName(engine::Application::platform()));
}

// A message needs both a supported type and metadata; otherwise there is none, and the impression,
// click and dismissal simulations stay silent.
std::optional<InAppMessage> InAppMessagingDefaultBinding::GenerateMessage() const {
    if (messageType == MessageType::UNSUPPORTED || !campaignMetadata) {
        return std::nullopt;
    }
    InAppMessage message;
    message.messageType = messageType;
    message.metadata = campaignMetadata;
    // Empty text, malformed JSON or a JSON value other than an object leaves the message without
    // data rather than failing.
    if (!extraDataJson.empty()) {
        auto tree = json::ParseTree(extraDataJson);
        if (tree.ok() && tree.value().is_object()) {
            std::map<std::string, std::string> data;
            for (auto it = tree.value().begin(); it != tree.value().end(); ++it) {
                // String values are taken without quotes and others as JSON text: {"a":"x","n":5}
                // gives a = x and n = 5.
                data.emplace(it.key(), it->is_string() ? it->get<std::string>() : json::Dump(*it));
            }
            message.data = std::move(data);
        }
    }
    return message;
}

std::optional<MessageAction> InAppMessagingDefaultBinding::GenerateAction() const {
    if (actionUrl.empty()) {
        return std::nullopt;
    }
    return MessageAction{actionUrl};
}

void InAppMessagingDefaultBinding::SimulateImpression() {
    if (auto m = GenerateMessage()) {
        _onImpressionDetected.Invoke(&*m);
    }
}

void InAppMessagingDefaultBinding::SimulateClickAction() {
    auto m = GenerateMessage();
    auto a = GenerateAction();
    // A click needs both parts, so an empty actionUrl suppresses it even when the message is
    // complete.
    if (m && a) {
        _onMessageClicked.Invoke(&*m, &*a);
    }
}

void InAppMessagingDefaultBinding::SimulateDismiss() {
    if (auto m = GenerateMessage()) {
        _onMessageDismissed.Invoke(&*m);
    }
}

void InAppMessagingDefaultBinding::SimulateDisplayError() {
    auto m = GenerateMessage();
    // Unlike the other simulations this one always raises its event, with a null message when the
    // settings describe none.
    _onDisplayErrorEncountered.Invoke(m ? &*m : nullptr, errorReason);
}

} // namespace platform
