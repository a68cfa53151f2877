/*
 * Finds packages and parent events by a linear scan in which the first match wins and null means
 * none. The pointers lead into the document's own vectors and do not outlive them.
 */
#include "online/liveops/BERawData.h"

namespace online {

const BESalePackageData* BERawData::FindPackage(int packageId) const {
    for (const auto& p : packages) {
        if (p.packageId == packageId) {
            return &p;
        }
    }
    return nullptr;
}

const BEParentEventData* BERawData::FindParentEvent(int beParentEventID) const {
    for (const auto& e : parentEvents) {
        if (e.beParentEventID == beParentEventID) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace online
