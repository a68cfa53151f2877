// The sign controller's register and lookup rules with their unsupported answers, the preferred
// sign mode, and the anonymous signers: persistent ids with suffixes kept across restarts,
// time-stamped dynamic ids on the 24-hour clock, user infos that never show the device id.

#include "online/client/SignController.h"
#include "online/client/AnonymousSignSettings.h"
#include "online/client/BaaSManager.h"
#include "online/client/DynamicAnonymousSigner.h"
#include "online/client/PersistentAnonymousSigner.h"
#include "online/client/SpecificAnonymousSigner.h"
#include "online/client/tests/BaasTestSupport.h"
#include "runtime/base/DateTime.h"
#include "runtime/base/LocalTimeZone.h"
#include "runtime/base/WallClock.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using online::BaaSManager;
using online::ResultStatus;
using online::SignMode;

class SignControllerTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        handler = std::make_shared<baastest::RecordingLogHandler>();
        BaaSManager::Instance()->Logger().set_LogHandler(handler);
        BaaSManager::Instance()->Logger().set_FilterLevel(online::LogLevel::Verbose);
        engine::SystemInfo::set_deviceUniqueIdentifier("device-0123456789");
    }

    online::SignController& controller() { return BaaSManager::Instance()->SignController(); }

    std::shared_ptr<baastest::RecordingLogHandler> handler;
};

TEST_F(SignControllerTest, RegisterKeepsTheFirstSignerUnlessReplacing) {
    auto& c = controller();
    auto first = c.RegisterSigner(SignMode::PersistentAnonymous);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->TypeName(), "PersistentAnonymousSigner");
    auto specific = std::make_shared<online::SpecificAnonymousSigner>();
    EXPECT_EQ(c.RegisterSigner(SignMode::PersistentAnonymous, specific), first);
    EXPECT_EQ(handler
                  ->With("SignController->RegisterSigner: sign mode [PersistentAnonymous]: signer "
                         "[PersistentAnonymousSigner] ALREADY exists")
                  .size(),
              1u);
    EXPECT_EQ(c.RegisterSigner(SignMode::PersistentAnonymous, specific, true), specific);
    EXPECT_EQ(c.GetSigner(SignMode::PersistentAnonymous), specific);

    EXPECT_FALSE(c.RegisterSigner(SignMode::Apple));
    const auto apple =
        handler->With("SignController->RegisterSigner: sign mode [Apple]: can NOT register null signer");
    ASSERT_EQ(apple.size(), 1u);
    EXPECT_EQ(apple[0].level, online::LogLevel::Error);
    EXPECT_FALSE(c.GetSigner(SignMode::Apple));

    struct DefaultCase {
        SignMode mode;
        const char* signer; // empty: none
    };
    const DefaultCase defaults[] = {{SignMode::None, ""},
                                    {SignMode::PersistentAnonymous, "PersistentAnonymousSigner"},
                                    {SignMode::DynamicAnonymous, "DynamicAnonymousSigner"},
                                    {SignMode::Facebook, "FacebookSigner"},
                                    {SignMode::Apple, ""},
                                    {SignMode::Google, "GoogleSigner"},
                                    {static_cast<SignMode>(9), ""}};
    for (const auto& d : defaults) {
        auto signer = online::SignController::GetDefaultSigner(d.mode);
        EXPECT_EQ(signer ? signer->TypeName() : std::string(), d.signer) << online::SignModeName(d.mode);
    }

    c.UnRegisterSigner(SignMode::PersistentAnonymous);
    EXPECT_FALSE(c.GetSigner(SignMode::PersistentAnonymous));
}

