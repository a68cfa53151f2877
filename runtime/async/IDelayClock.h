#pragma once
// A clock that timed waits (Delay, CancelAfter) are measured on. The engine owns one per kind of time
// (scaled game time, real time) and steps it once per frame; tests step a SteppedDelayClock by hand.
// Timers fire only while the clock is stepped, on the stepping thread (the main thread).

#include <cstdint>
#include <functional>

namespace async {

class IDelayClock {
public:
    using TimerId = std::uint64_t;

    virtual ~IDelayClock() = default;
    // Seconds on this clock.
    virtual double Now() const = 0;
    // Calls `callback` once, at the first step that reaches `dueTime`. Returns an id for CancelTimer.
    virtual TimerId ScheduleAt(double dueTime, std::function<void()> callback) = 0;
    // Drops a timer that has not fired; false when it already fired or is unknown.
    virtual bool CancelTimer(TimerId id) = 0;
};

} // namespace async
