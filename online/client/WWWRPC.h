#pragma once
// WWWRPC: a wait object over one remote procedure call, for frame-stepped routines. The constructor
// starts the call through BaaSManager; a routine yields the object and resumes in the first frame
// after the answer arrived, then reads the envelope (code, message, data). One object serves one
// call; whoever yields it owns it (by shared pointer). Main thread only.
//
// Success needs a Completed answer whose envelope code is 0. A non-zero code keeps Status Completed
// and puts the envelope's message (as JSON text) into Message; a failed call leaves code at -1.

#include "online/client/IResultInfo.h"
#include "online/client/NakamaSyncData.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/json/JsonMapper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace online {

class IServerAuthInfo;
class IServerRpcInfo;

class WWWRPC : public engine::CustomYieldInstruction {
public:
    explicit WWWRPC(std::string key, std::string payload = {}, std::shared_ptr<IServerAuthInfo> authInfo = nullptr);
    ~WWWRPC() override;

    bool keepWaiting() override {
        return !state_->info;
    }
    const std::shared_ptr<IServerRpcInfo>& RpcInfo() const {
        return state_->info;
    }
    bool Success() const {
        return state_->code == 0;
    }
    const std::optional<NakamaSyncData>& syncData() const {
        return state_->syncData;
    }
    ResultStatus Status() const {
        return state_->status;
    }
    const std::string& Message() const {
        return state_->message;
    }
    std::int32_t code() const {
        return state_->code;
    }

    // The envelope's data read into a T; a fresh T when the call failed, there is no data or the
    // data does not read as a T (the last one logged).
    template <class T> T GetData() const {
        const std::optional<std::string> text = DataText();
        if (!text) {
            return T{};
        }
        json::JsonResult<T> read = json::FromJson<T>(*text);
        if (!read.ok()) {
            LogDataError(read.error().ToString());
            return T{};
        }
        return std::move(read).value();
    }

private:
    // Shared with the call's completion, which may outlive this object.
    struct State {
        ResultStatus status = ResultStatus::Completed;
        std::string message;
        std::int32_t code = -1;
        std::shared_ptr<IServerRpcInfo> info;
        std::optional<NakamaSyncData> syncData;
    };

    std::optional<std::string> DataText() const;
    void LogDataError(const std::string& why) const;

    std::string _key;
    std::string _payload;
    std::shared_ptr<State> state_;
};

} // namespace online
