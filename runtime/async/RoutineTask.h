#pragma once
// Routine -> task: runs a frame-stepped routine on a runner and answers a task that ends with it.
// The task runs to completion when the routine reaches its end, faults with the exception a step
// threw, and is Canceled when the routine is stopped or its host goes before it ended.
//
//     co_await async::RunRoutineAsync(runner, host, FadeOut(panel));

#include "runtime/async/Task.h"
#include "runtime/engine/routines/RoutineRunner.h"

#include <string>

namespace async {

// Starts `routine` on `runner` now (its first step runs inside the call).
Task<void> RunRoutineAsync(engine::RoutineRunner& runner, engine::ObjectHandle host, engine::Routine routine,
                           std::string name = {});

// The wrapper RunRoutineAsync starts, for callers that start routines their own way: it advances
// `routine`, passes its waits on to the runner, and ends `completion` as described above.
engine::Routine RoutineWithCompletion(engine::Routine routine, TaskCompletionSource<void> completion);

} // namespace async
