/*
 * Derives the fault reason of a storage write from the codes in the base record and prints it
 * last, after the base text and the acknowledgements. Nothing is cached, so the printed reason
 * matches the codes as they stand at the call.
 */
#include "online/client/NakamaStorageWriteInfo.h"

#include "online/client/BaaSUtil.h"
#include "runtime/base/Format.h"

namespace online {

std::string ServerStorageWriteFaultReasonName(ServerStorageWriteFaultReason reason) {
    switch (reason) {
    case ServerStorageWriteFaultReason::Unknown:
        return "Unknown";
    case ServerStorageWriteFaultReason::DataInvalid:
        return "DataInvalid";
    }
    // Reached by a value outside the named ones, which then shows as its number.
    return std::to_string(static_cast<int>(reason));
}

ServerStorageWriteFaultReason NakamaStorageWriteInfo::FaultReason() const {
    return GrpcStatusCode() == 3 || StatusCode() == 400 ? ServerStorageWriteFaultReason::DataInvalid
                                                        : ServerStorageWriteFaultReason::Unknown;
}

std::string NakamaStorageWriteInfo::ToString() const {
    // ids_ is optional, so the joiner gets a null pointer when no list was set.
    return base::Format("{0}, {1}: {2}, {3}: {4}", NakamaResultInfo::ToString(), "Ids",
                        BaaSUtil::ToJoinString(ids_ ? &*ids_ : nullptr, ", "), "FaultReason",
                        ServerStorageWriteFaultReasonName(FaultReason()));
}

} // namespace online
