/*
 * Checks how a Session is built from JWT text, how it judges expiry, how it takes new tokens, and
 * what its text form gives away, then checks the base64 codec by itself. Each session test builds
 * its tokens with the testsupport helpers and hands them to Session::Restore or
 * Session::FromAuthentication. Claim times are offsets from a manual wall clock that the fixture
 * installs, so results don't depend on real time or on how long a test runs.
 */
#include "runtime/gameserver/Session.h"

#include "runtime/base/WallClock.h"
#include "runtime/gameserver/tests/GameServerTestSupport.h"

#include <gtest/gtest.h>

namespace gameserver {
namespace {

using testsupport::MakeJwt;
using testsupport::MakeToken;

// Member order matters, since members initialize in declaration order: the clock must exist before
// the scope installs it, and now_ must be read after that to come from the manual clock.
class SessionTest : public ::testing::Test {
protected:
    std::shared_ptr<base::ManualWallClock> wall_ = std::make_shared<base::ManualWallClock>();
    base::ScopedWallClock scope_{wall_};
    std::int64_t now_ = base::DateTime::UtcNow().ToUnixTimeSeconds();
};

TEST_F(SessionTest, RestoreReadsTheClaimsOfTheAuthToken) {
    json::Tree payload = json::Tree::object();
    payload["uid"] = "9f1c-user";
    payload["usn"] = "Mare Owner";
    payload["exp"] = now_ + 3600;
    payload["iat"] = now_ - 60;
    payload["vrs"] = {{"device", "phone"}};
    auto session = Session::Restore(MakeJwt(payload));
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->UserId(), "9f1c-user");
    EXPECT_EQ(session->Username(), "Mare Owner");
    EXPECT_EQ(session->ExpireTime().ToUnixTimeSeconds(), now_ + 3600);
    EXPECT_EQ(session->CreateTime().ToUnixTimeSeconds(), now_ - 60);
    EXPECT_EQ(session->Vars().at("device"), "phone");
    // A restored session counts as not created, unlike one from FromAuthentication with its flag
    // set to true.
    EXPECT_FALSE(session->Created());
    EXPECT_FALSE(session->HasRefreshToken());
    EXPECT_TRUE(session->RefreshToken().empty());
}

TEST_F(SessionTest, PayloadInTheUrlSafeAlphabetIsRead) {
    // "?>>" and "~~~" encode to base64 digits 62 and 63, which JWTs write as "-" and "_".
    json::Tree payload = json::Tree::object();
    payload["uid"] = "u";
    payload["usn"] = "?>>~~~??";
    payload["exp"] = now_ + 10;
    const std::string token = MakeJwt(payload);
    const std::string body = token.substr(token.find('.') + 1);
    // Guards the sample itself: without a "-" or "_" in the token, the username check below would
    // pass without exercising the URL-safe digits.
    ASSERT_TRUE(body.find('-') != std::string::npos || body.find('_') != std::string::npos) << body;
    auto session = Session::Restore(token);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->Username(), "?>>~~~??");
}

TEST_F(SessionTest, RestoreRefusesEmptyAndUnreadableTokens) {
    const std::string cases[] = {
        "",
        "no-dots-at-all",
        "a.b",                                                  // payload not base64 JSON
        "a." + testsupport::Base64Url("[1,2]") + ".c",          // not an object
        "a." + testsupport::Base64Url(R"({"uid":"x"})") + ".c", // no expiry
        "a.%%%.c",
    };
    for (const auto& token : cases) {
        // Refusal is a null result, not an exception, so callers must test the pointer before use.
        EXPECT_EQ(Session::Restore(token), nullptr) << token;
    }
}

TEST_F(SessionTest, EmptyRefreshTokenMeansNone) {
    auto session = Session::Restore(MakeToken("u", "n", now_ + 100, now_), std::string());
    ASSERT_NE(session, nullptr);
    EXPECT_FALSE(session->HasRefreshToken());
    // With no refresh token there is no expiry to compare, and the session reports the refresh as
    // expired rather than valid.
    EXPECT_TRUE(session->IsRefreshExpired());

    auto withRefresh =
        Session::Restore(MakeToken("u", "n", now_ + 100, now_), MakeToken("u", "n", now_ + 9000, now_));
    ASSERT_NE(withRefresh, nullptr);
    EXPECT_TRUE(withRefresh->HasRefreshToken());
    EXPECT_EQ(withRefresh->RefreshExpireTime().ToUnixTimeSeconds(), now_ + 9000);
    EXPECT_FALSE(withRefresh->IsRefreshExpired());
}

