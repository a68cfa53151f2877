/*
 * Runs HTTP and file transfers through one libcurl multi handle on a thread of its own and brings
 * the results back to the main thread. Submit puts a transfer in incoming_ under mutex_ and its
 * operation in pending_; Run picks the transfer up, drives it, stores its outcome and posts a
 * delivery to the queue, where Deliver takes the operation out of pending_ and settles the
 * request. No lock guards pending_, so Submit, Deliver, Withdraw and Shutdown belong on the main
 * thread. Shutdown joins the thread first and then settles whatever is still pending.
 */
#include "runtime/engine/web/WebRequestWorker.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"
#include "runtime/engine/web/WebTransfer.h"

#include <curl/curl.h>
#include <pthread.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine {

namespace {

// Process-wide current worker (see Current()).
struct CurrentState {
    std::mutex mutex; // guards the fields below
    std::shared_ptr<WebRequestWorker> current;
    std::shared_ptr<MainThreadQueue> defaultQueue;
    // True only while current is a worker that Current() made itself. Such a worker is shut down
    // when it is replaced; one passed to SetCurrent is merely let go.
    bool createdLazily = false;
};

CurrentState& State() {
    static CurrentState state;
    return state;
}

void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// How often progress is posted to the main thread per transfer, at most.
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// Everything one easy handle owns besides the transfer.
struct EasyContext {
    // Keeps the transfer alive while libcurl works with it, since the request body is read
    // straight from its buffer.
    std::shared_ptr<WebTransfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

std::string Trim(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) {
        ++b;
    }
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) {
        --e;
    }
    return std::string(s.substr(b, e - b));
}

bool WorkerIEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Accepting fewer bytes than offered makes libcurl end the transfer with a write error, so
// returning 0 is how an abort, an overlong body or a refusing handler stops it. The flags tell
// finish which of the last two it was.
size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* ctx = static_cast<EasyContext*>(user);
    WebTransfer& t = *ctx->transfer;
    const size_t n = size * count;
    if (t.abortReason() != WebTransfer::AbortReason::None) {
        return 0;
    }
    // Bytes arrive here decoded, so a compressed answer counts by what it expands to.
    if (t.maxResponseBytes > 0 && t.downloadedBytes + n > t.maxResponseBytes) {
        // The chunk that crosses the limit is dropped whole: with a limit of 100 and 90 bytes
        // taken, a chunk of 20 is refused and the count stays 90, while a chunk of 10 still fits.
        t.workerTooLarge = true;
        return 0;
    }
    if (!t.HandlerReceive(data, n)) {
        t.workerHandlerFailed = true;
        return 0;
    }
    t.downloadedBytes += n;
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* ctx = static_cast<EasyContext*>(user);
    WebTransfer& t = *ctx->transfer;
    const size_t n = size * count;
    const std::string_view line(data, n);
    if (line.size() >= 5 && line.substr(0, 5) == "HTTP/") {
        // Each response (redirect, 100 Continue, the final one) starts afresh.
        t.workerStatusLine = Trim(line);
        t.workerHeaders.clear();
        return n;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0 || t.workerStatusLine.empty()) {
        // A blank line ending a block, a malformed line, or libcurl's made-up headers of a
        // file:// read, which has no HTTP response.
        return n;
    }
    try {
        // Only the first colon splits, so "X-Range: 10:20" gives "X-Range" and "10:20". A repeated
        // name is kept as a second entry at this stage.
        t.workerHeaders.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    } catch (const std::exception&) {
        return 0; // out of memory: libcurl ends the transfer with a write error
    }
    return n;
}

int OnProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
    auto* ctx = static_cast<EasyContext*>(user);
    WebTransfer& t = *ctx->transfer;
    (void)dlnow; // counted in OnWrite, after decoding
    if (dltotal > 0) {
        t.downloadTotal = static_cast<std::uint64_t>(dltotal);
    }
    if (ultotal > 0) {
        t.uploadTotal = static_cast<std::uint64_t>(ultotal);
    }
    t.uploadedBytes = static_cast<std::uint64_t>(std::max<curl_off_t>(ulnow, 0));
    // libcurl also calls this while no data moves, so a nonzero return ends a stalled transfer
    // that OnWrite would not see.
    return t.abortReason() != WebTransfer::AbortReason::None ? 1 : 0;
}

