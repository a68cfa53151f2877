/*
 * Builds the HTTP side of the game server: one route table binds URL patterns to handlers, and
 * hooks around it add injected faults, altered numbers, error bodies and a log line. A request
 * passes the fault hook first, which may delay or answer it. The matching handler then checks a
 * server key or session token, reads body and parameters through the field helpers, calls the
 * store, token, rule or RPC objects, and answers with JSON. Refusals travel as exceptions up to
 * the wrapper around each handler, which turns them into error answers. The handlers share one set
 * of parts, and what those refer to must outlive the server.
 */
#include "testing/servers/gameserver/HttpApi.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "testing/servers/ExtremeNumbers.h"
#include "testing/servers/gameserver/ApiError.h"
#include "testing/servers/gameserver/FaultInjector.h"
#include "testing/servers/gameserver/GameServerStore.h"
#include "testing/servers/gameserver/LeaderboardWriteRules.h"
#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/PresenceHub.h"
#include "testing/servers/gameserver/RpcRegistry.h"
#include "testing/servers/gameserver/SessionTokens.h"
#include "testing/servers/gameserver/StorageWriteRules.h"
#include "testing/servers/gameserver/WithoutUnsetFields.h"

namespace gameserver::local {

namespace {

using nlohmann::json;

// The same text goes out under both "message" and "error", so a client may read either name; the
// code is written as its number.
std::string ErrorBody(GrpcCode code, const std::string& message) {
    return json{{"code", int(code)}, {"message", message}, {"error", message}}.dump();
}

// Unset fields are left out, as the protocol's encoding does.
void Answer(httplib::Response& res, json body) {
    // Every route that succeeds ends here, with an empty object when it has nothing to report. The
    // post-routing hook tests for exactly this status and content type before it rewrites a body,
    // so a change to either must be made there too.
    res.status = 200;
    res.set_content(WithoutUnsetFields(std::move(body)).dump(), "application/json");
}

// A 64-bit number as the protocol sends it: decimal text, left out when zero.
void PutInt64(json& object, const char* name, int64_t value) {
    if (value != 0) {
        // Text keeps every digit for a reader that holds JSON numbers as doubles: 9007199254740993
        // sent as a plain number would be read there as 9007199254740992.
        object[name] = std::to_string(value);
    }
}

// The body is filled here, so the error hook installed in RegisterHttpApi, which writes only into
// an empty body, leaves this answer as it is.
void AnswerError(httplib::Response& res, int status, GrpcCode code, const std::string& message) {
    res.status = status;
    res.set_content(ErrorBody(code, message), "application/json");
}

// An empty body counts as an empty object, so a request that needs no fields may send nothing at
// all. The result can be any JSON type; a caller that looks up fields uses ParseObjectBody
// instead.
json ParseBody(const httplib::Request& req) {
    if (req.body.empty()) {
        return json::object();
    }
    // With the last argument false the parser reports bad text through a discarded value instead
    // of an exception, which lets the check below choose the message.
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded()) {
        throw ApiError(GrpcCode::InvalidArgument, "Request body is not valid JSON.");
    }
    return body;
}

json ParseObjectBody(const httplib::Request& req) {
    json body = ParseBody(req);
    if (!body.is_object()) {
        throw ApiError(GrpcCode::InvalidArgument, "Request body must be a JSON object.");
    }
    return body;
}

// A missing field, a null and an empty string all come back as "", so a caller that must tell them
// apart needs OptionalStringField. Any other type is refused rather than converted: 5 is not taken
// as "5".
std::string StringField(const json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return "";
    }
    if (!it->is_string()) {
        throw ApiError(GrpcCode::InvalidArgument, fmt::format("Field \"{}\" must be a string.", name));
    }
    return it->get<std::string>();
}

// Missing and null both give no value, while an empty string is kept as a value. An account update
// uses that difference: {"location": ""} passes on an empty location, {} passes on none.
std::optional<std::string> OptionalStringField(const json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return std::nullopt;
    }
    return StringField(object, name);
}

// Takes the whole text or nothing. from_chars accepts a leading minus but no plus sign or leading
// space, and it stops at the first character that does not fit.
int64_t ParseInt64(const std::string& text, const char* what) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses leftovers: "12a" parses as 12 but stops one character early. A number
    // beyond 64 bits is reported through ec, so it is refused and not cut down.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        throw ApiError(GrpcCode::InvalidArgument, fmt::format("{} must be a whole number.", what));
    }
    return value;
}

