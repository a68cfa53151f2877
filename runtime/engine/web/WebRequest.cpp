/*
 * Carries one HTTP request from setup through sending to a final result. Setters work until
 * SendWebRequest copies the settings into a WebTransfer and submits it to a worker; from then on
 * they throw. The end arrives through ApplyOutcome, which translates the transfer's outcome, or
 * through ApplyLocalFailure, when there is no outcome to translate. Both lead to FinishWith, which
 * sets done_ once, notifies the download handler and completes the operation. Until then the
 * progress getters read the live transfer; afterwards they use values frozen at the end.
 */
#include "runtime/engine/web/WebRequest.h"
#include "runtime/base/TextUtil.h"
#include "runtime/engine/core/Debug.h"

#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/UploadHandler.h"
#include "runtime/engine/web/WWWForm.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"
#include "runtime/engine/web/WebRequestWorker.h"
#include "runtime/engine/web/WebTransfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// Folds ASCII letters only and ignores the locale; other bytes pass unchanged.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// RFC 7230 token characters.
bool IsTokenChar(unsigned char c) {
    // Drops control characters, space, DEL and every byte above ASCII; the separators are excluded
    // below.
    if (c <= 32 || c >= 127) {
        return false;
    }
    static constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={}";
    return kSeparators.find(static_cast<char>(c)) == std::string_view::npos;
}

// ApplyOutcome asks for codes from 400 up. One that isn't listed, such as 418, gets the default
// text.
const char* ReasonPhrase(long code) {
    switch (code) {
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 402:
        return "Payment Required";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 406:
        return "Not Acceptable";
    case 407:
        return "Proxy Authentication Required";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 411:
        return "Length Required";
    case 412:
        return "Precondition Failed";
    case 413:
        return "Payload Too Large";
    case 414:
        return "URI Too Long";
    case 415:
        return "Unsupported Media Type";
    case 416:
        return "Range Not Satisfiable";
    case 417:
        return "Expectation Failed";
    case 422:
        return "Unprocessable Entity";
    case 426:
        return "Upgrade Required";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Unknown HTTP Error";
    }
}

// The engine's error text for a transfer that ended without a usable answer.
std::string ConnectionErrorText(int code) {
    switch (static_cast<CURLcode>(code)) {
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "Cannot resolve proxy";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT:
    // A file that can't be read is reported with the same text as a host that can't be reached.
    case CURLE_FILE_COULDNT_READ_FILE:
        return "Cannot connect to destination host";
    case CURLE_OPERATION_TIMEDOUT:
        return "Request timeout";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return "Unable to complete SSL connection";
    case CURLE_TOO_MANY_REDIRECTS:
        return "Redirect limit exceeded";
    case CURLE_GOT_NOTHING:
        return "Received no data in response";
    case CURLE_SEND_ERROR:
        return "Failed to transmit data";
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return "Failed to receive data";
    case CURLE_URL_MALFORMAT:
        return "Malformed URL";
    case CURLE_UNSUPPORTED_PROTOCOL:
        return "Unsupported protocol";
    case CURLE_REMOTE_ACCESS_DENIED:
        return "Access denied";
    case CURLE_LOGIN_DENIED:
        return "Login failed";
    case CURLE_OUT_OF_MEMORY:
        return "Out of memory";
    // ApplyOutcome checks the abort reason, the size limit and the handler before the curl code,
    // so this text appears only when none of those explains the stop.
    case CURLE_ABORTED_BY_CALLBACK:
        return "Request aborted";
    default:
        return "Unknown Error";
    }
}

// The specific reason stays in DownloadHandler::error(); the request's own error merely points
// there.
constexpr const char* kDataProcessingErrorText = "Data Processing Error, see Download Handler error";

} // namespace

// Folds with the same Lower as IEquals, so two names are equivalent in this ordering exactly when
// IEquals matches them.
bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
}

