#pragma once
// LMKReceiver: the base of the receiver components that LMKCore::Setup puts on the persistent
// object "LMPluginsGameObject". The native SDK addresses a receiver by name with a message name and
// a JSON text; the receiver looks the message up in its table of typed routes, parses the text
// (outside input: size cap, one JSON object, safe field reads) and hands the record on to its
// facade. An unknown message, or a body that cannot be parsed, is logged and dropped. Owned by the
// engine with the object.

#include "platform/publishing/LMKMessage.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/sdk/PublisherSdk.h"

#include <optional>
#include <span>
#include <string>

namespace platform {

class LMKReceiver : public engine::MonoBehaviour, public sdk::PublisherMessageReceiver {
public:
    LMKReceiver() = default;
    LMKReceiver(const LMKReceiver&) = default;

    void OnPublisherMessage(const std::string& method, const std::string& message) override;

    struct Route {
        const char* method;
        // The route reads the body; a body that does not parse drops the message.
        bool readsBody;
        void (*handle)(const LMKMessage* body, const std::string& raw);
        // The log line for a body that does not parse; nullptr: the generic one.
        const char* parseFailure = nullptr;
    };

protected:
    virtual std::span<const Route> Routes() const = 0;
};

} // namespace platform