// Protocol int64 fields arrive as decimal text, but plain numbers are taken too.
int64_t Int64Field(const json& object, const char* name, int64_t fallback) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) {
        return fallback;
    }
    // 7 and "7" give the same result. 7.0 is a floating-point value to the parser, so it matches
    // neither branch and ends in the error below.
    if (it->is_number_integer()) {
        return it->get<int64_t>();
    }
    if (it->is_string()) {
        return ParseInt64(it->get<std::string>(), name);
    }
    throw ApiError(GrpcCode::InvalidArgument, fmt::format("Field \"{}\" must be a whole number.", name));
}

int IntField(const json& object, const char* name, int fallback) {
    int64_t v = Int64Field(object, name, fallback);
    // The check must come before the cast: 4294967297 would otherwise narrow to 1 and pass as a
    // valid number. The fallback goes through the same test, which an int always meets.
    if (v < INT32_MIN || v > INT32_MAX) {
        throw ApiError(GrpcCode::InvalidArgument, fmt::format("Field \"{}\" is out of range.", name));
    }
    return int(v);
}

// The path for the log: a segment that names an account (a leaderboard's owner, an image folder)
// shows masked, as every other user id in a log does.
std::string LoggedPath(const std::string& path, GameServerStore& store) {
    std::string logged;
    std::size_t from = 0;
    // The bound is inclusive so that a path ending in a slash gets its last, empty segment, and
    // the text is rebuilt exactly apart from masked segments. For "/a/b" the segments are "", "a"
    // and "b"; from then becomes 5, past the size of 4, and the loop ends.
    while (from <= path.size()) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        const std::string segment = path.substr(from, to - from);
        bool account = false;
        try {
            account = !segment.empty() && store.HasAccount(segment);
        } catch (const std::exception&) {
            // A store that cannot answer leaves the segment as it is: the line is only a log.
        }
        logged += account ? engine::SystemInfo::MaskSecret(segment) : segment;
        // The last segment ends at path.size(), not at a slash, so no slash is added after it.
        if (to < path.size()) {
            logged += '/';
        }
        from = to + 1;
    }
    return logged;
}

// No value means that the parameter was not sent, and each caller picks its own default. A
// parameter sent with no text, as in "limit=", is an error, because ParseInt64 refuses empty text.
std::optional<int> LimitParam(const httplib::Request& req) {
    if (!req.has_param("limit")) {
        return std::nullopt;
    }
    int64_t v = ParseInt64(req.get_param_value("limit"), "limit");
    // This test only protects the narrowing to int. A limit such as 500 passes it and goes on to
    // the store unchanged.
    if (v < INT32_MIN || v > INT32_MAX) {
        throw ApiError(GrpcCode::InvalidArgument, "Invalid limit - limit must be between 1 and 100.");
    }
    return int(v);
}

// The match is exact and case-sensitive: "True" or an empty value is refused and does not fall
// back to the default, which stands only for a parameter that is absent.
bool BoolParam(const httplib::Request& req, const char* name, bool fallback) {
    if (!req.has_param(name)) {
        return fallback;
    }
    std::string v = req.get_param_value(name);
    if (v == "true" || v == "1") {
        return true;
    }
    if (v == "false" || v == "0") {
        return false;
    }
    throw ApiError(GrpcCode::InvalidArgument, fmt::format("Parameter \"{}\" must be true or false.", name));
}

// Accepts the operator as a name, a number or a number in text. A missing or null field means no
// override.
LeaderboardOperator OperatorField(const json& object) {
    auto it = object.find("operator");
    if (it == object.end() || it->is_null()) {
        return LeaderboardOperator::NoOverride;
    }
    if (it->is_string()) {
        static const std::pair<const char*, LeaderboardOperator> kNames[] = {
            {"NO_OVERRIDE", LeaderboardOperator::NoOverride},
            {"BEST", LeaderboardOperator::Best},
            {"SET", LeaderboardOperator::Set},
            {"INCREMENT", LeaderboardOperator::Increment},
            {"INCREMENTAL", LeaderboardOperator::Increment},
            {"DECREMENT", LeaderboardOperator::Decrement}};
        // A string that matches no name falls out of the loop to IntField below. So "2" still
        // works as a number, while an unknown word is refused there as not being a whole number.
        for (const auto& [name, op] : kNames) {
            if (*it == name) {
                return op;
            }
        }
    }
    int value = IntField(object, "operator", 0);
    // The range is tested before the cast, since casting to the enum checks nothing itself. Adding
    // an operator means widening this range as well as the table of names.
    if (value < 0 || value > 4) {
        throw ApiError(GrpcCode::InvalidArgument, "Invalid operator.");
    }
    return LeaderboardOperator(value);
}

