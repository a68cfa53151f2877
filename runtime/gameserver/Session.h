#pragma once
// A signed-in session on the game server: the auth token (a JWT the server signed), the refresh
// token when the server gave one, and what the client reads from the auth token's payload: user id
// ("uid"), user name ("usn"), expiry ("exp") and issue time ("iat"), both Unix seconds, and the
// session variables ("vrs"). The client makes sessions when authenticating; Restore rebuilds one from
// a stored token. Sessions are shared (records keep them, the client updates them in place when it
// refreshes them), so they live in shared pointers; main thread only.
//
// The text form (ToString) shows user, times and the tokens' lengths, never the tokens.

#include "runtime/base/DateTime.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace gameserver {

class Session {
public:
    // A session from stored tokens, not "created". None for an empty or unreadable auth token; an
    // empty or absent refresh token means none (such a session can't be refreshed).
    static std::shared_ptr<Session> Restore(const std::string& authToken,
                                            const std::optional<std::string>& refreshToken = std::nullopt);
    // As Restore, for the answer of an authentication ("created": a new account was made).
    static std::shared_ptr<Session> FromAuthentication(const std::string& authToken,
                                                       const std::string& refreshToken, bool created);

    const std::string& AuthToken() const { return authToken_; }
    // Empty when the session has none.
    const std::string& RefreshToken() const { return refreshToken_; }
    bool HasRefreshToken() const { return !refreshToken_.empty(); }
    bool Created() const { return created_; }
    const std::string& UserId() const { return userId_; }
    const std::string& Username() const { return username_; }
    const std::map<std::string, std::string>& Vars() const { return vars_; }
    // When the auth token was issued ("iat"; the time the session was made when the token has none).
    base::DateTime CreateTime() const { return createTime_; }
    // When the auth token runs out (UTC).
    base::DateTime ExpireTime() const { return expireTime_; }
    // When the refresh token runs out; MinValue without one.
    base::DateTime RefreshExpireTime() const { return refreshExpireTime_; }

    // Whether the auth token has run out now (the wall clock's UTC time).
    bool IsExpired() const;
    // Whether the auth token has run out at `utc` (a UTC time; Local times are converted).
    bool HasExpired(base::DateTime utc) const;
    bool IsRefreshExpired() const;
    bool HasRefreshExpired(base::DateTime utc) const;

    // Takes new tokens after a refresh; an empty refresh token keeps the old one. False (and nothing
    // changes) when the auth token can't be read.
    bool Update(const std::string& authToken, const std::string& refreshToken);

    // "Session(UserId: ..., Username: ..., Created: False, CreateTime: ..., ExpireTime: ...,
    // AuthToken: 187 chars, RefreshToken: 0 chars)"
    std::string ToString() const;

private:
    Session() = default;
    bool ReadAuthToken(const std::string& authToken);
    void ReadRefreshToken(const std::string& refreshToken);

    std::string authToken_;
    std::string refreshToken_;
    bool created_ = false;
    std::string userId_;
    std::string username_;
    std::map<std::string, std::string> vars_;
    base::DateTime createTime_;
    base::DateTime expireTime_;
    base::DateTime refreshExpireTime_ = base::DateTime::MinValue;
};

} // namespace gameserver
