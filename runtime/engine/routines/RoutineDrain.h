#pragma once
// Runs a routine to its end inside the call, for callers that need its work done now (a task's
// synchronous Handle, a queue's HandleAll, a blocking start). What it yields is ignored and no frame
// passes, except that nested routines are drained inline and a yielded AsyncOperation is asked to
// CompleteImmediately() (so an engine operation can finish on demand). A routine that waits for
// something only frames can bring would loop forever; the step cap ends the drain with a logged error.

#include "runtime/engine/routines/Routine.h"

#include <exception>
#include <string>

namespace engine {

struct DrainResult {
    bool ok = false;              // the routine reached its end
    bool capReached = false;      // gave up after maxSteps steps (the routine is left unfinished)
    int steps = 0;                // MoveNext calls made, nested routines included
    std::string error;            // why it failed: the exception's text or the cap message
    std::exception_ptr exception; // the exception a step threw, for callers that pass it on
    explicit operator bool() const { return ok; }
};

DrainResult Drain(Routine& routine, int maxSteps = 100000);

} // namespace engine
