/*
 * Builds the game server's HTTP calls, sends them with retries and turns the answers into records.
 * A public method fills an Endpoint and hands it to CallFor or CallVoid; these go through
 * EnsureSession, which may refresh the session first, and then Send. Send makes a Call that loops
 * through RunAttempt, OnAttemptEnded and ScheduleRetry until its completion source is ended.
 * Authentication and refresh go to Send directly, without a bearer token. The settings live in a
 * shared Core that calls under way hold as well, so it can outlive the Client.
 */
#include "runtime/gameserver/Client.h"

#include "runtime/async/Delay.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/bootstrap/EngineDelayClock.h"
#include "runtime/gameserver/Base64.h"
#include "runtime/gameserver/Failures.h"
#include "runtime/gameserver/Socket.h"
#include "runtime/gameserver/WebRequestHttpAdapter.h"
#include "runtime/gameserver/WebSocketAdapter.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/json/Value.h"

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>

namespace gameserver {

// State shared by the Client and its calls under way. A call copies its retry configuration and
// timeout when it starts, but reads the adapter, logger, clock and random generator from here at
// each step, so a new logger or clock also reaches a call that is already waiting.
struct Client::Core {
    // Refreshes in flight by session: calls that find their session expiring while another call
    // renews it wait for that renewal instead of sending the refresh token a second time (the
    // server may turn the first refresh token over). Main thread only.
    std::map<const Session*, async::Task<std::shared_ptr<Session>>> refreshing;
    std::string scheme;
    std::string host;
    int port = 0;
    std::string serverKey;
    bool autoRefresh = true;
    std::shared_ptr<IHttpAdapter> adapter;
    int timeoutSeconds = kDefaultTimeoutSeconds;
    int refreshMarginSeconds = kDefaultRefreshMarginSeconds;
    // Never null after construction: the constructor and set_Logger put a NullLogger in place of
    // none, and the log calls dereference it unchecked.
    std::shared_ptr<ILogger> logger;
    // May be null, which means that a failed call is not repeated unless its own options bring a
    // configuration.
    std::shared_ptr<const RetryConfiguration> retry;
    // May be null; retries then follow each other without a wait.
    std::shared_ptr<async::IDelayClock> clock;
    std::string trustedAuthorityPem; // for wss sockets; empty: the system's authorities
    std::shared_ptr<base::SystemRandom> random;
    // Set by the first call that uses Basic authorization with an empty key, so the warning is
    // logged once per client and not with every call.
    bool warnedEmptyKey = false;

    std::string BaseUrl() const { return scheme + "://" + host + ":" + std::to_string(port); }
};

namespace {

using Core = Client::Core;
using CorePtr = std::shared_ptr<Core>;

// Percent-encodes everything but the unreserved characters, so outside text can't change the path
// or add query members.
std::string Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The cast matters for bytes above 127: where char is signed they would be negative, and
        // the shift below would index kHex out of range. The two bytes of "é" become "%C3%A9", and
        // a "/" inside an id becomes "%2F" instead of starting a new path segment.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

// What distinguishes one call from another, before the base URL and headers are added. The
// functions below fill it by position as method, path, query, body, bearer, so a member added in
// between shifts those initialisers.
struct Endpoint {
    std::string method;
    std::string path; // already escaped
    // Raw names and values; Send escapes them, so escaping them earlier would encode them twice. A
    // name may appear more than once.
    std::vector<std::pair<std::string, std::string>> query;
    std::optional<json::Tree> body;
    std::string bearer; // empty: Basic authorization with the server key

