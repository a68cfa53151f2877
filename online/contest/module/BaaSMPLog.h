#pragma once
// The contest module's logging: the game-server client's levelled logger, and the one text of a
// failed server function.

#include "online/save/module/RpcResponse.h"

#include <string>

namespace online {

class Logger;

class BaaSMPLog {
public:
    static online::Logger& Log();
    // "{key}: request failed: [{status}({code})] {message}"
    static std::string RequestFailed(const std::string& key, const RpcResponse& response);
};

} // namespace online
