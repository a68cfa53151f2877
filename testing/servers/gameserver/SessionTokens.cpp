/*
 * Issues and verifies HMAC-signed JWTs, with the base64 and random helpers they need. Issue signs
 * a payload and notes its token id in issued_; Verify recomputes the signature and looks the id up
 * in refused_ alone, so a token absent from issued_ can still be good. Expiring and revoking move
 * ids from issued_ to refused_, and Issue now and then prunes both. The mutex guards these maps
 * and the prune time, not the keys, which stay fixed after construction.
 */
#include "testing/servers/gameserver/SessionTokens.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace gameserver::local {

namespace {

constexpr char kUrlAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr char kStdAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Reads three bytes as one 24-bit number and writes it as four 6-bit digits: "Man" is 0x4D616E,
// digits 19, 22, 5 and 46, so "TWFu".
std::string Encode(const std::string& bytes, const char* alphabet, bool pad) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += alphabet[(n >> 6) & 63];
        out += alphabet[n & 63];
    }
    // One byte left over gives two characters and two give three: "M" becomes "TQ", or "TQ==" with
    // padding.
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t n = uint8_t(bytes[i]) << 16;
        if (rest == 2) {
            n |= uint8_t(bytes[i + 1]) << 8;
        }
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        if (rest == 2) {
            out += alphabet[(n >> 6) & 63];
        }
        if (pad) {
            out.append(3 - rest, '=');
        }
    }
    return out;
}

std::optional<std::string> Decode(std::string text, const char* alphabet) {
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    // A single character beyond a multiple of four holds 6 bits, too few for a byte, so no
    // encoding has this length.
    if (text.size() % 4 == 1) {
        return std::nullopt;
    }
    std::array<int, 256> values;
    values.fill(-1);
    for (int i = 0; i < 64; ++i) {
        values[uint8_t(alphabet[i])] = i;
    }
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        int v = values[uint8_t(c)];
        if (v < 0) {
            return std::nullopt;
        }
        // Old bits may shift out at the top of acc; just the lowest `bits` are still pending. For
        // "TQ", 19 and 16 give 1232 with 12 bits, 1232 >> 4 is 77, "M", and the last 4 bits are
        // dropped.
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((acc >> bits) & 0xFF);
        }
    }
    return out;
}

} // namespace

std::string Base64UrlEncode(const std::string& bytes) {
    return Encode(bytes, kUrlAlphabet, false);
}

std::optional<std::string> Base64UrlDecode(const std::string& text) {
    return Decode(text, kUrlAlphabet);
}

std::optional<std::string> Base64Decode(const std::string& text) {
    return Decode(text, kStdAlphabet);
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), int(count)) != 1) {
        throw std::runtime_error("RandomBytes: the system random source failed");
    }
    return bytes;
}

std::string RandomUuid() {
    std::string b = RandomBytes(16);
    // The high half of byte 6 holds the version, so 0xAB becomes 0x4B; the top two bits of byte 8
    // hold the variant, so 0xFF becomes 0xBF.
    b[6] = char((uint8_t(b[6]) & 0x0F) | 0x40);
    b[8] = char((uint8_t(b[8]) & 0x3F) | 0x80);
    std::string hex;
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Dashes before these bytes give the 8-4-4-4-12 grouping.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            hex += '-';
        }
        hex += fmt::format("{:02x}", uint8_t(b[i]));
    }
    return hex;
}

SessionTokens::SessionTokens(std::string sessionKey, std::string refreshKey, std::function<int64_t()> nowMs)
    : sessionKey_(sessionKey.empty() ? RandomBytes(32) : std::move(sessionKey)),
      refreshKey_(refreshKey.empty() ? RandomBytes(32) : std::move(refreshKey)), nowMs_(std::move(nowMs)) {
    // The payload does not say which kind a token is; the key alone tells them apart, so equal
    // keys would let a refresh token pass as a session token.
    if (sessionKey_ == refreshKey_) {
        throw std::invalid_argument("SessionTokens: the session and refresh signing keys must differ");
    }
}

std::string SessionTokens::Sign(const std::string& key, const std::string& data) const {
    // Sized for the largest digest; SHA-256 fills 32 bytes, which encode to 43 characters.
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), mac, &length);
    return Base64UrlEncode(std::string(reinterpret_cast<const char*>(mac), length));
}

