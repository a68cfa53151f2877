#pragma once
// The main thread's scheduler for task continuations and task callbacks: a process-wide stack of
// main-thread queues whose top is the one in force. Each engine pushes its queue at start-up and
// removes it when it goes, so engines destroyed in any order leave the queue of a live one (or
// none) in force; tests push their own queue through a Scope and call Drain() where a frame would.
// Continuations captured while a queue is in force are posted to it, so work completed on a worker
// thread never continues on that worker thread. With no queue in force, continuations run inline on
// the thread that completes the task.

#include "runtime/engine/core/MainThreadQueue.h"

#include <functional>
#include <memory>

namespace async {

class MainThreadContext {
public:
    // The queue in force, or null when none is set. Callable from any thread.
    static std::shared_ptr<engine::MainThreadQueue> Current();
    // Puts a queue on top of the stack: it is in force until removed or another is pushed. A null
    // queue runs continuations inline until it is removed.
    static void Push(std::shared_ptr<engine::MainThreadQueue> queue);
    // Takes the most recently pushed entry of this queue out of the stack, wherever it is.
    static void Remove(const std::shared_ptr<engine::MainThreadQueue>& queue);

    // Puts a queue in force for the lifetime of the scope.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<engine::MainThreadQueue> queue) : queue_(std::move(queue)) {
            Push(queue_);
        }
        ~Scope() { Remove(queue_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<engine::MainThreadQueue> queue_;
    };
};

} // namespace async
