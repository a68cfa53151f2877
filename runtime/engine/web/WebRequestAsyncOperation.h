#pragma once
// The operation SendWebRequest returns: done when the request's result has been applied on the
// main thread; its progress follows the download. Routines yield it; completed handlers run on the
// main thread. Holds its request, so operation->webRequest() stays valid as long as the operation.

#include "runtime/engine/core/AsyncOperation.h"

#include <memory>

namespace engine {

class WebRequest;

class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}

    const std::shared_ptr<WebRequest>& webRequest() const { return request_; }

    // For synchronous drains: waits on the calling (main) thread for the transfer, at most the
    // request's timeout (plus a second of grace) or 30 s without one, and applies the result at once
    // without the queue. A transfer still running then is aborted and the request fails with
    // "Request timeout". Returns isDone().
    bool CompleteImmediately() override;

    static constexpr int kMaxImmediateWaitSeconds = 30;

private:
    friend class WebRequest;
    friend class WebRequestWorker;

    void Complete() { Finish(); }
    void UpdateProgress(float progress) { SetProgress(progress); }

    std::shared_ptr<WebRequest> request_;
};

} // namespace engine
