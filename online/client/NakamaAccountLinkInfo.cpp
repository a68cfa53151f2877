/*
 * Reads the reason a link was refused from the gRPC status code of the result and adds its name to
 * the result's text.
 */
#include "online/client/NakamaAccountLinkInfo.h"

#include "runtime/base/Format.h"

namespace online {

std::string ServerLinkFaultReasonName(ServerLinkFaultReason reason) {
    switch (reason) {
    case ServerLinkFaultReason::Unknown:
        return "Unknown";
    case ServerLinkFaultReason::AlreadyLinkOther:
        return "AlreadyLinkOther";
    }
    return std::to_string(static_cast<int>(reason));
}

ServerLinkFaultReason NakamaAccountLinkInfo::FaultReason() const {
    // The HTTP status is not consulted, so a refusal without gRPC code 6 reads Unknown.
    return GrpcStatusCode() == 6 ? ServerLinkFaultReason::AlreadyLinkOther : ServerLinkFaultReason::Unknown;
}

std::string NakamaAccountLinkInfo::ToString() const {
    return base::Format("{0}, {1}: {2}", NakamaResultInfo::ToString(), "FaultReason",
                        ServerLinkFaultReasonName(FaultReason()));
}

} // namespace online