    Endpoint& Query(std::string name, std::string value) {
        query.emplace_back(std::move(name), std::move(value));
        return *this;
    }
};

// One call with its retries; ends its completion source exactly once.
struct Call {
    // Shared by the continuations of the attempts and waits, which keep the call alive after Send
    // has returned. The Core pointer held here does the same for the settings.
    CorePtr core;
    HttpRequest request;
    std::string label; // "GET /v2/account", for logs
    std::shared_ptr<const RetryConfiguration> retry;
    async::CancellationToken cancel;
    // One entry per retry scheduled so far, oldest first; the jitter function gets it to base the
    // next delay on the earlier ones.
    std::vector<Retry> history;
    // The failure of the latest attempt, null until one has failed. A later cancellation carries
    // it along, so the caller can still see why the call was being retried.
    std::exception_ptr lastFailure;
    // Attempts started so far: 0 before the first one, 1 while it runs.
    int attempt = 0;
    async::TaskCompletionSource<HttpResponse> tcs;
};

// Declared ahead because the three steps call each other in a circle: an attempt ends, a retry is
// scheduled, and that starts the next attempt.
void RunAttempt(const std::shared_ptr<Call>& call);

// Picks the most telling text there is: the JSON member "message", then "error", then the first
// 200 bytes of the body, and for an empty body the status number. A body that is not a JSON
// object, such as a proxy's HTML page, takes the third way and leaves the code at 0.
ApiResponseException ErrorFromResponse(const HttpResponse& response) {
    int grpc = 0;
    std::string message;
    auto parsed = json::Value::Parse(response.body);
    if (parsed.ok() && parsed.value().IsObject()) {
        grpc = static_cast<int>(parsed.value().GetInt64("code").value_or(0));
        message = parsed.value().GetString("message").value_or("");
        if (message.empty()) {
            message = parsed.value().GetString("error").value_or("");
        }
    }
    if (message.empty()) {
        message = response.body.empty() ? "HTTP status " + std::to_string(response.statusCode)
                                        : response.body.substr(0, 200);
    }
    return ApiResponseException(response.statusCode, std::move(message), grpc);
}

// An exception_ptr can't be inspected directly, so it is rethrown to learn its type. Just an
// ApiResponseException can be transient; any other exception, for example one an adapter throws
// for its own reasons, ends the call without a retry.
bool IsTransient(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const ApiResponseException& e) {
        return e.IsTransient();
    } catch (...) {
        return false;
    }
}

// Ends the call with a CanceledException around the last failure, which is null if no attempt has
// failed yet. The logged count is 0 when the token was already set before the first attempt.
void FailCanceled(const std::shared_ptr<Call>& call) {
    LogInfo(*call->core->logger, "{0}: cancelled after {1} attempt(s)", call->label, call->attempt);
    call->tcs.TrySetException(std::make_exception_ptr(CanceledException(call->lastFailure)));
}

void ScheduleRetry(const std::shared_ptr<Call>& call) {
    const auto& config = *call->retry;
    // Doubles the base delay with each attempt: with a base of 500 ms the first failure gives 500,
    // the second 1000, the third 2000. RunAttempt has counted up to at least 1 by now, so the
    // shift is never negative. The limit of 30 keeps even the largest int base within 64 bits.
    const std::int64_t exponential = static_cast<std::int64_t>(std::max(0, config.baseDelayMs))
                                     << std::min(call->attempt - 1, 30);
    // The doubled value can exceed an int, for example 500 shifted by 30, so it is held at INT_MAX
    // before narrowing.
    const int exponentialMs = static_cast<int>(std::min<std::int64_t>(exponential, INT_MAX));
    const int jittered =
        config.jitter ? config.jitter(call->history, exponentialMs, *call->core->random)
                      : RetryConfiguration::DefaultJitter(call->history, exponentialMs, *call->core->random);
    // Carries the number of the attempt to come, 2 for the first retry. A jitter function may
    // return a negative number, which is held at 0.
    const Retry retry{call->attempt + 1, exponentialMs, std::max(0, jittered)};
    // Added after the jitter ran and before the listener is told: the jitter sees earlier retries
    // only, while the listener gets 1 as the number of the first retry.
    call->history.push_back(retry);
    if (config.listener) {
        config.listener(static_cast<int>(call->history.size()), retry);
    }
    const int waitMs = call->core->clock ? retry.delayMs : 0;
    // maxAttempts includes the first attempt, so a configuration of 4 logs "retry 1 of 3".
    LogInfo(*call->core->logger, "{0}: retry {1} of {2} in {3} ms after: {4}", call->label,
            call->history.size(), config.maxAttempts - 1, waitMs, DescribeFailure(call->lastFailure).text);
    // Covers both a zero delay and a missing clock. It has to come before the Delay below, which
    // dereferences the clock.
    if (waitMs == 0) {
        RunAttempt(call);
        return;
    }
    // Delay takes seconds, so 250 ms is passed as 0.25. The call's token goes along so that a
    // cancellation can end the wait early; a wait that does not complete successfully ends the
    // call as cancelled and sends nothing more.
    async::Delay(retry.delayMs / 1000.0, *call->core->clock, call->cancel)
        .ContinueWith([call](const async::Task<void>& waited) {
            if (waited.IsCompletedSuccessfully()) {
                RunAttempt(call);
            } else {
                FailCanceled(call);
            }
        });
}

// Decides what follows an attempt: deliver the answer, end as cancelled, retry, or fail. An HTTP
// error status arrives as a successfully completed send, so it is turned into an exception here
// and then takes the same path as an adapter's failure.
void OnAttemptEnded(const std::shared_ptr<Call>& call, const async::Task<HttpResponse>& sent) {
    std::exception_ptr failure;
    if (sent.IsCompletedSuccessfully()) {
        HttpResponse response = sent.Result();
        LogDebug(*call->core->logger, "{0}: received status {1}, {2} bytes", call->label, response.statusCode,
                 response.body.size());
        // Everything below 400 counts as an answer, redirect statuses included. An answer that
        // arrives after the token was set is still delivered.
        if (response.statusCode < 400) {
            call->tcs.TrySetResult(std::move(response));
            return;
        }
        failure = std::make_exception_ptr(ErrorFromResponse(response));
    } else if (sent.IsCanceled() || call->cancel.IsCancellationRequested()) {
        // An adapter may end a cancelled send with a failure of its own instead of a cancelled
        // task, so a set token counts as well.
        FailCanceled(call);
        return;
    } else {
        failure = sent.Exception();
    }
    // Stored before the retry decision, because the wait, its log line and a cancellation during
    // the wait all read it.
    call->lastFailure = failure;
    // With maxAttempts 3, attempts 1 and 2 may be followed by another and the third is final; 1
    // means no retries at all. Errors that are not transient are not repeated, whatever the count.
    const bool retry = call->retry && call->attempt < call->retry->maxAttempts && IsTransient(failure);
    if (!retry) {
        LogDebug(*call->core->logger, "{0}: failed after {1} attempt(s): {2}", call->label, call->attempt,
                 DescribeFailure(failure).text);
        call->tcs.TrySetException(failure);
        return;
    }
    // Code given by the caller runs inside ScheduleRetry. If its exception left this function,
    // nothing here would end the completion source and the caller's task would stay open.
    try {
        ScheduleRetry(call);
    } catch (...) {
        call->tcs.TrySetException(std::current_exception()); // a throwing jitter or listener
    }
}

void RunAttempt(const std::shared_ptr<Call>& call) {
    // Checked before the count goes up, so a call cancelled ahead of its first attempt, or during
    // a wait, does not report an attempt that was never sent.
    if (call->cancel.IsCancellationRequested()) {
        FailCanceled(call);
        return;
    }
    ++call->attempt;
    LogDebug(*call->core->logger, "{0}: attempt {1}, body {2} bytes", call->label, call->attempt,
             call->request.body.size());
    async::Task<HttpResponse> sent;
    // An adapter may throw at once instead of returning a failed task. Both are brought to one
    // form, so OnAttemptEnded stays the single place that judges failures.
    try {
        sent = call->core->adapter->SendAsync(call->request, call->cancel);
    } catch (...) {
        sent = async::Task<HttpResponse>::FromException(std::current_exception());
    }
    // The lambda's copy of the pointer keeps the Call, and through it the Core, alive while the
    // adapter works.
    sent.ContinueWith([call](const async::Task<HttpResponse>& ended) { OnAttemptEnded(call, ended); });
}

// Builds the request once and starts the first attempt; retries send the same request again, with
// the same token. It is a plain function and not a coroutine, so it is done with its reference
// parameters before it returns.
async::Task<HttpResponse> Send(const CorePtr& core, const Endpoint& endpoint, const RequestOptions& options) {
    auto call = std::make_shared<Call>();
    call->core = core;
    // A configuration in the options replaces the client's as a whole; the two are not merged.
    call->retry = options.retry ? options.retry : core->retry;
    call->cancel = options.cancel;
    // The path without the query, so user names and cursors given as query members stay out of the
    // log lines.
    call->label = endpoint.method + " " + endpoint.path;

    HttpRequest& request = call->request;
    request.method = endpoint.method;
    request.url = core->BaseUrl() + endpoint.path;
    // The first member follows a "?", the others an "&": limit 10 and cursor "a b" give
    // "?limit=10&cursor=a%20b".
    for (std::size_t i = 0; i < endpoint.query.size(); ++i) {
        request.url +=
            (i == 0 ? "?" : "&") + Escape(endpoint.query[i].first) + "=" + Escape(endpoint.query[i].second);
    }
    request.timeoutSeconds = core->timeoutSeconds;
    request.headers.emplace_back("Accept", "application/json");
    // An empty bearer is the sign for Basic authorization. Authentication and session refresh rely
    // on it; calls made for a session have had the token filled in by SendWithSession.
    if (endpoint.bearer.empty()) {
        if (core->serverKey.empty() && !core->warnedEmptyKey) {
            core->warnedEmptyKey = true;
            LogWarn(*core->logger, "Client: the server key is empty; set it in the server settings");
        }
        // The server key stands as the user name with an empty password, hence the colon at the
        // end: the key "key" is sent as the Base64 of "key:", which is "a2V5Og==".
        request.headers.emplace_back("Authorization", "Basic " + Base64Encode(core->serverKey + ":"));
    } else {
        request.headers.emplace_back("Authorization", "Bearer " + endpoint.bearer);
    }
    if (endpoint.body) {
        request.body = json::Dump(*endpoint.body);
    }
    // Logs just the kind and length of the credential, never its text.
    LogDebug(*core->logger, "{0}: sending with {1} authorization of {2} chars", call->label,
             endpoint.bearer.empty() ? "basic" : "bearer",
             endpoint.bearer.empty() ? core->serverKey.size() : endpoint.bearer.size());
    auto task = call->tcs.Task();
    // May end the call before it returns, for example when the token is already cancelled; the
    // task taken above then comes back to the caller finished.
    RunAttempt(call);
    return task;
}

// Members whose value the client keeps as text: a number or object the server sends there becomes
// its JSON text, so a server that writes rank as a number or a value as an object is still read.
void NormaliseTexts(json::Tree& node) {
    static constexpr const char* kTextMembers[] = {"value",   "metadata", "score",       "subscore",   "rank",
                                                   "payload", "cursor",   "next_cursor", "prev_cursor"};
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            const bool text = std::any_of(std::begin(kTextMembers), std::end(kTextMembers),
                                          [&](const char* name) { return it.key() == name; });
            // Strings stay as they are, since dumping them would add a second pair of quotes, and
            // null is left to the mapper. A rank of 7 becomes "7", and metadata {"a":1} becomes
            // the text of that object. A converted member is not searched further, so names inside
            // a stored value keep their own types.
            if (text && !it.value().is_string() && !it.value().is_null()) {
                it.value() = json::Dump(it.value());
            } else {
                NormaliseTexts(it.value());
            }
        }
    } else if (node.is_array()) {
        for (auto& item : node) {
            NormaliseTexts(item);
        }
    }
}

