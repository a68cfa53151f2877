/*
 * Gives access to the parts of a remote procedure's reply. Each reader copies its field from the
 * held reply; nullopt means that no reply was set, while an empty field in a reply gives an empty
 * string.
 */
#include "online/client/NakamaRpcInfo.h"

#include "runtime/base/Format.h"

namespace online {

std::optional<std::string> NakamaRpcInfo::HttpKey() const {
    return apiRpc_ ? std::optional<std::string>(apiRpc_->http_key) : std::nullopt;
}

std::optional<std::string> NakamaRpcInfo::Id() const {
    return apiRpc_ ? std::optional<std::string>(apiRpc_->id) : std::nullopt;
}

std::optional<std::string> NakamaRpcInfo::Payload() const {
    return apiRpc_ ? std::optional<std::string>(apiRpc_->payload) : std::nullopt;
}

std::string NakamaRpcInfo::ToString() const {
    return base::Format("{0}, {1}: {2}", NakamaResultInfo::ToString(), "_apiRpc",
                        apiRpc_ ? apiRpc_->ToString() : std::string());
}

} // namespace online
