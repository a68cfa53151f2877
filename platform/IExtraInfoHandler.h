#pragma once
// IExtraInfoHandler: one handler of the extra information that comes with push messages, deep
// links, local notifications, event triggers and in-app messages (coupons, pages to open). Owned by
// the extra-information manager.

#include <string>

namespace platform {

class IExtraInfoHandler {
public:
    virtual ~IExtraInfoHandler() = default;
    virtual std::string TypeName() const = 0;
};

} // namespace platform
