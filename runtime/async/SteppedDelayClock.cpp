/*
 * Keeps timers in a map sorted by due time and then id, and runs them only from inside AdvanceTo.
 */
#include "runtime/async/SteppedDelayClock.h"

#include "runtime/engine/core/Debug.h"

#include <vector>

namespace async {

IDelayClock::TimerId SteppedDelayClock::ScheduleAt(double dueTime, std::function<void()> callback) {
    TimerId id = nextId_++;
    timers_.emplace(std::make_pair(dueTime, id), std::move(callback));
    return id;
}

// The map is sorted by due time first, so finding an id takes a walk over the timers.
bool SteppedDelayClock::CancelTimer(TimerId id) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->first.second == id) {
            timers_.erase(it);
            return true;
        }
    }
    return false;
}

std::size_t SteppedDelayClock::AdvanceTo(double now) {
    if (now > now_) {
        now_ = now;
    }
    // Due timers leave the map before any callback runs, so a callback that calls CancelTimer on
    // another timer of this batch gets false and that timer still fires.
    std::vector<std::function<void()>> due;
    while (!timers_.empty() && timers_.begin()->first.first <= now_) {
        due.push_back(std::move(timers_.begin()->second));
        timers_.erase(timers_.begin());
    }
    for (auto& callback : due) {
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
    return due.size();
}

} // namespace async
