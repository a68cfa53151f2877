/*
 * Formats a failed call's text for the caller without logging it; the logger is fetched from the
 * BaaSManager singleton on each call, not kept here.
 */
#include "online/contest/module/BaaSMPLog.h"

#include "online/client/BaaSManager.h"
#include "runtime/base/Format.h"

namespace online {

online::Logger& BaaSMPLog::Log() {
    return BaaSManager::Instance()->Logger();
}

std::string BaaSMPLog::RequestFailed(const std::string& key, const RpcResponse& response) {
    return base::Format("{0}: request failed: [{1}({2})] {3}", key, ResultStatusName(response.Status()),
                        std::to_string(static_cast<int>(response.GrpcStatusCode())), response.Message());
}

} // namespace online
