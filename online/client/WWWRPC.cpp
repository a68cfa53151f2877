/*
 * Starts the call in the constructor and lets its completion fill a State that both sides share,
 * so the answer has a place to land whenever it comes.
 */
#include "online/client/WWWRPC.h"

#include "online/client/BaaSManager.h"
#include "online/client/IServerRpcInfo.h"
#include "runtime/engine/core/Debug.h"

namespace online {

WWWRPC::WWWRPC(std::string key, std::string payload, std::shared_ptr<IServerAuthInfo> authInfo)
    : _key(std::move(key)), _payload(std::move(payload)), state_(std::make_shared<State>()) {
    BaaSManager::Instance()->Rpc(
        _key, _payload,
        [state = state_](std::shared_ptr<IServerRpcInfo> info) {
            if (!info) {
                return;
            }
            state->status = info->Status();
            state->message = info->Message();
            state->info = info;
            // The envelope is parsed only for a Completed answer; otherwise syncData stays empty.
            if (state->status != ResultStatus::Completed) {
                return;
            }
            state->syncData.emplace(info);
            state->code = state->syncData->code;
            if (state->code != 0 && state->syncData->message) {
                state->message = *state->syncData->message;
            }
        },
        std::move(authInfo));
}

WWWRPC::~WWWRPC() = default;

std::optional<std::string> WWWRPC::DataText() const {
    // Success comes first, so data sent along with a non-zero code is not handed out, and GetData
    // then answers a fresh T.
    if (!Success() || !state_->syncData || !state_->syncData->data) {
        return std::nullopt;
    }
    return state_->syncData->data->ToJson();
}

void WWWRPC::LogDataError(const std::string& why) const {
    engine::Debug::LogError("WWWRPC->GetData: the data of [" + _key + "] does not read: " + why);
}

} // namespace online
