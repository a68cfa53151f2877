/*
 * Turns a request type into an address, body and log name, sends it and maps the answer to a
 * RequestResult. SendRequest hands a prepare function to SendWithRetries, which runs it before
 * each attempt; SendAttempt then sends the request and EvaluateRequestStatus judges the answer
 * through Evaluate. Analytics reports enter at SendAttempt and so skip the retry loop and the
 * callback. The outcome of a request travels in its own shared Evaluation, while _requestResult,
 * _requestData and _internetAvailable are shared by the requests of one handler. Init loads the
 * address, versions and time limit; until it runs, the member defaults apply.
 */
#include "framework/net/ConnectionHandler.h"

#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/logging/CoreLogger.h"
#include "framework/core/logging/SecretMasker.h"
#include "framework/data/DataElement.h"
#include "framework/data/IGameDB.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/net/NetworkCheck.h"
#include "framework/net/PlayerInfoService.h"
#include "framework/net/SyncDataExchange.h"
#include "framework/services/events/EventStateModel.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace fw {

namespace {

// One space: the body of the requests that are posted without content.
const std::string kEmptyBody = " ";
// Sent as the body of ConnectToSocialNetwork when firstTimeConnect is set. Having a body also
// turns that request from a GET into a POST.
const std::string kFirstTimeConnectBody = "FirstTimeConnect";

// Gives the fallback for a missing configuration, a null element, an absent key and a present but
// empty text alike, so Init has a usable text for each setting.
std::string ConfigText(const DataElementPtr& config, const std::string& key, const std::string& fallback) {
    if (!config || config->IsNull() || !config->ContainsKey(key)) {
        return fallback;
    }
    const std::string text = DataElement::ToText((*config)[key]);
    return text.empty() ? fallback : text;
}

using R = RequestResult;

// Pairs a complete HTTP status line with the result it stands for. Evaluate compares the whole
// text, so version, code and reason phrase must all match.
struct StatusLine {
    const char* line;
    R result;
};
// A status line outside this table counts as not understood and becomes InternalServerError. 100
// maps to Ok, the same treatment Evaluate gives an LMSTATUS of 100.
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

// Folds ASCII letters only and does not depend on the locale. That is enough for HTTP header
// names, which are case-insensitive.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Returns the value of the first header with this name, so a later duplicate is ignored. The
// pointer refers into the given list and is valid only as long as that list lives unchanged; null
// means no such header.
const std::string* FindHeader(const ConnectionHandler::HeaderList& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name)) {
            return &value;
        }
    }
    return nullptr;
}

// Logs only; the caller returns InternalServerError itself. An empty value means that no header
// held a known status line.
void LogStatusNotUnderstood(const std::string& value) {
    engine::Debug::Log(ConnectionHandler::Tag() + " Got response status: \"" + value +
                       "\" (handling as internal server error)");
}

// Expects the host without its port, and an IPv6 address still in its brackets, which is how
// IsAcceptedBaseUrl cuts it.
bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") {
        return true;
    }
    // 127.0.0.0/8 written as a dotted quad.
    if (host.substr(0, 4) != "127.") {
        return false;
    }
    int dots = 0;
    for (const char c : host) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 3;
}

// These names are sent to the server as the "type" value of ConnectToSocialNetwork, so changing
// one changes the request and not just a log text.
std::string SocialNetworkName(SocialNetwork network) {
    switch (network) {
    case SocialNetwork::NoNetwork: return "NoNetwork";
    case SocialNetwork::Facebook: return "Facebook";
    case SocialNetwork::GameCenter: return "GameCenter";
    case SocialNetwork::PlayServices: return "PlayServices";
    }
    return std::to_string(static_cast<int>(network));
}

} // namespace

