#pragma once
// ConnectionHandler: the client of the publisher framework's game server, a REST service whose
// answers are JSON texts. SendRequest builds the address of the request type from the configured
// base address (the "server" member of the "connection" configuration, ending with "/"), sends it
// with the headers "token" (the login token of the game database's sync info), "clientVersion",
// "clientConfigVersion", "Content-Length" and "Content-Type", decides a result from the answer and
// repeats the failures that may pass (no internet, server unreachable, internal server error), 3
// attempts in all with 0.5 s between them. Every request keeps its own address and answer, so
// requests may run side by side on one handler. The event requests are the ones built so far.
// Bound so that every injection point gets a handler of its own.

#include "framework/data/IGameDB.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/RequestResult.h"
#include "framework/services/events/EventStateModel.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Injectable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class WebRequest;
}

namespace fw {

struct SocialConnectData;

class ConnectionHandler {
    HF_INJECTABLE(ConnectionHandler);

public:
    using RequestType = fw::RequestType;
    using RequestResult = fw::RequestResult;

    using Callback = std::function<void(RequestResult, const std::string&)>;

    static constexpr int MaxRequestRetries = 3;
    static constexpr float RequestFailWaitTime = 0.5f;
    // Used when the configuration names no server: asks the integrator for the real address.
    static constexpr const char* kDefaultUrl = "https://enter-your-framework-server-address.invalid/";

    HF_INJECT(std::shared_ptr<IGameDB>, gameDB);
    HF_INJECT(std::shared_ptr<EventStateModel>, eventStateModel);
    HF_INJECT(std::shared_ptr<PlayerInfoService>, playerInfoService);

    ConnectionHandler() = default;
    // Reads the base address and the client versions from the "connection" configuration.
    void Init();
    HF_POST_CONSTRUCT(Init);

    // A frame-stepped routine for the caller to start: sends the request (with retries) and calls
    // the callback exactly once at its end with the result and the answer (or error) text of the
    // last attempt. For the event requests `data` is the event id; the other two arguments are for
    // request types not built yet.
    engine::Routine SendRequest(RequestType type, Callback callback, std::string data,
                                const SocialConnectData* socialConnectData = nullptr,
                                std::string uploadTableName = {});

    const std::string& Url() const { return _url; }
    // The base address; a missing trailing "/" is added.
    void set_Url(std::string url);

    // The address of one request type for the data; empty for a type without one. Every segment
    // spliced into the path is percent-encoded, the player name is form-escaped.
    std::string BuildUrl(RequestType type, const std::string& data) const;

    static std::string RequestTypeName(RequestType type) { return fw::RequestTypeName(type); }
    static std::string RequestResultName(RequestResult result) { return fw::RequestResultName(result); }
    // The result an answer stands for: its body, its status line and headers.
    static RequestResult EvaluateAnswer(const engine::WebRequest& request, bool internetAvailable);
    // Percent-encodes everything but the unreserved characters (letters, digits, "-._~").
    static std::string EscapePathSegment(std::string_view text);
    static std::string Tag();

private:
    struct Attempt {
        RequestResult result = RequestResult::Ok;
        std::string text;
    };
    engine::Routine SendOnce(RequestType type, std::string data, std::shared_ptr<Attempt> attempt);
    std::map<std::string, std::string> Headers(std::size_t bodyLength) const;
    void LogRequest(const std::string& requestName, const std::string* requestBody, const std::string& url,
                    const std::map<std::string, std::string>& headers) const;

    std::string _url = kDefaultUrl;
    std::string _clientVersion = "1.0";
    std::string _clientConfigVersion = "1.0";
};

} // namespace fw