json ObjectToJson(const StorageObject& o) {
    return {{"collection", o.collection},
            {"key", o.key},
            {"user_id", o.userId},
            {"value", o.value},
            {"version", o.version},
            {"permission_read", o.permissionRead},
            {"permission_write", o.permissionWrite},
            {"create_time", FormatRfc3339(o.createTimeMs)},
            {"update_time", FormatRfc3339(o.updateTimeMs)}};
}

// Score, subscore and rank go through PutInt64, so a record with a score of 0 has no "score" entry
// at all, and the reader must take a missing number as zero.
json RecordToJson(const LeaderboardRecord& r) {
    json record = {{"leaderboard_id", r.leaderboardId}, {"owner_id", r.ownerId}, {"username", r.username}};
    PutInt64(record, "score", r.score);
    PutInt64(record, "subscore", r.subscore);
    record["num_score"] = r.numScore;
    record["max_num_score"] = 1000000;
    record["metadata"] = r.metadata;
    record["create_time"] = FormatRfc3339(r.createTimeMs);
    record["update_time"] = FormatRfc3339(r.updateTimeMs);
    PutInt64(record, "rank", r.rank);
    return record;
}

json ListToJson(const LeaderboardList& list) {
    json records = json::array();
    for (const auto& r : list.records) {
        records.push_back(RecordToJson(r));
    }
    json owners = json::array();
    for (const auto& r : list.ownerRecords) {
        owners.push_back(RecordToJson(r));
    }
    json answer = {{"records", records},
                   {"owner_records", owners},
                   {"next_cursor", list.nextCursor},
                   {"prev_cursor", list.prevCursor}};
    PutInt64(answer, "rank_count", list.rankCount);
    return answer;
}

// Reads the id list shared by the storage read and delete routes. The list itself is required but
// may be empty. One entry that is not an object refuses the whole request, since the ids are
// returned only after all of them have been read.
std::vector<StorageObjectId> ObjectIds(const json& body) {
    auto it = body.find("object_ids");
    if (it == body.end() || !it->is_array()) {
        throw ApiError(GrpcCode::InvalidArgument, "Field \"object_ids\" must be a list of object ids.");
    }
    std::vector<StorageObjectId> ids;
    for (const json& id : *it) {
        if (!id.is_object()) {
            throw ApiError(GrpcCode::InvalidArgument, "Each object id must be a JSON object.");
        }
        // Only the JSON types are checked here. A field left out, such as "version" or "user_id",
        // reaches the store as an empty string.
        ids.push_back({StringField(id, "collection"), StringField(id, "key"), StringField(id, "user_id"),
                       StringField(id, "version")});
    }
    return ids;
}

// Holds the handlers and the parts they work with. The handlers keep the plain address of this
// object, so it must neither move nor be destroyed while the server can still call them. httplib
// runs requests on several threads, and the handlers share p_, which is not reassigned after
// construction.
class Routes {
public:
    explicit Routes(HttpApiParts parts) : p_(parts) {}

    // Runs a handler and turns what it throws into an error answer.
    template <class F> httplib::Server::Handler Wrap(F handler) {
        // The handler is copied into the returned function, so the caller's lambda may be a
        // temporary. That function is not mutable, so the handler must be callable as const.
        return [this, handler](const httplib::Request& req, httplib::Response& res) {
            try {
                handler(req, res);
            } catch (const ApiError& e) {
                // The handlers throw ApiError for the refusals they choose themselves, so its
                // status, code and text go to the client unchanged.
                AnswerError(res, e.httpStatus(), e.code(), e.what());
            } catch (const json::exception& e) {
                // Catches JSON errors that the field helpers did not turn into an ApiError, such
                // as a value of the wrong type. It has to stand before std::exception, its base
                // class, or such a request would be answered with 500 instead of 400.
                AnswerError(res, 400, GrpcCode::InvalidArgument,
                            fmt::format("Invalid request: {}", e.what()));
            } catch (const std::exception& e) {
                // The details go only to the log; the client gets a fixed text.
                engine::Debug::LogError(
                    fmt::format("Game server: {} {} failed: {}", req.method, req.path, e.what()));
                AnswerError(res, 500, GrpcCode::Internal, "Internal server error.");
            }
        };
    }

