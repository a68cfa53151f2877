#include "framework/net/ConnectionHandler.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/data/DataElement.h"
#include "framework/data/IGameDB.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/services/events/EventStateModel.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/UploadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include <array>
#include <charconv>
#include <utility>

namespace fw {

namespace {

// One space: the body of the requests that are posted without content.
const std::string kEmptyBody = " ";

std::string ConfigText(const DataElementPtr& config, const std::string& key, const std::string& fallback) {
    if (!config || config->IsNull() || !config->ContainsKey(key)) {
        return fallback;
    }
    const std::string text = DataElement::ToText((*config)[key]);
    return text.empty() ? fallback : text;
}

struct StatusLine {
    const char* line;
    ConnectionHandler::RequestResult result;
};
using R = ConnectionHandler::RequestResult;
constexpr std::array<StatusLine, 8> kStatusLines{{
    {"HTTP/1.1 100 Continue", R::Ok},
    {"HTTP/1.1 200 OK", R::Ok},
    {"HTTP/1.1 301 Moved Permanently", R::MovedPermanently},
    {"HTTP/1.1 400 Bad Request", R::BadRequest},
    {"HTTP/1.1 401 Unauthorized", R::UnAuthorized},
    {"HTTP/1.1 404 Not Found", R::NotFound},
    {"HTTP/1.1 500 Internal ServerError", R::InternalServerError},
    {"HTTP/1.1 500 Internal Server Error", R::InternalServerError},
}};

bool IsRetried(R result) {
    return result == R::NoInternet || result == R::CantReachServer || result == R::InternalServerError;
}

} // namespace

std::string ConnectionHandler::Tag() {
    return StringLoggingExtensions::Bold(StringLoggingExtensions::Colored("ConnectionHandler", Colors::green));
}

void ConnectionHandler::Init() {
    const DataElementPtr config = GameApplication::GetConfiguration("connection");
    set_Url(ConfigText(config, "server", kDefaultUrl));
    _clientVersion = ConfigText(config, "clientVersion", "1.0");
    _clientConfigVersion = ConfigText(config, "clientConfigVersion", "1.0");
}

void ConnectionHandler::set_Url(std::string url) {
    if (url.empty() || url.back() != '/') {
        url += '/';
    }
    _url = std::move(url);
}

std::string RequestTypeName(RequestType type) {
    switch (type) {
    case RequestType::EventSystemRegistration: return "EventSystemRegistration";
    case RequestType::GetTopLeaderboardRequest: return "GetTopLeaderboardRequest";
    case RequestType::GetRankAndNeighboursRequest: return "GetRankAndNeighboursRequest";
    }
    return std::to_string(static_cast<int>(type));
}

std::string RequestResultName(RequestResult result) {
    switch (result) {
    case R::NoInternet: return "NoInternet";
    case R::OkWithErrorInside: return "OkWithErrorInside";
    case R::CantReachServer: return "CantReachServer";
    case R::ClientUpdateRequired: return "ClientUpdateRequired";
    case R::Continue: return "Continue";
    case R::Ok: return "Ok";
    case R::MovedPermanently: return "MovedPermanently";
    case R::BadRequest: return "BadRequest";
    case R::UnAuthorized: return "UnAuthorized";
    case R::NotFound: return "NotFound";
    case R::InternalServerError: return "InternalServerError";
    }
    return std::to_string(static_cast<int>(result));
}

std::string ConnectionHandler::EscapePathSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string ConnectionHandler::BuildUrl(RequestType type, const std::string& data) const {
    const std::string eventId = EscapePathSegment(data);
    const std::string bucket =
        std::to_string(eventStateModel ? eventStateModel->GetPlayerBucket(data) : 0);
    switch (type) {
    case RequestType::EventSystemRegistration: {
        const std::string playerId = playerInfoService ? playerInfoService->PlayerId() : std::string("0");
        const std::string playerName = playerInfoService ? playerInfoService->GetPlayerName() : std::string();
        return base::Format("{0}{1}/{2}/{3}/{4}{5}={6}", _url, "events", eventId, "players",
                            EscapePathSegment(playerId), "?playerName", engine::WebRequest::EscapeURL(playerName));
    }
    case RequestType::GetTopLeaderboardRequest:
        return base::Format("{0}{1}/{2}/{3}/{4}/{5}/{6}", _url, "events", eventId, "bucket", bucket, "leaderboard",
                            "top");
    case RequestType::GetRankAndNeighboursRequest: {
        const std::int32_t score = eventStateModel ? eventStateModel->GetEventScore(data) : 0;
        return base::Format("{0}{1}/{2}/{3}/{4}/{5}/{6}?{7}={8}", _url, "events", eventId, "bucket", bucket,
                            "leaderboard", "neighbors", "score", score);
    }
    }
    return {};
}

std::map<std::string, std::string> ConnectionHandler::Headers(std::size_t bodyLength) const {
    return {
        {"token", gameDB ? gameDB->LoadSyncInfo("token") : std::string()},
        {"clientVersion", _clientVersion},
        {"clientConfigVersion", _clientConfigVersion},
        {"Content-Length", std::to_string(bodyLength)},
        {"Content-Type", "application/json"},
    };
}

void ConnectionHandler::LogRequest(const std::string& requestName, const std::string* requestBody,
                                   const std::string& url, const std::map<std::string, std::string>& headers) const {
    std::string text = "SERVER REQUEST: " + requestName + (requestBody ? " (POST) " : " (GET) ") + "info: \nUrl=" + url;
    if (headers.empty()) {
        text += "\nHeaders: none";
    } else {
        text += "\nHeaders: ";
        for (const auto& [name, value] : headers) {
            const std::string shown = name == "token" && !value.empty() ? engine::SystemInfo::MaskSecret(value) : value;
            text += "\"" + name + "\"=\"" + shown + "\" ";
        }
    }
    text += requestBody ? "\nBody: " + *requestBody : std::string("\nBody: none");
    engine::Debug::Log(Tag() + " " + text);
}

ConnectionHandler::RequestResult ConnectionHandler::EvaluateAnswer(const engine::WebRequest& request,
                                                                   bool internetAvailable) {
    using Result = engine::WebRequest::Result;
    if (request.result() == Result::ConnectionError || request.result() == Result::DataProcessingError) {
        if (request.downloadedBytes() == 0) {
            if (!internetAvailable) {
                engine::Debug::Log(Tag() + " Request result - no internet");
                return R::NoInternet;
            }
            engine::Debug::Log(Tag() + " Request result - can't reach server");
            return R::CantReachServer;
        }
        return R::InternalServerError;
    }
    const std::string body = request.downloadHandler() ? request.downloadHandler()->text() : std::string();
    if (body.find("{\"error\":{") != std::string::npos) {
        return R::OkWithErrorInside;
    }
    const auto& headers = request.GetResponseHeaders();
    if (headers.empty()) {
        engine::Debug::Log(Tag() + " Response has no headers, no error field, no server error item in message "
                                   "(can't identify status) - handling as CantReachServer");
        return R::CantReachServer;
    }
    const std::string lmStatus = request.GetResponseHeader("LMSTATUS");
    if (!lmStatus.empty()) {
        int value = 0;
        const auto [end, error] = std::from_chars(lmStatus.data(), lmStatus.data() + lmStatus.size(), value);
        if (error == std::errc{} && end == lmStatus.data() + lmStatus.size()) {
            return value == 100 ? R::Ok : static_cast<R>(value);
        }
    }
    const std::string status = request.GetResponseHeader(engine::WebRequest::kStatusHeaderKey);
    for (const StatusLine& line : kStatusLines) {
        if (status == line.line) {
            return line.result;
        }
    }
    engine::Debug::Log(Tag() + " Got response status: \"" + status + "\" (handling as internal server error)");
    return R::InternalServerError;
}

engine::Routine ConnectionHandler::SendOnce(RequestType type, std::string data, std::shared_ptr<Attempt> attempt) {
    const std::string url = BuildUrl(type, data);
    const bool post = type == RequestType::EventSystemRegistration;
    const auto headers = Headers(post ? kEmptyBody.size() : 0);
    LogRequest(RequestTypeName(type), post ? &kEmptyBody : nullptr, url, headers);
    std::shared_ptr<engine::WebRequest> request =
        post ? engine::WebRequest::Post(url, kEmptyBody, "application/json") : engine::WebRequest::Get(url);
    for (const auto& [name, value] : headers) {
        if (name != "Content-Length") {
            request->SetRequestHeader(name, value);
        }
    }
    std::shared_ptr<engine::WebRequestAsyncOperation> operation = request->SendWebRequest();
    engine::AsyncOperationPtr wait = operation;
    co_yield std::move(wait);
    const bool internet = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    attempt->result = EvaluateAnswer(*request, internet);
    if (request->result() == engine::WebRequest::Result::ConnectionError ||
        request->result() == engine::WebRequest::Result::DataProcessingError) {
        attempt->text = request->error();
    } else {
        attempt->text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    }
}

engine::Routine ConnectionHandler::SendRequest(RequestType type, Callback callback, std::string data,
                                               const SocialConnectData* socialConnectData,
                                               std::string uploadTableName) {
    (void)socialConnectData;
    (void)uploadTableName;
    auto attempt = std::make_shared<Attempt>();
    for (int count = 1;; ++count) {
        engine::Routine once = SendOnce(type, data, attempt);
        co_yield std::move(once);
        if (!IsRetried(attempt->result)) {
            break;
        }
        if (count >= MaxRequestRetries) {
            engine::Debug::Log(Tag() + " Failed to perform request " + std::to_string(MaxRequestRetries) +
                               " times. Canceling request.");
            break;
        }
        co_yield engine::WaitForSeconds{RequestFailWaitTime};
        engine::Debug::Log(Tag() + " Request [" + RequestTypeName(type) + "] failed with result [" +
                           RequestResultName(attempt->result) + "] retrying #" + std::to_string(count));
    }
    if (callback) {
        callback(attempt->result, attempt->text);
    }
}

} // namespace fw
