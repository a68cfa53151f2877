#include "online/liveops/FestivalPackLinkStoreData.h"

namespace online {

// The links are loaded from the record by the festival store; creating the instance at start only
// puts it in place.
void FestivalPackLinkStoreData::Init() {}

} // namespace online
