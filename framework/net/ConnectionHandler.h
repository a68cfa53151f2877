#pragma once
// ConnectionHandler: the client of the publisher framework's game server, a REST service whose
// answers are JSON texts. SendRequest builds the address of the request type from the configured
// base address (the "server" member of the "connection" configuration, ending with "/"), sends it
// with the headers "token" (the login token of the game database's sync info), "clientVersion",
// "clientConfigVersion", "Content-Length" and "Content-Type", decides a result from the answer and
// repeats the failures that may pass (no internet, server unreachable, internal server error), 3
// attempts in all with 0.5 s between them. Each attempt has a time limit (the "requestTimeout"
// member of the configuration, seconds, 30 unless set): a server that takes the connection and
// never answers counts as one that cannot be reached. Every request keeps its own address and answer, so
// requests may run side by side on one handler; the handler only remembers the last evaluated
// result for tools (requestResult/requestData). Release builds accept only an https base address;
// development builds also accept http to a loopback host.
//
// Every component that talks to the server owns a handler: the injection root gives every
// injection point its own one (and runs Init), owners outside injection call Init(gameDB).

#include "framework/data/IGameDB.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/RequestResult.h"
#include "framework/services/events/EventStateModel.h"
#include "framework/services/social/SocialConnectData.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Injectable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class WebRequest;
}

namespace fw {

class ConnectionHandler {
    HF_INJECTABLE(ConnectionHandler);

public:
    using RequestType = fw::RequestType;
    using RequestResult = fw::RequestResult;
    using Callback = std::function<void(RequestResult, const std::string&)>;
    using HeaderList = std::vector<std::pair<std::string, std::string>>;

    static constexpr int MaxRequestRetries = 3;
    static constexpr float RequestFailWaitTime = 0.5f;
    // Seconds an attempt may take when the configuration sets no "requestTimeout".
    static constexpr int kDefaultRequestTimeout = 30;
    // Request bodies longer than this are cut in the request log line.
    static constexpr int kLoggedBodyLength = 300;
    // Used when the configuration names no (acceptable) server: asks the integrator for the real one.
    static constexpr const char* kDefaultUrl = "https://enter-your-framework-server-address.invalid/";

    HF_INJECT(std::shared_ptr<IGameDB>, gameDB);
    HF_INJECT(std::shared_ptr<EventStateModel>, eventStateModel);
    HF_INJECT(std::shared_ptr<PlayerInfoService>, playerInfoService);

    ConnectionHandler() = default;
    virtual ~ConnectionHandler() = default;
    // Reads the base address and the client versions from the "connection" configuration.
    void Init();
    HF_POST_CONSTRUCT(Init);
    // For owners that make their handler themselves: keeps the database (may be null) and runs Init.
    void Init(std::shared_ptr<IGameDB> database);

    // A frame-stepped routine for the caller to start: sends the request (with retries) and calls
    // the callback exactly once at its end with the result and the answer (or error) text of the
    // last attempt. `data` depends on the type: the event id of the event requests, the sync text
    // of SyncData, the level config id of GetRelationshipsScores, the avatar's player id, the push
    // token, the configuration text of UploadConfig. `socialConnectData` is for
    // ConnectToSocialNetwork, `uploadTableName` for UploadConfig (empty: nothing is sent and the
    // callback gets Ok with the empty text). The social data is copied at the call.
    engine::Routine SendRequest(RequestType type, Callback callback, std::string data = {},
                                const SocialConnectData* socialConnectData = nullptr,
                                std::string uploadTableName = {});

    // A frame-stepped routine posting one analytics report: one attempt, no callback; the result is
    // kept as requestResult(). A custom report needs its end point (path below the base address).
    engine::Routine SendAnalyticsReport(LgxAnalyticsEventType eventType, std::string body,
                                        std::string customEndPoint = {});

    const std::string& Url() const { return _url; }
    // The base address; a missing trailing "/" is added. An address the build does not accept is
    // logged and replaced by kDefaultUrl; returns whether it was accepted.
    bool set_Url(std::string url);
    // https anywhere; http only to 127.0.0.0/8, localhost or [::1], and only in development builds.
    static bool IsAcceptedBaseUrl(std::string_view url, bool developmentBuild);