// The expiry second itself counts as expired: with exp at now_ + 30, second 29 is still valid and
// second 30 is not.
TEST_F(SessionTest, ExpiryIsJudgedAtTheGivenUtcTime) {
    auto session = Session::Restore(MakeToken("u", "n", now_ + 30, now_));
    ASSERT_NE(session, nullptr);
    const base::DateTime now = base::DateTime::UtcNow();
    EXPECT_FALSE(session->IsExpired());
    EXPECT_FALSE(session->HasExpired(now.AddSeconds(29)));
    EXPECT_TRUE(session->HasExpired(now.AddSeconds(30)));
    EXPECT_TRUE(session->HasExpired(now.AddSeconds(60)));

    // IsExpired reads the clock on each call, so moving it 31 seconds flips the same session
    // without touching it.
    wall_->AdvanceTicks(31 * base::TimeSpan::TicksPerSecond);
    EXPECT_TRUE(session->IsExpired());
}

TEST_F(SessionTest, TextFormCarriesNoToken) {
    const std::string auth = MakeToken("user-42", "Rider", now_ + 100, now_);
    const std::string refresh = MakeToken("user-42", "Rider", now_ + 1000, now_);
    auto session = Session::FromAuthentication(auth, refresh, true);
    ASSERT_NE(session, nullptr);
    const std::string text = session->ToString();
    EXPECT_NE(text.find("user-42"), std::string::npos);
    EXPECT_NE(text.find("Rider"), std::string::npos);
    EXPECT_NE(text.find("Created: True"), std::string::npos);
    // The auth token shows up only as its length.
    EXPECT_NE(text.find(std::to_string(auth.size()) + " chars"), std::string::npos);
    for (const auto& token : {auth, refresh}) {
        EXPECT_EQ(text.find(token), std::string::npos);
        // No segment of a token either (the signature is shared, the payload is not).
        EXPECT_EQ(text.find(token.substr(token.find('.') + 1, 20)), std::string::npos);
    }
}

TEST_F(SessionTest, UpdateTakesNewTokensAndKeepsTheRefreshTokenWhenNoneCame) {
    const std::string refresh = MakeToken("u", "n", now_ + 1000, now_);
    // The token ran out 10 seconds ago, yet Restore accepts it: expiry is a state to query, not a
    // reason to refuse.
    auto session = Session::Restore(MakeToken("u", "old", now_ - 10, now_ - 100), refresh);
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->IsExpired());

    EXPECT_TRUE(session->Update(MakeToken("u", "new", now_ + 500, now_), ""));
    EXPECT_FALSE(session->IsExpired());
    EXPECT_EQ(session->Username(), "new");
    EXPECT_EQ(session->RefreshToken(), refresh);

    // Copied before the failing call, so the comparison is against the old value. A refused Update
    // must leave both tokens alone, and "other" isn't adopted either.
    const std::string before = session->AuthToken();
    EXPECT_FALSE(session->Update("garbage", "other"));
    EXPECT_EQ(session->AuthToken(), before);
    EXPECT_EQ(session->RefreshToken(), refresh);
}

TEST(Base64Test, RoundTripsEveryLengthAndRefusesForeignCharacters) {
    // The explicit length is needed because the text starts with a NUL, where the plain
    // constructor would stop. The 11 bytes include the literal's own terminator. The prefixes
    // cover every remainder modulo 3, and 0xfe and 0xff bring in digits 62 and 63.
    const std::string bytes = std::string("\0\x01\xfe\xff horse", 11);
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        const std::string part = bytes.substr(0, n);
        EXPECT_EQ(Base64Decode(Base64Encode(part)), part) << n;
        EXPECT_EQ(Base64Decode(testsupport::Base64Url(part)), part) << n;
    }
    // Four bytes are one full group of three plus one left over, hence two padding signs.
    EXPECT_EQ(Base64Encode("key:"), "a2V5Og==");
    EXPECT_FALSE(Base64Decode("ab$d").has_value());
    // Four digits give three bytes, but the fifth alone holds just 6 bits, too few for a byte.
    EXPECT_FALSE(Base64Decode("abcde").has_value());
}

} // namespace
} // namespace gameserver
