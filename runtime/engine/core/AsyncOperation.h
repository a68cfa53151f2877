#pragma once
// An engine asynchronous operation (scene load, resource request, web request, bundle load).
// Routines can yield one and resume when it is done. Shared by pointer between the engine, which
// drives it, and the callers, which read it.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    int priority() const { return priority_; }
    void set_priority(int p) { priority_ = p; }
    // A scene load holds at progress 0.9 while this is false.
    bool allowSceneActivation() const { return allowSceneActivation_; }
    virtual void set_allowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    // The completed event. A handler added after completion runs at once.
    void completed(std::function<void(AsyncOperation&)> handler);

    // For synchronous drains: finish the operation now if it can be (wait for a transfer, run a
    // queued load). Returns isDone() afterwards. The default can't finish anything early.
    virtual bool CompleteImmediately() { return done_; }

protected:
    void SetProgress(float p) { progress_ = p; }
    // Marks the operation done (progress 1) and runs the completed handlers once.
    void Finish();

private:
    bool done_ = false;
    float progress_ = 0.0f;
    int priority_ = 0;
    bool allowSceneActivation_ = true;
    std::vector<std::function<void(AsyncOperation&)>> handlers_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

} // namespace engine
