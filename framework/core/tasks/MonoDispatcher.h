#pragma once
// MonoDispatcher: the engine component at the root of the framework's factory components. It runs
// posted actions on the main thread, each after a number of frames, from a per-frame loop routine
// that its creation step (Awake) starts. CoroutineFactory hides that step, so of the framework's
// components only those that call MonoDispatcher::Awake from their own creation step (the kernel,
// the scene controllers) run the loop. Owned by the engine like every component. Main thread only:
// Post is not for other threads.

#include "framework/core/tasks/IDispatcher.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Routine.h"

#include <deque>
#include <functional>
#include <vector>

namespace fw {

class MonoDispatcher : public engine::MonoBehaviour, public IDispatcher {
    HF_COMPONENT(MonoDispatcher, "fw::MonoDispatcher")
public:
    struct Entry {
        Entry(std::function<void()> action, int delay) : action(std::move(action)), delay(delay) {}
        std::function<void()> action;
        // Loop passes still to wait.
        int delay;
    };

    MonoDispatcher() = default;
    MonoDispatcher(const MonoDispatcher& other)
        : engine::MonoBehaviour(other), actionsPerIteration(other.actionsPerIteration) {}

    // Queues the action to run in the loop pass that is minFrameDelay passes after the one that makes
    // it active (1: that very pass, at the latest the next frame). A delay below 1 counts as 1.
    void Post(std::function<void()> action, int minFrameDelay) override;
    // Calls the action now; an error it raises reaches the caller.
    void Send(std::function<void()> action) override;

    // How many posted entries may become active per pass; negative means no limit.
    int actionsPerIteration = -1;

    // Entries counting down, and entries posted and not yet active (for tests and tools).
    std::size_t ActiveCount() const { return _post.size(); }
    std::size_t PendingCount() const { return _news.size(); }

protected:
    // Starts the loop.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Loop();

    std::vector<Entry> _post;
    std::deque<Entry> _news;
};

} // namespace fw
