#include <atomic>

#include <gtest/gtest.h>

#include "testing/servers/gameserver/SessionTokens.h"

namespace gameserver::local {
namespace {

class SessionTokensTest : public ::testing::Test {
protected:
    std::atomic<int64_t> now{1'700'000'000'000};
    SessionTokens tokens{"", "", [this] { return now.load(); }};
};

TEST_F(SessionTokensTest, IssuedTokensVerifyWithTheirClaims) {
    std::string token = tokens.Issue(TokenKind::Session, "user-1", "alice", {{"k", "v"}}, 60);
    auto claims = tokens.Verify(TokenKind::Session, token);
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->userId, "user-1");
    EXPECT_EQ(claims->username, "alice");
    EXPECT_EQ(claims->vars["k"], "v");
    EXPECT_EQ(claims->issuedAt, 1'700'000'000);
    EXPECT_EQ(claims->expiresAt, 1'700'000'060);
    EXPECT_FALSE(claims->tokenId.empty());
    EXPECT_EQ(*Base64UrlDecode(token.substr(0, token.find('.'))), R"({"alg":"HS256","typ":"JWT"})");
}

TEST_F(SessionTokensTest, RefusesForgedWrongKindExpiredAndEarlyExpiredTokens) {
    std::string token = tokens.Issue(TokenKind::Session, "user-1", "alice", {}, 60);
    std::string refresh = tokens.Issue(TokenKind::Refresh, "user-1", "alice", {}, 600);

    // A payload swapped for another user's keeps the old signature.
    std::string otherPayload = Base64UrlEncode(R"({"uid":"admin","usn":"x","exp":9999999999,"iat":0})");
    auto first = token.find('.');
    auto last = token.rfind('.');
    std::string forged = token.substr(0, first + 1) + otherPayload + token.substr(last);
    // A token signed by another server.
    SessionTokens other("", "", [this] { return now.load(); });
    std::string foreign = other.Issue(TokenKind::Session, "user-1", "alice", {}, 60);

    for (const std::string& bad :
         {forged, foreign, refresh, std::string("a.b"), std::string(""), token + "x"}) {
        EXPECT_FALSE(tokens.Verify(TokenKind::Session, bad)) << bad;
    }
    EXPECT_FALSE(tokens.Verify(TokenKind::Refresh, token));
    EXPECT_TRUE(tokens.Verify(TokenKind::Refresh, refresh));

    now += 60'000;
    EXPECT_FALSE(tokens.Verify(TokenKind::Session, token)) << "expired at exp";
    EXPECT_TRUE(tokens.Verify(TokenKind::Refresh, refresh));

    std::string fresh = tokens.Issue(TokenKind::Session, "user-1", "alice", {}, 60);
    tokens.ExpireIssuedSessions();
    EXPECT_FALSE(tokens.Verify(TokenKind::Session, fresh));
    EXPECT_TRUE(tokens.Verify(TokenKind::Refresh, refresh)) << "early expiry leaves refresh tokens";
    EXPECT_TRUE(
        tokens.Verify(TokenKind::Session, tokens.Issue(TokenKind::Session, "user-1", "alice", {}, 60)))
        << "sessions issued afterwards are good";
}

TEST_F(SessionTokensTest, RevokedTokensAreRefusedOnlyForTheirOwner) {
    std::string session = tokens.Issue(TokenKind::Session, "user-1", "alice", {}, 60);
    std::string refresh = tokens.Issue(TokenKind::Refresh, "user-1", "alice", {}, 600);
    std::string bobs = tokens.Issue(TokenKind::Session, "user-2", "bob", {}, 60);

    EXPECT_FALSE(tokens.Revoke(TokenKind::Session, bobs, "user-1")) << "not alice's to end";
    EXPECT_FALSE(tokens.Revoke(TokenKind::Session, refresh, "user-1")) << "a refresh token is no session";
    EXPECT_TRUE(tokens.Verify(TokenKind::Session, bobs));
    EXPECT_TRUE(tokens.Revoke(TokenKind::Refresh, refresh, "user-1"));
    EXPECT_FALSE(tokens.Verify(TokenKind::Refresh, refresh));
    EXPECT_TRUE(tokens.Verify(TokenKind::Session, session));

    std::string second = tokens.Issue(TokenKind::Refresh, "user-1", "alice", {}, 600);
    tokens.RevokeUser("user-1");
    EXPECT_FALSE(tokens.Verify(TokenKind::Session, session));
    EXPECT_FALSE(tokens.Verify(TokenKind::Refresh, second));
    EXPECT_TRUE(tokens.Verify(TokenKind::Session, bobs));
    EXPECT_TRUE(
        tokens.Verify(TokenKind::Session, tokens.Issue(TokenKind::Session, "user-1", "alice", {}, 60)))
        << "tokens issued afterwards are good";

    // A revoked token stays refused after the pruning that follows its expiry would have dropped it.
    now += 600'000;
    tokens.Issue(TokenKind::Session, "user-3", "carol", {}, 60);
    EXPECT_FALSE(tokens.Verify(TokenKind::Refresh, second));
}

TEST_F(SessionTokensTest, GivenKeysMakeTokensPortableBetweenServers) {
    SessionTokens a("session-key", "refresh-key", [this] { return now.load(); });
    SessionTokens b("session-key", "refresh-key", [this] { return now.load(); });
    EXPECT_TRUE(b.Verify(TokenKind::Session, a.Issue(TokenKind::Session, "u", "n", {}, 60)));
    EXPECT_THROW(SessionTokens("same", "same", [] { return int64_t{0}; }), std::invalid_argument);
}

TEST(Base64Test, RoundTripsAndRefusesForeignCharacters) {
    for (std::string bytes : {std::string(""), std::string("f"), std::string("fo"), std::string("foo"),
                              std::string("\xff\xfe\x00\x01", 4)}) {
        EXPECT_EQ(Base64UrlDecode(Base64UrlEncode(bytes)), bytes);
    }
    EXPECT_EQ(Base64UrlEncode("\xfb\xff"), "-_8");
    EXPECT_EQ(Base64Decode("dGVzdDo="), "test:");
    EXPECT_FALSE(Base64UrlDecode("ab+c"));
    EXPECT_FALSE(Base64UrlDecode("a"));
    EXPECT_FALSE(Base64Decode("ab c"));
}

} // namespace
} // namespace gameserver::local
