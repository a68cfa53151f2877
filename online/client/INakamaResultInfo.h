#pragma once
// INakamaResultInfo: the codes a record of a game-server call carries when the call failed: the
// HTTP status (or a socket error code) and the server's gRPC status code; 0 when none.

#include <cstdint>

namespace online {

// The gRPC standard's status codes, as the game server reports them.
enum class ServerGrpcStatusCode : int {
    Ok = 0,
    Cancelled = 1,
    Unknown = 2,
    InvalidArgument = 3,
    DeadlineExceeded = 4,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    ResourceExhausted = 8,
    FailedPrecondition = 9,
    Aborted = 10,
    OutOfRange = 11,
    Unimplemented = 12,
    Internal = 13,
    Unavailable = 14,
    DataLoss = 15,
    Unauthenticated = 16,
};

class INakamaResultInfo {
public:
    virtual ~INakamaResultInfo() = default;
    virtual std::int64_t StatusCode() const = 0;
    virtual std::int32_t GrpcStatusCode() const = 0;
};

} // namespace online
