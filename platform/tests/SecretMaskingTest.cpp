// Every secret name of the one list, with values of every form, through every log, echo and report
// that prints it: the text is valid UTF-8 and never shows the secret. Names that only look alike
// stay readable, and the support service's ids follow their own pattern of asterisks.
#include "analytics/MirraFlurry.h"
#include "framework/core/debug/DebugReportMasker.h"
#include "framework/core/logging/SecretMasker.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/net/ConnectionHandler.h"
#include "framework/net/SyncDataExchange.h"
#include "platform/ExtraInfoManager.h"
#include "platform/messaging/DDNAPushUtil.h"
#include "platform/messaging/DeepLinkReceiver.h"
#include "platform/messaging/DeepLinkResult.h"
#include "platform/messaging/InAppMessage.h"
#include "platform/services/HelpShiftSettings.h"
#include "runtime/base/Utf8.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/debug/MWDebug.h"
#include "studio/core/logging/DataUtil.h"
#include "studio/core/settings/SettingsGroup.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace secretmaskingtest {

using Tree = json::Tree;

// Walks the text one character at a time. A length of 0 marks a malformed sequence, and returning
// there also keeps the loop from standing still. Empty text is valid.
bool IsValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = base::Utf8CharLength(text, i);
        if (n == 0) {
            return false;
        }
        i += n;
    }
    return true;
}

// Names from the one list, in the spellings the game, its servers and its SDKs use.
const char* const kSecretNames[] = {"token",
                                    "accessToken",
                                    "socialToken",
                                    "userToken",
                                    "registerToken",
                                    "pushToken",
                                    "api_key",
                                    "apiKey",
                                    "apikey",
                                    "couponKey",
                                    "secret",
                                    "clientSecret",
                                    "password",
                                    "passwd",
                                    "pwd",
                                    "auth",
                                    "session",
                                    "email",
                                    "playerEmail",
                                    "id",
                                    "playerId",
                                    "playerID",
                                    "userid",
                                    "user_id",
                                    "nakama_user_id",
                                    "googlePlayId",
                                    "facebookId",
                                    "deviceId",
                                    "device_id",
                                    "deviceUniqueIdentifier",
                                    "transaction_id",
                                    "deep_link_sub1",
                                    "deepLinkSub1",
                                    "deepLinkRawResult",
                                    "receipt",
                                    "signature",
                                    "idfa",
                                    "platformId",
                                    "clientUserId",
                                    "coupon"};

// Names that only look like secrets.
const char* const kPlainNames[] = {"valid",     "paid",    "keyboard",         "monkey",       "shopName",
                                   "userLevel", "android", "tokenCount_total", "sessionNumber"};

// One shape a secret value can take. The label appears in failure messages; the value is a JSON
// tree, so that numbers, lists and objects can be tested as well as text.
struct Form {
    const char* what;
    Tree value;
    // What must not show anywhere in the output: the middle of the secret.
    std::vector<std::string> hidden;
};

