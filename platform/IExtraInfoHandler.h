#pragma once
// IExtraInfoHandler: one handler of the extra information that comes with push messages, deep
// links, local notifications, event triggers and in-app messages (coupons, pages to open). Owned by
// the extra-information manager, which offers each map to its handlers in registration order.

#include <map>
#include <string>

namespace platform {

// The key-value map of one piece of extra information.
using ExtraInfo = std::map<std::string, std::string>;

class IExtraInfoHandler {
public:
    virtual ~IExtraInfoHandler() = default;
    virtual std::string TypeName() const = 0;
    // True when the handler took the info (no later handler sees it). A handler that knows none of
    // the keys declines.
    virtual bool HandleInfo(const ExtraInfo& info, const std::string& source) {
        (void)info;
        (void)source;
        return false;
    }
};

} // namespace platform
