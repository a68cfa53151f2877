/*
 * Steps a routine in a loop within one call, using a vector of child routines as an explicit call
 * stack, so nested yields are advanced depth first. The outcome, including an exception thrown by
 * a step, comes back in the result and not as a throw.
 */
#include "runtime/engine/routines/RoutineDrain.h"

#include "runtime/engine/core/Debug.h"

#include <memory>
#include <vector>

namespace engine {

DrainResult Drain(Routine& routine, int maxSteps) {
    DrainResult result;
    std::vector<std::shared_ptr<Routine>> children; // nested routines being drained, innermost last
    try {
        for (;;) {
            Routine& top = children.empty() ? routine : *children.back();
            // Tested before the step, so at most maxSteps steps run. The step that finds the end
            // counts too: a routine with three plain yields needs four.
            if (result.steps >= maxSteps) {
                result.capReached = true;
                result.error = "routine drain gave up after " + std::to_string(maxSteps) +
                               " steps: the routine waits for something that cannot happen inside the call";
                Debug::LogError("Routine drain: " + result.error);
                return result;
            }
            ++result.steps;
            if (!top.MoveNext()) {
                if (children.empty()) {
                    result.ok = true;
                    return result;
                }
                *children.back() = Routine{};
                children.pop_back();
                continue;
            }
            const YieldValue& v = top.Current();
            if (const auto* nested = std::get_if<std::shared_ptr<Routine>>(&v)) {
                // An empty pointer or a routine that cannot run is passed over, and its parent
                // takes the next step.
                if (*nested && (*nested)->IsRunnable()) {
                    children.push_back(*nested);
                }
            } else if (const auto* op = std::get_if<AsyncOperationPtr>(&v)) {
                if (*op) {
                    (*op)->CompleteImmediately();
                }
            }
        }
    } catch (const std::exception& e) {
        result.error = e.what();
        result.exception = std::current_exception();
    } catch (...) {
        result.error = "unknown exception";
        result.exception = std::current_exception();
    }
    return result;
}

} // namespace engine