WebRequest::WebRequest(std::string url, std::string method)
    : url_(std::move(url)), method_(std::move(method)) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    auto r = std::make_shared<WebRequest>(url, kHttpVerbGET);
    r->downloadHandler_ = std::make_shared<DownloadHandlerBuffer>();
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const WWWForm& form) {
    auto r = std::make_shared<WebRequest>(url, kHttpVerbPOST);
    // The form is encoded now; fields added to it later don't reach this request.
    auto upload = std::make_shared<UploadHandlerRaw>(form.data());
    upload->set_contentType(WWWForm::kContentType);
    r->uploadHandler_ = std::move(upload);
    r->downloadHandler_ = std::make_shared<DownloadHandlerBuffer>();
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string_view body,
                                             std::string_view contentType) {
    auto r = std::make_shared<WebRequest>(url, kHttpVerbPOST);
    auto upload = std::make_shared<UploadHandlerRaw>(body);
    upload->set_contentType(std::string(contentType));
    r->uploadHandler_ = std::move(upload);
    r->downloadHandler_ = std::make_shared<DownloadHandlerBuffer>();
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Put(const std::string& url, std::string_view body) {
    return Put(url, std::vector<std::uint8_t>(body.begin(), body.end()));
}

std::shared_ptr<WebRequest> WebRequest::Put(const std::string& url, std::vector<std::uint8_t> body) {
    auto r = std::make_shared<WebRequest>(url, kHttpVerbPUT);
    // No content type is set, so SendWebRequest falls back to "application/octet-stream" unless
    // the caller adds the header.
    r->uploadHandler_ = std::make_shared<UploadHandlerRaw>(std::move(body));
    r->downloadHandler_ = std::make_shared<DownloadHandlerBuffer>();
    return r;
}

// Creates no handlers: to read the response body, the caller has to set a download handler before
// sending.
std::shared_ptr<WebRequest> WebRequest::Delete(const std::string& url) {
    return std::make_shared<WebRequest>(url, kHttpVerbDELETE);
}

std::shared_ptr<WebRequest> WebRequest::Head(const std::string& url) {
    return std::make_shared<WebRequest>(url, kHttpVerbHEAD);
}

// Settings are copied into the transfer at send time, so a later change would silently have no
// effect; throwing makes the mistake visible.
void WebRequest::RequireNotSent(const char* what) const {
    if (sent_) {
        throw std::logic_error(std::string("WebRequest::") + what + ": the request to " + url_ +
                               " was already sent; set it up before SendWebRequest");
    }
}

void WebRequest::set_method(std::string method) {
    RequireNotSent("set_method");
    method_ = std::move(method);
}

void WebRequest::set_url(std::string url) {
    RequireNotSent("set_url");
    url_ = std::move(url);
}

void WebRequest::set_timeout(int seconds) {
    RequireNotSent("set_timeout");
    // Negative values are clamped to 0, as in set_redirectLimit.
    timeout_ = std::max(seconds, 0);
}

void WebRequest::set_redirectLimit(int limit) {
    RequireNotSent("set_redirectLimit");
    redirectLimit_ = std::max(limit, 0);
}

void WebRequest::set_maxResponseBytes(std::uint64_t bytes) {
    RequireNotSent("set_maxResponseBytes");
    maxResponseBytes_ = bytes;
}

void WebRequest::set_uploadHandler(std::shared_ptr<UploadHandler> handler) {
    RequireNotSent("set_uploadHandler");
    uploadHandler_ = std::move(handler);
}

void WebRequest::set_downloadHandler(std::shared_ptr<DownloadHandler> handler) {
    RequireNotSent("set_downloadHandler");
    downloadHandler_ = std::move(handler);
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    RequireNotSent("SetRequestHeader");
    // all_of is true for an empty range, so the empty name needs its own test. Bytes above 127
    // become large unsigned values in IsTokenChar and are rejected.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(c); })) {
        throw std::invalid_argument(
            "WebRequest::SetRequestHeader: \"" + name +
            "\" is not a valid header name (letters, digits and !#$%&'*+-.^_`|~ only)");
    }
    // A CR or LF would end the header line and turn the rest of the value into another header; a
    // NUL would cut the value short once it is handled as a C string.
    if (value.find_first_of("\r\n") != std::string::npos || value.find('\0') != std::string::npos) {
        throw std::invalid_argument("WebRequest::SetRequestHeader: the value of \"" + name +
                                    "\" holds a line break; send it escaped or encoded");
    }
    // A name is stored once, whatever its case. Setting "Accept" and then "accept" keeps the first
    // spelling and position and replaces the value.
    for (auto& entry : requestHeaders_) {
        if (IEquals(entry.first, name)) {
            entry.second = value;
            return;
        }
    }
    requestHeaders_.emplace_back(name, value);
}