// Used to name the request in the retry log lines. A value outside the enumeration is written as
// its number.
std::string RequestTypeName(RequestType type) {
    switch (type) {
    case RequestType::Login: return "Login";
    case RequestType::GetData: return "GetData";
    case RequestType::SyncData: return "SyncData";
    case RequestType::ConnectToSocialNetwork: return "ConnectToSocialNetwork";
    case RequestType::GetVersion: return "GetVersion";
    case RequestType::GetAvatar: return "GetAvatar";
    case RequestType::UploadConfig: return "UploadConfig";
    case RequestType::GetRelationshipsScores: return "GetRelationshipsScores";
    case RequestType::PushNotificationData: return "PushNotificationData";
    case RequestType::GetServerTime: return "GetServerTime";
    case RequestType::RefreshRelationships: return "RefreshRelationships";
    case RequestType::EventSystemRegistration: return "EventSystemRegistration";
    case RequestType::GetTopLeaderboardRequest: return "GetTopLeaderboardRequest";
    case RequestType::GetRankAndNeighboursRequest: return "GetRankAndNeighboursRequest";
    case RequestType::GetCountry: return "GetCountry";
    }
    return std::to_string(static_cast<int>(type));
}

// The numeric fallback can really be reached: Evaluate casts the number of an LMSTATUS header to
// RequestResult without checking that an enumerator exists for it.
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

std::string ConnectionHandler::Tag() {
    return StringLoggingExtensions::Bold(StringLoggingExtensions::Colored("ConnectionHandler", Colors::green));
}

// Changes ASCII letters only; a first character that is a digit, an upper-case letter or part of a
// multi-byte sequence stays as it is.
std::string ConnectionHandler::FirstCharToUpper(const std::string& text) {
    if (text.empty()) {
        throw std::invalid_argument("ARGH!");
    }
    std::string out = text;
    if (out[0] >= 'a' && out[0] <= 'z') {
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    }
    return out;
}

// Reads the configuration anew at each call and replaces the address, both versions and the time
// limit. A bad value is logged and replaced by a default, so a broken configuration does not stop
// the handler from being set up.
void ConnectionHandler::Init() {
    const DataElementPtr config = GameApplication::GetConfiguration("connection");
    set_Url(ConfigText(config, "server", kDefaultUrl));
    _clientVersion = ConfigText(config, "clientVersion", "1.0");
    _clientConfigVersion = ConfigText(config, "clientConfigVersion", "1.0");
    const std::string timeout = ConfigText(config, "requestTimeout", std::to_string(kDefaultRequestTimeout));
    int seconds = 0;
    // std::from_chars skips no leading space and accepts no "+", so " 30" and "+30" fall back to
    // the default as well. A number too large for int reports an error and takes the same path, as
    // do "0" and "-5" through the sign check.
    const auto [end, error] = std::from_chars(timeout.data(), timeout.data() + timeout.size(), seconds);
    // "30abc" is no number of seconds either: the whole text must read.
    if (error != std::errc{} || end != timeout.data() + timeout.size() || seconds <= 0) {
        engine::Debug::LogError(Tag() + " The request time-out \"" + timeout + "\" is no positive number of seconds; using " +
                                std::to_string(kDefaultRequestTimeout));
        seconds = kDefaultRequestTimeout;
    }
    _requestTimeout = seconds;
}

// Sets just the database. Without the two injected services, BuildUrl falls back to bucket 0,
// score 0 and an empty player name, and PlayerId makes its own PlayerInfoService.
void ConnectionHandler::Init(std::shared_ptr<IGameDB> database) {
    gameDB = std::move(database);
    Init();
}

bool ConnectionHandler::IsAcceptedBaseUrl(std::string_view url, bool developmentBuild) {
    constexpr std::string_view https = "https://";
    constexpr std::string_view http = "http://";
    if (url.substr(0, https.size()) == https) {
        return url.size() > https.size();
    }
    if (!developmentBuild || url.substr(0, http.size()) != http) {
        return false;
    }
    std::string_view authority = url.substr(http.size());
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) {
        return false;
    }
    std::string_view host = authority;
    // An IPv6 address contains colons itself, so it is cut after its "]" instead: "[::1]:8080"
    // becomes "[::1]". Without a closing bracket the whole text is kept, which then matches no
    // loopback form.
    if (!host.empty() && host.front() == '[') {
        host = host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return IsLoopbackHost(host);
}

// Keeps the rule that _url ends with "/", on which BuildUrl and BuildAnalyticsUrl rely when they
// append paths directly. A refused address also overwrites the previous one, so the handler does
// not keep talking to the old server.
bool ConnectionHandler::set_Url(std::string url) {
    const bool accepted = IsAcceptedBaseUrl(url, BuildSettings::IsDevelopmentBuild());
    if (!accepted) {
        engine::Debug::LogError(Tag() + " The server address \"" + url +
                                "\" is not accepted by this build (https only; http to a loopback host in "
                                "development builds); using the placeholder address");
        url = kDefaultUrl;
    }
    // back() needs a non-empty text. That holds here, since an accepted address is longer than its
    // scheme and the placeholder is not empty.
    if (url.back() != '/') {
        url += '/';
    }
    _url = std::move(url);
    return accepted;
}