// Builds the easy handle for a transfer; null (with the reason logged) when libcurl refuses.
EasyContext* CreateEasy(const std::shared_ptr<WebTransfer>& transfer) {
    auto ctx = std::make_unique<EasyContext>();
    ctx->transfer = transfer;
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        return nullptr;
    }
    ctx->easy = easy;
    const WebTransfer& t = *transfer;

    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect may not lead to file, otherwise a server's answer could make the request read a
    // local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // To libcurl -1 means unlimited redirects, so a negative limit is raised to 0, which follows
    // none.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(t.redirectLimit, 0)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // HTTP/1.1 keeps the status line in the form callers compare against ("HTTP/1.1 200 OK").
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (t.timeoutSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(t.timeoutSeconds) * 1000L);
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, ctx->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, ctx.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, ctx.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, ctx.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, ctx.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    const std::string& m = t.method;
    if (t.hasBody) {
        // libcurl does not copy this data, so the body must stay unchanged until the handle is
        // destroyed. The explicit size lets zero bytes through, where libcurl would otherwise
        // measure the data as a string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         t.body.empty() ? "" : reinterpret_cast<const char*>(t.body.data()));
        if (m != "POST") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, m.c_str());
        }
    } else if (m == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (m == "HEAD") {
        // Sending the verb alone as a custom request would leave libcurl waiting for a body that a
        // HEAD answer does not have.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (m == "POST") {
        // Without an explicit empty body libcurl would ask its read callback for the data, which
        // reads standard input by default.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, m.c_str());
    }

    bool hasExpect = false;
    for (const auto& [name, value] : t.headers) {
        hasExpect = hasExpect || WorkerIEquals(name, "Expect");
        // "Name;" is libcurl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        ctx->headers = curl_slist_append(ctx->headers, line.c_str());
    }
    if (!hasExpect) {
        // No "Expect: 100-continue" round trip before bodies.
        ctx->headers = curl_slist_append(ctx->headers, "Expect:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, ctx->headers);
    return ctx.release();
}

void DestroyEasy(CURLM* multi, EasyContext* ctx) {
    if (ctx->easy != nullptr) {
        // The handle has to leave the multi handle before it is cleaned up, and the header list
        // goes last because the handle refers to it.
        curl_multi_remove_handle(multi, ctx->easy);
        curl_easy_cleanup(ctx->easy);
    }
    curl_slist_free_all(ctx->headers);
    delete ctx;
}

} // namespace

WebRequestWorker::WebRequestWorker(std::shared_ptr<MainThreadQueue> queue) : queue_(std::move(queue)) {
    if (!queue_) {
        throw std::invalid_argument(
            "WebRequestWorker: a MainThreadQueue is required; pass the engine's queue");
    }
}

WebRequestWorker::~WebRequestWorker() {
    Shutdown();
}

std::shared_ptr<WebRequestWorker> WebRequestWorker::Current() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.current) {
        if (!s.defaultQueue) {
            throw std::logic_error("WebRequestWorker::Current: no worker and no queue; call "
                                   "WebRequestWorker::SetDefaultQueue or SetCurrent first (the engine does)");
        }
        s.current = std::make_shared<WebRequestWorker>(s.defaultQueue);
        s.createdLazily = true;
    }
    return s.current;
}

void WebRequestWorker::SetCurrent(std::shared_ptr<WebRequestWorker> worker) {
    std::shared_ptr<WebRequestWorker> lazy;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (s.createdLazily && s.current != worker) {
            lazy = std::move(s.current);
        }
        s.current = std::move(worker);
        s.createdLazily = false;
    }
    // Shut down outside the lock: Shutdown waits for the thread and completes operations, whose
    // handlers could call Current() and block on the same mutex.
    if (lazy) {
        lazy->Shutdown();
    }
}

void WebRequestWorker::SetDefaultQueue(std::shared_ptr<MainThreadQueue> queue) {
    std::shared_ptr<WebRequestWorker> lazy;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // A lazy worker on another queue would keep posting there, so it is dropped and the next
        // Current() makes one on the new queue. A worker set through SetCurrent keeps its own.
        if (s.createdLazily && s.current && s.current->queue() != queue) {
            lazy = std::move(s.current);
            s.current.reset();
            s.createdLazily = false;
        }
        s.defaultQueue = std::move(queue);
    }
    if (lazy) {
        lazy->Shutdown();
    }
}