    // The full address of one request; every value in a path segment or a query is escaped.
    std::string BuildUrl(RequestType type, const std::string& data, const SocialConnectData* socialConnectData = nullptr,
                         const std::string& uploadTableName = {}) const;
    // The address of an analytics report; empty for a custom report without end point.
    std::string BuildAnalyticsUrl(LgxAnalyticsEventType eventType, const std::string& customEndPoint) const;

    // The result and text of the last evaluated attempt of any request on this handler.
    RequestResult requestResult() const { return _requestResult; }
    const std::string& requestData() const { return _requestData; }
    bool internetAvailable() const { return _internetAvailable; }
    int requestTimeout() const { return _requestTimeout; }

    // What status evaluation reads of a finished web request.
    struct WebAnswer {
        bool exists = true;      // false: there was no web request at all
        bool failed = false;     // the transfer failed (no usable answer, or a refused body)
        std::uint64_t receivedBytes = 0;
        std::string error;       // the web request's error text
        std::string body;
        HeaderList headers;      // response headers; the engine files the status line under "STATUS"
    };
    struct Evaluation {
        RequestResult result = RequestResult::Ok;
        std::string text;
    };
    static WebAnswer ReadAnswer(const engine::WebRequest* request);
    // The result and text an answer stands for. `internetAvailable` matters only for a failure
    // without bytes; `statusKey` is the header of the status line (null: search every header).
    static Evaluation Evaluate(const WebAnswer& answer, bool internetAvailable, const char* statusKey);
    // The header under which this platform's web layer files the status line, or null.
    static const char* StatusKey();

    static std::string RequestTypeName(RequestType type) { return fw::RequestTypeName(type); }
    static std::string RequestResultName(RequestResult result) { return fw::RequestResultName(result); }
    // Percent-encodes everything but letters, digits and "-._~" (upper-case hex), for path segments.
    static std::string EscapePathSegment(std::string_view text);
    // Form escaping for query values: a space as "+", letters, digits and "()*-._~" unchanged.
    static std::string EscapeQueryValue(std::string_view text);
    // The address with the values of secret query parameters masked, for logs.
    static std::string MaskUrlSecrets(const std::string& url);
    // The text with its first character in upper case; throws std::invalid_argument("ARGH!") for "".
    static std::string FirstCharToUpper(const std::string& text);
    static std::string Tag();

protected:
    // One request as a derived handler (team requests) prepares it: no body means a GET.
    struct PreparedRequest {
        std::string logName;
        std::string url;
        std::optional<std::string> body;
        std::optional<std::string> logBody; // none: logged as a GET without body
    };
    using Prepare = std::function<std::optional<PreparedRequest>()>;

    // Retries the prepared request (prepared anew for every attempt) as SendRequest does and calls
    // the callback once. `typeName` names the request in the retry lines. A prepare that answers
    // none sends nothing: the callback gets Ok and the empty text.
    engine::Routine SendWithRetries(std::string typeName, Prepare prepare, Callback callback);
    // One attempt: headers, log line, send, wait, evaluate into `outcome`.
    engine::Routine SendAttempt(PreparedRequest request, std::shared_ptr<Evaluation> outcome);
    // Evaluates the finished request into `outcome` (running the internet check when needed).
    engine::Routine EvaluateRequestStatus(std::shared_ptr<engine::WebRequest> request,
                                          std::shared_ptr<Evaluation> outcome);
    // GETs the network check's address; `available` becomes whether at least one byte came back.
    engine::Routine CheckInternetConnection(std::shared_ptr<bool> available);
    // The headers of a request with a body of that many bytes, in the order they are sent.
    HeaderList SetHeaders(std::size_t bodyLength) const;
    void LogRequest(const std::string& requestName, const std::string* requestBody, const std::string& url,
                    const HeaderList& headers) const;

    std::string PlayerId() const;
    std::string SyncInfo(const char* key) const;

    std::string _url = kDefaultUrl;
    std::string _clientVersion = "1.0";
    std::string _clientConfigVersion = "1.0";
    RequestResult _requestResult = RequestResult::Ok;
    std::string _requestData;
    bool _internetAvailable = true;
    int _requestTimeout = kDefaultRequestTimeout;

private:
    std::optional<PreparedRequest> Prepared(RequestType type, const std::string& data,
                                            const std::optional<SocialConnectData>& social,
                                            const std::string& uploadTableName) const;
};

} // namespace fw