// Escapes byte by byte, so UTF-8 text becomes one escape per byte: "é" (C3 A9) turns into
// "%C3%A9". A "/" becomes "%2F" and therefore cannot split a value into two segments.
std::string ConnectionHandler::EscapePathSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // The cast matters: where char is signed, bytes from 0x80 up are negative, and the shift
        // below would then index outside kHex.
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
    // "." and ".." would name another resource once the server normalises the path.
    if (out == "." || out == "..") {
        out = out == "." ? "%2E" : "%2E%2E";
    }
    return out;
}

std::string ConnectionHandler::EscapeQueryValue(std::string_view text) {
    return engine::WebRequest::EscapeURL(text);
}

std::string ConnectionHandler::MaskUrlSecrets(const std::string& url) {
    // Tokens, e-mail addresses and the social network's "id" by the one list of secrets; in the path,
    // the segment after every "players/" is a player's id (the player's own or a friend's).
    std::string shown = SecretMasker::MaskUrl(url);
    constexpr std::string_view kPlayers = "players/";
    // The limit is looked up again on each pass because masking may change the length of the text.
    // Without a query or fragment find_first_of gives npos, so the whole address is searched.
    // Searching on from at + 1 moves past the match just handled.
    for (std::size_t at = shown.find(kPlayers); at != std::string::npos && at < shown.find_first_of("?#");
         at = shown.find(kPlayers, at + 1)) {
        const std::size_t start = at + kPlayers.size();
        const std::size_t end = std::min(shown.find_first_of("/?#", start), shown.size());
        const std::string segment = shown.substr(start, end - start);
        // "players/login" is an end point and not a player's id, so it stays readable. An empty
        // segment has nothing to mask.
        if (segment.empty() || segment == "login") {
            continue;
        }
        const std::string masked = engine::SystemInfo::MaskSecret(segment);
        shown.replace(start, segment.size(), masked);
    }
    return shown;
}

// Works without an injected service by asking a temporary PlayerInfoService, so an owner that only
// called Init(gameDB) still gets an id into its addresses.
std::string ConnectionHandler::PlayerId() const {
    return playerInfoService ? playerInfoService->PlayerId() : PlayerInfoService().PlayerId();
}

// Reads the database at each call and keeps no copy, so a retried request picks up a token or
// update mark stored in the meantime. Without a database the value is empty.
std::string ConnectionHandler::SyncInfo(const char* key) const {
    return gameDB ? gameDB->LoadSyncInfo(key) : std::string();
}