    // Guards the two routes a client calls without a session token: authenticate and refresh. It
    // expects a Basic header whose decoded text starts with the server key, and throws if that
    // does not match.
    void CheckServerKey(const httplib::Request& req) {
        std::string header = req.get_header_value("Authorization");
        const std::string prefix = "Basic ";
        std::optional<std::string> decoded;
        if (header.compare(0, prefix.size(), prefix) == 0) {
            decoded = Base64Decode(header.substr(prefix.size()));
        }
        // Basic credentials have the form "name:password", and the key is sent as the name:
        // "abc:xyz" gives "abc". Without a colon, find returns npos and substr takes the whole
        // text.
        std::string key = decoded ? decoded->substr(0, decoded->find(':')) : "";
        const std::string& expected = p_.options.serverKey;
        // The sizes are compared first because CRYPTO_memcmp reads key.size() bytes from both
        // buffers and would run past a shorter one. Its running time does not depend on where the
        // bytes differ, unlike an ordinary comparison.
        if (!decoded || key.size() != expected.size() ||
            CRYPTO_memcmp(key.data(), expected.data(), key.size()) != 0) {
            throw ApiError(GrpcCode::Unauthenticated, "Server key invalid");
        }
    }

    // Gives the caller's identity for the routes that act for a player. The handlers call it
    // before they read the body, so a request without a valid token is refused whatever else it
    // contains, and the user id comes from the token, not from the body.
    TokenClaims Session(const httplib::Request& req) {
        std::string header = req.get_header_value("Authorization");
        const std::string prefix = "Bearer ";
        if (header.compare(0, prefix.size(), prefix) != 0) {
            throw ApiError(GrpcCode::Unauthenticated, "Auth token required");
        }
        auto claims = p_.tokens.Verify(TokenKind::Session, header.substr(prefix.size()));
        if (!claims) {
            // Only the length of the token is logged, never its text.
            engine::Debug::Log(fmt::format("Game server: {} {} refused a session token ({} chars)",
                                           req.method, req.path, header.size() - prefix.size()));
            throw ApiError(GrpcCode::Unauthenticated, "Auth token invalid");
        }
        // A well-signed token outlives a deleted account (another server run issued it): the
        // account must still be there.
        if (!p_.store.HasAccount(claims->userId)) {
            // The text is the same as for a token that fails Verify, so the client sees one kind
            // of refusal for both cases.
            throw ApiError(GrpcCode::Unauthenticated, "Auth token invalid");
        }
        return *claims;
    }

    // Both tokens carry the same vars. That is what lets a later refresh put the vars into a new
    // session token when the client does not send them again.
    json IssueTokens(const Account& account, const json& vars, bool created) {
        return {{"token", p_.tokens.Issue(TokenKind::Session, account.id, account.username, vars,
                                          p_.options.sessionLifetimeSeconds)},
                {"refresh_token", p_.tokens.Issue(TokenKind::Refresh, account.id, account.username, vars,
                                                  p_.options.refreshLifetimeSeconds)},
                {"created", created}};
    }

    // The identity a request body names: {"id"} for devices, {"token"} for the social kinds.
    std::string Identity(IdentityKind kind, const json& body) {
        if (kind == IdentityKind::Device) {
            std::string id = StringField(body, "id");
            if (id.empty()) {
                throw ApiError(GrpcCode::InvalidArgument, "Device ID is required.");
            }
            return id;
        }
        std::string token = StringField(body, "token");
        if (token.empty()) {
            throw ApiError(GrpcCode::InvalidArgument,
                           fmt::format("{} token is required.", IdentityKindName(kind)));
        }
        // Without a resolver the token text itself serves as the identity, so the same token leads
        // to the same identity each time. With one, the id it returns is used, and no id or an
        // empty id is refused.
        if (!p_.options.resolveSocialToken) {
            return token;
        }
        auto id = p_.options.resolveSocialToken(kind, token);
        if (!id || id->empty()) {
            throw ApiError(GrpcCode::Unauthenticated,
                           fmt::format("Could not authenticate the {} token.", IdentityKindName(kind)));
        }
        return *id;
    }

    // Reads the first capture group of the URL, so it only works for a route whose pattern has the
    // kind in that place.
    static IdentityKind Kind(const httplib::Request& req) {
        auto kind = ParseIdentityKind(req.matches[1]);
        if (!kind) {
            throw ApiError(GrpcCode::NotFound, "Unknown identity kind.");
        }
        return *kind;
    }

