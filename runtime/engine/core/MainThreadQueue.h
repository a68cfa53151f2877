#pragma once
// A thread-safe queue of actions that the engine drains on the main thread at the start of each
// frame. Worker threads (web requests, sockets) hand their results back through it. Shared by
// pointer so a worker can post safely even while the engine shuts down (posts after Close are dropped).

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    using Action = std::function<void()>;

    // Queues an action for the next drain; callable from any thread. Returns false once closed.
    bool Post(Action action);
    // Runs the actions queued so far, in posting order; actions posted meanwhile wait for the next
    // drain. An exception from an action is logged and the drain goes on. Main thread only.
    // Returns how many actions ran.
    std::size_t Drain();
    // Drops what is queued and refuses further posts.
    void Close();
    std::size_t PendingCount() const;

private:
    mutable std::mutex mutex_; // guards pending_ and closed_
    std::vector<Action> pending_;
    bool closed_ = false;
};

} // namespace engine
