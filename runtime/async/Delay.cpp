/*
 * Races a clock timer against cancellation on one completion source; whichever comes first settles
 * the task, and the later TrySet call changes nothing.
 */
#include "runtime/async/Delay.h"

#include "runtime/async/TaskCompletionSource.h"

namespace async {

Task<void> Delay(double seconds, IDelayClock& clock, CancellationToken token) {
    if (token.IsCancellationRequested()) {
        return Task<void>::FromCanceled();
    }
    if (seconds <= 0) {
        return Task<void>::CompletedTask();
    }
    TaskCompletionSource<void> tcs;
    auto registration = token.Register([tcs]() mutable { tcs.TrySetCanceled(); });
    clock.ScheduleAt(clock.Now() + seconds, [tcs, registration]() mutable {
        // Removes the callback, so a long-lived token doesn't collect one per finished delay.
        registration.Dispose();
        tcs.TrySetResult();
    });
    return tcs.Task();
}

} // namespace async
