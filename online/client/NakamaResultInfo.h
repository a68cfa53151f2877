#pragma once
// NakamaResultInfo: the base of every record that comes back from the game server (authentication,
// account, connection, storage, remote procedure and leaderboard records). The call wrapper
// (NakamaServerUtil) fills the codes of a failed call.

#include "online/client/INakamaResultInfo.h"
#include "online/client/ResultInfo.h"

namespace online {

class NakamaResultInfo : public ResultInfo, public INakamaResultInfo {
public:
    std::int64_t StatusCode() const override { return statusCode_; }
    void set_StatusCode(std::int64_t code) { statusCode_ = code; }
    std::int32_t GrpcStatusCode() const override { return grpcStatusCode_; }
    void set_GrpcStatusCode(std::int32_t code) { grpcStatusCode_ = code; }

    // "StatusCode: 404, GrpcStatusCode: 5, Status: Faulted, Message: ..."
    std::string ToString() const override;

protected:
    NakamaResultInfo() = default;

private:
    std::int64_t statusCode_ = 0;
    std::int32_t grpcStatusCode_ = 0;
};

} // namespace online
