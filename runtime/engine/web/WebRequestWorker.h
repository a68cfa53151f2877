#pragma once
// The thread that runs every web request of an engine: one libcurl multi handle on one worker
// thread. Requests are handed over when they are sent; their completions (and progress) are posted
// to the engine's MainThreadQueue and applied when the engine drains it at the start of a frame, so
// nothing ever blocks the main thread. The engine owns one worker per Engine and makes it current;
// code that sends requests uses Current(). Tests create a queue, a worker over it, make it current
// and drain the queue themselves as "the frame".
//
// Shutdown() (also run by the destructor) stops the thread: transfers in flight are aborted and
// their requests are done with "Request aborted"; requests sent afterwards are done at once the
// same way; nothing is posted any more.

#include "runtime/engine/core/MainThreadQueue.h"

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

class WebTransfer;
class WebRequestAsyncOperation;

class WebRequestWorker : public std::enable_shared_from_this<WebRequestWorker> {
public:
    explicit WebRequestWorker(std::shared_ptr<MainThreadQueue> queue);
    ~WebRequestWorker();
    WebRequestWorker(const WebRequestWorker&) = delete;
    WebRequestWorker& operator=(const WebRequestWorker&) = delete;

    // The worker that SendWebRequest uses: the one set with SetCurrent, else one created on first
    // use over the queue given to SetDefaultQueue. Throws std::logic_error when neither was given.
    static std::shared_ptr<WebRequestWorker> Current();
    // Makes a worker current (null clears it). The previous one is not shut down: its owner does.
    static void SetCurrent(std::shared_ptr<WebRequestWorker> worker);
    // The queue for the lazily created worker. Replacing it shuts down and forgets a worker that
    // was created lazily over the previous queue.
    static void SetDefaultQueue(std::shared_ptr<MainThreadQueue> queue);

    const std::shared_ptr<MainThreadQueue>& queue() const { return queue_; }
    // Main thread. Joins the worker thread; idempotent.
    void Shutdown();
    bool isShutDown() const;
    // Requests sent through this worker whose result has not been applied yet. Main thread.
    std::size_t pendingCount() const { return pending_.size(); }

private:
    friend class WebRequest;
    friend class WebRequestAsyncOperation;

    // Main thread: hands a transfer to the thread; the operation is kept alive until its result is
    // applied. Returns false after Shutdown (nothing was queued).
    bool Submit(const std::shared_ptr<WebTransfer>& transfer, std::shared_ptr<WebRequestAsyncOperation> op);
    // Any thread: makes the worker look at its transfers again (after an abort request).
    void Wake();
    // Main thread: applies a finished transfer to its request, once. Later calls do nothing.
    void Deliver(const std::shared_ptr<WebTransfer>& transfer);
    // Main thread: forgets the transfer without applying it; returns its operation (or null when it
    // was already applied), for a caller that completes the request itself.
    std::shared_ptr<WebRequestAsyncOperation> Withdraw(const WebTransfer& transfer);
    void DeliverProgress(const std::shared_ptr<WebTransfer>& transfer);

    void StartThreadLocked();
    void Run();
    void PostDelivery(const std::shared_ptr<WebTransfer>& transfer);

    std::shared_ptr<MainThreadQueue> queue_;
    void* multi_ = nullptr; // CURLM*, created with the thread, used only by it

    mutable std::mutex mutex_; // guards incoming_, stop_, started_
    std::vector<std::shared_ptr<WebTransfer>> incoming_;
    bool stop_ = false;
    bool started_ = false;
    std::thread thread_;

    // Main thread only.
    std::unordered_map<const WebTransfer*, std::shared_ptr<WebRequestAsyncOperation>> pending_;
};

} // namespace engine