// Reads player, sync and event values at the moment of the call; Prepared calls it again for each
// attempt. Values go through EscapePathSegment in the path and through q in the query, and a new
// request type must keep to that split, since a query escape writes a space as "+", which in a
// path is a literal plus.
std::string ConnectionHandler::BuildUrl(RequestType type, const std::string& data,
                                        const SocialConnectData* social, const std::string& uploadTableName) const {
    const std::string player = EscapePathSegment(PlayerId());
    const auto q = [](const std::string& text) { return EscapeQueryValue(text); };
    switch (type) {
    case RequestType::Login:
        return base::Format("{0}{1}?{2}={3}&{4}={5}", _url, "players/login", "playerId", q(PlayerId()), "platform",
                            "Android");
    // Unlike SyncData below, this request also sends lastConfigUpdate. The other three marks are
    // the same in both.
    case RequestType::GetData:
        return base::Format("{0}{1}{2}?{3}={4}&{5}={6}&{7}={8}&{9}={10}", _url, "players/", player,
                            "lastStateUpdate", q(SyncInfo("lastStateUpdate")), "lastConfigUpdate",
                            q(SyncInfo("lastConfigUpdate")), "lastSharedUpdate", q(SyncInfo("lastSharedUpdate")),
                            "maxProgress", q(SyncInfo("maxProgress")));
    case RequestType::SyncData:
        return base::Format("{0}{1}{2}?{3}={4}&{5}={6}&{7}={8}", _url, "players/", player, "lastStateUpdate",
                            q(SyncInfo("lastStateUpdate")), "lastSharedUpdate", q(SyncInfo("lastSharedUpdate")),
                            "maxProgress", q(SyncInfo("maxProgress")));
    case RequestType::ConnectToSocialNetwork: {
        // Without social data the address is still built, from the defaults of SocialConnectData,
        // so a null pointer is allowed here.
        const SocialConnectData none;
        const SocialConnectData& s = social ? *social : none;
        return base::Format("{0}{1}{2}{3}?{4}={5}&{6}={7}&{8}={9}&{10}={11}&{12}={13}&{14}={15}", _url, "players/",
                            player, "/socialstate", "type", q(SocialNetworkName(s.network)), "id", q(s.userId),
                            "socialToken", q(s.userToken.value_or("")), "playerName", q(s.userName), "playerEmail",
                            q(s.email), "playerImage", q(s.photoUrl));
    }
    case RequestType::GetVersion: return _url + "version";
    case RequestType::GetAvatar: return base::Format("{0}{1}{2}{3}", _url, "players/", EscapePathSegment(data), "/avatar");
    case RequestType::UploadConfig: return _url + "admin/gamedata/" + EscapePathSegment(uploadTableName);
    case RequestType::GetRelationshipsScores:
        return base::Format("{0}{1}{2}/{3}{4}", _url, "players/", player, "realtionshipsScore/", EscapePathSegment(data));
    case RequestType::PushNotificationData:
        // The "?" and the parameter name are part of the fourth argument. With player "p1" and
        // token "t" this gives "players/p1/pushToken?registerToken=t" below the base address.
        return base::Format("{0}{1}/{2}/{3}={4}", _url, "players", player, "pushToken?registerToken", q(data));
    case RequestType::GetServerTime: return _url + "serverTime";
    case RequestType::RefreshRelationships:
        return base::Format("{0}{1}{2}{3}", _url, "players/", player, "/refreshRelationships");
    case RequestType::EventSystemRegistration: {
        const std::string playerName = playerInfoService ? playerInfoService->GetPlayerName() : std::string();
        return base::Format("{0}{1}/{2}/{3}/{4}?{5}={6}", _url, "events", EscapePathSegment(data), "players", player,
                            "playerName", q(playerName));
    }
    case RequestType::GetTopLeaderboardRequest:
    case RequestType::GetRankAndNeighboursRequest: {
        // Both leaderboard requests share this path. For the event "e1" in bucket 3 it is
        // "events/e1/bucket/3/leaderboard/", followed by "top" or by "neighbors?score=" and the
        // player's score.
        const std::string bucket = std::to_string(eventStateModel ? eventStateModel->GetPlayerBucket(data) : 0);
        const std::string base = base::Format("{0}{1}/{2}/{3}/{4}/{5}/", _url, "events", EscapePathSegment(data),
                                              "bucket", bucket, "leaderboard");
        if (type == RequestType::GetTopLeaderboardRequest) {
            return base + "top";
        }
        const std::int32_t score = eventStateModel ? eventStateModel->GetEventScore(data) : 0;
        return base::Format("{0}{1}?{2}={3}", base, "neighbors", "score", score);
    }
    case RequestType::GetCountry: return _url + "country";
    }
    return {};
}

// An empty result tells SendAnalyticsReport that nothing can be sent. In the shown cases this
// happens for a custom report without an end point.
std::string ConnectionHandler::BuildAnalyticsUrl(LgxAnalyticsEventType eventType,
                                                 const std::string& customEndPoint) const {
    switch (eventType) {
    case LgxAnalyticsEventType::LevelReport: return _url + "analytics/levelReport";
    case LgxAnalyticsEventType::ReviveReport: return _url + "analytics/reviveReport";
    case LgxAnalyticsEventType::CinemaReport: return _url + "analytics/cinemaReport";
    case LgxAnalyticsEventType::CustomReport: {
        if (customEndPoint.empty()) {
            return {};
        }
        // The end point is a path below the base address: each of its segments is escaped.
        std::string path;
        std::size_t start = 0;
        // The condition uses <= so that a text ending in "/" yields one last empty segment and
        // keeps its slash: "a/b/" stays "a/b/". Leading slashes vanish, because no separator is
        // added while path is still empty: "/a/b" becomes "a/b" and does not double the slash at
        // the end of _url.
        while (start <= customEndPoint.size()) {
            const std::size_t slash = std::min(customEndPoint.find('/', start), customEndPoint.size());
            if (!path.empty()) {
                path += '/';
            }
            path += EscapePathSegment(customEndPoint.substr(start, slash - start));
            start = slash + 1;
        }
        return _url + path;
    }
    }
    return {};
}