std::string WebRequest::GetRequestHeader(const std::string& name) const {
    for (const auto& entry : requestHeaders_) {
        if (IEquals(entry.first, name)) {
            return entry.second;
        }
    }
    return {};
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    return SendWebRequest(WebRequestWorker::Current());
}

std::shared_ptr<WebRequestAsyncOperation>
WebRequest::SendWebRequest(const std::shared_ptr<WebRequestWorker>& worker) {
    // The three checks run before sent_ is set, so a call that throws for a missing worker or
    // missing shared ownership leaves the request editable, and it can be sent later.
    if (sent_) {
        throw std::logic_error("WebRequest::SendWebRequest: the request to " + url_ +
                               " was already sent; create a new WebRequest for each send");
    }
    if (!worker) {
        throw std::invalid_argument("WebRequest::SendWebRequest: no worker; pass one or make one current");
    }
    // shared_from_this below would throw a bare bad_weak_ptr for a request on the stack; this
    // check names the cause instead.
    if (weak_from_this().expired()) {
        throw std::logic_error(
            "WebRequest::SendWebRequest: the request to " + url_ +
            " must be owned by a shared_ptr; use the static constructors or std::make_shared");
    }
    sent_ = true;
    auto op = std::make_shared<WebRequestAsyncOperation>(shared_from_this());

    // The transfer gets its own copies of method, address, headers and body, so the worker doesn't
    // read this object's fields. The download handler is the exception: it is shared, and its
    // mutex covers the concurrent access.
    auto t = std::make_shared<WebTransfer>();
    t->method = method_;
    t->url = url_;
    bool hasContentType = false;
    for (const auto& [name, value] : requestHeaders_) {
        if (IEquals(name, "Content-Length")) {
            continue; // libcurl sends the length of the body actually sent
        }
        hasContentType = hasContentType || IEquals(name, "Content-Type");
        t->headers.emplace_back(name, value);
    }
    if (uploadHandler_) {
        t->hasBody = true;
        t->body = uploadHandler_->data();
        // Precedence is the request's own header, then the handler's content type, then the
        // generic binary type. The header loop above has to finish first, because it determines
        // hasContentType.
        if (!hasContentType) {
            const std::string& type = uploadHandler_->contentType();
            t->headers.emplace_back("Content-Type", type.empty() ? "application/octet-stream" : type);
        }
    }
    t->timeoutSeconds = timeout_;
    t->redirectLimit = redirectLimit_;
    t->maxResponseBytes = maxResponseBytes_;
    t->downloadHandler = downloadHandler_;
    // Stays 0 without a body, which keeps uploadProgress at 0 until the request is done.
    t->uploadTotal = t->body.size();

    // Both members are set before Submit, so that code finishing the request can already find the
    // transfer and its byte counts.
    worker_ = worker;
    transfer_ = t;
    // A refused submit doesn't throw: the caller gets an operation that has already completed,
    // with the failure in the request's result.
    if (!worker->Submit(t, op)) {
        ApplyLocalFailure(*op, "Request aborted");
    }
    return op;
}