    // Binds every route. The captured URL parts match either letters or anything but a slash, so a
    // pattern with one captured segment does not also match a longer path below it.
    void Register(httplib::Server& server) {
        server.Post(R"(/v2/account/authenticate/([a-z]+))", Wrap([this](auto& req, auto& res) {
                        CheckServerKey(req);
                        IdentityKind kind = Kind(req);
                        json body = ParseObjectBody(req);
                        // A missing "vars" becomes an empty object, but a null or any other type
                        // is refused by the test below.
                        json vars = body.value("vars", json::object());
                        if (!vars.is_object()) {
                            throw ApiError(GrpcCode::InvalidArgument,
                                           "Field \"vars\" must be a JSON object.");
                        }
                        AuthOutcome outcome =
                            p_.store.Authenticate(kind, Identity(kind, body), BoolParam(req, "create", true),
                                                  req.get_param_value("username"));
                        Answer(res, IssueTokens(outcome.account, vars, outcome.created));
                    }));
        server.Post(
            "/v2/account/session/refresh", Wrap([this](auto& req, auto& res) {
                CheckServerKey(req);
                json body = ParseObjectBody(req);
                std::string refresh = StringField(body, "token");
                auto claims = p_.tokens.Verify(TokenKind::Refresh, refresh);
                // The order matters: claims may be read only once Verify has returned some. The
                // account is looked up as well, because the token can still verify after the
                // account is gone.
                if (!claims || !p_.store.HasAccount(claims->userId)) {
                    throw ApiError(GrpcCode::Unauthenticated, "Refresh token invalid or expired.");
                }
                Account account = p_.store.GetAccount(claims->userId);
                // Vars sent with the request replace those in the refresh token as a whole; the
                // two sets are not merged. Unlike in authenticate, a value that is not an object
                // is ignored here and not refused.
                json vars = body.contains("vars") && body["vars"].is_object() ? body["vars"] : claims->vars;
                // Only the session token is new; the client gets back the refresh token it sent.
                // The username comes from the account, not from the old claims, so a rename shows
                // up in the new token.
                json tokens = {{"token", p_.tokens.Issue(TokenKind::Session, account.id, account.username,
                                                         vars, p_.options.sessionLifetimeSeconds)},
                               {"refresh_token", refresh},
                               {"created", false}};
                Answer(res, tokens);
            }));
        // The tokens named in the body stop working; with none named, every token of the account
        // issued so far does.
        server.Post("/v2/session/logout", Wrap([this](auto& req, auto& res) {
                        std::string userId = Session(req).userId;
                        json body = ParseObjectBody(req);
                        std::string token = StringField(body, "token");
                        std::string refresh = StringField(body, "refresh_token");
                        // An empty or missing body has no tokens either, so it takes this branch.
                        // When just one token is named, only that one is revoked and the other is
                        // left alone.
                        if (token.empty() && refresh.empty()) {
                            p_.tokens.RevokeUser(userId);
                        }
                        if (!token.empty()) {
                            p_.tokens.Revoke(TokenKind::Session, token, userId);
                        }
                        if (!refresh.empty()) {
                            p_.tokens.Revoke(TokenKind::Refresh, refresh, userId);
                        }
                        Answer(res, json::object());
                    }));
        server.Get("/v2/account", Wrap([this](auto& req, auto& res) {
                       Account a = p_.store.GetAccount(Session(req).userId);
                       json devices = json::array();
                       for (const auto& id : a.deviceIds) {
                           // The double braces matter: they append an object {"id": ...}, while
                           // {"id", id} would append a list of two strings.
                           devices.push_back({{"id", id}});
                       }
                       // Most of this comes from the stored account. "online" is worked out at
                       // each request from the presence sessions, and a few entries are fixed
                       // values because the account has nothing to fill them with.
                       json user = {{"id", a.id},
                                    {"username", a.username},
                                    {"display_name", a.displayName},
                                    {"avatar_url", a.avatarUrl},
                                    {"lang_tag", a.langTag},
                                    {"location", a.location},
                                    {"timezone", a.timezone},
                                    {"metadata", a.metadata},
                                    {"facebook_id", a.facebookId},
                                    {"google_id", a.googleId},
                                    {"apple_id", a.appleId},
                                    {"gamecenter_id", ""},
                                    {"steam_id", ""},
                                    {"online", !p_.presences.OnlineSessions(a.id).empty()},
                                    {"edge_count", 0},
                                    {"create_time", FormatRfc3339(a.createTimeMs)},
                                    {"update_time", FormatRfc3339(a.updateTimeMs)}};
                       Answer(res, {{"user", user},
                                    {"wallet", "{}"},
                                    {"email", p_.options.accountEmail},
                                    {"devices", devices},
                                    {"custom_id", ""}});
                   }));
        server.Put("/v2/account", Wrap([this](auto& req, auto& res) {
                       std::string userId = Session(req).userId;
                       json body = ParseObjectBody(req);
                       AccountUpdate update;
                       // Each field keeps the difference between not sent and sent empty, so the
                       // store can tell which ones the client named.
                       update.username = OptionalStringField(body, "username");
                       update.displayName = OptionalStringField(body, "display_name");
                       update.avatarUrl = OptionalStringField(body, "avatar_url");
                       update.langTag = OptionalStringField(body, "lang_tag");
                       update.location = OptionalStringField(body, "location");
                       update.timezone = OptionalStringField(body, "timezone");
                       p_.store.UpdateAccount(userId, update);
                       Answer(res, json::object());
                   }));
        server.Post(R"(/v2/account/link/([a-z]+))", Wrap([this](auto& req, auto& res) {
                        std::string userId = Session(req).userId;
                        IdentityKind kind = Kind(req);
                        // Identity runs before Link is entered, so a body without an id or a
                        // social token that cannot be resolved leaves the account untouched.
                        // Unlink below works the same way.
                        p_.store.Link(userId, kind, Identity(kind, ParseObjectBody(req)));
                        Answer(res, json::object());
                    }));
        server.Post(R"(/v2/account/unlink/([a-z]+))", Wrap([this](auto& req, auto& res) {
                        std::string userId = Session(req).userId;
                        IdentityKind kind = Kind(req);
                        p_.store.Unlink(userId, kind, Identity(kind, ParseObjectBody(req)));
                        Answer(res, json::object());
                    }));
        RegisterStorage(server);
        RegisterRpc(server);
        RegisterLeaderboards(server);
    }