std::vector<Form> Forms() {
    // Shared by the plain, nested and list forms, so all three look for the same hidden middle.
    const std::string longText = "SECRETVALUE-0123456789-END";
    // Masked text may keep four characters at each end, so the hidden part is a middle piece:
    // 918273645546372819 may show 9182 and 2819, but not 7364554637. The emoji repeat in pairs, so
    // their hidden run is six long; a run of two or four would also be found in the visible ends.
    // Literals are split after some escapes because "\xA7" directly followed by "e" would be read
    // as one longer escape.
    return {
        {"empty", "", {}},
        {"one character", "\xC2\xA7", {"\xC2\xA7"}},
        {"short", "q7\xD0\x96x", {"q7\xD0\x96x"}},
        {"long", longText, {"ETVALUE-0123456789-"}},
        {"non-ASCII e-mail",
         "\xC3\xBCr\xC3\xBCn.\xC3\xA7i\xC3\xA7"
         "ek@\xC3\xB6rnek-alan.com",
         {"\xC3\xA7i\xC3\xA7"
          "ek@\xC3\xB6rnek-alan"}},
        {"Japanese",
         "\xE7\xA7\x98\xE5\xAF\x86\xE3\x81\xAE\xE3\x83\x88\xE3\x83\xBC\xE3\x82\xAF\xE3\x83\xB3\xE6\x96\x87"
         "\xE5\xAD\x97\xE5\x88\x97",
         {"\xE3\x83\x88\xE3\x83\xBC\xE3\x82\xAF"}},
        {"Cyrillic",
         "\xD1\x81\xD0\xB5\xD0\xBA\xD1\x80\xD0\xB5\xD1\x82-\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87-"
         "\xD0\xB4\xD0\xBE\xD1\x81\xD1\x82\xD1\x83\xD0\xBF",
         {"\xD1\x82-\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87-"}},
        {"emoji",
         "\xF0\x9F\x90\xB4\xF0\x9F\x94\x91\xF0\x9F\x90\xB4\xF0\x9F\x94\x91\xF0\x9F\x90\xB4\xF0\x9F\x94\x91"
         "\xF0\x9F\x90\xB4\xF0\x9F\x94\x91\xF0\x9F\x90\xB4\xF0\x9F\x94\x91",
         {"\xF0\x9F\x90\xB4\xF0\x9F\x94\x91\xF0\x9F\x90\xB4\xF0\x9F\x94\x91\xF0\x9F\x90\xB4\xF0\x9F\x94"
          "\x91"}},
        {"number", 918273645546372819LL, {"7364554637"}},
        {"nested object",
         Tree{{"inner", longText}, {"deeper", Tree{{"n", 918273645546372819LL}}}},
         {"ETVALUE-0123456789-", "7364554637"}},
        {"list", Tree::array({longText, 918273645546372819LL}), {"ETVALUE-0123456789-", "7364554637"}},
    };
}

// The echo's parameter value for a tree of the forms above.
std::any AnyOf(const Tree& value) {
    // Rebuilds the JSON value from the types the analytics echo receives: text, integer, list and
    // map, each wrapped in std::any. Lists and objects recurse, so a secret stays at its original
    // depth.
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number()) {
        // The integer type keeps all 18 digits; a double would round them, and the hidden digits
        // could then be missing for the wrong reason.
        return value.get<long long>();
    }
    if (value.is_array()) {
        std::vector<std::any> list;
        for (const Tree& item : value) {
            list.push_back(AnyOf(item));
        }
        return list;
    }
    // Whatever is left is treated as an object. That holds because the forms contain only strings,
    // integers, lists and objects.
    std::map<std::string, std::any> members;
    for (auto it = value.begin(); it != value.end(); ++it) {
        members[it.key()] = AnyOf(it.value());
    }
    return members;
}

// A log text of "name": value as a line of a log would hold it.
std::string TextOf(const std::string& name, const Tree& value) {
    // Puts the secret into the line twice, as JSON and as name=value. For token and abc this
    // gives: sent {"token":"abc"} and token=abc done. A masker that knows only one notation leaves
    // the other readable.
    return "sent " + json::Dump(Tree{{name, value}}) + " and " + name + "=" +
           (value.is_string() ? value.get<std::string>() : json::Dump(value)) + " done";
}

// One route by which a secret can reach readable text. The function places the name and value
// where that route carries them and returns what would be printed.
struct Way {
    const char* what;
    std::function<std::string(const std::string& name, const Tree& value)> print;
};

// Every character of a name percent-encoded, as a link may carry it ("%63%6F..." for "co...").
std::string EncodedName(const std::string& name) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        out += '%';
        // The high half of the byte comes first, then the low one: 'k' is 0x6B and becomes %6B.
        // Letters need no encoding in a link, so a masker that compares names without decoding
        // them would miss these.
        out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
        out += hex[static_cast<unsigned char>(c) & 0xF];
    }
    return out;
}

