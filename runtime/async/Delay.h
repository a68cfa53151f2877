#pragma once
// A task that ends after a number of seconds measured on a chosen clock (scaled game time, real time,
// or a test's SteppedDelayClock). It ends when that clock is stepped past its due time, never by
// itself; a cancelled token ends it Canceled.

#include "runtime/async/CancellationToken.h"
#include "runtime/async/IDelayClock.h"
#include "runtime/async/Task.h"

namespace async {

// Zero or negative seconds give a task that has already ended; an already cancelled token a task
// that is already Canceled.
Task<void> Delay(double seconds, IDelayClock& clock, CancellationToken token = {});

} // namespace async
