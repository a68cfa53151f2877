#pragma once
// The main thread's scheduler for task continuations and task callbacks: a process-wide slot holding
// the engine's main-thread queue. The engine (or the program) sets it at start-up; tests set their own
// queue through a Scope and call Drain() where a frame would. Continuations captured while a queue is
// set are posted to it, so work completed on a worker thread never continues on that worker thread.
// With no queue set, continuations run inline on the thread that completes the task.

#include "runtime/engine/core/MainThreadQueue.h"

#include <functional>
#include <memory>

namespace async {

class MainThreadContext {
public:
    // The queue in force, or null when none is set. Callable from any thread.
    static std::shared_ptr<engine::MainThreadQueue> Current();
    // Replaces the queue in force (null clears it) and returns the previous one.
    static std::shared_ptr<engine::MainThreadQueue> Set(std::shared_ptr<engine::MainThreadQueue> queue);

    // Sets a queue for the lifetime of the scope and restores the previous one afterwards.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<engine::MainThreadQueue> queue) : previous_(Set(std::move(queue))) {}
        ~Scope() { Set(std::move(previous_)); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<engine::MainThreadQueue> previous_;
    };
};

} // namespace async