bool WebRequestWorker::isShutDown() const {
    std::lock_guard lock(mutex_);
    return stop_;
}

// The caller holds mutex_. The multi handle exists before the thread starts, so Run can read
// multi_ without the lock.
void WebRequestWorker::StartThreadLocked() {
    if (started_) {
        return;
    }
    GlobalInitOnce();
    multi_ = curl_multi_init();
    started_ = true;
    thread_ = std::thread([this] {
        pthread_setname_np(pthread_self(), "WebRequests");
        Run();
    });
}

bool WebRequestWorker::Submit(const std::shared_ptr<WebTransfer>& transfer,
                              std::shared_ptr<WebRequestAsyncOperation> op) {
    // Deliveries reach the worker through weak_from_this(); without a shared owner they would find
    // no worker and be lost.
    if (weak_from_this().expired()) {
        throw std::logic_error("WebRequestWorker::Submit: the worker must be owned by a shared_ptr "
                               "(create it with std::make_shared)");
    }
    {
        std::lock_guard lock(mutex_);
        if (stop_) {
            return false;
        }
        StartThreadLocked();
        incoming_.push_back(transfer);
    }
    // The transfer may already be finished on the thread by now; its delivery still finds this
    // entry, because it runs on the main thread after Submit returns.
    pending_[transfer.get()] = std::move(op);
    Wake();
    return true;
}

void WebRequestWorker::Wake() {
    // The lock keeps Shutdown from cleaning up the multi handle during the call. A wakeup sent
    // while the thread is not polling makes its next poll return at once, so none is lost.
    std::lock_guard lock(mutex_);
    if (multi_ != nullptr) {
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
}

void WebRequestWorker::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (stop_ && !thread_.joinable()) {
            return;
        }
        stop_ = true;
        if (multi_ != nullptr) {
            curl_multi_wakeup(static_cast<CURLM*>(multi_));
        }
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    {
        std::lock_guard lock(mutex_);
        if (multi_ != nullptr) {
            curl_multi_cleanup(static_cast<CURLM*>(multi_));
            multi_ = nullptr;
        }
    }
    // Every transfer was finished by the thread on its way out; settle their requests now rather
    // than leave them to a drain that may never come.
    auto pending = std::move(pending_);
    // A moved-from map has unspecified contents, hence the clear. The loop walks the local map, so
    // handlers that call back into this worker cannot disturb it, and deliveries still queued find
    // nothing.
    pending_.clear();
    for (auto& [transfer, op] : pending) {
        (void)transfer;
        if (op && op->webRequest()) {
            op->webRequest()->ApplyOutcome(*op);
        }
    }
}

void WebRequestWorker::Deliver(const std::shared_ptr<WebTransfer>& transfer) {
    auto it = pending_.find(transfer.get());
    if (it == pending_.end()) {
        return;
    }
    // Taken out before it is applied, so a second delivery, or a handler that reenters the worker,
    // does not settle the request again.
    auto op = std::move(it->second);
    pending_.erase(it);
    if (op && op->webRequest()) {
        op->webRequest()->ApplyOutcome(*op);
    }
}

// Gives the operation to the caller, who must settle it; the transfer's own delivery then finds no
// entry and does nothing.
std::shared_ptr<WebRequestAsyncOperation> WebRequestWorker::Withdraw(const WebTransfer& transfer) {
    auto it = pending_.find(&transfer);
    if (it == pending_.end()) {
        return nullptr;
    }
    auto op = std::move(it->second);
    pending_.erase(it);
    return op;
}

void WebRequestWorker::DeliverProgress(const std::shared_ptr<WebTransfer>& transfer) {
    auto it = pending_.find(transfer.get());
    if (it == pending_.end() || !it->second || !it->second->webRequest()) {
        return;
    }
    it->second->UpdateProgress(it->second->webRequest()->downloadProgress());
}

void WebRequestWorker::PostDelivery(const std::shared_ptr<WebTransfer>& transfer) {
    // The weak pointer lets a queued delivery outlive the worker without effect. Holding the
    // transfer keeps its address, the key in pending_, from being reused for another one
    // meanwhile.
    queue_->Post([weak = weak_from_this(), transfer] {
        if (auto worker = weak.lock()) {
            worker->Deliver(transfer);
        }
    });
}

