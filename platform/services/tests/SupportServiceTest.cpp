// Customer support over the SDK stand-in: installation, the anonymous login with its stored id and
// the consent it waits for, and the forget-me deletion request against a loopback web API.
#include "analytics/MirraFlurry.h"
#include "game/ui/ComPopupBase.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/ui/HelpShiftButton.h"
#include "platform/services/HelpShiftService.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "platform/services/HelpShiftSettings.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/gameserver/Base64.h"
#include "runtime/sdk/PrivacyConsentSdk.h"
#include "runtime/sdk/SupportSdk.h"
#include "testing/engine/EngineFixture.h"
#include "testing/http/LoopbackHttpServer.h"
#include "testing/http/SupportRedactionRoutes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace supporttest {

using platform::HelpShiftService;
using platform::HelpShiftSettings;

constexpr const char* kDevice = "5a1e0c9d7b3f4e21";
// Given to both the settings and the local server's route, so a request is accepted only while the
// two agree.
constexpr const char* kApiKey = "k3y-0f-the-supp0rt-api";

class SupportServiceTest : public hftest::EngineFixture {
protected:
    // The engine has to be set up before the device id can be replaced. The fixed id makes the
    // stored user ids predictable.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SystemInfo::set_deviceUniqueIdentifier(kDevice);
    }
    // Some tests switch to a development build, which would otherwise carry over into the tests
    // after them.
    void TearDown() override {
        fw::BuildSettings::Reset();
        EngineFixture::TearDown();
    }
    static HelpShiftService& Service() { return *HelpShiftService::Instance(); }
    static sdk::SupportSdk& Sdk() { return sdk::SupportSdk::Current(); }
    // Fills in the record for platform 11. An empty domain is the way a test asks for incomplete
    // settings.
    static void Configure(const std::string& domain = "farmteam") {
        auto* s = HelpShiftSettings::Editable();
        s->platforms = {{"android", 11, "farm_platform_20240501"}};
        s->domain = domain;
    }
    static void Consent() { sdk::PrivacyConsentSdk::Current().ReportReady(2); }
};

