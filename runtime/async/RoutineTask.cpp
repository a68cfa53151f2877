#include "runtime/async/RoutineTask.h"

#include "runtime/async/TaskCompletionSource.h"

namespace async {

namespace {
// Ends the task Canceled when the wrapper's frame is destroyed before the routine ended.
struct CancelOnDestroy {
    TaskCompletionSource<void> completion;
    ~CancelOnDestroy() { completion.TrySetCanceled(); }
};
} // namespace

engine::Routine RoutineWithCompletion(engine::Routine routine, TaskCompletionSource<void> completion) {
    CancelOnDestroy guard{completion};
    while (true) {
        bool more = false;
        std::exception_ptr error;
        try {
            more = routine.MoveNext();
        } catch (...) {
            error = std::current_exception();
        }
        if (error) {
            completion.TrySetException(error);
            co_return;
        }
        if (!more) {
            break;
        }
        co_yield routine.Current();
    }
    completion.TrySetResult();
}

Task<void> RunRoutineAsync(engine::RoutineRunner& runner, engine::ObjectHandle host, engine::Routine routine,
                           std::string name) {
    TaskCompletionSource<void> completion;
    auto task = completion.Task();
    auto handle = runner.Start(host, RoutineWithCompletion(std::move(routine), completion), std::move(name));
    if (handle.IsFinished()) {
        completion.TrySetCanceled(); // the runner refused it (a host that is gone) before its first step
    }
    return task;
}

} // namespace async
