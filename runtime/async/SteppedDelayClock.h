#pragma once
// The IDelayClock the engine (or a test) steps by hand: AdvanceTo/Advance move its time and fire the
// timers that became due, earliest first (ties in scheduling order). Timers scheduled while firing wait
// for the next step, even when already due. Main thread only; owned by whoever steps it.

#include "runtime/async/IDelayClock.h"

#include <map>
#include <utility>

namespace async {

class SteppedDelayClock : public IDelayClock {
public:
    explicit SteppedDelayClock(double start = 0.0) : now_(start) {}

    double Now() const override { return now_; }
    TimerId ScheduleAt(double dueTime, std::function<void()> callback) override;
    bool CancelTimer(TimerId id) override;

    // Moves the clock to `now` (never backwards) and fires the due timers. Returns how many fired.
    std::size_t AdvanceTo(double now);
    std::size_t Advance(double seconds) { return AdvanceTo(now_ + seconds); }
    std::size_t PendingCount() const { return timers_.size(); }

private:
    double now_;
    TimerId nextId_ = 1;
    // Keyed by (due time, id) so equal due times fire in scheduling order.
    std::map<std::pair<double, TimerId>, std::function<void()>> timers_;
};

} // namespace async
