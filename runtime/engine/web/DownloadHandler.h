#pragma once
// Where a web request puts the body it receives. A handler belongs to one request (the request
// holds it by shared pointer; callers may keep a pointer to read it afterwards). While the request
// is in flight the web request worker's thread feeds it; everything it receives is guarded by its
// own mutex, so reading it from the main thread meanwhile is safe (and shows what arrived so far).
// DownloadHandlerBuffer keeps the body in memory; DownloadHandlerFile (own header) streams it to a
// file; DownloadHandlerTexture (own header) buffers it for the image layer to decode.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // True once the request that feeds the handler has ended (in any way).
    bool isDone() const;
    // Why the handler refused the body (a DataProcessingError of the request); empty otherwise.
    std::string error() const;
    // The received bytes; empty for handlers that keep nothing in memory.
    virtual std::vector<std::uint8_t> data() const { return {}; }
    // The received bytes as text (UTF-8, as sent); empty for handlers that keep nothing in memory.
    virtual std::string text() const { return {}; }

protected:
    friend class WebTransfer;
    friend class WebRequest;

    // Worker thread, while in flight: a chunk of the body. Returning false stops the transfer with
    // a DataProcessingError; set error() first.
    virtual bool ReceiveData(const char* bytes, std::size_t size) = 0;
    // Worker thread: the transfer got a complete response (any status).
    virtual void CompleteContent() {}
    // Any thread (main on Abort, worker on failure or shutdown): the transfer failed or was
    // aborted. Called at most once per failure; must be idempotent.
    virtual void FailContent(bool aborted) { (void)aborted; }
    // Main thread, when the request's result is applied, before its completed handlers run.
    virtual void OnRequestDone() {}

    void SetError(std::string message);
    // The same, for a caller that already holds mutex_.
    void SetErrorLocked(std::string message) { error_ = std::move(message); }
    void MarkDone();

    mutable std::mutex mutex_; // guards the handler's received state (derived classes' too)

private:
    bool done_ = false;
    std::string error_;
};

// Keeps the body in memory. The default handler of the static request constructors.
class DownloadHandlerBuffer : public DownloadHandler {
public:
    std::vector<std::uint8_t> data() const override;
    std::string text() const override;
    // Bytes received so far.
    std::size_t size() const;

protected:
    bool ReceiveData(const char* bytes, std::size_t size) override;

    std::vector<std::uint8_t> bytes_; // guarded by mutex_
};

} // namespace engine
