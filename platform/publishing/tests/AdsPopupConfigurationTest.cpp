// The backend's ad-popup parameters on their way to the SDK's popup manager: texts to typed values,
// JSON texts parsed only when sound and small, nothing sent for an empty configuration, and the
// popup manager reached on Android only.
#include "platform/publishing/AdsControlManager.h"
#include "platform/publishing/AdsControlUtil.h"
#include "runtime/engine/app/Application.h"
#include "runtime/sdk/PublisherSdk.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace adspubtest {
namespace {

// Checks the conversion by itself, one parameter at a time, and then the whole path from the
// backend's parameters to the SDK. On that path the control manager is given a parameter tree, and
// the test reads what came out from the publisher SDK's call journal. The platform decides how far
// a configuration gets, so the Android test sets it before its first update. Both update tests use
// the same parameters, which makes their outcomes comparable.
class AdsPopupConfigurationTest : public hftest::EngineFixture {
protected:
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    // A call that merely mentions the popup manager in its arguments is left out.
    std::vector<std::string> PopupManagerCalls() {
        std::vector<std::string> calls;
        for (const std::string& call : sdk::PublisherSdk::Current().Calls()) {
            if (call.rfind("getPopUpMgr.", 0) == 0) {
                calls.push_back(call);
            }
        }
        return calls;
    }
};

TEST_F(AdsPopupConfigurationTest, TextsBecomeTypedValues) {
    struct Case {
        const char* name;
        json::Tree value;
        json::Tree typed;
        bool warns;
    };
    // Valid JSON of 71,683 characters, nearly all of it blanks, so its size is the one reason it
    // can stay text.
    const std::string longList = "[" + std::string(70 * 1024, ' ') + "1]";
    // Balanced brackets, 200 characters in all, so the nesting depth is what stops the parse and
    // not the size cap.
    const std::string deepList = std::string(100, '[') + std::string(100, ']');
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one. 1e999 overflows a double and stays text without a warning. The warning belongs
    // to texts that look like JSON by their first bracket or brace and are not accepted.
    const std::vector<Case> cases = {
        {"digits", "42", 42, false},
        {"a large whole number", "9007199254740993", json::Tree(std::int64_t{9007199254740993}), false},
        {"a decimal point", "3.5", 3.5, false},
        {"true", "true", true, false},
        {"False, any case", "False", false, false},
        {"a JSON list", " [1, \"a\"]", json::Tree::parse(R"([1,"a"])"), false},
        {"a JSON object", R"({"cap":3})", json::Tree::parse(R"({"cap":3})"), false},
        {"a brace that is no JSON", "{not json", "{not json", true},
        {"a JSON text over the size cap", longList, longList, true},
        {"a JSON text nested too deep", deepList, deepList, true},
        {"plain text", "interstitial", "interstitial", false},
        {"not infinite", "1e999", "1e999", false},
        {"not text", 7, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Most cases expect no warning, so the message of an earlier case must not linger in the
        // log.
        ClearLog();
        json::Tree parameters = json::Tree::object();
        parameters["p"] = c.value;
        std::optional<json::Tree> typed = platform::AdsControlUtil::ToInDepthJsonObject(&parameters);
        ASSERT_TRUE(typed.has_value());
        EXPECT_EQ((*typed)["p"], c.typed);
        EXPECT_EQ(LogContains("parse failed for json string: "), c.warns);
    }
    // A null tree gives no value at all, which callers can tell apart from an empty object.
    EXPECT_FALSE(platform::AdsControlUtil::ToInDepthJsonObject(nullptr).has_value());
}

// Both values are texts, as the backend sends them, so a number and an object on the SDK's side
// prove the conversion ran.
json::Tree AdsPopupParameters() {
    json::Tree parameters = json::Tree::object();
    parameters["interstitialCap"] = "3";
    parameters["rules"] = R"({"after":"level"})";
    return parameters;
}

TEST_F(AdsPopupConfigurationTest, OffAndroidTheConfigurationIsOnlyLogged) {
    const json::Tree parameters = AdsPopupParameters();
    platform::AdsControlManager::Instance()->UpdatePopupConfiguration(&parameters);
    ExpectLogContains("update config: ");
    EXPECT_TRUE(PopupManagerCalls().empty());
}

TEST_F(AdsPopupConfigurationTest, OnAndroidATypedConfigurationReachesThePopupManager) {
    const json::Tree parameters = AdsPopupParameters();
    const json::Tree empty = json::Tree::object();
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    // Neither an empty object nor null may reach the popup manager; the journal is read after both
    // and before the real configuration is sent.
    platform::AdsControlManager::Instance()->UpdatePopupConfiguration(&empty);
    platform::AdsControlManager::Instance()->UpdatePopupConfiguration(nullptr);
    ExpectLogContains("empty config json");
    EXPECT_TRUE(PopupManagerCalls().empty());
    platform::AdsControlManager::Instance()->UpdatePopupConfiguration(&parameters);
    const auto calls = PopupManagerCalls();
    ASSERT_EQ(calls.size(), 1u);
    const std::string prefix = "getPopUpMgr.onRemoteConfigReady(";
    ASSERT_EQ(calls[0].rfind(prefix, 0), 0u);
    // What lies between the prefix and the closing parenthesis is the argument. It is compared as
    // a tree, so spacing in the text does not matter.
    const json::Tree sent = json::Tree::parse(
        calls[0].substr(prefix.size(), calls[0].size() - prefix.size() - 1), nullptr, false);
    EXPECT_EQ(sent, json::Tree::parse(R"({"interstitialCap":3,"rules":{"after":"level"}})"));
}

} // namespace
} // namespace adspubtest