    void RegisterStorage(httplib::Server& server) {
        server.Post("/v2/storage", Wrap([this](auto& req, auto& res) {
                        std::string userId = Session(req).userId;
                        json objects = json::array();
                        // Reading uses POST because the ids travel in the body. The caller's id is
                        // passed beside them, so the store knows who is asking as well as whose
                        // object is meant.
                        for (const auto& o : p_.store.ReadObjects(userId, ObjectIds(ParseObjectBody(req)))) {
                            objects.push_back(ObjectToJson(o));
                        }
                        Answer(res, {{"objects", objects}});
                    }));
        server.Put(
            "/v2/storage", Wrap([this](auto& req, auto& res) {
                std::string userId = Session(req).userId;
                json body = ParseObjectBody(req);
                auto it = body.find("objects");
                if (it == body.end() || !it->is_array()) {
                    throw ApiError(GrpcCode::InvalidArgument, "Field \"objects\" must be a list.");
                }
                std::vector<StorageWrite> writes;
                // Every object is checked and collected before the store is called once with the
                // whole batch. If the third of five is refused, none of the five has been written.
                for (const json& o : *it) {
                    if (!o.is_object()) {
                        throw ApiError(GrpcCode::InvalidArgument, "Each object must be a JSON object.");
                    }
                    // The return value is not used, so only an exception can stop a write here.
                    // The check has to stay ahead of WriteObjects.
                    p_.storageRules.CheckPlayerWrite(StringField(o, "collection"), StringField(o, "key"));
                    writes.push_back({StringField(o, "collection"), StringField(o, "key"),
                                      StringField(o, "value"), StringField(o, "version"),
                                      IntField(o, "permission_read", 1), IntField(o, "permission_write", 1)});
                }
                json acks = json::array();
                for (const auto& a : p_.store.WriteObjects(userId, writes)) {
                    acks.push_back({{"collection", a.collection},
                                    {"key", a.key},
                                    {"version", a.version},
                                    {"user_id", a.userId}});
                }
                Answer(res, {{"acks", acks}});
            }));
        server.Put("/v2/storage/delete", Wrap([this](auto& req, auto& res) {
                       std::string userId = Session(req).userId;
                       std::vector<StorageObjectId> ids = ObjectIds(ParseObjectBody(req));
                       // All ids pass the write rules before the first object is deleted, so one
                       // protected id refuses the whole request.
                       for (const StorageObjectId& id : ids) {
                           p_.storageRules.CheckPlayerWrite(id.collection, id.key);
                       }
                       p_.store.DeleteObjects(userId, ids);
                       Answer(res, json::object());
                   }));
        server.Get(R"(/v2/storage/([^/]+))", Wrap([this](auto& req, auto& res) {
                       std::string userId = Session(req).userId;
                       StorageList list =
                           p_.store.ListObjects(userId, req.matches[1], req.get_param_value("user_id"),
                                                LimitParam(req).value_or(10), req.get_param_value("cursor"));
                       json objects = json::array();
                       for (const auto& o : list.objects) {
                           objects.push_back(ObjectToJson(o));
                       }
                       Answer(res, {{"objects", objects}, {"cursor", list.cursor}});
                   }));
    }