// Built per attempt, so the token is the one stored at that moment. Content-Length is listed for
// the log line; SendAttempt leaves it out when it sets the headers on the web request.
ConnectionHandler::HeaderList ConnectionHandler::SetHeaders(std::size_t bodyLength) const {
    return {
        {"token", SyncInfo("token")},
        {"clientVersion", _clientVersion},
        {"clientConfigVersion", _clientConfigVersion},
        {"Content-Length", std::to_string(bodyLength)},
        {"Content-Type", "application/json"},
    };
}

// The POST or GET label follows the log body and not the body that is sent. Login sets no logBody,
// so it is logged as a GET without body although it is posted. Values of secret headers are masked
// here, and an empty one is shown empty, so a missing token can be recognised.
void ConnectionHandler::LogRequest(const std::string& requestName, const std::string* requestBody,
                                   const std::string& url, const HeaderList& headers) const {
    std::string text = "SERVER REQUEST: " + requestName + (requestBody ? " (POST) " : " (GET) ") +
                       "info: \nUrl=" + MaskUrlSecrets(url);
    if (headers.empty()) {
        text += "\nHeaders: none";
    } else {
        text += "\nHeaders: ";
        for (const auto& [name, value] : headers) {
            const std::string shown = SecretMasker::IsSecretName(name) && !value.empty()
                                          ? engine::SystemInfo::MaskSecret(value)
                                          : value;
            text += "\"" + name + "\"=\"" + shown + "\" ";
        }
    }
    // A push carries the player's whole state (purchase ids, social identity): its secret members
    // are masked first, as in the answers, and the log keeps its start only.
    text += requestBody ? "\nBody: " + SyncDataExchange::MaskedAnswer(*requestBody, kLoggedBodyLength)
                        : std::string("\nBody: none");
    engine::Debug::Log(Tag() + " " + text);
}

// The result is passed to Evaluate as its statusKey. Null, or a key the answer does not contain,
// makes Evaluate search the values of all headers for a status line.
const char* ConnectionHandler::StatusKey() {
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::OSXEditor:
    case engine::RuntimePlatform::OSXPlayer:
    case engine::RuntimePlatform::IPhonePlayer: return "STATUS";
    case engine::RuntimePlatform::Android: return "NULL";
    default: return nullptr;
    }
}

// Copies what Evaluate needs, so that the decision itself works on plain data without a web
// request.
ConnectionHandler::WebAnswer ConnectionHandler::ReadAnswer(const engine::WebRequest* request) {
    WebAnswer answer;
    if (!request) {
        answer.exists = false;
        return answer;
    }
    using Result = engine::WebRequest::Result;
    // Just these two results count as a failed transfer. Another unsuccessful result still goes
    // through the status evaluation, where the headers decide.
    answer.failed = request->result() == Result::ConnectionError || request->result() == Result::DataProcessingError;
    answer.receivedBytes = request->downloadedBytes();
    answer.error = request->error();
    answer.body = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    for (const auto& [name, value] : request->GetResponseHeaders()) {
        answer.headers.emplace_back(name, value);
    }
    return answer;
}