void WebRequest::ApplyOutcome(WebRequestAsyncOperation& op) {
    // The request may already have been finished locally, for instance by Abort; the first result
    // stands.
    if (done_) {
        return;
    }
    // Without a finished outcome there is nothing to translate, so the request ends as aborted.
    if (!transfer_ || !transfer_->finished()) {
        ApplyLocalFailure(op, "Request aborted");
        return;
    }
    const WebTransfer::Outcome out = transfer_->outcome();
    responseCode_ = out.responseCode;
    responseHeaders_.clear();
    for (const auto& [name, value] : out.headers) {
        // A received header with this reserved name is skipped, so the entry comes solely from the
        // status line stored after the loop.
        if (IEquals(name, kStatusHeaderKey)) {
            continue;
        }
        // Repeated headers are joined in the order they are listed: "no-cache" followed by
        // "private" reads back as "no-cache, private".
        auto [it, inserted] = responseHeaders_.emplace(name, value);
        if (!inserted) {
            it->second += ", " + value;
        }
    }
    if (!out.statusLine.empty()) {
        responseHeaders_[kStatusHeaderKey] = out.statusLine;
    }
    // Freezes the counters; once done_ is set, the getters return these instead of the transfer's.
    finalDownloaded_ = transfer_->downloadedBytes;
    finalUploaded_ = transfer_->uploadedBytes;

    using Reason = WebTransfer::AbortReason;
    // The first matching cause wins, from the most specific to the most general. A refusing
    // download handler can leave a curl error as well, and testing curlCode first would hide the
    // real reason. The status code comes last, so a 404 whose body broke off is a ConnectionError,
    // not a ProtocolError.
    if (out.abortReason == Reason::Timeout) {
        result_ = Result::ConnectionError;
        error_ = "Request timeout";
    } else if (out.abortReason != Reason::None) {
        result_ = Result::ConnectionError;
        error_ = "Request aborted";
    } else if (out.tooLarge) {
        result_ = Result::DataProcessingError;
        error_ = kResponseTooLargeText;
        // The query may carry a token: the address is logged without it.
        Debug::LogError(fmt::format("WebRequest: the answer of {} is longer than {} bytes; refused",
                                    url_.substr(0, url_.find('?')), maxResponseBytes_));
    } else if (out.handlerFailed) {
        result_ = Result::DataProcessingError;
        error_ = kDataProcessingErrorText;
    } else if (out.curlCode != CURLE_OK) {
        result_ = Result::ConnectionError;
        error_ = ConnectionErrorText(out.curlCode);
    } else if (responseCode_ >= 400) {
        result_ = Result::ProtocolError;
        // The "HTTP/1.1" prefix is fixed text, whatever version the server spoke: code 404 gives
        // "HTTP/1.1 404 Not Found".
        error_ = "HTTP/1.1 " + std::to_string(responseCode_) + " " + ReasonPhrase(responseCode_);
    } else {
        // Everything below 400 counts as success, including a 304 or a redirect answer that was
        // not followed.
        result_ = Result::Success;
        error_.clear();
    }
    FinishWith(op);
}

// Ends the request on the calling thread, without an outcome from the transfer. Used when the
// worker refuses the submit, when Abort gets the operation back, and when ApplyOutcome finds the
// transfer unfinished.
void WebRequest::ApplyLocalFailure(WebRequestAsyncOperation& op, std::string error) {
    if (done_) {
        return;
    }
    result_ = Result::ConnectionError;
    error_ = std::move(error);
    if (transfer_) {
        finalDownloaded_ = transfer_->downloadedBytes;
        finalUploaded_ = transfer_->uploadedBytes;
    }
    if (downloadHandler_) {
        // Runs before FinishWith so the handler can discard partial content first;
        // DownloadHandlerFile closes and may delete its file here.
        downloadHandler_->FailContent(true);
    }
    FinishWith(op);
}

// The order matters. done_ is set first, so a nested Abort or a second attempt to finish returns
// early. The handler is then marked done and does its final work, such as decoding a texture, so
// that the content is ready when op.Complete() announces the end. Result and error must be set
// before the call.
void WebRequest::FinishWith(WebRequestAsyncOperation& op) {
    done_ = true;
    if (downloadHandler_) {
        downloadHandler_->MarkDone();
        downloadHandler_->OnRequestDone();
    }
    op.Complete();
}

// A missing header and one with an empty value both come back as an empty string.
std::string WebRequest::GetResponseHeader(const std::string& name) const {
    auto it = responseHeaders_.find(name);
    return it == responseHeaders_.end() ? std::string() : it->second;
}

