#pragma once
// The state one web request shares with the worker thread while it is in flight: the request as it
// was sent (fixed before the worker sees it), live byte counters (atomics), an abort flag, and the
// outcome the worker writes once before waking waiters. Created by WebRequest::SendWebRequest and
// held by the request, the worker and the completion posted to the main-thread queue. It holds no
// callbacks, so it may be released on either thread. Internal to the web module.

#include "runtime/engine/web/DownloadHandler.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebTransfer {
public:
    using HeaderList = std::vector<std::pair<std::string, std::string>>;

    enum class AbortReason : int { None = 0, Aborted, Timeout, Shutdown };

    // What the worker learnt; meaningful once finished() is true.
    struct Outcome {
        int curlCode = 0;           // CURLcode of the transfer
        long responseCode = 0;      // 0 without a response (and for file:// reads)
        std::string statusLine;     // "HTTP/1.1 200 OK" of the final response
        HeaderList headers;         // of the final response, in arrival order
        std::string detail;         // libcurl's own message, for logs
        bool handlerFailed = false; // the download handler refused the body
        bool tooLarge = false;      // the body went past maxResponseBytes
        AbortReason abortReason = AbortReason::None;
    };

    // The request as sent; set before the worker sees the transfer, read-only afterwards.
    std::string method;
    std::string url;
    HeaderList headers;
    std::vector<std::uint8_t> body;
    bool hasBody = false;
    int timeoutSeconds = 0;
    int redirectLimit = 8;
    std::uint64_t maxResponseBytes = 0; // 0: no limit
    std::shared_ptr<DownloadHandler> downloadHandler;

    // Written by the worker, read by anyone.
    std::atomic<std::uint64_t> downloadedBytes{0};
    std::atomic<std::uint64_t> downloadTotal{0};
    std::atomic<std::uint64_t> uploadedBytes{0};
    std::atomic<std::uint64_t> uploadTotal{0};

    // Asks the worker to stop the transfer; the first reason wins.
    void RequestAbort(AbortReason reason) {
        int expected = 0;
        abortReason_.compare_exchange_strong(expected, static_cast<int>(reason));
    }
    AbortReason abortReason() const { return static_cast<AbortReason>(abortReason_.load()); }

    // Worker thread: stores the outcome once and wakes waiters.
    void Finish(Outcome outcome) {
        {
            std::lock_guard lock(mutex_);
            if (finished_) {
                return;
            }
            outcome_ = std::move(outcome);
            finished_ = true;
        }
        cv_.notify_all();
    }
    bool finished() const {
        std::lock_guard lock(mutex_);
        return finished_;
    }
    // Waits until finished or the time has passed; returns finished().
    bool WaitFinished(std::chrono::steady_clock::duration limit) const {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, limit, [this] { return finished_; });
    }
    // A copy of the outcome; call only once finished() is true.
    Outcome outcome() const {
        std::lock_guard lock(mutex_);
        return outcome_;
    }

    // The download handler's side of the transfer (see DownloadHandler); true without a handler.
    // Never throws: it runs inside libcurl.
    bool HandlerReceive(const char* bytes, std::size_t size) noexcept {
        if (!downloadHandler) {
            return true;
        }
        try {
            return downloadHandler->ReceiveData(bytes, size);
        } catch (const std::exception& e) {
            try {
                downloadHandler->SetError(std::string("Download handler failed: ") + e.what());
            } catch (...) {
            }
            return false;
        }
    }
    // Completes the handler; returns false when it reports an error.
    bool HandlerComplete() {
        if (!downloadHandler) {
            return true;
        }
        downloadHandler->CompleteContent();
        return downloadHandler->error().empty();
    }
    void HandlerFail(bool aborted) {
        if (downloadHandler) {
            downloadHandler->FailContent(aborted);
        }
    }

    // Worker thread only: the response being received.
    std::string workerStatusLine;
    HeaderList workerHeaders;
    bool workerHandlerFailed = false;
    bool workerTooLarge = false;
    std::uint64_t workerPostedBytes = 0;
    std::chrono::steady_clock::time_point workerLastProgressPost{};

private:
    std::atomic<int> abortReason_{0};
    mutable std::mutex mutex_; // guards finished_ and outcome_
    mutable std::condition_variable cv_;
    bool finished_ = false;
    Outcome outcome_;
};

} // namespace engine