std::string SessionTokens::Issue(TokenKind kind, const std::string& userId, const std::string& username,
                                 const nlohmann::json& vars, int64_t lifetimeSeconds) {
    int64_t now = nowMs_() / 1000;
    std::string tokenId = RandomUuid();
    // The random tid keeps two tokens issued to one user in the same second distinct, and is the
    // key under which a token is refused later.
    nlohmann::json payload = {{"tid", tokenId},
                              {"uid", userId},
                              {"usn", username},
                              {"vrs", vars.is_object() ? vars : nlohmann::json::object()},
                              {"exp", now + lifetimeSeconds},
                              {"iat", now}};
    std::string header = Base64UrlEncode(R"({"alg":"HS256","typ":"JWT"})");
    std::string body = header + "." + Base64UrlEncode(payload.dump());
    const std::string& key = kind == TokenKind::Session ? sessionKey_ : refreshKey_;
    {
        // The id is recorded before the token leaves this method, so a RevokeUser that follows can
        // find it. The block ends before the observer runs, which may therefore call back into
        // this object.
        std::lock_guard lock(mutex_);
        PruneLocked(now);
        issued_[tokenId] = Issued{kind, userId, now + lifetimeSeconds};
    }
    std::string token = body + "." + Sign(key, body);
    if (onIssued_) {
        onIssued_(kind, token);
    }
    return token;
}

std::optional<TokenClaims> SessionTokens::Verify(TokenKind kind, const std::string& token) const {
    auto firstDot = token.find('.');
    auto lastDot = token.rfind('.');
    // Fewer than two dots is no JWT. With more than two, the slice between the first and last dot
    // contains a dot itself, which the base64 decoder refuses further down.
    if (firstDot == std::string::npos || firstDot == lastDot) {
        return std::nullopt;
    }
    std::string signedPart = token.substr(0, lastDot);
    std::string expected = Sign(kind == TokenKind::Session ? sessionKey_ : refreshKey_, signedPart);
    std::string given = token.substr(lastDot + 1);
    // CRYPTO_memcmp takes the same time wherever the bytes differ, but needs equal lengths, so the
    // size test comes first.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0) {
        return std::nullopt;
    }
    auto payloadText = Base64UrlDecode(token.substr(firstDot + 1, lastDot - firstDot - 1));
    if (!payloadText) {
        return std::nullopt;
    }
    // With exceptions off, bad JSON yields a discarded value, which is not an object and so fails
    // the next test.
    auto payload = nlohmann::json::parse(*payloadText, nullptr, false);
    if (!payload.is_object() || !payload.value("uid", nlohmann::json()).is_string() ||
        !payload.value("exp", nlohmann::json()).is_number_integer()) {
        return std::nullopt;
    }
    TokenClaims claims;
    claims.tokenId = payload.value("tid", "");
    claims.userId = payload["uid"].get<std::string>();
    claims.username = payload.value("usn", "");
    claims.vars = payload.value("vrs", nlohmann::json::object());
    claims.issuedAt = payload.value("iat", int64_t{0});
    claims.expiresAt = payload["exp"].get<int64_t>();
    // The expiry second itself is already too late: with exp 100 a token is good at 99999 ms and
    // refused at 100000 ms.
    if (claims.expiresAt * 1000 <= nowMs_()) {
        return std::nullopt;
    }
    {
        std::lock_guard lock(mutex_);
        if (refused_.count(claims.tokenId) != 0) {
            return std::nullopt;
        }
    }
    return claims;
}

void SessionTokens::ExpireIssuedSessions() {
    std::lock_guard lock(mutex_);
    for (auto it = issued_.begin(); it != issued_.end();) {
        if (it->second.kind == TokenKind::Session) {
            // Recorded before the erase, which invalidates the entry. The expiry goes along so
            // that pruning knows when the id can be forgotten.
            refused_[it->first] = it->second.expiresAt;
            it = issued_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SessionTokens::Revoke(TokenKind kind, const std::string& token, const std::string& userId) {
    // Runs before the lock is taken, because Verify locks the same mutex. Revoking a token a
    // second time returns false, since Verify refuses it by then.
    auto claims = Verify(kind, token);
    if (!claims || claims->userId != userId) {
        return false;
    }
    std::lock_guard lock(mutex_);
    issued_.erase(claims->tokenId);
    refused_[claims->tokenId] = claims->expiresAt;
    return true;
}

void SessionTokens::RevokeUser(const std::string& userId) {
    std::lock_guard lock(mutex_);
    for (auto it = issued_.begin(); it != issued_.end();) {
        if (it->second.userId == userId) {
            refused_[it->first] = it->second.expiresAt;
            it = issued_.erase(it);
        } else {
            ++it;
        }
    }
}

// The caller holds mutex_. Sweeps are at least 60 seconds apart: after one at 1000, a call at 1059
// does nothing and one at 1060 sweeps.
void SessionTokens::PruneLocked(int64_t nowSeconds) {
    if (nowSeconds - lastPrune_ < 60) {
        return;
    }
    lastPrune_ = nowSeconds;
    std::erase_if(issued_, [&](const auto& entry) { return entry.second.expiresAt <= nowSeconds; });
    // Forgetting a refused id here does not bring its token back, because Verify turns it down by
    // its expiry from the same second on.
    std::erase_if(refused_, [&](const auto& entry) { return entry.second <= nowSeconds; });
}

} // namespace gameserver::local
