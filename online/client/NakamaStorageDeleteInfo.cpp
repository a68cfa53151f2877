/*
 * Works out why a deletion failed from the codes the base record holds, and puts the reason's name
 * after the base text.
 */
#include "online/client/NakamaStorageDeleteInfo.h"

#include "runtime/base/Format.h"

namespace online {

std::string ServerStorageDeleteFaultReasonName(ServerStorageDeleteFaultReason reason) {
    switch (reason) {
    case ServerStorageDeleteFaultReason::Unknown:
        return "Unknown";
    case ServerStorageDeleteFaultReason::NotFound:
        return "NotFound";
    }
    // A value cast from a number without a name falls through the switch and prints as that
    // number, so 7 gives "7".
    return std::to_string(static_cast<int>(reason));
}

ServerStorageDeleteFaultReason NakamaStorageDeleteInfo::FaultReason() const {
    // Either code is enough by itself; every other pair gives Unknown.
    return GrpcStatusCode() == 3 || StatusCode() == 400 ? ServerStorageDeleteFaultReason::NotFound
                                                        : ServerStorageDeleteFaultReason::Unknown;
}

std::string NakamaStorageDeleteInfo::ToString() const {
    return base::Format("{0}, {1}: {2}", NakamaResultInfo::ToString(), "FaultReason",
                        ServerStorageDeleteFaultReasonName(FaultReason()));
}

} // namespace online
