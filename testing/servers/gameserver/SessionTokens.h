#pragma once
// SessionTokens: issues and checks the JWTs the local game server hands out. Session and refresh
// tokens are HS256-signed with two separate keys (random per server unless the options set them), so
// neither kind passes for the other. The payload carries `tid` (token id), `uid`, `usn`, `vrs`, `exp`
// and `iat`, as clients read them. A logout revokes tokens before their time: a revoked token of
// either kind is refused until it would have expired anyway. Owned by the LocalGameServer; safe to
// call from any thread.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace gameserver::local {

struct TokenClaims {
    std::string tokenId;
    std::string userId;
    std::string username;
    nlohmann::json vars = nlohmann::json::object();
    int64_t issuedAt = 0;  // seconds since the Unix epoch
    int64_t expiresAt = 0; // seconds since the Unix epoch
};

enum class TokenKind { Session, Refresh };

class SessionTokens {
public:
    // Empty keys are replaced by 32 random bytes. `nowMs` is the server's clock.
    SessionTokens(std::string sessionKey, std::string refreshKey, std::function<int64_t()> nowMs);

    std::string Issue(TokenKind kind, const std::string& userId, const std::string& username,
                      const nlohmann::json& vars, int64_t lifetimeSeconds);
    // The claims of a well-formed token of this kind with a good signature that has not expired and
    // was neither expired early nor revoked; nothing otherwise.
    std::optional<TokenClaims> Verify(TokenKind kind, const std::string& token) const;

    // Hears every token as it is issued (a test that looks for tokens where they must not show). Set
    // before the server serves; called on the issuing thread.
    using IssuedObserver = std::function<void(TokenKind kind, const std::string& token)>;
    void set_OnIssued(IssuedObserver observer) { onIssued_ = std::move(observer); }

    // Every session token issued until now stops being accepted (refresh tokens stay good).
    void ExpireIssuedSessions();
    // Refuses this token from now on when it is a good one of `userId`; false when it is not.
    bool Revoke(TokenKind kind, const std::string& token, const std::string& userId);
    // Refuses every session and refresh token issued to the user so far.
    void RevokeUser(const std::string& userId);

private:
    std::string Sign(const std::string& key, const std::string& data) const;

    std::string sessionKey_;
    std::string refreshKey_;
    std::function<int64_t()> nowMs_;
    IssuedObserver onIssued_;
    // Forgets ids whose tokens have expired anyway, so a long run does not grow without bound.
    void PruneLocked(int64_t nowSeconds);

    struct Issued {
        TokenKind kind;
        std::string userId;
        int64_t expiresAt; // seconds since the Unix epoch
    };
    mutable std::mutex mutex_;               // guards the two maps below
    std::map<std::string, Issued> issued_;   // token id -> token, while it is accepted
    std::map<std::string, int64_t> refused_; // token id -> exp, refused before then
    int64_t lastPrune_ = 0;
};

// Base64url without padding, as JWTs use it; decoding accepts input with or without padding and
// returns nothing for any character outside the alphabet.
std::string Base64UrlEncode(const std::string& bytes);
std::optional<std::string> Base64UrlDecode(const std::string& text);
std::optional<std::string> Base64Decode(const std::string& text);
std::string RandomBytes(std::size_t count);
// A random version-4 UUID in its text form.
std::string RandomUuid();

} // namespace gameserver::local