// Reads an answer as T. Text that is not JSON and JSON that does not fit T both end in an
// InvalidResponseException, whose message starts with the given name of the call.
template <class T> T ParseBody(const HttpResponse& response, const char* what) {
    // An empty body is read as an empty object, so it is not refused as broken JSON.
    auto tree =
        json::ParseTree(response.body.empty() ? std::string_view("{}") : std::string_view(response.body));
    if (!tree.ok()) {
        throw InvalidResponseException(
            response.statusCode, std::string(what) + ": answer is not JSON: " + tree.error().ToString());
    }
    // Has to run before the mapping: the members concerned are strings in the records, while the
    // server may have sent numbers or objects for them.
    NormaliseTexts(tree.value());
    auto read = json::FromTree<T>(tree.value());
    if (!read.ok()) {
        throw InvalidResponseException(response.statusCode,
                                       std::string(what) + ": unexpected answer: " + read.error().ToString());
    }
    return std::move(read).value();
}

// The answer shared by authentication and refresh. Only authentication looks at the created flag.
struct ApiSession {
    std::string token;
    std::string refresh_token;
    bool created = false;
    HF_JSON_FIELDS(ApiSession, token, refresh_token, created)
};

// Absent variables give an empty object and not null, so the "vars" member always has the same
// JSON type.
json::Tree VarsTree(const std::optional<Client::Vars>& vars) {
    json::Tree tree = json::Tree::object();
    if (vars) {
        for (const auto& [key, value] : *vars) {
            tree[key] = value;
        }
    }
    return tree;
}

