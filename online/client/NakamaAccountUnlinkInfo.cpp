/*
 * Sorts a refused unlink into a reason from the result's gRPC and HTTP status codes, and adds the
 * reason's name to the result's text.
 */
#include "online/client/NakamaAccountUnlinkInfo.h"

#include "runtime/base/Format.h"

namespace online {

std::string ServerUnlinkFaultReasonName(ServerUnlinkFaultReason reason) {
    switch (reason) {
    case ServerUnlinkFaultReason::Unknown:
        return "Unknown";
    case ServerUnlinkFaultReason::NoOrLastLink:
        return "NoOrLastLink";
    case ServerUnlinkFaultReason::Unauthenticated:
        return "Unauthenticated";
    }
    // Reached by a value outside the named ones, which prints as its number.
    return std::to_string(static_cast<int>(reason));
}

ServerUnlinkFaultReason NakamaAccountUnlinkInfo::FaultReason() const {
    // The order settles mixed codes: gRPC 7 wins over HTTP 401, and gRPC 16 with HTTP 403 reads
    // Unauthenticated.
    if (GrpcStatusCode() == 7) {
        return ServerUnlinkFaultReason::NoOrLastLink;
    }
    if (GrpcStatusCode() == 16 || StatusCode() == 401) {
        return ServerUnlinkFaultReason::Unauthenticated;
    }
    if (StatusCode() == 403) {
        return ServerUnlinkFaultReason::NoOrLastLink;
    }
    return ServerUnlinkFaultReason::Unknown;
}

std::string NakamaAccountUnlinkInfo::ToString() const {
    return base::Format("{0}, {1}: {2}", NakamaResultInfo::ToString(), "FaultReason",
                        ServerUnlinkFaultReasonName(FaultReason()));
}

} // namespace online
