// The default preference store: the secret entries are sealed at rest under a per-install key kept
// in a 0600 file, and a changed value reads as absent.

#include "online/client/DefaultPrefs.h"
#include "online/client/PrefsProtector.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

class BaasPrefsTest : public hftest::EngineFixture {};

const char* const kBaasSessionKey = "mw_baas_nakama_session";
const char* const kBaasAnonymousKey = "mw_baas_anonymous_id_cloud";

TEST_F(BaasPrefsTest, SecretEntriesAreSealedAtRestAndReadBackPlain) {
    online::DefaultPrefs prefs;
    prefs.SetString(kBaasSessionKey, "token-0123456789");
    prefs.SetString(kBaasAnonymousKey, "device-abcdef");
    prefs.SetString("mw_baas_buffer_in_u1", "u1_A");
    EXPECT_EQ(prefs.GetString(kBaasSessionKey), "token-0123456789");
    EXPECT_EQ(prefs.GetString(kBaasAnonymousKey), "device-abcdef");

    const std::string sealed = engine::PlayerPrefs::GetString(kBaasSessionKey);
    EXPECT_EQ(sealed.rfind(online::PrefsProtector::SEALED_PREFIX, 0), 0u);
    EXPECT_EQ(sealed.find("token-0123456789"), std::string::npos);
    EXPECT_EQ(engine::PlayerPrefs::GetString("mw_baas_buffer_in_u1"), "u1_A"); // not a secret

    online::PrefsProtector protector;
    struct stat info {};
    ASSERT_EQ(::stat(protector.KeyFilePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);
    EXPECT_EQ(std::filesystem::file_size(protector.KeyFilePath()), 32u);

    // A second start reads the same key from its file.
    prefs.Save();
    RestartEngine();
    online::DefaultPrefs again;
    EXPECT_EQ(again.GetString(kBaasSessionKey), "token-0123456789");
}

TEST_F(BaasPrefsTest, ChangedMovedOrPlainValuesReadAsAbsent) {
    online::DefaultPrefs prefs;
    prefs.SetString(kBaasSessionKey, "token-0123456789");
    const std::string sealed = engine::PlayerPrefs::GetString(kBaasSessionKey);

    std::string flipped = sealed;
    flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
    const std::string cases[] = {flipped, sealed.substr(0, sealed.size() - 4), "token-0123456789",
                                 "gcm1:", ""};
    for (const auto& value : cases) {
        engine::PlayerPrefs::SetString(kBaasSessionKey, value);
        EXPECT_EQ(prefs.GetString(kBaasSessionKey, "absent"), "absent") << value;
    }
    // A sealed value moved to the other secret key does not open there.
    engine::PlayerPrefs::SetString(kBaasAnonymousKey, sealed);
    EXPECT_EQ(prefs.GetString(kBaasAnonymousKey, "absent"), "absent");
    ExpectLogContains("can NOT be opened");
    EXPECT_FALSE(LogContains("token-0123456789"));
}

TEST_F(BaasPrefsTest, AFailingStoreIsLoggedAndKeepsTheEarlierValue) {
    online::DefaultPrefs prefs;
    for (const char* key : {kBaasSessionKey, "mw_baas_sign_note"}) {
        prefs.SetString(key, "first-value-123");
        engine::PlayerPrefs::FailNextSetForTests();
        prefs.SetString(key, "second-value-456");
        EXPECT_EQ(prefs.GetString(key), "first-value-123") << key;
    }
    const auto errors = LogMessages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("DefaultPrefs->SetString: exception: ", 0), 0u);
}

TEST_F(BaasPrefsTest, AnotherInstallationsKeyOpensNothing) {
    online::DefaultPrefs prefs;
    prefs.SetString(kBaasSessionKey, "token-0123456789");
    online::PrefsProtector protector;
    std::filesystem::remove(protector.KeyFilePath());
    online::DefaultPrefs fresh;
    EXPECT_EQ(fresh.GetString(kBaasSessionKey, "absent"), "absent");
    fresh.SetString(kBaasSessionKey, "token-new");
    EXPECT_EQ(fresh.GetString(kBaasSessionKey), "token-new");
}

} // namespace

namespace {

// After a local wipe under the running game, a first secret entry makes no key file in the wiped
// folder before the restart.
TEST_F(BaasPrefsTest, NoKeyFileIsWrittenPastALocalWipe) {
    online::PrefsProtector protector;
    engine::LocalSaveBlock::Block("the local files were wiped");
    EXPECT_FALSE(protector.Seal(kBaasSessionKey, "token-0123456789").has_value());
    EXPECT_FALSE(std::filesystem::exists(protector.KeyFilePath()));
    ExpectLogContains("the local files were wiped");
    RestartEngine();
    online::PrefsProtector fresh;
    EXPECT_TRUE(fresh.Seal(kBaasSessionKey, "token-0123456789").has_value()) << "a restart writes again";
    EXPECT_TRUE(std::filesystem::exists(fresh.KeyFilePath()));
}

} // namespace