// Common path of the four ways to sign in, which differ in the last path segment and in the body
// member that holds the credential: "id" for a device, "token" for the others. The parameters are
// taken by value because the coroutine still needs them after its caller has returned.
async::Task<std::shared_ptr<Session>> Authenticate(CorePtr core, std::string kind, std::string idMember,
                                                   std::string id, std::optional<std::string> username,
                                                   bool create, bool sync, std::optional<Client::Vars> vars,
                                                   RequestOptions options) {
    Endpoint endpoint{"POST", "/v2/account/authenticate/" + kind, {}, {}, {}};
    // Always sent, with either value, whereas "username" and "sync" are left out when not wanted.
    // A user name that is present but empty is still sent.
    endpoint.Query("create", create ? "true" : "false");
    if (username) {
        endpoint.Query("username", *username);
    }
    if (sync) {
        endpoint.Query("sync", "true");
    }
    json::Tree body = json::Tree::object();
    body[idMember] = id;
    body["vars"] = VarsTree(vars);
    endpoint.body = std::move(body);
    const HttpResponse response = co_await Send(core, endpoint, options);
    const auto answer = ParseBody<ApiSession>(response, "authenticate");
    auto session = Session::FromAuthentication(answer.token, answer.refresh_token, answer.created);
    // FromAuthentication gives no session when it can't use the token. The caller gets an
    // exception instead of a null pointer.
    if (!session) {
        throw InvalidResponseException(response.statusCode, "authenticate: the session token can't be read");
    }
    LogDebug(*core->logger, "authenticate {0}: {1}", kind, session->ToString());
    co_return session;
}

// Trades the refresh token for new tokens and writes them into the given Session object, which is
// also the result. Every holder of that pointer therefore goes on with the new tokens and need not
// replace its own copy.
async::Task<std::shared_ptr<Session>> Refresh(CorePtr core, std::shared_ptr<Session> session,
                                              std::optional<Client::Vars> vars, RequestOptions options) {
    if (!session) {
        throw std::invalid_argument("Client::SessionRefreshAsync: no session given; authenticate first");
    }
    if (!session->HasRefreshToken()) {
        throw std::invalid_argument("Client::SessionRefreshAsync: the session has no refresh token; "
                                    "authenticate again instead");
    }
    // No bearer is set: the access token may have expired already, so the request uses the server
    // key and carries the refresh token in its body.
    Endpoint endpoint{"POST", "/v2/account/session/refresh", {}, {}, {}};
    json::Tree body = json::Tree::object();
    body["token"] = session->RefreshToken();
    body["vars"] = VarsTree(vars);
    endpoint.body = std::move(body);
    const HttpResponse response = co_await Send(core, endpoint, options);
    const auto answer = ParseBody<ApiSession>(response, "session refresh");
    if (!session->Update(answer.token, answer.refresh_token)) {
        throw InvalidResponseException(response.statusCode,
                                       "session refresh: the session token can't be read");
    }
    LogDebug(*core->logger, "session refreshed: {0}", session->ToString());
    co_return session;
}

// Runs ahead of each call made for a session and renews the session when it is about to expire. If
// the renewal fails, its exception reaches the caller and the actual request is not sent.
async::Task<void> EnsureSession(CorePtr core, std::shared_ptr<Session> session, RequestOptions options) {
    if (!session) {
        throw std::invalid_argument("Client: no session given; authenticate first");
    }
    // Held at the calendar's end: a clock near it still refreshes instead of throwing.
    const auto soon = base::AddSaturated(base::DateTime::UtcNow(),
                                         base::SaturatedSpan(core->refreshMarginSeconds, 1));
    // Refreshes when the session will have expired once the margin has passed: with a margin of
    // 300 seconds, one that still has 200 left is renewed and one with 400 is used as it is.
    // Without a usable refresh token the call goes out with the current token, and the server
    // decides.
    if (core->autoRefresh && session->HasRefreshToken() && session->HasExpired(soon) &&
        !session->IsRefreshExpired()) {
        // The address identifies the session. It can't be reused by another one while the refresh
        // runs, since the refreshing coroutine holds the shared pointer.
        const Session* key = session.get();
        auto running = core->refreshing.find(key);
        if (running != core->refreshing.end()) {
            LogDebug(*core->logger, "Client: session of {0} is being refreshed; waiting for it",
                     MaskSecret(session->UserId()));
            // Copied out of the map because the entry is erased when the refresh ends, which would
            // leave the iterator dangling.
            async::Task<std::shared_ptr<Session>> shared = running->second;
            // Waits for the result of the other call's refresh; if that one fails, its exception
            // reaches this caller too.
            co_await shared;
            co_return;
        }
        LogDebug(*core->logger, "Client: session of {0} expires at {1}; refreshing", MaskSecret(session->UserId()),
                 session->ExpireTime().ToString("u"));
        // Shared by every waiting call, so no single caller's cancellation ends it.
        RequestOptions refreshOptions;
        // Just the retry configuration is taken over from the call that happened to come first.
        refreshOptions.retry = options.retry;
        async::Task<std::shared_ptr<Session>> refresh = Refresh(core, session, std::nullopt, refreshOptions);
        // A refresh that has already ended needs no entry, as nobody can still wait for it.
        // Otherwise the entry is stored before the continuation is attached, so that the erase
        // can't come ahead of the insert and leave a finished refresh behind for later calls.
        if (!refresh.IsCompleted()) {
            core->refreshing[key] = refresh;
            // The Core's map holds the task and the task holds this continuation; a strong pointer
            // here would close that circle of ownership.
            std::weak_ptr<Core> weak = core;
            refresh.ContinueWith([weak, key](const async::Task<std::shared_ptr<Session>>&) {
                if (auto alive = weak.lock()) {
                    alive->refreshing.erase(key);
                }
            });
        }
        // The new tokens are in the session object itself, so the returned pointer is not needed.
        co_await refresh;
    }
}