float WebRequest::downloadProgress() const {
    if (done_) {
        return 1.0f;
    }
    if (!transfer_) {
        return 0.0f;
    }
    const std::uint64_t total = transfer_->downloadTotal;
    // A total of 0 means no size is known, so progress stays at 0 until the request is done; the
    // check also avoids dividing by zero.
    if (total == 0) {
        return 0.0f;
    }
    // With 500 of 1000 bytes the share is 0.5; with all 1000 it is capped at 0.999, and 1 appears
    // once done_ is set.
    const double share = static_cast<double>(transfer_->downloadedBytes) / static_cast<double>(total);
    // Never 1 before the result is applied: the request is not done yet.
    return static_cast<float>(std::min(share, 0.999));
}

float WebRequest::uploadProgress() const {
    if (done_) {
        return 1.0f;
    }
    if (!transfer_) {
        return 0.0f;
    }
    const std::uint64_t total = transfer_->uploadTotal;
    if (total == 0) {
        return 0.0f;
    }
    const double share = static_cast<double>(transfer_->uploadedBytes) / static_cast<double>(total);
    // Capped like downloadProgress: a fully sent body still waits for the response.
    return static_cast<float>(std::min(share, 0.999));
}

std::uint64_t WebRequest::downloadedBytes() const {
    // The transfer's counter is read live while in flight and replaced by the frozen value at the
    // end.
    if (done_) {
        return finalDownloaded_;
    }
    return transfer_ ? transfer_->downloadedBytes.load() : 0;
}

std::uint64_t WebRequest::uploadedBytes() const {
    if (done_) {
        return finalUploaded_;
    }
    return transfer_ ? transfer_->uploadedBytes.load() : 0;
}

void WebRequest::Abort() {
    // Does nothing before the send or after the end, so repeated calls are harmless and a finished
    // result isn't overwritten.
    if (!sent_ || done_ || !transfer_) {
        return;
    }
    // The reason is recorded before the worker is woken, so the worker finds it when it looks.
    transfer_->RequestAbort(WebTransfer::AbortReason::Aborted);
    // If the worker no longer exists, only the abort reason is recorded.
    if (auto worker = worker_.lock()) {
        worker->Wake();
        // When Withdraw hands the operation back, the request is finished before Abort returns.
        // Otherwise done_ is still false here and the result has to arrive through ApplyOutcome.
        if (auto op = worker->Withdraw(*transfer_)) {
            ApplyLocalFailure(*op, "Request aborted");
        }
    }
}

void WebRequest::Dispose() {
    // Has to come before the resets: finishing the request needs downloadHandler_ to call
    // FailContent and MarkDone.
    Abort();
    uploadHandler_.reset();
    downloadHandler_.reset();
}

// Escapes byte by byte, in form style: a space becomes "+", and a UTF-8 character turns into one
// escape per byte, so "é" gives "%c3%a9". Hex digits are lower case.
std::string WebRequest::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    static constexpr std::string_view kUnreserved = "()*-._~";
    std::string out;
    // The worst case is three output characters for each input byte, so the string doesn't have to
    // grow in the loop.
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Where char is signed, bytes from 128 up are negative and c >> 4 would index outside
        // kHex; the unsigned copy prevents that.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            kUnreserved.find(ch) != std::string_view::npos) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // For "/" (0x2f) the high half is 2 and the low half 15, giving "%2f".
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

// Reverses EscapeURL in a single pass, so "%2526" becomes "%26" and is not decoded again. An
// incomplete or non-hex escape is kept as it stands: "100%" comes back unchanged. The result can
// hold any byte, including NUL or invalid UTF-8.
std::string WebRequest::UnEscapeURL(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            // A literal plus sign therefore has to arrive as "%2B" or "%2b".
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && base::HexDigitValue(text[i + 1]) >= 0 &&
                   base::HexDigitValue(text[i + 2]) >= 0) {
            // For "%41" this is 4 * 16 + 1 = 65, the letter "A".
            out += static_cast<char>(base::HexDigitValue(text[i + 1]) * 16 + base::HexDigitValue(text[i + 2]));
            // Skips the two digits; the loop's own increment steps past the percent sign.
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace engine