TEST_F(SupportServiceTest, TheFirstLoginStoresThePrefixedDeviceIdWhichLaterLoginsKeep) {
    struct Case {
        const char* name;
        std::optional<std::string> prefix; // none: absent from the record
        const char* stored;                // already stored id, or null
        const char* expected;
    };
    // A missing prefix falls back to "helpshift_", while an empty one is taken as it is and leaves
    // the bare device id. An id stored earlier is used unchanged, whatever the prefix says now, so
    // a player keeps the same support account.
    const Case cases[] = {
        {"default prefix", std::string("helpshift_"), nullptr, "helpshift_5a1e0c9d7b3f4e21"},
        {"absent prefix", std::nullopt, nullptr, "helpshift_5a1e0c9d7b3f4e21"},
        {"empty prefix", std::string(""), nullptr, "5a1e0c9d7b3f4e21"},
        {"stored id wins over a changed prefix", std::string("farm_"), "helpshift_old", "helpshift_old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        // Preferences outlive an engine restart, so the id stored by one case would win in the
        // next one if it were not deleted.
        engine::PlayerPrefs::DeleteAll();
        Configure();
        HelpShiftSettings::Editable()->userIdPrefix = c.prefix;
        if (c.stored) {
            engine::PlayerPrefs::SetString(HelpShiftService::USER_ID_PREFS_KEY, c.stored);
        }
        // Given before Initialize, so that the login happens within that call and can be checked
        // right after it.
        Consent();
        Service().Initialize();
        EXPECT_TRUE(Service().initialized);
        EXPECT_EQ(Sdk().loginData().at("userId"), c.expected);
        EXPECT_EQ(engine::PlayerPrefs::GetString(HelpShiftService::USER_ID_PREFS_KEY), c.expected);
        // Searching for the bare device id also finds it inside a prefixed user id.
        EXPECT_FALSE(LogContains(kDevice)) << "the device id is logged masked";
    }
    EXPECT_EQ(Sdk().installedDomain(), "farmteam.helpshift.com");
    // Compared as text, so the order of the keys counts too, not just their values.
    EXPECT_EQ(Sdk().installConfig(), "{\"enableInAppNotification\":true,\"enableLogging\":true,"
                                     "\"notificationChannelId\":\"Helpshift_Channel_High\","
                                     "\"notificationIcon\":\"notification_icon\"}");
}

TEST_F(SupportServiceTest, AMissingDomainLeavesSupportOffAndTheNextCallTriesAgainOnceMore) {
    Configure("");
    Consent();
    Service().Initialize();
    EXPECT_FALSE(Service().initialized);
    // The domain is checked before the first SDK call; not even the notification channel is
    // registered.
    EXPECT_TRUE(Sdk().Calls().empty());
    ExpectLogContains("HelpShiftService->Initialize: missing platform id [");

    HelpShiftSettings::Editable()->domain = "farmteam";
    // A failed attempt leaves the service free to try again. The first of these calls does the
    // whole set-up and the second adds nothing, so each step appears once in the list below.
    Service().Initialize();
    Service().Initialize();
    EXPECT_TRUE(Service().initialized);
    // The comparison fixes the order as well: the channel exists before the install, and the login
    // precedes the event listener and the message count.
    const std::vector<std::string> once = {"RegisterNotificationChannel(Helpshift_Channel_High)", "Install", "Login",
                                           "SetEventListener", "RequestUnreadMessageCount"};
    EXPECT_EQ(Sdk().Calls(), once);
}

TEST_F(SupportServiceTest, TheLoginWaitsForTheConsentAndSdkErrorsAreLoggedNotPassedOn) {
    Configure();
    Sdk().FailNext("Install", "install broke");
    Service().Initialize();
    EXPECT_TRUE(Service().initialized) << "an install error is logged and the set-up goes on";
    ExpectLogContains("HelpShiftService->Initialize: exception: install broke");
    EXPECT_TRUE(Sdk().loginData().empty()) << "no login before the consent";
    // Without the consent no id is even stored, so nothing made from the device id is left in the
    // preferences.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(HelpShiftService::USER_ID_PREFS_KEY));
    Consent();
    // The consent alone completes the login that Initialize left waiting; there is no second call.
    EXPECT_EQ(Sdk().loginData().at("userId"), std::string("helpshift_") + kDevice);

    // An exception leaving ShowFAQs would fail this test, so the service has to catch it and write
    // it to the log.
    Sdk().FailNext("ShowFAQs", "no activity");
    Service().ShowFAQs();
    ExpectLogContains("HelpShiftService->ShowFAQs: exception: no activity");
    Sdk().RaiseEvent("receivedUnreadMessageCount", {{"count", "2"}});
    ExpectLogContains("[MW HelpShift] HandleHelpshiftEvent: eventName: receivedUnreadMessageCount, data: {\n  \"count\": \"2\"\n}");
}

TEST_F(SupportServiceTest, ForgetMeSendsTheRedactionFormWithTheKeyOnlyInItsAuthorization) {
    // The local server speaks plain http, which only a development build reaches.
    fw::BuildSettings::set_DevelopmentBuild(true);
    hftest::LoopbackHttpServer server;
    hftest::SupportRedactionRoutes::Install(server, "farmteam", kApiKey);
    Configure();
    auto* s = HelpShiftSettings::Editable();
    s->apiKey = kApiKey;
    s->apiHost = server.Url("");
    // Stored by hand because this test never logs in; the request takes its user id from here.
    engine::PlayerPrefs::SetString(HelpShiftService::USER_ID_PREFS_KEY, "helpshift_5a1e0c9d7b3f4e21");

    Service().RequestForgetMe();
    // The answer needs an unknown number of frames. This line is logged for a successful answer
    // too, so it marks the end of the request and not a failure.
    ASSERT_TRUE(StepUntil([&] { return LogContains("result: httpError"); }));
    const auto requests = server.Requests();
    // Has to be an ASSERT, as the next line reads the first element.
    ASSERT_EQ(requests.size(), 1u);
    const hftest::RecordedRequest& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    // The key goes in as the whole credential, encoded without a user name or a colon added by the
    // test.
    EXPECT_EQ(r.Header("Authorization"), "Basic " + gameserver::Base64Encode(kApiKey));
    EXPECT_EQ(r.Header("Accept"), "application/json");
    ASSERT_EQ(r.body.rfind("requests=", 0), 0u) << r.body;
    // Checked on the escaped body, where a bare '&' could only separate form fields.
    EXPECT_EQ(r.body.find('&'), std::string::npos) << "one form field";
    // Skips the nine characters of "requests=" and undoes the URL escaping, which leaves the JSON
    // text for an exact comparison.
    const std::string content = engine::WebRequest::UnEscapeURL(r.body.substr(9));
    EXPECT_EQ(content, "[{\"redaction_type\":\"user\",\"property\":\"external_user_id\","
                       "\"value\":\"helpshift_5a1e0c9d7b3f4e21\",\"app_publish_id\":\"4\"}]");
    ExpectLogContains("result: code: 200, response {\"status\":\"accepted\"}");
    EXPECT_FALSE(LogContains(kApiKey));
    // Base64 is readable by anyone, so the encoded key must stay out of the log just like the
    // plain one.
    EXPECT_FALSE(LogContains(gameserver::Base64Encode(kApiKey)));
    EXPECT_FALSE(LogContains(kDevice));
    EXPECT_EQ(Sdk().Calls(), std::vector<std::string>{"ClearAnonymousUserOnLogin"});
    EXPECT_EQ(engine::PlayerPrefs::GetString(HelpShiftService::USER_ID_PREFS_KEY), "helpshift_5a1e0c9d7b3f4e21")
        << "the id stays for the next login";

    // A build with another key is refused by the service; the game only logs the answer.
    ClearLog();
    // The server's route still expects the first key. The cleared log matters as well: with the
    // old lines in it, the wait below would end before the second answer.
    s->apiKey = "an-0ther-key-of-the-api";
    Service().RequestForgetMe();
    ASSERT_TRUE(StepUntil([&] { return LogContains("result: httpError"); }));
    ExpectLogContains("result: code: 401");
    // A 401 is an answer that arrived, so it counts as an HTTP error but not as a network error.
    ExpectLogContains("result: httpError: True, network error: False");
}

TEST_F(SupportServiceTest, ForgetMeSendsNothingWithoutAnIdAKeyOrAnHttpsAddress) {
    struct Case {
        const char* name;
        bool development;
        const char* userId;
        const char* key;
        const char* host;
        const char* log;
    };
    // An empty stored id counts as none. The last case is a loopback address over plain http, the
    // kind a development build accepts in the test before; only the store build makes it refused
    // here.
    const Case cases[] = {
        {"no user id", true, "", kApiKey, "https://api.example.test", "cant NOT get active user id, skip"},
        {"no key in the build", true, "helpshift_x", "", "https://api.example.test", "the deletion request is off"},
        {"plain http", true, "helpshift_x", kApiKey, "http://api.example.test", "is not HTTPS"},
        // User info names the loopback host while the request goes to another one.
        {"loopback user info before another host", true, "helpshift_x", kApiKey, "http://127.0.0.1:80@otherhost",
         "is not HTTPS"},
        {"loopback http in a store build", false, "helpshift_x", kApiKey, "http://127.0.0.1:8080", "is not HTTPS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        Configure();
        HelpShiftSettings::Editable()->apiKey = c.key;
        HelpShiftSettings::Editable()->apiHost = c.host;
        engine::PlayerPrefs::SetString(HelpShiftService::USER_ID_PREFS_KEY, c.userId);
        ClearLog();
        Service().RequestForgetMe();
        // Two frames give a request that was wrongly started the chance to show up in the log.
        StepFrames(2);
        ExpectLogContains(c.log);
        EXPECT_FALSE(LogContains("send request")) << "nothing was sent";
        // The SDK is told to clear the anonymous user in every case, so that step does not depend
        // on the web request being possible.
        EXPECT_EQ(Sdk().Calls(), std::vector<std::string>{"ClearAnonymousUserOnLogin"});
    }
}

} // namespace supporttest

namespace supporttest {

TEST_F(SupportServiceTest, TheHelpButtonOpensTheQuestionsAndReportsItsPopupOrTellsOffline) {
    std::vector<std::string> reported;
    // The listener is shared by the whole process and writes into a local vector, so it has to be
    // taken off again before the test ends. The casts throw if a parameter is not stored as a
    // std::string.
    analytics::MirraFlurry::set_EventListener([&](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
        if (name == "uiInteraction") {
            reported.push_back(std::any_cast<std::string>(p.at("UIName")) + "/" +
                               std::any_cast<std::string>(p.at("UIType")));
        }
    });
    auto* popupObject = engine::GameObject::Create("SettingsPopup");
    auto* popup = popupObject->AddComponent<game::ComPopupBase>();
    popup->popupKey = "GameSettingPopup";
    // Its place under the popup's transform is what ties this button to the popup; the button
    // below has no parent and reports "default".
    auto* inPopup = engine::GameObject::Create("Help", popupObject->transform())->AddComponent<game::HelpShiftButton>();
    auto* alone = engine::GameObject::Create("Help")->AddComponent<game::HelpShiftButton>();

    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    inPopup->OnClick();
    // Once this name is set it is reported in place of popupKey, so the same button gives
    // "GameSettingPopup" for the first click and "SettingsPopUp" for the second.
    popup->gameDDNAPopupStringName = "SettingsPopUp";
    inPopup->OnClick();
    alone->OnClick();
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    // This fourth click finds no internet and must neither report nor open anything, which is why
    // both lists below hold three entries.
    alone->OnClick();
    analytics::MirraFlurry::set_EventListener(nullptr);

    EXPECT_EQ(reported, (std::vector<std::string>{"GameSettingPopup/HelpShift", "SettingsPopUp/HelpShift",
                                                  "default/HelpShift"}));
    EXPECT_EQ(Sdk().Calls(), (std::vector<std::string>{"ShowFAQs", "ShowFAQs", "ShowFAQs"})) << "nothing offline";
}

} // namespace supporttest