async::Task<HttpResponse> SendWithSession(CorePtr core, std::shared_ptr<Session> session, Endpoint endpoint,
                                          RequestOptions options) {
    co_await EnsureSession(core, session, options);
    // Read after EnsureSession, because a refresh replaces the token within the session; taken
    // earlier it would be the old one. A null session has already ended in an exception there, so
    // the pointer can be used.
    endpoint.bearer = session->AuthToken();
    co_return co_await Send(core, endpoint, options);
}

// Sends for a session and maps the answer to T. The coroutine keeps just the pointer of the call's
// name, so that must be a string literal or other text that outlives the call.
template <class T>
async::Task<T> CallFor(CorePtr core, std::shared_ptr<Session> session, Endpoint endpoint,
                       RequestOptions options, const char* what) {
    const HttpResponse response = co_await SendWithSession(core, session, std::move(endpoint), options);
    co_return ParseBody<T>(response, what);
}

// For calls whose answer holds nothing of interest: the body is not parsed, so a successful status
// is enough whatever text comes with it.
async::Task<void> CallVoid(CorePtr core, std::shared_ptr<Session> session, Endpoint endpoint,
                           RequestOptions options) {
    co_await SendWithSession(core, session, std::move(endpoint), options);
}

Endpoint WithBody(std::string method, std::string path, json::Tree body) {
    Endpoint endpoint{std::move(method), std::move(path), {}, {}, {}};
    endpoint.body = std::move(body);
    return endpoint;
}

json::Tree IdBody(const char* member, const std::string& value) {
    json::Tree body = json::Tree::object();
    body[member] = value;
    return body;
}

// The mapper writes an absent optional as null; the server wants it left out.
json::Tree WithoutNulls(json::Tree tree) {
    // Drops null members at every depth: {"key":"k","version":null} becomes {"key":"k"}. Null
    // elements of an array stay, since removing them would shift the others.
    if (tree.is_object()) {
        for (auto it = tree.begin(); it != tree.end();) {
            if (it.value().is_null()) {
                // Erasing invalidates the iterator, so the loop goes on from the one erase returns
                // and steps forward by itself only in the other branch.
                it = tree.erase(it);
            } else {
                it.value() = WithoutNulls(std::move(it.value()));
                ++it;
            }
        }
    } else if (tree.is_array()) {
        for (auto& item : tree) {
            item = WithoutNulls(std::move(item));
        }
    }
    return tree;
}

} // namespace

// Fills the Core with working defaults, so a client can be used without calling a setter. Without
// an adapter it makes a WebRequestHttpAdapter; logging starts silent, and retry waits run on the
// realtime engine clock.
Client::Client(std::string scheme, std::string host, int port, std::string serverKey,
               std::shared_ptr<IHttpAdapter> adapter, bool autoRefreshSession)
    : core_(std::make_shared<Core>()) {
    core_->scheme = std::move(scheme);
    core_->host = std::move(host);
    core_->port = port;
    core_->serverKey = std::move(serverKey);
    core_->autoRefresh = autoRefreshSession;
    core_->adapter = adapter ? std::move(adapter) : std::make_shared<WebRequestHttpAdapter>();
    core_->logger = std::make_shared<NullLogger>();
    core_->retry = std::make_shared<RetryConfiguration>();
    core_->random = std::make_shared<base::SystemRandom>();
    core_->clock = std::make_shared<engine::EngineDelayClock>(engine::EngineDelayClock::Kind::Realtime);
}

// Does not cancel anything: calls under way hold the Core themselves and run to their end after
// the client is gone.
Client::~Client() = default;