    void RegisterRpc(httplib::Server& server) {
        server.Post(R"(/v2/rpc/([^/]+))", Wrap([this](auto& req, auto& res) {
                        TokenClaims claims = Session(req);
                        std::string id = req.matches[1];
                        // ParseBody and not ParseObjectBody, because the payload is a JSON string
                        // that often holds JSON itself: the body "{\"a\":1}", quotes included,
                        // gives the handler the text {"a":1}.
                        json body = ParseBody(req);
                        std::string payload;
                        // ParseBody turns an empty body into an object, which the string test
                        // would refuse. Testing the raw body first lets a call without a payload
                        // through, with an empty string.
                        if (!req.body.empty()) {
                            if (!body.is_string()) {
                                throw ApiError(GrpcCode::InvalidArgument,
                                               "The RPC payload must be sent as one JSON string.");
                            }
                            payload = body.get<std::string>();
                        }
                        auto handler = p_.rpc.Find(id);
                        // The lookup comes after the payload check, so a malformed body sent to an
                        // unknown function is answered as a bad argument and not as not found.
                        if (!handler) {
                            throw ApiError(GrpcCode::NotFound, "RPC function not found");
                        }
                        RpcContext context{claims.userId, claims.username, claims.vars, p_.store};
                        Answer(res, {{"id", id}, {"payload", (*handler)(context, payload)}});
                    }));
    }

    void RegisterLeaderboards(httplib::Server& server) {
        server.Post(R"(/v2/leaderboard/([^/]+))", Wrap([this](auto& req, auto& res) {
                        TokenClaims claims = Session(req);
                        json body = ParseObjectBody(req);
                        // The name is read from the store because the one in the token dates from
                        // when it was issued, and the account may have been renamed since.
                        std::string username = p_.store.GetAccount(claims.userId).username;
                        const int64_t score = Int64Field(body, "score", 0);
                        const int64_t subscore = Int64Field(body, "subscore", 0);
                        const LeaderboardOperator op = OperatorField(body);
                        // The rules see the score, subscore and operator as parsed, before
                        // anything is stored, and an exception from them ends the request.
                        p_.leaderboardRules.CheckWrite(req.matches[1], score, subscore, op);
                        LeaderboardRecord r =
                            p_.store.WriteRecord(req.matches[1], claims.userId, username, score, subscore,
                                                 StringField(body, "metadata"), op);
                        Answer(res, RecordToJson(r));
                    }));
        server.Get(R"(/v2/leaderboard/([^/]+))", Wrap([this](auto& req, auto& res) {
                       // Called only for its check: the list is the same for any signed-in player,
                       // so the claims are dropped.
                       Session(req);
                       std::vector<std::string> owners;
                       // Owners may come as repeated parameters, as comma-separated lists or both:
                       // "owner_ids=a,b&owner_ids=c" gives a, b and c. Empty pieces are dropped,
                       // so "a,,b" gives two owners; duplicates are kept.
                       for (std::size_t i = 0; i < req.get_param_value_count("owner_ids"); ++i) {
                           std::string value = req.get_param_value("owner_ids", i);
                           std::size_t start = 0;
                           while (start <= value.size()) {
                               std::size_t end = std::min(value.find(',', start), value.size());
                               if (end > start) {
                                   owners.push_back(value.substr(start, end - start));
                               }
                               start = end + 1;
                           }
                       }
                       std::optional<int> limit = LimitParam(req);
                       // The default of 10 applies only to a plain listing. When owners are named
                       // and no limit is sent, the store gets no limit, so it can tell that none
                       // was asked for.
                       if (!limit && owners.empty()) {
                           limit = 10;
                       }
                       Answer(res, ListToJson(p_.store.ListRecords(req.matches[1], owners, limit,
                                                                   req.get_param_value("cursor"))));
                   }));
        server.Get(R"(/v2/leaderboard/([^/]+)/owner/([^/]+))", Wrap([this](auto& req, auto& res) {
                       Session(req);
                       Answer(res, ListToJson(p_.store.ListAroundOwner(req.matches[1], req.matches[2],
                                                                       LimitParam(req).value_or(10))));
                   }));
        server.Delete(R"(/v2/leaderboard/([^/]+))", Wrap([this](auto& req, auto& res) {
                          std::string userId = Session(req).userId;
                          // The rules run before the delete. The record's owner is taken from the
                          // session, so a player can name the leaderboard but not another owner.
                          p_.leaderboardRules.CheckDelete(req.matches[1]);
                          p_.store.DeleteRecord(req.matches[1], userId);
                          Answer(res, json::object());
                      }));
    }

