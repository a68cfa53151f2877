/*
 * Gives the text form of a result's status and message, which derived records put in front of
 * their own.
 */
#include "online/client/ResultInfo.h"

#include "runtime/base/Format.h"

namespace online {

std::string ResultStatusName(ResultStatus status) {
    switch (status) {
    case ResultStatus::Completed:
        return "Completed";
    case ResultStatus::Cancelled:
        return "Cancelled";
    case ResultStatus::Faulted:
        return "Faulted";
    }
    // A status outside the three named ones prints as its number.
    return std::to_string(static_cast<int>(status));
}

std::string ResultInfo::ToString() const {
    return base::Format("{0}: {1}, {2}: {3}", "Status", ResultStatusName(status_), "Message", message_);
}

} // namespace online
