#pragma once
// Advances a routine one step at a time inside the caller, for the synchronous Handle of tasks: no
// frame passes, nested routines it yields run inline to their end, and a yielded engine operation is
// asked to finish at once. Other waits (frames, seconds, routine handles) are skipped. Step() runs
// the next step of the innermost running routine; errors leave Step() to the caller.

#include "runtime/engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace fw {

class InlineStepper {
public:
    // Steps after which a synchronous Handle gives up on a routine that waits for what only frames
    // bring (a predicate that never holds, a number of frames in a loop).
    static constexpr int kMaxSteps = 100000;

    explicit InlineStepper(engine::Routine& root) : root_(root) {}

    // True while the root routine has more steps.
    bool Step();
    int steps() const { return steps_; }

private:
    engine::Routine& root_;
    std::vector<std::shared_ptr<engine::Routine>> children_;
    int steps_ = 0;
};

} // namespace fw
