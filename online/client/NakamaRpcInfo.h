#pragma once
// NakamaRpcInfo: the record of one remote procedure call, holding the library's reply once the call
// succeeded. Made by NakamaGameplay::RpcAsync; the caller owns it.

#include "online/client/IServerRpcInfo.h"
#include "online/client/NakamaResultInfo.h"
#include "runtime/gameserver/ApiRpc.h"

#include <optional>

namespace online {

class NakamaRpcInfo : public NakamaResultInfo, public IServerRpcInfo {
public:
    NakamaRpcInfo() = default;

    void set_ApiRpc(std::optional<gameserver::ApiRpc> apiRpc) { apiRpc_ = std::move(apiRpc); }

    std::optional<std::string> HttpKey() const override;
    std::optional<std::string> Id() const override;
    std::optional<std::string> Payload() const override;

    // "<base>, _apiRpc: <reply>"
    std::string ToString() const override;

private:
    std::optional<gameserver::ApiRpc> apiRpc_;
};

} // namespace online
