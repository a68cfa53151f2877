#pragma once
// ExtraInfoManager: routes extra information (a key-value map with the name of its source: push
// messages, in-app messages, deep links, tapped local notifications, event triggers) to the first
// registered handler that takes it; the coupon handler is registered first, the page handler second.
// One instance per engine world; handlers are never removed. Main thread only.

#include "platform/IExtraInfoHandler.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <memory>
#include <vector>

namespace platform {

class ExtraInfoManager : public studio::GeneralDefaultSingleton<ExtraInfoManager> {
public:
    // Handlers are asked in the order registered; a null handler, or one registered already, is
    // ignored.
    void RegisterHandler(std::shared_ptr<IExtraInfoHandler> handler);
    const std::vector<std::shared_ptr<IExtraInfoHandler>>& Handlers() const { return _handlers; }

    // Offers the info to the handlers in order until one takes it; true when one did. An exception
    // from a handler reaches the caller.
    bool ReceiveInfo(const ExtraInfo& info, const std::string& source);

private:
    std::vector<std::shared_ptr<IExtraInfoHandler>> _handlers;
};

} // namespace platform
