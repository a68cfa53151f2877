/*
 * Looks the event up by id in the event control's list of running events.
 */
#include "online/liveops/BEParentEventData.h"

#include "online/liveops/BEEventControl.h"

namespace online {

bool BEParentEventData::IsActive() const { return BEEventControl::Instance()->IsActiveParentEvent(beParentEventID); }

} // namespace online
