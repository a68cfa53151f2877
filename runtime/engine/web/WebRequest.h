#pragma once
// An HTTP (or file://) request of the engine, made on the main thread and sent with
// SendWebRequest(), which returns the operation a routine can yield. The transfer runs on the web
// request worker's thread (WebRequestWorker); its result is applied on the main thread when the
// engine drains its queue at the start of a frame, so isDone(), result(), error() and the response
// headers change only then. Callers hold requests by shared pointer; a sent request stays alive
// until its result is applied even when nobody keeps it.
//
// Results: Success (status below 400, or a local file read), ConnectionError (no usable answer:
// "Cannot connect to destination host", "Cannot resolve destination host", "Request timeout",
// "Request aborted", ...), ProtocolError (status 400 or more; error() is "HTTP/1.1 404 Not Found"
// style), DataProcessingError (the download handler refused the body, or the body was longer than
// maxResponseBytes).
//
// Response headers keep their names as sent and are looked up case-insensitively; the status line
// of the final response ("HTTP/1.1 200 OK") is the entry under kStatusHeaderKey ("STATUS"), which a
// server's own "Status" header never overrides. Redirects are followed (at most redirectLimit,
// default 8, and only to http or https); TLS certificates are always verified. A file:// URL reads
// the local file (responseCode stays 0; a missing file is a ConnectionError).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DownloadHandler;
class UploadHandler;
class WebTransfer;
class WebRequestAsyncOperation;
class WebRequestWorker;
class WWWForm;