TEST_F(SignControllerTest, UnregisteredModesAnswerUnsupportedRecordsAtOnce) {
    auto* manager = BaaSManager::Instance();
    auto info = manager->GetSignInfo(SignMode::Facebook);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Status(), ResultStatus::Faulted);
    EXPECT_EQ(info->Message(), "not supported sign mode [Facebook]");
    EXPECT_EQ(info->Mode(), SignMode::Facebook);
    EXPECT_TRUE(info->Token().empty());
    const auto warning =
        handler->With("SignController->GetSignInfo: signer for sign mode [Facebook] is NOT registered");
    ASSERT_EQ(warning.size(), 1u);
    EXPECT_EQ(warning[0].level, online::LogLevel::Warning);

    std::shared_ptr<online::ISignAuthInfo> signedIn;
    manager->SignIn(SignMode::Google, true, [&](auto r) { signedIn = r; });
    ASSERT_TRUE(signedIn) << "the callback comes at once";
    EXPECT_EQ(signedIn->Message(), "not supported sign mode [Google]");
    auto task = manager->SignInAsync(SignMode::Apple, false);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->Message(), "not supported sign mode [Apple]");

    int parts = 0;
    std::shared_ptr<online::ISignUserInfo> user;
    manager->RequestSignUserInfo(
        SignMode::DynamicAnonymous, [&](auto) { ++parts; }, [&](auto u) { user = u; });
    EXPECT_EQ(parts, 0);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Status(), ResultStatus::Faulted);
    EXPECT_EQ(user->Message(), "not supported sign mode [DynamicAnonymous]");
    auto userTask = manager->RequestSignUserInfoAsync(SignMode::Facebook, nullptr);
    ASSERT_TRUE(userTask.IsCompleted());
    EXPECT_EQ(userTask.Result()->Status(), ResultStatus::Faulted);

    EXPECT_FALSE(manager->IsSignedIn(SignMode::Facebook));
    EXPECT_FALSE(manager->IsSignSupported(SignMode::Facebook));
    EXPECT_FALSE(manager->IsUserAvatarSupported(SignMode::Facebook));
    manager->SignOut(SignMode::Facebook); // nothing to sign out, nothing breaks
    EXPECT_EQ(
        handler->With("SignController->SignOut: signer for sign mode [Facebook] is NOT registered").size(),
        1u);

    manager->RegisterSigner(SignMode::Facebook);
    manager->RegisterSigner(SignMode::PersistentAnonymous);
    EXPECT_TRUE(manager->IsUserAvatarSupported(SignMode::Facebook));
    EXPECT_FALSE(manager->IsUserAvatarSupported(SignMode::PersistentAnonymous));

    // Without a persistent signer the facade answers the bare device id and no anonymous sign info.
    manager->UnRegisterSigner(SignMode::PersistentAnonymous);
    online::AnonymousSignSettings::set_SignIdSuffix("-s");
    EXPECT_EQ(manager->AnonymousDeviceId(), "device-0123456789");
    EXPECT_EQ(manager->MakeAnonymousAuthInfo("kept-elsewhere-1")->Message(),
              "not supported sign mode [PersistentAnonymous]");
    manager->RegisterSigner(SignMode::PersistentAnonymous);
    EXPECT_EQ(manager->AnonymousDeviceId(), "device-0123456789-s");
    auto kept = manager->MakeAnonymousAuthInfo("kept-elsewhere-1");
    EXPECT_EQ(kept->Status(), ResultStatus::Completed);
    EXPECT_EQ(kept->Token(), "kept-elsewhere-1");
}

TEST_F(SignControllerTest, PreferredSignModeIsKeptInThePrefs) {
    auto* manager = BaaSManager::Instance();
    EXPECT_EQ(manager->PreferredSignMode(), SignMode::None);
    manager->set_PreferredSignMode(SignMode::Google);
    manager->SavePrefs();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("mw_baas_sign_mode", -1), 5);
    RestartEngine();
    EXPECT_EQ(BaaSManager::Instance()->PreferredSignMode(), SignMode::Google);
}

TEST_F(SignControllerTest, PersistentIdIsSavedWithItsSuffixesAndOutlivesTheDeviceId) {
    online::AnonymousSignSettings::set_SignIdSuffix("_alt");
    online::AnonymousSignSettings::set_SignPrefsKeySuffix("_p2");
    auto* manager = BaaSManager::Instance();
    manager->RegisterSigner(SignMode::PersistentAnonymous);
    EXPECT_FALSE(manager->IsSignedIn(SignMode::PersistentAnonymous));
    EXPECT_EQ(manager->GetSignInfo(SignMode::PersistentAnonymous)->Message(), "no device id");

    std::shared_ptr<online::ISignAuthInfo> first;
    manager->SignIn(SignMode::PersistentAnonymous, false, [&](auto r) { first = r; });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Status(), ResultStatus::Completed);
    EXPECT_EQ(first->Id(), "device-0123456789_alt");
    EXPECT_EQ(first->Token(), first->Id());
    EXPECT_TRUE(std::dynamic_pointer_cast<online::IAnonymousAuthInfo>(first));
    EXPECT_EQ(manager->Prefs().GetString("mw_baas_anonymous_id_p2"), "device-0123456789_alt");
    EXPECT_EQ(handler->AllText().find("device-0123456789"), std::string::npos) << "the id is masked in logs";
    manager->SavePrefs();
    const std::string stored = engine::PlayerPrefs::GetString("mw_baas_anonymous_id_p2", "");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("device-0123456789"), std::string::npos) << "kept encrypted at rest";

    RestartEngine();
    engine::SystemInfo::set_deviceUniqueIdentifier("another-device-id");
    online::AnonymousSignSettings::set_SignPrefsKeySuffix("_p2");
    manager = BaaSManager::Instance();
    manager->RegisterSigner(SignMode::PersistentAnonymous);
    EXPECT_TRUE(manager->IsSignedIn(SignMode::PersistentAnonymous));
    auto again = manager->SignInAsync(SignMode::PersistentAnonymous, true);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result()->Id(), "device-0123456789_alt");

    // Another prefs-key suffix is another identity on the same device.
    online::AnonymousSignSettings::set_SignPrefsKeySuffix("");
    EXPECT_FALSE(manager->IsSignedIn(SignMode::PersistentAnonymous));
    online::AnonymousSignSettings::set_SignPrefsKeySuffix("_p2");

    manager->SignOut(SignMode::PersistentAnonymous);
    EXPECT_FALSE(manager->IsSignedIn(SignMode::PersistentAnonymous));
    EXPECT_EQ(manager->GetSignInfo(SignMode::PersistentAnonymous)->Message(), "no device id");
    manager->SavePrefs();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("mw_baas_anonymous_id_p2"));
}