// Text is returned bare, since dumping it would add quotes and escapes; all other values become
// their JSON text.
std::string TextValue(const Tree& v) {
    return v.is_string() ? v.get<std::string>() : json::Dump(v);
}

// What the log caught while `act` ran, one line after the other.
std::string LoggedBy(hftest::LogCapture& log, const std::function<void()>& act) {
    // Cleared first, so that the result holds only lines written by the action and not those of
    // earlier names and forms.
    log.Clear();
    act();
    std::string text;
    for (const auto& line : log.Lines()) {
        text += line.message + "\n";
    }
    return text;
}

// The routes that read their output back from the log keep a reference to it, so the returned list
// must not outlive the capture passed in.
std::vector<Way> Ways(hftest::LogCapture& log) {
    return {
        {"a log line",
         [](const std::string& n, const Tree& v) { return fw::SecretMasker::Mask(TextOf(n, v)); }},
        {"the mailed log report",
         [](const std::string& n, const Tree& v) { return fw::DebugReportMasker::Mask(TextOf(n, v), {}); }},
        {"the on-screen log",
         [](const std::string& n, const Tree& v) { return studio::MWDebug::MaskLine(TextOf(n, v)); }},
        {"the sync log",
         [](const std::string& n, const Tree& v) {
             return fw::SyncDataExchange::MaskedAnswer(json::Dump(Tree{{"player", Tree{{n, v}}}}), 100000);
         }},
        {"the request log's address",
         [](const std::string& n, const Tree& v) {
             // The secret stands between two ordinary parameters and its value is not
             // percent-encoded, so JSON values put quotes, braces and commas into the address as
             // they are.
             return fw::ConnectionHandler::MaskUrlSecrets(
                 "https://h.test/players/x?type=a&" + n + "=" +
                 (v.is_string() ? v.get<std::string>() : json::Dump(v)) + "&z=1");
         }},
        {"the settings override log",
         [](const std::string& n, const Tree& v) {
             return studio::SettingsUtil::RedactSecrets(json::Dump(Tree{{n, v}}));
         }},
        {"the analytics echo",
         [](const std::string& n, const Tree& v) {
             // The echo takes std::any values, hence the conversion. The ordinary "level" beside
             // the secret makes it one parameter among several.
             return analytics::MirraFlurry::EchoText("someEvent", {{n, AnyOf(v)}, {"level", 3}});
         }},
        {"a push payload",
         [](const std::string& n, const Tree& v) {
             return platform::DDNAPushUtil::PayloadForLog(json::Dump(Tree{{n, v}, {"promoType", "GEMS"}}));
         }},
        {"a deep link",
         [](const std::string& n, const Tree& v) {
             // The name lies two objects below the top, so masking only the outermost members
             // would not reach it.
             return platform::DDNAPushUtil::PayloadForLog(
                 json::Dump(Tree{{"status", "FOUND"}, {"deepLink", Tree{{"click_event", Tree{{n, v}}}}}}));
         }},
        {"a link whose parameter names are percent-encoded",
         [](const std::string& n, const Tree& v) {
             return fw::SecretMasker::MaskUrl("app://x?" + EncodedName(n) + "=" + TextValue(v) + "#frag");
         }},
        {"a link whose parameters stand in its fragment",
         [](const std::string& n, const Tree& v) {
             // The parameters come after the '#', so a masker that stops at the fragment would
             // print them in full.
             return fw::SecretMasker::MaskUrl("app://x#section?" + n + "=" + TextValue(v));
         }},
        {"the extra-info log",
         [&log](const std::string& n, const Tree& v) {
             return LoggedBy(log, [&] {
                 platform::ExtraInfoManager::Instance()->ReceiveInfo({{n, TextValue(v)}}, "t");
             });
         }},
        {"the deep link's log",
         [&log](const std::string& n, const Tree& v) {
             // Here the tested name is only the link's value, while the secret itself is carried
             // under deep_link_sub1 in every case.
             const Tree link{{"status", "FOUND"},
                             {"deepLink", Tree{{"deep_link_value", n}, {"deep_link_sub1", TextValue(v)}}}};
             return LoggedBy(log, [&] {
                 platform::DeepLinkReceiver().OnDeepLinkReceived(
                     platform::DeepLinkResult::Parse(json::Dump(link)));
             });
         }},
        {"a sync answer cut short",
         [](const std::string& n, const Tree& v) {
             const std::string whole = json::Dump(Tree{{"player", Tree{{n, v}, {"level", 3}}}});
             // The 12 bytes removed are exactly the length of ,"level":3}} so if that member is
             // written last, the secret stays whole and only the end of the JSON is lost. If the
             // secret is written last, the cut runs into it and can split a multi-byte character.
             // Either way the text no longer parses, and masking must work without a JSON tree.
             // Even the shortest text is longer than 12 bytes, so the subtraction cannot wrap.
             return fw::SyncDataExchange::MaskedAnswer(whole.substr(0, whole.size() - 12), 100000);
         }},
        {"a sync answer with text after it",
         [](const std::string& n, const Tree& v) {
             // The text after the object keeps the whole from parsing as JSON, and \xE9 followed
             // by a space is not valid UTF-8, so the output must also repair it.
             return fw::SyncDataExchange::MaskedAnswer(json::Dump(Tree{{n, v}}) + " \xE9 trailing", 100000);
         }},
        {"a form-encoded error page",
         [](const std::string& n, const Tree& v) {
             // This answer is not JSON at all; the secret has to be recognised by its name=value
             // notation between the '&' signs.
             return fw::SyncDataExchange::MaskedAnswer("error=denied&" + n + "=" + TextValue(v) + "&x=1",
                                                       100000);
         }},
        {"an in-app message",
         [](const std::string& n, const Tree& v) {
             platform::InAppMessage message;
             message.data = std::map<std::string, std::string>{
                 {n, v.is_string() ? v.get<std::string>() : json::Dump(v)}};
             // The same secret goes into the message's data and into the link of its action. Both
             // texts are joined, so one search covers the two.
             platform::MessageAction action{"app://x?" + n + "=" +
                                            (v.is_string() ? v.get<std::string>() : json::Dump(v))};
             return message.ToString() + " " + action.ToString();
         }},
    };
}