    HttpApiParts p_;
};

} // namespace

void RegisterHttpApi(httplib::Server& server, HttpApiParts parts) {
    // The routes keep `this` in their handlers, so the table lives as long as the server does.
    auto routes = std::make_shared<Routes>(parts);
    routes->Register(server);
    FaultInjector& faults = parts.faults;
    // The captured routes look unused but are what keeps the table alive: after this function
    // returns, this hook holds the only shared pointer, while the handlers hold a plain `this`.
    // Dropping the capture, or setting another pre-routing handler later, would leave them
    // pointing at freed memory. The injector is held by reference and must outlive the server.
    server.set_pre_routing_handler([&faults, routes](const httplib::Request& req, httplib::Response& res) {
        FaultInjector::Decision d = faults.OnRequest(req.method, req.path);
        // A delay and a failure can both apply to one request; the wait comes first, so the
        // failure arrives late.
        if (d.delay.count() > 0) {
            faults.Wait(d.delay);
        }
        if (d.failStatus) {
            GrpcCode code = GrpcCodeForHttpStatus(*d.failStatus);
            AnswerError(res, *d.failStatus, code, fmt::format("Injected failure ({})", *d.failStatus));
            // Handled ends the request here, so the route never runs and an injected failure
            // changes nothing in the store.
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // When the mode is off the hook is not installed, and answers go out without being parsed a
    // second time.
    if (parts.options.extremeNumbers != ExtremeNumbers::Off) {
        const ExtremeNumbers mode = parts.options.extremeNumbers;
        server.set_post_routing_handler([mode](const httplib::Request&, httplib::Response& res) {
            // Only successful JSON answers are changed; error answers keep their codes and texts.
            if (res.status != 200 || res.get_header_value("Content-Type") != "application/json") {
                return;
            }
            json body = json::parse(res.body, nullptr, false);
            if (!body.is_discarded()) {
                // The answer's headers are written by now: the new length replaces the old one.
                res.headers.erase("Content-Type");
                res.headers.erase("Content-Length");
                res.set_content(WithExtremeNumbers(std::move(body), mode).dump(), "application/json");
                // The rewritten text may differ in length. If the old value stayed, say 40 for a
                // body that is now 60 bytes, the client would stop reading after 40.
                res.set_header("Content-Length", std::to_string(res.body.size()));
            }
        });
    }
    httplib::Server::HandlerWithResponse errorHandler = [](const httplib::Request&, httplib::Response& res) {
        // httplib calls this for error statuses in general, including those already answered by
        // Wrap or the fault hook. The test keeps their bodies, and only bare errors, such as a URL
        // that matches no route, get a body here.
        if (res.body.empty()) {
            GrpcCode code = GrpcCodeForHttpStatus(res.status);
            res.set_content(ErrorBody(code, res.status == 404 ? "Not Found" : "Request refused"),
                            "application/json");
        }
        return httplib::Server::HandlerResponse::Handled;
    };
    server.set_error_handler(errorHandler);
    GameServerStore& store = parts.store;
    // The store is held by reference and must outlive the server. LoggedPath asks it about each
    // non-empty segment, so a path like /v2/leaderboard/x/owner/y costs five account lookups for
    // one log line.
    server.set_logger([&store](const httplib::Request& req, const httplib::Response& res) {
        engine::Debug::Log(
            fmt::format("Game server: {} {} -> {}", req.method, LoggedPath(req.path, store), res.status));
    });
}

} // namespace gameserver::local
