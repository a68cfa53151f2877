/*
 * Builds a session from its tokens by reading the claims in their JWT payloads. Restore,
 * FromAuthentication and Update all go through ReadAuthToken, which insists on a readable expiry,
 * while ReadRefreshToken accepts a token it can't read. Signatures are not checked here, so the
 * claims only mirror what the token says. The expiry tests then compare UTC instants with the
 * stored times.
 */
#include "runtime/gameserver/Session.h"

#include "runtime/base/Format.h"
#include "runtime/gameserver/Base64.h"
#include "runtime/json/Value.h"

#include <cmath>

namespace gameserver {

namespace {

// An absent or unreadable time stays nullopt, so each caller chooses its own fallback.
struct Claims {
    std::string userId;
    std::string username;
    std::map<std::string, std::string> vars;
    std::optional<std::int64_t> expires;
    std::optional<std::int64_t> issued;
};

// Gives whole seconds, dropping any fraction: 1700000000.9 becomes 1700000000. A missing,
// non-numeric or non-finite value gives nullopt.
std::optional<std::int64_t> ReadSeconds(const json::Value& payload, std::string_view key) {
    const json::Value* member = payload.Find(key);
    if (!member) {
        return std::nullopt;
    }
    auto seconds = member->AsDouble(); // takes integers too
    if (!seconds.ok() || !std::isfinite(seconds.value())) {
        return std::nullopt;
    }
    // Keep the instant inside DateTime's range (years 1..9999).
    const double clamped = std::fmin(std::fmax(seconds.value(), -62135596800.0), 253402300799.0);
    // The clamp has to come first, because casting a double beyond the int64 range is undefined;
    // 1e300 arrives here as 253402300799.
    return static_cast<std::int64_t>(clamped);
}

// The payload of a JWT "header.payload.signature"; the signature is the server's business.
std::optional<Claims> ReadClaims(const std::string& token) {
    // For "a.b.c" the dots are at 1 and 3, so the payload is the one character from position 2.
    // Fewer than two dots means no JWT.
    const auto first = token.find('.');
    const auto second = first == std::string::npos ? std::string::npos : token.find('.', first + 1);
    if (second == std::string::npos) {
        return std::nullopt;
    }
    auto decoded = Base64Decode(std::string_view(token).substr(first + 1, second - first - 1));
    if (!decoded) {
        return std::nullopt;
    }
    auto parsed = json::Value::Parse(*decoded);
    if (!parsed.ok() || !parsed.value().IsObject()) {
        return std::nullopt;
    }
    const json::Value& payload = parsed.value();
    Claims claims;
    claims.userId = payload.GetString("uid").value_or("");
    claims.username = payload.GetString("usn").value_or("");
    claims.expires = ReadSeconds(payload, "exp");
    claims.issued = ReadSeconds(payload, "iat");
    if (auto vars = payload.GetObject("vrs"); vars.ok()) {
        for (const auto& [key, value] : *vars.value()) {
            // A value that isn't a string is kept as its JSON text, so true becomes "true".
            claims.vars[key] = value.AsString().value_or(value.ToJson());
        }
    }
    return claims;
}

base::DateTime FromUnix(std::int64_t seconds) {
    return base::DateTime::FromUnixTimeSeconds(seconds);
}

} // namespace

// Null means the auth token was empty or unreadable; a bad refresh token doesn't stop the restore.
std::shared_ptr<Session> Session::Restore(const std::string& authToken,
                                          const std::optional<std::string>& refreshToken) {
    if (authToken.empty()) {
        return nullptr;
    }
    std::shared_ptr<Session> session(new Session());
    if (!session->ReadAuthToken(authToken)) {
        return nullptr;
    }
    if (refreshToken && !refreshToken->empty()) {
        session->ReadRefreshToken(*refreshToken);
    }
    return session;
}

std::shared_ptr<Session> Session::FromAuthentication(const std::string& authToken,
                                                     const std::string& refreshToken, bool created) {
    // An empty refresh token is skipped by Restore, leaving the session without one.
    auto session = Restore(authToken, refreshToken);
    if (session) {
        session->created_ = created;
    }
    return session;
}

// Members are written only after the claims and the expiry have been checked, so a false result
// leaves the session as it was. A missing issue time falls back to the current time.
bool Session::ReadAuthToken(const std::string& authToken) {
    auto claims = ReadClaims(authToken);
    if (!claims || !claims->expires) {
        return false;
    }
    authToken_ = authToken;
    userId_ = std::move(claims->userId);
    username_ = std::move(claims->username);
    vars_ = std::move(claims->vars);
    expireTime_ = FromUnix(*claims->expires);
    createTime_ = claims->issued ? FromUnix(*claims->issued) : base::DateTime::UtcNow();
    return true;
}

// The token is stored before it is parsed, so an opaque one is kept too, with an expiry of
// MaxValue.
void Session::ReadRefreshToken(const std::string& refreshToken) {
    refreshToken_ = refreshToken;
    auto claims = ReadClaims(refreshToken);
    // A refresh token whose expiry can't be read is still sent; the server decides.
    refreshExpireTime_ = claims && claims->expires ? FromUnix(*claims->expires) : base::DateTime::MaxValue;
}

bool Session::IsExpired() const {
    return HasExpired(base::DateTime::UtcNow());
}

bool Session::HasExpired(base::DateTime utc) const {
    // The expiry instant itself already counts as expired.
    return utc.ToUniversalTime() >= expireTime_;
}

bool Session::IsRefreshExpired() const {
    return HasRefreshExpired(base::DateTime::UtcNow());
}

bool Session::HasRefreshExpired(base::DateTime utc) const {
    // Without a refresh token there is nothing to refresh with, which counts as expired.
    return refreshToken_.empty() || utc.ToUniversalTime() >= refreshExpireTime_;
}

// Parses into a temporary first, so a rejected auth token changes nothing here. An empty
// refreshToken keeps the current one and its expiry, and created_ is left alone.
bool Session::Update(const std::string& authToken, const std::string& refreshToken) {
    Session updated;
    if (!updated.ReadAuthToken(authToken)) {
        return false;
    }
    authToken_ = updated.authToken_;
    userId_ = updated.userId_;
    username_ = updated.username_;
    vars_ = updated.vars_;
    expireTime_ = updated.expireTime_;
    createTime_ = updated.createTime_;
    if (!refreshToken.empty()) {
        ReadRefreshToken(refreshToken);
    }
    return true;
}

// Prints only the lengths of the tokens, so the text can be logged without exposing them.
std::string Session::ToString() const {
    return base::Format("Session(UserId: {0}, Username: {1}, Created: {2}, CreateTime: {3}, ExpireTime: {4}, "
                        "AuthToken: {5} chars, RefreshToken: {6} chars)",
                        userId_, username_, created_, createTime_.ToString("u"), expireTime_.ToString("u"),
                        authToken_.size(), refreshToken_.size());
}

} // namespace gameserver