class SecretMaskingTest : public hftest::EngineFixture {
protected:
    // The reset stands here and not at the end of a test because TearDown() also runs after a
    // failed ASSERT has left the test body early. It comes before the base class takes the engine
    // down.
    void TearDown() override {
        fw::BuildSettings::Reset();
        EngineFixture::TearDown();
    }
};

// Runs the full product of routes, names and forms, so a new entry in one of the lists is checked
// against all entries of the others.
TEST_F(SecretMaskingTest, EverySecretNameInEveryFormIsMaskedByEveryLogAndEcho) {
    fw::BuildSettings::set_DevelopmentBuild(true);
    for (const Way& way : Ways(log())) {
        for (const char* name : kSecretNames) {
            // Asks the list directly, so that a name missing from it is reported as such and not
            // only as leaked text in some route.
            EXPECT_TRUE(fw::SecretMasker::IsSecretName(name)) << name;
            for (const Form& form : Forms()) {
                // Names the route, the secret's name and the form, since the failing output alone
                // would not show which combination produced it.
                SCOPED_TRACE(std::string(way.what) + ", " + name + ", " + form.what);
                std::string out;
                // A throw has to stop the test: the output would stay empty, and an empty text
                // passes both checks below. It is declared outside the macro so that the result
                // can be used afterwards.
                ASSERT_NO_THROW(out = way.print(name, form.value));
                EXPECT_TRUE(IsValidUtf8(out)) << out;
                // The empty form has nothing to hide, so for it only the absence of a throw and
                // the valid encoding count.
                for (const std::string& hidden : form.hidden) {
                    EXPECT_EQ(out.find(hidden), std::string::npos) << out;
                }
            }
        }
    }
}

