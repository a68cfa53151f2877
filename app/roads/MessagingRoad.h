#pragma once
// MessagingRoad: what the headless run shows of push messages and deep links: a gem promotion
// pushed as the cloud-messaging service would (simulated: the desktop has no such service) is
// delivered once into the wallet, and a deep link carrying a coupon is routed to the coupon
// manager. A promotion already delivered by an earlier run is shown being refused.

#include "runtime/engine/routines/Routine.h"

namespace app {

class MessagingRoad {
public:
    static engine::Routine Run();
};

} // namespace app