// Orders header names ignoring ASCII case.
struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
    using HeaderMap = std::map<std::string, std::string, CaseInsensitiveLess>;

    static constexpr const char* kHttpVerbGET = "GET";
    static constexpr const char* kHttpVerbHEAD = "HEAD";
    static constexpr const char* kHttpVerbPOST = "POST";
    static constexpr const char* kHttpVerbPUT = "PUT";
    static constexpr const char* kHttpVerbDELETE = "DELETE";
    static constexpr const char* kHttpVerbCREATE = "CREATE";
    // The response-header key of the status line.
    static constexpr const char* kStatusHeaderKey = "STATUS";
    // The answer size every request takes unless it sets its own: server answers are small.
    static constexpr std::uint64_t kDefaultMaxResponseBytes = 8u * 1024 * 1024;
    // Asset downloads (bundles, downloaded files) take this much.
    static constexpr std::uint64_t kAssetMaxResponseBytes = 512u * 1024 * 1024;
    static constexpr const char* kResponseTooLargeText = "Response body too large";

    WebRequest() = default;
    explicit WebRequest(std::string url, std::string method = kHttpVerbGET);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // GET with a DownloadHandlerBuffer.
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    // POST of the form, application/x-www-form-urlencoded.
    static std::shared_ptr<WebRequest> Post(const std::string& url, const WWWForm& form);
    // POST of raw bytes with the given content type.
    static std::shared_ptr<WebRequest> Post(const std::string& url, std::string_view body,
                                            std::string_view contentType);
    // PUT of raw bytes (content type "application/octet-stream" unless a header says otherwise).
    static std::shared_ptr<WebRequest> Put(const std::string& url, std::string_view body);
    static std::shared_ptr<WebRequest> Put(const std::string& url, std::vector<std::uint8_t> body);
    // DELETE without a download handler.
    static std::shared_ptr<WebRequest> Delete(const std::string& url);
    // HEAD without a download handler.
    static std::shared_ptr<WebRequest> Head(const std::string& url);

    // --- Setting up (before SendWebRequest; changing a sent request throws std::logic_error) ---
    const std::string& method() const { return method_; }
    void set_method(std::string method);
    const std::string& url() const { return url_; }
    void set_url(std::string url);
    // Seconds the whole transfer may take; 0 means no limit.
    int timeout() const { return timeout_; }
    void set_timeout(int seconds);
    int redirectLimit() const { return redirectLimit_; }
    void set_redirectLimit(int limit);
    // The most bytes of an answer's body the request takes, counted as delivered (a compressed
    // answer by its expanded size); a longer answer ends the transfer and the request fails with
    // DataProcessingError and kResponseTooLargeText. 0 means no limit.
    std::uint64_t maxResponseBytes() const { return maxResponseBytes_; }
    void set_maxResponseBytes(std::uint64_t bytes);
    // Throws std::invalid_argument for a name that is not an HTTP token or a value holding a line
    // break, so no outside text can add headers. "Content-Length" is computed from the body and a
    // value set for it is not sent.
    void SetRequestHeader(const std::string& name, const std::string& value);
    // The value set for the header, empty when none was.
    std::string GetRequestHeader(const std::string& name) const;
    const std::shared_ptr<UploadHandler>& uploadHandler() const { return uploadHandler_; }
    void set_uploadHandler(std::shared_ptr<UploadHandler> handler);
    const std::shared_ptr<DownloadHandler>& downloadHandler() const { return downloadHandler_; }
    void set_downloadHandler(std::shared_ptr<DownloadHandler> handler);

    // Sends the request through WebRequestWorker::Current(). Once per request (a second call
    // throws std::logic_error). Returns at once; the operation is done when the result is applied.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // The same through the given worker.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest(const std::shared_ptr<WebRequestWorker>& worker);

    // --- Result (main thread; settled when isDone() becomes true) ---
    bool isDone() const { return done_; }
    bool isSent() const { return sent_; }
    Result result() const { return result_; }
    // The HTTP status of the final response; 0 without one.
    long responseCode() const { return responseCode_; }
    // Empty unless the request failed.
    const std::string& error() const { return error_; }
    bool isNetworkError() const { return result_ == Result::ConnectionError; }
    bool isHttpError() const { return result_ == Result::ProtocolError; }
    // The value of a response header (case-insensitive), empty when absent.
    std::string GetResponseHeader(const std::string& name) const;
    // All response headers, the status line under kStatusHeaderKey; empty before the result.
    const HeaderMap& GetResponseHeaders() const { return responseHeaders_; }

    // 0 before sending, the received share of the body while in flight (0 when the server gave no
    // length), 1 when done.
    float downloadProgress() const;
    float uploadProgress() const;
    std::uint64_t downloadedBytes() const;
    std::uint64_t uploadedBytes() const;

    // Stops a request in flight: it is done at once with ConnectionError "Request aborted" (a
    // DownloadHandlerFile removes its file). Does nothing before sending or after the result.
    void Abort();
    // Aborts a request in flight and releases both handlers. The request may be dropped afterwards.
    void Dispose();

    // Form escaping: the UTF-8 bytes; ASCII letters, digits and ( ) * - . _ ~ unchanged, a space as
    // "+", every other byte as "%" and two lower-case hex digits ("a b&c" -> "a+b%26c").
    static std::string EscapeURL(std::string_view text);
    // The reverse: "+" becomes a space and "%hh" (either case) its byte; a "%" not followed by two
    // hex digits stays as it is.
    static std::string UnEscapeURL(std::string_view text);

private:
    friend class WebRequestWorker;
    friend class WebRequestAsyncOperation;

    void RequireNotSent(const char* what) const;
    // Main thread: settles the request from the transfer's outcome and completes the operation.
    void ApplyOutcome(WebRequestAsyncOperation& op);
    // Main thread: settles the request without an outcome from the worker.
    void ApplyLocalFailure(WebRequestAsyncOperation& op, std::string error);
    void FinishWith(WebRequestAsyncOperation& op);

    std::string url_;
    std::string method_ = kHttpVerbGET;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    std::shared_ptr<UploadHandler> uploadHandler_;
    std::shared_ptr<DownloadHandler> downloadHandler_;
    int timeout_ = 0;
    int redirectLimit_ = 8;
    std::uint64_t maxResponseBytes_ = kDefaultMaxResponseBytes;

    bool sent_ = false;
    bool done_ = false;
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string error_;
    HeaderMap responseHeaders_;
    std::uint64_t finalDownloaded_ = 0;
    std::uint64_t finalUploaded_ = 0;

    // Weak: the worker keeps the operation (and so this request) alive until the result is applied,
    // and settles every request it still holds when it shuts down.
    std::weak_ptr<WebRequestWorker> worker_;
    std::shared_ptr<WebTransfer> transfer_;
};

} // namespace engine