// The order of the checks is the rule: no request, broken transfer, error object in the body, no
// headers, LMSTATUS, the platform's status header, then any header. The first that applies wins,
// so an error object in the body outranks whatever status came with it.
ConnectionHandler::Evaluation ConnectionHandler::Evaluate(const WebAnswer& answer, bool internetAvailable,
                                                          const char* statusKey) {
    if (!answer.exists) {
        engine::Debug::Log(Tag() + " www is null. Handling as CantReachServer.");
        return {R::CantReachServer, {}};
    }
    if (answer.failed) {
        if (answer.receivedBytes == 0) {
            if (!internetAvailable) {
                engine::Debug::Log(Tag() + " Request result - no internet");
                return {R::NoInternet, answer.error};
            }
            engine::Debug::Log(Tag() + " Request result - can't reach server");
            return {R::CantReachServer, answer.error};
        }
        // Bytes arrived but the transfer broke: the error says what happened, not an older answer.
        return {R::InternalServerError, answer.error};
    }
    // Searches for this exact character sequence anywhere in the body; the JSON is not parsed. The
    // whole body is passed on so the caller can read the error itself.
    if (answer.body.find("{\"error\":{") != std::string::npos) {
        return {R::OkWithErrorInside, answer.body};
    }
    if (answer.headers.empty()) {
        engine::Debug::Log(Tag() + " Response has no headers, no error field, no server error item in message "
                                   "(can't identify status) - handling as CantReachServer");
        return {R::CantReachServer, answer.body};
    }
    // LMSTATUS outranks the HTTP status line. "100" becomes Ok, and another number is cast to
    // RequestResult as it stands. Leading spaces are skipped, but "200 " or "200 OK" leaves text
    // unread and counts as not a number.
    if (const std::string* lmStatus = FindHeader(answer.headers, "LMSTATUS")) {
        int value = 0;
        const char* first = lmStatus->data();
        const char* last = first + lmStatus->size();
        while (first < last && *first == ' ') {
            ++first;
        }
        const auto [end, error] = std::from_chars(first, last, value);
        if (error == std::errc{} && end == last) {
            return {value == 100 ? R::Ok : static_cast<R>(value), answer.body};
        }
        engine::Debug::LogWarning(Tag() + " The status header \"LMSTATUS\" is not a number: \"" + *lmStatus +
                                  "\" (handling as internal server error)");
        return {R::InternalServerError, answer.body};
    }
    // If the status header is present but its line is unknown, the evaluation ends here; the
    // search through the other headers runs only when that header is absent.
    if (statusKey) {
        if (const std::string* status = FindHeader(answer.headers, statusKey)) {
            for (const StatusLine& line : kStatusLines) {
                if (*status == line.line) {
                    return {line.result, answer.body};
                }
            }
            LogStatusNotUnderstood(*status);
            return {R::InternalServerError, answer.body};
        }
    }
    // The table is the outer loop, so if two headers held different known status lines, the one
    // earlier in kStatusLines would win, whatever the header order.
    for (const StatusLine& line : kStatusLines) {
        for (const auto& header : answer.headers) {
            if (header.second == line.line) {
                return {line.result, answer.body};
            }
        }
    }
    LogStatusNotUnderstood("");
    return {R::InternalServerError, answer.body};
}

// The device's own state is asked first, and a request goes out only if that is positive and an
// address is configured; otherwise the device state alone is the answer. One received byte is
// enough, so even an error page proves the connection. The result goes to the caller and to
// _internetAvailable.
engine::Routine ConnectionHandler::CheckInternetConnection(std::shared_ptr<bool> available) {
    bool reachable = NetworkCheck::DeviceReachable();
    if (reachable && NetworkCheck::HasReachabilityAddress()) {
        std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(NetworkCheck::NetworkCheckUrl());
        request->set_timeout(NetworkCheck::RequestTimeout());
        engine::AsyncOperationPtr wait = request->SendWebRequest();
        co_yield std::move(wait);
        reachable = request->isDone() && request->downloadedBytes() > 0;
    }
    *available = reachable;
    _internetAvailable = reachable;
    engine::Debug::Log(Tag() + std::string(" Check internet connection result = ") + (reachable ? "True" : "False"));
}

// Runs after the web request has finished. The result is stored in outcome for this request and
// also in the handler's members, where requests running side by side overwrite each other; code
// that needs its own result must use outcome.
engine::Routine ConnectionHandler::EvaluateRequestStatus(std::shared_ptr<engine::WebRequest> request,
                                                         std::shared_ptr<Evaluation> outcome) {
    const WebAnswer answer = ReadAnswer(request.get());
    bool internet = true;
    // The same condition under which Evaluate looks at the internet flag. In other cases the extra
    // request would not change the result, so the flag stays true and no check is sent.
    if (answer.exists && answer.failed && answer.receivedBytes == 0) {
        auto available = std::make_shared<bool>(false);
        engine::Routine check = CheckInternetConnection(available);
        co_yield std::move(check);
        internet = *available;
    }
    *outcome = Evaluate(answer, internet, StatusKey());
    _requestResult = outcome->result;
    _requestData = outcome->text;
}

