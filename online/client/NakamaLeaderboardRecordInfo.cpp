/*
 * Prints the outcome from the base class, then the written record, or nothing after the label when
 * none is set.
 */
#include "online/client/NakamaLeaderboardRecordInfo.h"

#include "runtime/base/Format.h"

namespace online {

std::string NakamaLeaderboardRecordInfo::ToString() const {
    return base::Format("{0}, {1}: {2}", NakamaResultInfo::ToString(), "Record",
                        record_ ? record_->ToString() : std::string());
}

} // namespace online
