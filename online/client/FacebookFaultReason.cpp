#include "online/client/FacebookFaultReason.h"

namespace online {

std::string FacebookFaultReasonName(FacebookFaultReason reason) {
    switch (reason) {
    case FacebookFaultReason::Unknown:
        return "Unknown";
    case FacebookFaultReason::EmptyResponseOrResult:
        return "EmptyResponseOrResult";
    case FacebookFaultReason::InvalidAccessToken:
        return "InvalidAccessToken";
    }
    return std::to_string(static_cast<int>(reason));
}

} // namespace online
