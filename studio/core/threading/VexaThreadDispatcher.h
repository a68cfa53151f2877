#pragma once
// Main-thread dispatchers: components that other threads hand actions to, run on the main thread at
// a fixed point of the frame (update, late update, or end of frame). Enqueue takes the dispatcher's
// lock for the append; a pass swaps the queues under the lock and runs the actions outside it, so
// an action may enqueue more (they run in the next pass). An action that throws is logged and the
// pass goes on with the next one, in order. The dispatcher component belongs to its object; a
// thread that holds one must stop using it before its owner destroys it.
//
// ThreadExtensions::RunOnThread runs an action at once when already on the dispatcher's thread;
// RunOnThreadAsync turns work that reports completion through a callback into a task.

#include "runtime/async/Task.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace studio {

class IThreadDispatcher {
public:
    virtual ~IThreadDispatcher() = default;
    // True when the calling thread is the one the dispatcher recorded (false before it did).
    virtual bool IsOnThread() const = 0;
    // Any thread. A null action is queued and skipped.
    virtual void Enqueue(std::function<void()> action) = 0;
};

class VexaThreadDispatcher : public engine::MonoBehaviour, public IThreadDispatcher {
public:
    VexaThreadDispatcher() = default;
    // A copy has its own, empty queues and records its own thread when it awakens.
    VexaThreadDispatcher(const VexaThreadDispatcher& other) : engine::MonoBehaviour(other) {}

    bool IsOnThread() const override;
    void Enqueue(std::function<void()> action) override;
    // Runs one pass: the actions queued before it, in order.
    void Execute();

    void Awake() override { InitThread(); }

protected:
    virtual void InitThread();

private:
    std::mutex mutex_; // guards pendingActions_
    std::deque<std::function<void()>> pendingActions_;
    std::deque<std::function<void()>> executingActions_; // main thread only
    std::thread::id thread_;
    std::atomic<bool> hasThread_{false};
};

class VexaThreadUpdateDispatcher : public VexaThreadDispatcher {
    HF_COMPONENT(VexaThreadUpdateDispatcher, "studio::VexaThreadUpdateDispatcher")
public:
    void Update() override { Execute(); }
};

class VexaThreadLateUpdateDispatcher : public VexaThreadDispatcher {
    HF_COMPONENT(VexaThreadLateUpdateDispatcher, "studio::VexaThreadLateUpdateDispatcher")
public:
    void LateUpdate() override { Execute(); }
};

class VexaThreadEndOfFrameDispatcher : public VexaThreadDispatcher {
    HF_COMPONENT(VexaThreadEndOfFrameDispatcher, "studio::VexaThreadEndOfFrameDispatcher")
protected:
    void InitThread() override;

private:
    engine::Routine RunAtEndOfFrames();
};

class ThreadExtensions {
public:
    static void RunOnThread(IThreadDispatcher& dispatcher, std::function<void()> action);
    // The task completes (once) when the work calls its callback; an exception the work throws is
    // logged and does not reach the task.
    static async::Task<void> RunOnThreadAsync(IThreadDispatcher& dispatcher,
                                              std::function<void(std::function<void()> done)> work);
};

} // namespace studio
