#pragma once
// NotificationRoad: what the headless run shows of local notifications: an analytics event
// queues an event-triggered one, the game goes to the background and the notifications of the
// farm's present state are scheduled (each logged with its fire time), then it comes back and
// every one of them is cancelled. The desktop has no notification service: the in-game simulation
// holds them.

#include "runtime/engine/routines/Routine.h"

namespace app {

class NotificationRoad {
public:
    static engine::Routine Run();
};

} // namespace app
