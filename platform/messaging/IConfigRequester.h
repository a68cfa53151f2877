#pragma once
// IConfigRequester: where the remote-configuration manager takes its values from. A requester
// becomes ready once (or never) and answers every request exactly once through its end action,
// on the main thread, within the request's time-out. Implementations are engine components (the
// manager holds them by engine::Ref).

#include "platform/messaging/IConfigMultiResponse.h"
#include "platform/messaging/IConfigSingleResponse.h"
#include "runtime/base/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class IConfigRequester {
public:
    using ReadyListener = std::function<void(bool ready)>;

    virtual ~IConfigRequester() = default;

    // The requester can answer from fetched values.
    virtual bool IsReady() const = 0;
    // Adds a readiness listener (the OnReady event): once readiness is settled it is answered at
    // once, before that when it settles. Null is ignored (token 0).
    virtual base::EventToken AddOnReady(ReadyListener listener) = 0;
    virtual void RemoveOnReady(base::EventToken token) = 0;
    // One key; timeout in seconds.
    virtual void RequestConfig(const std::string& key, ConfigSingleEndAction endAction, float timeout) = 0;
    // Several keys; timeout in seconds.
    virtual void RequestConfig(const std::vector<std::string>& keys, ConfigMultiEndAction endAction,
                               float timeout) = 0;
};

} // namespace platform