TEST_F(SignControllerTest, EmptyDeviceIdSavesNothing) {
    auto signer = std::make_shared<online::PersistentAnonymousSigner>();
    engine::SystemInfo::set_deviceUniqueIdentifier("");
    std::shared_ptr<online::ISignAuthInfo> result;
    signer->SignIn(true, [&](auto r) { result = r; });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Status(), ResultStatus::Faulted);
    EXPECT_EQ(result->Message(), "no device id");
    EXPECT_TRUE(result->Id().empty());
    EXPECT_FALSE(signer->IsSignedIn());
    EXPECT_EQ(handler->With("AnonymousSigner->SignIn: NOT get device id").size(), 1u);
}

TEST_F(SignControllerTest, DynamicIdsUseTheTwentyFourHourClock) {
    base::ScopedLocalTimeZone zone("UTC");
    auto clock = std::make_shared<base::ManualWallClock>();
    base::ScopedWallClock scoped(clock);
    auto* manager = BaaSManager::Instance();
    manager->RegisterSigner(SignMode::PersistentAnonymous);
    auto dynamic = std::dynamic_pointer_cast<online::DynamicAnonymousSigner>(
        manager->RegisterSigner(SignMode::DynamicAnonymous));
    ASSERT_TRUE(dynamic);
    const std::string d = manager->AnonymousDeviceId();

    clock->Set(base::DateTime(2024, 3, 3, 14, 5, 9, base::DateTimeKind::Utc));
    std::shared_ptr<online::ISignAuthInfo> afternoon;
    dynamic->SignIn(false, [&](auto r) { afternoon = r; });
    ASSERT_TRUE(afternoon);
    EXPECT_EQ(afternoon->Id(), d + "[2024-03-03-14-05-09]");
    EXPECT_EQ(afternoon->Mode(), SignMode::DynamicAnonymous);

    // Signed in, the same id comes back; after a sign-out a new one twelve hours earlier differs.
    clock->Set(base::DateTime(2024, 3, 3, 2, 5, 9, base::DateTimeKind::Utc));
    dynamic->SignIn(false, [&](auto r) { EXPECT_EQ(r->Id(), afternoon->Id()); });
    dynamic->SignOut();
    std::shared_ptr<online::ISignAuthInfo> night;
    dynamic->SignIn(false, [&](auto r) { night = r; });
    ASSERT_TRUE(night);
    EXPECT_EQ(night->Id(), d + "[2024-03-03-02-05-09]");
    EXPECT_NE(night->Id(), afternoon->Id());
}

TEST_F(SignControllerTest, AnonymousUserInfoNamesATagOfTheDeviceIdNeverTheId) {
    auto signer = std::make_shared<online::SpecificAnonymousSigner>();
    signer->set_SpecificDeviceId("fixed-device-id-42");
    std::vector<std::string> seen;
    signer->RequestUserInfo([&](auto u) { seen.push_back("part:" + u->Message()); },
                            [&](auto u) { seen.push_back("end:" + u->Message()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"part:no device id", "end:no device id"}));

    signer->SignIn(false, nullptr);
    auto task = signer->RequestUserInfoAsync(nullptr);
    ASSERT_TRUE(task.IsCompleted());
    auto user = task.Result();
    EXPECT_EQ(user->Status(), ResultStatus::Completed);
    EXPECT_EQ(user->Id(), "fixed-device-id-42");
    EXPECT_EQ(user->Name(), "Anonymous-" + online::AnonymousSigner::NameTag("fixed-device-id-42"));
    EXPECT_EQ(user->Name().find("fixed-device"), std::string::npos);
    EXPECT_EQ(online::AnonymousSigner::NameTag("fixed-device-id-42").size(), 12u);
    EXPECT_EQ(user->ToString().find("fixed-device-id-42"), std::string::npos);
}

} // namespace
