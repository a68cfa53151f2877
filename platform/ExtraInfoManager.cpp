/*
 * Keeps the handlers in one list and walks it for each piece of info, stopping at the first that
 * answers true. List order is therefore priority: a handler that takes everything starves those
 * behind it.
 */
#include "platform/ExtraInfoManager.h"

#include "framework/core/logging/SecretMasker.h"
#include "platform/native/ExtraInfoUtil.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/sdk/NativeSdk.h"

#include <algorithm>

namespace platform {

void ExtraInfoManager::RegisterHandler(std::shared_ptr<IExtraInfoHandler> handler) {
    // The search compares shared pointers, so two separate objects of one handler type are both
    // accepted.
    if (!handler || std::find(_handlers.begin(), _handlers.end(), handler) != _handlers.end()) {
        return;
    }
    // The type name is read before the move below, which leaves handler null.
    sdk::NativeSdk::Current().Call("ExtraInfoManager", "RegisterHandler", handler->TypeName());
    _handlers.push_back(std::move(handler));
}

bool ExtraInfoManager::ReceiveInfo(const ExtraInfo& info, const std::string& source) {
    std::string entries;
    for (const auto& [key, value] : info) {
        // A coupon code (and any value the one list calls secret) shows only its ends.
        const std::string shown =
            fw::SecretMasker::IsSecretName(key) ? engine::SystemInfo::MaskSecret(value) : value;
        // Entries a=1 and b=2 are logged as {{a: 1}, {b: 2}}, an empty map as {}.
        entries += (entries.empty() ? "{" : ", {") + key + ": " + shown + "}";
    }
    ExtraInfoUtil::Log(ExtraInfoUtil::Level::Verbose, "ExtraInfoManager->HandleInfo",
                       "source: " + source + ", infos: {" + entries + "}");
    // A copy: a handler may register another while it runs.
    const auto handlers = _handlers;
    for (const auto& handler : handlers) {
        if (handler->HandleInfo(info, source)) {
            ExtraInfoUtil::Log(ExtraInfoUtil::Level::Info, "ExtraInfoManager->HandleInfo",
                               "handled by handler: " + handler->TypeName());
            return true;
        }
    }
    return false;
}

} // namespace platform
