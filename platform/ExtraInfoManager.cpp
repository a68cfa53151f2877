#include "platform/ExtraInfoManager.h"

#include "runtime/sdk/NativeSdk.h"
#include "studio/core/logging/LogUtil.h"

#include <algorithm>

namespace platform {

namespace {
constexpr const char* kLogTag = "[MW ExtraInfo]";
}

void ExtraInfoManager::RegisterHandler(std::shared_ptr<IExtraInfoHandler> handler) {
    if (!handler || std::find(_handlers.begin(), _handlers.end(), handler) != _handlers.end()) {
        return;
    }
    sdk::NativeSdk::Current().Call("ExtraInfoManager", "RegisterHandler", handler->TypeName());
    _handlers.push_back(std::move(handler));
}

bool ExtraInfoManager::ReceiveInfo(const ExtraInfo& info, const std::string& source) {
    std::string entries;
    for (const auto& [key, value] : info) {
        entries += (entries.empty() ? "{" : ", {") + key + ": " + value + "}";
    }
    studio::LogUtil::Log(kLogTag, studio::LogUtil::LogLevel::Verbose, "ExtraInfoManager->HandleInfo",
                         "source: " + source + ", infos: {" + entries + "}");
    // A copy: a handler may register another while it runs.
    const auto handlers = _handlers;
    for (const auto& handler : handlers) {
        if (handler->HandleInfo(info, source)) {
            studio::LogUtil::Log(kLogTag, studio::LogUtil::LogLevel::Info, "ExtraInfoManager->HandleInfo",
                                 "handled by handler: " + handler->TypeName());
            return true;
        }
    }
    return false;
}

} // namespace platform