// Takes the prepared request by value, so it lives in the routine's frame across the waits. Time
// limit and headers must be set before SendWebRequest. A body, even the single space of
// kEmptyBody, makes it a POST; none makes it a GET.
engine::Routine ConnectionHandler::SendAttempt(PreparedRequest prepared, std::shared_ptr<Evaluation> outcome) {
    const std::size_t length = prepared.body ? prepared.body->size() : 0;
    const HeaderList headers = SetHeaders(length);
    LogRequest(prepared.logName, prepared.logBody ? &*prepared.logBody : nullptr, prepared.url, headers);
    std::shared_ptr<engine::WebRequest> request =
        prepared.body ? engine::WebRequest::Post(prepared.url, *prepared.body, "application/json")
                      : engine::WebRequest::Get(prepared.url);
    request->set_timeout(_requestTimeout);
    for (const auto& [name, value] : headers) {
        // The engine computes the length from the body; the header values never hold line breaks
        // from outside except through the token, which the database keeps as the server sent it.
        if (name == "Content-Length") {
            continue;
        }
        // A header value the web request refuses is replaced by an empty one, so the request is
        // still sent and the server decides about it. Without the catch the exception would end
        // the routine before the callback is reached.
        try {
            request->SetRequestHeader(name, value);
        } catch (const std::invalid_argument&) {
            engine::Debug::LogError(Tag() + " Header \"" + name + "\" has a value that cannot be sent; sent empty");
            request->SetRequestHeader(name, "");
        }
    }
    engine::AsyncOperationPtr wait = request->SendWebRequest();
    co_yield std::move(wait);
    engine::Routine evaluate = EvaluateRequestStatus(request, outcome);
    co_yield std::move(evaluate);
}

// With three attempts that all fail in a retried way, the loop waits after the first and second,
// logs "retrying #1" and "retrying #2" just before the next one starts, and gives up after the
// third without a further wait.
engine::Routine ConnectionHandler::SendWithRetries(std::string typeName, Prepare prepare, Callback callback) {
    auto outcome = std::make_shared<Evaluation>();
    for (int count = 1;; ++count) {
        // Preparing inside the loop gives each attempt a current address. No prepared request ends
        // the loop: on the first pass outcome still holds its default, Ok with empty text; on a
        // later pass it holds the previous attempt's result.
        std::optional<PreparedRequest> prepared = prepare ? prepare() : std::nullopt;
        if (!prepared) {
            break;
        }
        engine::Routine attempt = SendAttempt(std::move(*prepared), outcome);
        co_yield std::move(attempt);
        if (!IsRetriedResult(outcome->result)) {
            break;
        }
        if (count >= MaxRequestRetries) {
            engine::Debug::Log(Tag() + " Failed to perform request " + std::to_string(MaxRequestRetries) +
                               " times. Canceling request.");
            break;
        }
        co_yield engine::WaitForSeconds{RequestFailWaitTime};
        engine::Debug::Log(Tag() + " Request [" + typeName + "] failed with result [" +
                           RequestResultName(outcome->result) + "] retrying #" + std::to_string(count));
    }
    // Each way out of the loop is a break that leads here, which is what gives the caller one
    // callback per request. New exits must not return directly.
    if (callback) {
        callback(outcome->result, outcome->text);
    }
}