const std::string& Client::Scheme() const {
    return core_->scheme;
}
const std::string& Client::Host() const {
    return core_->host;
}
int Client::Port() const {
    return core_->port;
}
bool Client::AutoRefreshSession() const {
    return core_->autoRefresh;
}
int Client::Timeout() const {
    return core_->timeoutSeconds;
}
void Client::set_Timeout(int seconds) {
    // Negative values are held at 0. A call copies the value when it starts, so a change applies
    // to later calls.
    core_->timeoutSeconds = std::max(0, seconds);
}
int Client::RefreshMarginSeconds() const {
    return core_->refreshMarginSeconds;
}
void Client::set_RefreshMarginSeconds(int seconds) {
    // With a margin of 0 a session is refreshed only once it has expired; a negative margin would
    // let it run past that, so it is held at 0.
    core_->refreshMarginSeconds = std::max(0, seconds);
}
std::shared_ptr<ILogger> Client::Logger() const {
    return core_->logger;
}
void Client::set_Logger(std::shared_ptr<ILogger> logger) {
    // None turns logging off by way of a NullLogger, as the log calls dereference the pointer
    // unchecked.
    core_->logger = logger ? std::move(logger) : std::make_shared<NullLogger>();
}
std::shared_ptr<const RetryConfiguration> Client::GlobalRetryConfiguration() const {
    return core_->retry;
}
void Client::set_GlobalRetryConfiguration(std::shared_ptr<const RetryConfiguration> configuration) {
    // None is allowed and turns retries off for calls that bring no configuration of their own.
    // Calls already started keep the one they took.
    core_->retry = std::move(configuration);
}
std::shared_ptr<async::IDelayClock> Client::DelayClock() const {
    return core_->clock;
}
void Client::set_DelayClock(std::shared_ptr<async::IDelayClock> clock) {
    core_->clock = std::move(clock);
}
void Client::SeedRetryRandom(std::int32_t seed) {
    // A fixed seed makes the random source of the retry jitter repeatable. It replaces the
    // generator, so a call under way draws from the new one at its next retry.
    core_->random = std::make_shared<base::SystemRandom>(seed);
}
const std::shared_ptr<IHttpAdapter>& Client::HttpAdapter() const {
    return core_->adapter;
}

async::Task<std::shared_ptr<Session>> Client::AuthenticateDeviceAsync(std::string id,
                                                                      std::optional<std::string> username,
                                                                      bool create, std::optional<Vars> vars,
                                                                      RequestOptions options) {
    return Authenticate(core_, "device", "id", std::move(id), std::move(username), create, false,
                        std::move(vars), std::move(options));
}

async::Task<std::shared_ptr<Session>>
Client::AuthenticateFacebookAsync(std::string token, std::optional<std::string> username, bool create,
                                  bool importFriends, std::optional<Vars> vars, RequestOptions options) {
    // Importing friends is what the server knows as "sync"; the other three sign-in methods pass
    // false and so leave that member out.
    return Authenticate(core_, "facebook", "token", std::move(token), std::move(username), create,
                        importFriends, std::move(vars), std::move(options));
}

async::Task<std::shared_ptr<Session>> Client::AuthenticateGoogleAsync(std::string token,
                                                                      std::optional<std::string> username,
                                                                      bool create, std::optional<Vars> vars,
                                                                      RequestOptions options) {
    return Authenticate(core_, "google", "token", std::move(token), std::move(username), create, false,
                        std::move(vars), std::move(options));
}

async::Task<std::shared_ptr<Session>> Client::AuthenticateAppleAsync(std::string token,
                                                                     std::optional<std::string> username,
                                                                     bool create, std::optional<Vars> vars,
                                                                     RequestOptions options) {
    return Authenticate(core_, "apple", "token", std::move(token), std::move(username), create, false,
                        std::move(vars), std::move(options));
}

async::Task<std::shared_ptr<Session>> Client::SessionRefreshAsync(std::shared_ptr<Session> session,
                                                                  std::optional<Vars> vars,
                                                                  RequestOptions options) {
    // Refreshes on demand, without looking at the expiry time or at the automatic refresh setting.
    // A missing session or refresh token fails before anything is sent.
    return Refresh(core_, std::move(session), std::move(vars), std::move(options));
}

async::Task<ApiAccount> Client::GetAccountAsync(std::shared_ptr<Session> session, RequestOptions options) {
    return CallFor<ApiAccount>(core_, std::move(session), Endpoint{"GET", "/v2/account", {}, {}, {}},
                               std::move(options), "get account");
}

async::Task<void>
Client::UpdateAccountAsync(std::shared_ptr<Session> session, std::optional<std::string> username,
                           std::optional<std::string> displayName, std::optional<std::string> avatarUrl,
                           std::optional<std::string> langTag, std::optional<std::string> location,
                           std::optional<std::string> timezone, RequestOptions options) {
    json::Tree body = json::Tree::object();
    // Pointers avoid copying the texts. They refer to this function's parameters, which is fine as
    // the table is used up before the function returns.
    const std::pair<const char*, const std::optional<std::string>*> fields[] = {
        {"username", &username}, {"display_name", &displayName}, {"avatar_url", &avatarUrl},
        {"lang_tag", &langTag},  {"location", &location},        {"timezone", &timezone}};
    for (const auto& [name, value] : fields) {
        // The first star reaches the optional, the second its text. An absent field is left out of
        // the body, while an empty text is sent as an empty value, so the two are different
        // requests.
        if (*value) {
            body[name] = **value;
        }
    }
    return CallVoid(core_, std::move(session), WithBody("PUT", "/v2/account", std::move(body)),
                    std::move(options));
}

async::Task<void> Client::LinkDeviceAsync(std::shared_ptr<Session> session, std::string id,
                                          RequestOptions options) {
    return CallVoid(core_, std::move(session), WithBody("POST", "/v2/account/link/device", IdBody("id", id)),
                    std::move(options));
}

async::Task<void> Client::LinkFacebookAsync(std::shared_ptr<Session> session, std::string token,
                                            bool importFriends, RequestOptions options) {
    Endpoint endpoint = WithBody("POST", "/v2/account/link/facebook", IdBody("token", token));
    // Left out when not wanted, as in Authenticate, and never sent as "false".
    if (importFriends) {
        endpoint.Query("sync", "true");
    }
    return CallVoid(core_, std::move(session), std::move(endpoint), std::move(options));
}

