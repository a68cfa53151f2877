#pragma once
// BERemoteGLDSync: which backend parent events the saved campaigns' remote design data point to.
// The campaigns record the event ids (SetLinkedParentIds); GetParentData answers the events of the
// document in use, else of the cached one. State per engine world; main thread only.

#include "online/liveops/BEParentEventData.h"

#include <vector>

namespace online {

class BERemoteGLDSync {
public:
    static void SetLinkedParentIds(std::vector<int> ids);
    // The linked events of the document in use (else of the cached document); with needActive only
    // those running now. Notes the document's source under "RemoteGLD".
    static std::vector<BEParentEventData> GetParentData(bool needActive);
};

} // namespace online