// Chooses address, log name and body for one attempt. A type that sets no body is sent as a GET;
// logBody is set separately, so that the log can show less than what is sent.
std::optional<ConnectionHandler::PreparedRequest>
ConnectionHandler::Prepared(RequestType type, const std::string& data, const std::optional<SocialConnectData>& social,
                            const std::string& uploadTableName) const {
    PreparedRequest p;
    p.url = BuildUrl(type, data, social ? &*social : nullptr, uploadTableName);
    switch (type) {
    case RequestType::Login:
        p.logName = "LoginRequest";
        p.body = kEmptyBody;
        break;
    case RequestType::GetData: p.logName = "GetDataRequest"; break;
    case RequestType::SyncData:
        p.logName = "SaveRequest";
        p.body = data;
        p.logBody = data;
        break;
    case RequestType::ConnectToSocialNetwork:
        p.logName = "ConnectToNetworkRequest";
        // A first connect is posted with the marker body; later connects carry everything in the
        // query and go out as a GET.
        if (social && social->firstTimeConnect) {
            p.body = kFirstTimeConnectBody;
            p.logBody = kFirstTimeConnectBody;
        }
        break;
    case RequestType::GetVersion: p.logName = "GetVersionRequest"; break;
    case RequestType::GetAvatar: p.logName = "GetAvatarRequest"; break;
    case RequestType::UploadConfig:
        // Without a table name the address would end at "admin/gamedata/". Returning none stops
        // the upload before anything is sent.
        if (uploadTableName.empty()) {
            return std::nullopt;
        }
        p.logName = "UploadConfigDataRequest";
        p.body = data;
        // The log keeps the first 100 characters of the configuration text; the full text is sent.
        // A shorter text is logged whole, since substr stops at its end.
        p.logBody = data.substr(0, 100);
        break;
    case RequestType::GetRelationshipsScores: p.logName = "GetRelationshipsScoresRequest"; break;
    case RequestType::PushNotificationData: p.logName = "GetTokenRequest"; break;
    case RequestType::GetServerTime: p.logName = "GetServerTime"; break;
    case RequestType::RefreshRelationships:
        p.logName = "RefreshRelationshipsRequest";
        p.body = kEmptyBody;
        p.logBody = std::string();
        break;
    case RequestType::EventSystemRegistration:
        p.logName = "RegisterEventRequest";
        p.body = kEmptyBody;
        p.logBody = std::string();
        break;
    case RequestType::GetTopLeaderboardRequest: p.logName = "TopEventLeaderboardRequest"; break;
    case RequestType::GetRankAndNeighboursRequest: p.logName = "RankAndNeighboursRequest"; break;
    case RequestType::GetCountry: p.logName = "GetCountryRequest"; break;
    }
    return p;
}

// An ordinary function and not a routine itself, so the social data is copied during the call and
// the caller's pointer may dangle afterwards. The prepare function captures this, so the handler
// must outlive the returned routine.
engine::Routine ConnectionHandler::SendRequest(RequestType type, Callback callback, std::string data,
                                               const SocialConnectData* socialConnectData,
                                               std::string uploadTableName) {
    std::optional<SocialConnectData> social;
    if (socialConnectData) {
        social = *socialConnectData;
    }
    Prepare prepare = [this, type, data = std::move(data), social = std::move(social),
                       table = std::move(uploadTableName)] { return Prepared(type, data, social, table); };
    return SendWithRetries(RequestTypeName(type), std::move(prepare), std::move(callback));
}

// Sends through SendAttempt directly, so a failed report is not repeated. The local outcome is
// dropped; the result remains visible through requestResult() until another request on the handler
// is evaluated.
engine::Routine ConnectionHandler::SendAnalyticsReport(LgxAnalyticsEventType eventType, std::string body,
                                                       std::string customEndPoint) {
    const std::string url = BuildAnalyticsUrl(eventType, customEndPoint);
    if (url.empty()) {
        engine::Debug::LogError(Tag() + " Custom end point missing for a custom analytics report");
        co_return;
    }
    PreparedRequest prepared;
    prepared.url = url;
    switch (eventType) {
    case LgxAnalyticsEventType::LevelReport: prepared.logName = "AnalyticsLevelReport"; break;
    case LgxAnalyticsEventType::ReviveReport: prepared.logName = "AnalyticsReviveReport"; break;
    case LgxAnalyticsEventType::CinemaReport: prepared.logName = "AnalyticsCinemaReport"; break;
    case LgxAnalyticsEventType::CustomReport:
        prepared.logName = base::Format("{0}(endPoint:{1})", "AnalyticsCustomReport", customEndPoint);
        break;
    }
    // The body is copied first and moved second. In the reverse order the request would be sent
    // with the moved-from text.
    prepared.body = body;
    prepared.logBody = std::move(body);
    auto outcome = std::make_shared<Evaluation>();
    engine::Routine attempt = SendAttempt(std::move(prepared), outcome);
    co_yield std::move(attempt);
}

} // namespace fw