async::Task<void> Client::LinkGoogleAsync(std::shared_ptr<Session> session, std::string token,
                                          RequestOptions options) {
    return CallVoid(core_, std::move(session),
                    WithBody("POST", "/v2/account/link/google", IdBody("token", token)), std::move(options));
}

async::Task<void> Client::LinkAppleAsync(std::shared_ptr<Session> session, std::string token,
                                         RequestOptions options) {
    return CallVoid(core_, std::move(session),
                    WithBody("POST", "/v2/account/link/apple", IdBody("token", token)), std::move(options));
}

async::Task<void> Client::UnlinkDeviceAsync(std::shared_ptr<Session> session, std::string id,
                                            RequestOptions options) {
    // Unlinking names the id in the body just as linking does, so it is a POST with its own path
    // and not a DELETE.
    return CallVoid(core_, std::move(session),
                    WithBody("POST", "/v2/account/unlink/device", IdBody("id", id)), std::move(options));
}

async::Task<void> Client::UnlinkFacebookAsync(std::shared_ptr<Session> session, std::string token,
                                              RequestOptions options) {
    return CallVoid(core_, std::move(session),
                    WithBody("POST", "/v2/account/unlink/facebook", IdBody("token", token)),
                    std::move(options));
}

async::Task<void> Client::UnlinkGoogleAsync(std::shared_ptr<Session> session, std::string token,
                                            RequestOptions options) {
    return CallVoid(core_, std::move(session),
                    WithBody("POST", "/v2/account/unlink/google", IdBody("token", token)),
                    std::move(options));
}

async::Task<void> Client::UnlinkAppleAsync(std::shared_ptr<Session> session, std::string token,
                                           RequestOptions options) {
    return CallVoid(core_, std::move(session),
                    WithBody("POST", "/v2/account/unlink/apple", IdBody("token", token)), std::move(options));
}

async::Task<ApiStorageObjects> Client::ReadStorageObjectsAsync(std::shared_ptr<Session> session,
                                                               std::vector<ApiReadStorageObjectId> ids,
                                                               RequestOptions options) {
    // Checked ahead of the session and the network: one id without an owner refuses the whole
    // read. The refusal comes as a failed task, so a caller handles it in the same place as a
    // server error and not as an exception from the call itself.
    for (const auto& id : ids) {
        if (id.user_id.empty()) {
            return async::Task<ApiStorageObjects>::FromException(
                std::make_exception_ptr(std::invalid_argument(
                    "Client::ReadStorageObjectsAsync: the id \"" + id.collection + "/" + id.key +
                    "\" names no owner; give the session's UserId() for the player's own objects (the server "
                    "reads an empty owner as the system's, kSystemUserId)")));
        }
    }
    json::Tree body = json::Tree::object();
    // No null removal here, unlike in the write and delete calls, because a read id has no
    // optional members.
    body["object_ids"] = json::ToTree(ids);
    return CallFor<ApiStorageObjects>(core_, std::move(session),
                                      WithBody("POST", "/v2/storage", std::move(body)), std::move(options),
                                      "read storage objects");
}

async::Task<ApiStorageObjectAcks> Client::WriteStorageObjectsAsync(std::shared_ptr<Session> session,
                                                                   std::vector<ApiWriteStorageObject> objects,
                                                                   RequestOptions options) {
    json::Tree body = json::Tree::object();
    // An absent value or version would be written as null by the mapper; removing it keeps "no
    // version check" apart from a version that was given.
    body["objects"] = WithoutNulls(json::ToTree(objects));
    return CallFor<ApiStorageObjectAcks>(core_, std::move(session),
                                         WithBody("PUT", "/v2/storage", std::move(body)), std::move(options),
                                         "write storage objects");
}

async::Task<ApiStorageObjectList> Client::ListUsersStorageObjectsAsync(std::shared_ptr<Session> session,
                                                                       std::string collection,
                                                                       std::string userId, int limit,
                                                                       std::optional<std::string> cursor,
                                                                       RequestOptions options) {
    Endpoint endpoint{"GET", "/v2/storage/" + Escape(collection), {}, {}, {}};
    // An empty user id, a limit of 0 or less and an empty cursor are all left out of the query,
    // which leaves these choices to the server.
    if (!userId.empty()) {
        endpoint.Query("user_id", userId);
    }
    if (limit > 0) {
        endpoint.Query("limit", std::to_string(limit));
    }
    // The last page comes with an empty cursor. Passing that one back sends the same query as for
    // the first page, so a paging loop has to stop when the cursor is empty.
    if (cursor && !cursor->empty()) {
        endpoint.Query("cursor", *cursor);
    }
    return CallFor<ApiStorageObjectList>(core_, std::move(session), std::move(endpoint), std::move(options),
                                         "list storage objects");
}

async::Task<void> Client::DeleteStorageObjectsAsync(std::shared_ptr<Session> session,
                                                    std::vector<ApiDeleteStorageObjectId> ids,
                                                    RequestOptions options) {
    json::Tree body = json::Tree::object();
    // The ids travel in a body, with the absent versions removed, so the call is a PUT on its own
    // path.
    body["object_ids"] = WithoutNulls(json::ToTree(ids));
    return CallVoid(core_, std::move(session), WithBody("PUT", "/v2/storage/delete", std::move(body)),
                    std::move(options));
}