// Names such as "monkey", "paid" and "tokenCount_total" contain "key", "id" or "token" as mere
// letters or in another role. Matching on any such substring would make ordinary log lines
// unreadable.
TEST_F(SecretMaskingTest, NamesThatOnlyLookLikeSecretsStayReadable) {
    for (const char* name : kPlainNames) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(fw::SecretMasker::IsSecretName(name));
        // The value has 19 characters, so masking would shorten it and the search for the whole
        // text would fail.
        EXPECT_NE(
            fw::SecretMasker::Mask(std::string(name) + "=readable-value-here").find("readable-value-here"),
            std::string::npos);
        // The value is wrapped as std::string because a bare literal would be stored in the
        // std::any as a const char*, a different type.
        EXPECT_NE(analytics::MirraFlurry::EchoText("e", {{name, std::string("readable-value-here")}})
                      .find("readable-value-here"),
                  std::string::npos);
    }
}

TEST_F(SecretMaskingTest, TheMaskerCutsCharactersNotBytesAndRepairsBrokenText) {
    struct Case {
        std::string secret;
        std::string masked;
    };
    // Up to eight characters give "***", which also hides whether the secret was empty; from nine
    // on, four remain at each end. Five emoji take 20 bytes but count as five characters, so they
    // are hidden completely. In the last case each broken byte counts as one character: eleven in
    // all, of which three are hidden.
    const Case cases[] = {
        {"", "***"},
        {"abcdefgh", "***"},
        {"abcdefghi", "abcd...fghi"},
        // "ü" is two bytes: a byte cut would leave half of it at either end.
        {"\xC3\xBCr\xC3\xBCn.\xC3\xA7i\xC3\xA7"
         "ek@\xC3\xB6rnek.com.\xC3\xA7\xC3\xBC",
         "\xC3\xBCr\xC3\xBCn...m.\xC3\xA7\xC3\xBC"},
        {"\xF0\x9F\x90\xB4\xF0\x9F\x94\x91\xF0\x9F\x90\xB4\xF0\x9F\x94\x91\xF0\x9F\x90\xB4", "***"},
        // Broken bytes read as U+FFFD.
        {"\xFF\xFE"
         "abcdefgh\xC3",
         "\xEF\xBF\xBD\xEF\xBF\xBD"
         "ab...fgh\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::SystemInfo::MaskSecret(c.secret), c.masked) << c.secret;
        // Checked separately from the expected text, so an expectation that itself contained
        // broken bytes would not pass unnoticed.
        EXPECT_TRUE(IsValidUtf8(engine::SystemInfo::MaskSecret(c.secret)));
    }
}

// The support service writes its ids and keys with its own pattern: the first and last 4 characters,
// and one asterisk more than the characters hidden; a key of 8 characters or fewer stays readable.
TEST_F(SecretMaskingTest, TheSupportServiceMasksItsIdsWithItsOwnPattern) {
    struct Case {
        std::string id;
        std::string shown;
    };
    // The first id has 24 characters: 16 are hidden and 17 asterisks are written. With exactly
    // eight nothing is left to hide, and a single asterisk stands between the halves. Three
    // characters are printed unchanged.
    const Case cases[] = {
        {"zqWxr5T2v8y1NpQm0aBcjIkw", "zqWx*****************jIkw"},
        {"zqWxjIkw", "zqWx*jIkw"},
        {"abc", "abc"},
        {"zqWx\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9FjIkw", "zqWx*\xC3\xA4*\xC3\xB6*\xC3\xBC*\xC3\x9F*jIkw"},
    };
    for (const Case& c : cases) {
        platform::HelpShiftSettingsPayload::PlatformSettings settings;
        // Only the id is set, so the expected text also pins the defaults of the other two fields,
        // "android" and 11.
        settings.platformId = c.id;
        const std::string text = settings.ToString();
        EXPECT_EQ(text, "name: android, platform: 11, platformId: " + c.shown);
        EXPECT_TRUE(IsValidUtf8(text));
    }
}

} // namespace secretmaskingtest