void WebRequestWorker::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<EasyContext*> active;

    const auto finish = [&](EasyContext* ctx, CURLcode code) {
        WebTransfer& t = *ctx->transfer;
        WebTransfer::Outcome out;
        out.curlCode = static_cast<int>(code);
        out.abortReason = t.abortReason();
        out.handlerFailed = t.workerHandlerFailed;
        out.tooLarge = t.workerTooLarge;
        out.statusLine = std::move(t.workerStatusLine);
        out.headers = std::move(t.workerHeaders);
        out.detail = ctx->errorBuffer[0] != '\0' ? ctx->errorBuffer : curl_easy_strerror(code);
        if (ctx->easy != nullptr) {
            curl_easy_getinfo(ctx->easy, CURLINFO_RESPONSE_CODE, &out.responseCode);
        }
        if (code == CURLE_OK && out.abortReason == WebTransfer::AbortReason::None) {
            // HandlerComplete stands first so that it runs even when handlerFailed is already set.
            out.handlerFailed = !t.HandlerComplete() || out.handlerFailed;
        } else {
            t.HandlerFail(out.abortReason != WebTransfer::AbortReason::None);
        }
        // Copied because DestroyEasy deletes the context. Finish must come before the post, since
        // Deliver applies the outcome that Finish stores, and it comes after the cleanup, so a
        // woken waiter finds libcurl done with the body.
        auto transfer = ctx->transfer;
        DestroyEasy(multi, ctx);
        transfer->Finish(std::move(out));
        PostDelivery(transfer);
    };

    for (;;) {
        std::vector<std::shared_ptr<WebTransfer>> incoming;
        bool stop = false;
        {
            std::lock_guard lock(mutex_);
            incoming.swap(incoming_);
            // Read under the same lock as the swap: Submit refuses once stop_ is set, so this
            // batch is the last one when stop is true.
            stop = stop_;
        }
        for (auto& t : incoming) {
            EasyContext* ctx = CreateEasy(t);
            if (ctx == nullptr) {
                ctx = new EasyContext();
                ctx->transfer = t;
                finish(ctx, CURLE_FAILED_INIT);
                continue;
            }
            if (curl_multi_add_handle(multi, ctx->easy) != CURLM_OK) {
                finish(ctx, CURLE_FAILED_INIT);
                continue;
            }
            active.push_back(ctx);
        }
        if (stop) {
            for (EasyContext* ctx : active) {
                ctx->transfer->RequestAbort(WebTransfer::AbortReason::Shutdown);
                finish(ctx, CURLE_ABORTED_BY_CALLBACK);
            }
            break;
        }
        // Aborts asked for since the last round end at once, without waiting for data.
        for (auto it = active.begin(); it != active.end();) {
            if ((*it)->transfer->abortReason() != WebTransfer::AbortReason::None) {
                finish(*it, CURLE_ABORTED_BY_CALLBACK);
                it = active.erase(it);
            } else {
                ++it;
            }
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            EasyContext* ctx = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &ctx);
            // Copied now, since the message becomes invalid once finish removes the handle.
            const CURLcode code = msg->data.result;
            active.erase(std::remove(active.begin(), active.end(), ctx), active.end());
            finish(ctx, code);
        }

        const auto now = std::chrono::steady_clock::now();
        for (EasyContext* ctx : active) {
            WebTransfer& t = *ctx->transfer;
            const std::uint64_t bytes = t.downloadedBytes;
            // A stalled transfer posts nothing, and a busy one at most about ten updates a second,
            // which keeps the main queue short.
            if (bytes != t.workerPostedBytes && now - t.workerLastProgressPost >= kProgressInterval) {
                t.workerPostedBytes = bytes;
                t.workerLastProgressPost = now;
                queue_->Post([weak = weak_from_this(), transfer = ctx->transfer] {
                    if (auto worker = weak.lock()) {
                        worker->DeliverProgress(transfer);
                    }
                });
            }
        }

        // Wake or socket activity ends the wait early, so the idle second does not delay a new
        // transfer.
        curl_multi_poll(multi, nullptr, 0, active.empty() ? 1000 : 100, nullptr);
    }
}

} // namespace engine
