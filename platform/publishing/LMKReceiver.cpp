/*
 * Finds the first route whose name equals the message's, parses the body when the route reads one,
 * and calls the route's handler.
 */
#include "platform/publishing/LMKReceiver.h"

#include "runtime/engine/core/Debug.h"

namespace platform {

void LMKReceiver::OnPublisherMessage(const std::string& method, const std::string& message) {
    for (const Route& route : Routes()) {
        if (method != route.method) {
            continue;
        }
        if (!route.readsBody) {
            // Handlers of routes with readsBody false get a null body and have only the raw text
            // to work from.
            route.handle(nullptr, message);
            return;
        }
        auto body = LMKMessage::Parse(message, ReceiverName() + "::" + method);
        if (!body) {
            if (route.parseFailure != nullptr) {
                engine::Debug::LogError(route.parseFailure);
            }
            return;
        }
        route.handle(&*body, message);
        return;
    }
    engine::Debug::LogWarning(ReceiverName() + ": unknown message " + method + "; dropped");
}

} // namespace platform