// The payload is wrapped and not parsed: the text {"a":1} is sent as the string "{\"a\":1}",
// quotes escaped, and text that is not JSON can be passed too. The id is one path segment, so a
// slash in it is escaped.
async::Task<ApiRpc> Client::RpcAsync(std::shared_ptr<Session> session, std::string id, std::string payload,
                                     RequestOptions options) {
    // The body is the payload as one JSON string.
    return CallFor<ApiRpc>(core_, std::move(session),
                           WithBody("POST", "/v2/rpc/" + Escape(id), json::Tree(payload)), std::move(options),
                           "rpc");
}

async::Task<ApiLeaderboardRecord> Client::WriteLeaderboardRecordAsync(
    std::shared_ptr<Session> session, std::string leaderboardId, std::int64_t score, std::int64_t subscore,
    std::optional<std::string> metadata, ApiOperator op, RequestOptions options) {
    json::Tree body = json::Tree::object();
    // Sent as decimal text, since a reader that keeps JSON numbers as doubles can't hold each
    // integer above 2^53: 9007199254740993 would turn into 9007199254740992.
    body["score"] = std::to_string(score);
    body["subscore"] = std::to_string(subscore);
    if (metadata) {
        body["metadata"] = *metadata;
    }
    // Sent as the enum's number, Best as 1 for example, so the values of ApiOperator are part of
    // the protocol and must not be renumbered.
    body["operator"] = static_cast<int>(op);
    return CallFor<ApiLeaderboardRecord>(
        core_, std::move(session),
        WithBody("POST", "/v2/leaderboard/" + Escape(leaderboardId), std::move(body)), std::move(options),
        "write leaderboard record");
}

async::Task<ApiLeaderboardRecordList>
Client::ListLeaderboardRecordsAsync(std::shared_ptr<Session> session, std::string leaderboardId,
                                    std::vector<std::string> ownerIds, std::optional<std::int64_t> expiry,
                                    int limit, std::optional<std::string> cursor, RequestOptions options) {
    Endpoint endpoint{"GET", "/v2/leaderboard/" + Escape(leaderboardId), {}, {}, {}};
    // One query member per owner: the owners "a" and "b" give "owner_ids=a&owner_ids=b". An empty
    // list adds none.
    for (const auto& owner : ownerIds) {
        endpoint.Query("owner_ids", owner);
    }
    // Absence is what leaves the expiry out, not the value, so an expiry of 0 is sent; a limit of
    // 0 is not.
    if (expiry) {
        endpoint.Query("expiry", std::to_string(*expiry));
    }
    if (limit > 0) {
        endpoint.Query("limit", std::to_string(limit));
    }
    if (cursor && !cursor->empty()) {
        endpoint.Query("cursor", *cursor);
    }
    return CallFor<ApiLeaderboardRecordList>(core_, std::move(session), std::move(endpoint),
                                             std::move(options), "list leaderboard records");
}

async::Task<ApiLeaderboardRecordList>
Client::ListLeaderboardRecordsAroundOwnerAsync(std::shared_ptr<Session> session, std::string leaderboardId,
                                               std::string ownerId, std::optional<std::int64_t> expiry,
                                               int limit, RequestOptions options) {
    // Both ids are escaped on their own, so a slash in either can't move the boundary formed by
    // "/owner/".
    Endpoint endpoint{
        "GET", "/v2/leaderboard/" + Escape(leaderboardId) + "/owner/" + Escape(ownerId), {}, {}, {}};
    if (expiry) {
        endpoint.Query("expiry", std::to_string(*expiry));
    }
    if (limit > 0) {
        endpoint.Query("limit", std::to_string(limit));
    }
    return CallFor<ApiLeaderboardRecordList>(core_, std::move(session), std::move(endpoint),
                                             std::move(options), "list leaderboard records around owner");
}

async::Task<void> Client::DeleteLeaderboardRecordAsync(std::shared_ptr<Session> session,
                                                       std::string leaderboardId, RequestOptions options) {
    return CallVoid(core_, std::move(session),
                    Endpoint{"DELETE", "/v2/leaderboard/" + Escape(leaderboardId), {}, {}, {}},
                    std::move(options));
}

// Makes a socket for the same host and port with the client's present settings. They are handed
// over once, so a logger, clock or timeout set on the client later does not reach a socket made
// before. The client keeps no reference to it; the caller owns the socket.
std::shared_ptr<Socket> Client::NewSocket(std::shared_ptr<ISocketAdapter> adapter) const {
    // Just the exact text "https" leads to an encrypted socket; any other scheme gives "ws".
    const std::string scheme = core_->scheme == "https" ? "wss" : "ws";
    // The authority text goes only into an adapter made here; one given by the caller has to bring
    // its own settings.
    if (!adapter) {
        adapter = std::make_shared<WebSocketAdapter>(core_->trustedAuthorityPem);
    }
    auto socket =
        std::make_shared<Socket>(scheme, core_->host, core_->port, std::move(adapter), core_->logger);
    socket->set_DelayClock(core_->clock);
    socket->set_RequestTimeoutSeconds(core_->timeoutSeconds);
    return socket;
}

const std::string& Client::TrustedAuthorityPem() const {
    return core_->trustedAuthorityPem;
}

void Client::set_TrustedAuthorityPem(std::string pem) {
    // Takes effect for sockets made afterwards. The HTTP adapter is not told, so the trust of
    // ordinary calls does not change.
    core_->trustedAuthorityPem = std::move(pem);
}

} // namespace gameserver
