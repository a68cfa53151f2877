#pragma once
// ExtraInfoManager: collects the handlers of extra information; the receivers of push messages,
// deep links, notifications, event triggers and in-app messages pass their payloads to it with
// their source names. One instance per engine world; main thread only.

#include "platform/IExtraInfoHandler.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <memory>
#include <vector>

namespace platform {

class ExtraInfoManager : public studio::GeneralDefaultSingleton<ExtraInfoManager> {
public:
    // Handlers are asked in the order registered; a null handler is ignored.
    void RegisterHandler(std::shared_ptr<IExtraInfoHandler> handler);
    const std::vector<std::shared_ptr<IExtraInfoHandler>>& Handlers() const { return _handlers; }

private:
    std::vector<std::shared_ptr<IExtraInfoHandler>> _handlers;
};

} // namespace platform
