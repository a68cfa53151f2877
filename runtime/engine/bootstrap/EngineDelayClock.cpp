/*
 * Passes each call on to the real-time or scaled clock of the current engine, which Target looks
 * up anew each time.
 */
#include "runtime/engine/bootstrap/EngineDelayClock.h"

#include "runtime/async/SteppedDelayClock.h"
#include "runtime/engine/bootstrap/RuntimeServices.h"

namespace engine {

async::IDelayClock* EngineDelayClock::Target() const {
    return kind_ == Kind::Realtime ? static_cast<async::IDelayClock*>(DelayClocks::Realtime())
                                   : static_cast<async::IDelayClock*>(DelayClocks::Scaled());
}

double EngineDelayClock::Now() const {
    const async::IDelayClock* clock = Target();
    return clock != nullptr ? clock->Now() : 0.0;
}

async::IDelayClock::TimerId EngineDelayClock::ScheduleAt(double dueTime, std::function<void()> callback) {
    if (async::IDelayClock* clock = Target()) {
        return clock->ScheduleAt(dueTime, std::move(callback));
    }
    // With no clock to fire it later, the callback runs before this returns, and the id 0 means
    // that no timer is pending.
    if (callback) {
        callback();
    }
    return 0;
}

bool EngineDelayClock::CancelTimer(TimerId id) {
    async::IDelayClock* clock = Target();
    // An id of 0 has nothing to cancel.
    return clock != nullptr && id != 0 && clock->CancelTimer(id);
}

} // namespace engine
