/*
 * Lets the main thread finish a sent request synchronously: it blocks until the worker thread
 * marks the transfer finished, then applies the outcome itself through the worker's pending table
 * instead of waiting for the queued delivery.
 */
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestWorker.h"
#include "runtime/engine/web/WebTransfer.h"

namespace engine {

bool WebRequestAsyncOperation::CompleteImmediately() {
    if (isDone()) {
        return true;
    }
    WebRequest& request = *request_;
    const std::shared_ptr<WebRequestWorker> worker = request.worker_.lock();
    if (!request.isSent() || !request.transfer_ || !worker) {
        return isDone();
    }
    const std::shared_ptr<WebTransfer> transfer = request.transfer_;
    const auto limit = request.timeout() > 0
                           ? std::chrono::seconds(request.timeout()) + std::chrono::seconds(1)
                           : std::chrono::seconds(kMaxImmediateWaitSeconds);
    if (!transfer->WaitFinished(limit)) {
        transfer->RequestAbort(WebTransfer::AbortReason::Timeout);
        worker->Wake();
        // The worker drops an aborted transfer on its next round; give it a moment to report it.
        transfer->WaitFinished(std::chrono::seconds(2));
    }
    if (transfer->finished()) {
        // Deliver erases the pending entry, so the delivery queued for this transfer later finds
        // nothing and does not apply the result twice.
        worker->Deliver(transfer);
    } else if (auto op = worker->Withdraw(*transfer)) {
        request.ApplyLocalFailure(*op, "Request timeout");
    }
    return isDone();
}

} // namespace engine
