// The default preference store: the secret entries are sealed at rest under a per-install key kept
// in a 0600 file, and a changed value reads as absent.

#include "online/client/DefaultPrefs.h"
#include "online/client/PrefsProtector.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/gameserver/Base64.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// These tests check how secret preference entries are sealed on their way into the store and
// opened on the way out. DefaultPrefs gives the plain view and PlayerPrefs the stored one, so a
// test writes through the first and inspects or alters the entry through the second.
// PrefsProtector seals under a key kept in a file, and tests remove or write that file to choose
// which key is in force. OpenSSL serves as an independent reference for the sealed format.
class BaasPrefsTest : public hftest::EngineFixture {};

// The name of an entry takes part in the sealing, so a value sealed under one of these two names
// does not open under the other.
const char* const kBaasSessionKey = "mw_baas_nakama_session";
const char* const kBaasAnonymousKey = "mw_baas_anonymous_id_cloud";

TEST_F(BaasPrefsTest, SecretEntriesAreSealedAtRestAndReadBackPlain) {
    online::DefaultPrefs prefs;
    prefs.SetString(kBaasSessionKey, "token-0123456789");
    prefs.SetString(kBaasAnonymousKey, "device-abcdef");
    prefs.SetString("mw_baas_buffer_in_u1", "u1_A");
    EXPECT_EQ(prefs.GetString(kBaasSessionKey), "token-0123456789");
    EXPECT_EQ(prefs.GetString(kBaasAnonymousKey), "device-abcdef");

    // Reading through PlayerPrefs goes round the opening step and shows what is really stored.
    const std::string sealed = engine::PlayerPrefs::GetString(kBaasSessionKey);
    EXPECT_EQ(sealed.rfind(online::PrefsProtector::SEALED_PREFIX, 0), 0u);
    EXPECT_EQ(sealed.find("token-0123456789"), std::string::npos);
    EXPECT_EQ(engine::PlayerPrefs::GetString("mw_baas_buffer_in_u1"), "u1_A"); // not a secret

    // The key file exists by now because storing the first secret entry made it.
    online::PrefsProtector protector;
    struct stat info {};
    ASSERT_EQ(::stat(protector.KeyFilePath().c_str(), &info), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: read and write
    // for the owner, nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    // AES-256 takes a key of 32 bytes, so the file holds the raw key and nothing else.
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
    // The choice between A and B makes sure the character really changes. The sealed bytes are 12
    // of nonce, 16 of text and 16 of tag, 44 in all, so the third character from the end carries
    // bits of the tag and not just padding.
    flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
    // After the flipped value come one with part of its tag cut off, a text that was never sealed,
    // a bare prefix and an empty value. Each must give the caller's default, not an exception or
    // the raw text.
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
    // The log reports the failed opening but must not repeat the secret, even when the stored
    // value was the plain token.
    EXPECT_FALSE(LogContains("token-0123456789"));
}

TEST_F(BaasPrefsTest, AFailingStoreIsLoggedAndKeepsTheEarlierValue) {
    online::DefaultPrefs prefs;
    for (const char* key : {kBaasSessionKey, "mw_baas_sign_note"}) {
        prefs.SetString(key, "first-value-123");
        // The failure hits the next store write only, so it is armed after the first value is in
        // and before the second is written.
        engine::PlayerPrefs::FailNextSetForTests();
        prefs.SetString(key, "second-value-456");
        EXPECT_EQ(prefs.GetString(key), "first-value-123") << key;
    }
    const auto errors = LogMessages(engine::LogType::Error);
    // There is one error for each of the two keys: a failing write is logged and does not throw to
    // the caller.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("DefaultPrefs->SetString: exception: ", 0), 0u);
}

TEST_F(BaasPrefsTest, AnotherInstallationsKeyOpensNothing) {
    online::DefaultPrefs prefs;
    prefs.SetString(kBaasSessionKey, "token-0123456789");
    online::PrefsProtector protector;
    std::filesystem::remove(protector.KeyFilePath());
    // A new DefaultPrefs is made after the key file is gone, so a key that the first one may still
    // hold in memory cannot open the value.
    online::DefaultPrefs fresh;
    EXPECT_EQ(fresh.GetString(kBaasSessionKey, "absent"), "absent");
    // An entry that cannot be opened does not block its name: the new value replaces it and reads
    // back under a newly made key.
    fresh.SetString(kBaasSessionKey, "token-new");
    EXPECT_EQ(fresh.GetString(kBaasSessionKey), "token-new");
}

// The cipher library's high-level AES-256-GCM, as the reference a sealed value must agree with.
std::string ReferenceGcm(bool encrypt, const std::string& key, const std::string& nonce,
                         const std::string& associated, const std::string& in, std::string& tag) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto bytes = [](const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); };
    // There is one spare AES block of room beyond the input, and the final resize cuts the buffer
    // to the bytes written.
    std::string out(in.size() + 16, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int n = 0, total = 0;
    // The cipher is chosen first, without key or nonce, because the nonce length has to be set
    // before the nonce itself is given.
    EXPECT_EQ(EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt ? 1 : 0), 1);
    EXPECT_EQ(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr), 1);
    EXPECT_EQ(EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce), encrypt ? 1 : 0), 1);
    // A null output pointer makes this input associated data: it is covered by the tag but yields
    // no output, so n is not added to the total.
    EXPECT_EQ(EVP_CipherUpdate(ctx.get(), nullptr, &n, bytes(associated), static_cast<int>(associated.size())), 1);
    EXPECT_EQ(EVP_CipherUpdate(ctx.get(), o, &n, bytes(in), static_cast<int>(in.size())), 1);
    total = n;
    // When decrypting, the expected tag must be in place before the final call, which does the
    // comparing. When encrypting, the tag can only be fetched after that call.
    if (!encrypt) {
        EXPECT_EQ(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, 16, tag.data()), 1);
    }
    EXPECT_EQ(EVP_CipherFinal_ex(ctx.get(), o + total, &n), 1) << "the tag does not match";
    total += n;
    if (encrypt) {
        tag.assign(16, '\0');
        EXPECT_EQ(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, 16, tag.data()), 1);
    }
    out.resize(static_cast<std::size_t>(total));
    return out;
}

// Values sealed by earlier versions, and by any standard AES-256-GCM, open; what is sealed now is
// standard AES-256-GCM under the key file's key, with the preference key as associated data.
TEST_F(BaasPrefsTest, SealedValuesAreStandardAesGcmBothWays) {
    online::PrefsProtector protector;
    std::string key(32, '\0');
    for (std::size_t i = 0; i < key.size(); ++i) {
        // The bytes run 1, 8, 15 and so on up to 218, so some lie above 127 and the file has to be
        // written in binary mode.
        key[i] = static_cast<char>(i * 7 + 1);
    }
    std::filesystem::create_directories(std::filesystem::path(protector.KeyFilePath()).parent_path());
    // The key must be on disk before the first Open or Seal. The stream is a temporary, so it is
    // flushed and closed at the end of this statement.
    std::ofstream(protector.KeyFilePath(), std::ios::binary) << key;
    const std::string nonce = "0123456789ab";
    // The lengths are 0, 1, 16 and 102 bytes: nothing, less than a block, exactly one AES block,
    // and several blocks with a partial last one.
    for (const std::string& plain : {std::string(), std::string("x"), std::string("token-0123456789"),
                                    std::string(100, 'q') + "\xc3\xa9"}) {
        std::string tag;
        const std::string cipher = ReferenceGcm(true, key, nonce, kBaasSessionKey, plain, tag);
        // The layout is the prefix, then Base64 over nonce, cipher text and tag in that order. For
        // the text "x" that is 12 + 1 + 16 = 29 bytes before encoding.
        const std::string earlier = online::PrefsProtector::SEALED_PREFIX + gameserver::Base64Encode(nonce + cipher + tag);
        EXPECT_EQ(protector.Open(kBaasSessionKey, earlier), plain);
        EXPECT_EQ(protector.Open(kBaasAnonymousKey, earlier), std::nullopt) << "another key's value";

        const auto sealed = protector.Seal(kBaasSessionKey, plain);
        ASSERT_TRUE(sealed.has_value());
        // The 5 skips the prefix, which is not part of the Base64 text.
        const auto bytes = gameserver::Base64Decode(std::string_view(*sealed).substr(5));
        ASSERT_TRUE(bytes.has_value());
        // GCM adds no padding, so the cipher text is as long as the plain text.
        ASSERT_EQ(bytes->size(), 12 + plain.size() + 16);
        std::string sealedTag = bytes->substr(bytes->size() - 16);
        EXPECT_EQ(ReferenceGcm(false, key, bytes->substr(0, 12), kBaasSessionKey,
                               bytes->substr(12, plain.size()), sealedTag),
                  plain);
    }
}

} // namespace

namespace {

// After a local wipe under the running game, a first secret entry makes no key file in the wiped
// folder before the restart.
TEST_F(BaasPrefsTest, NoKeyFileIsWrittenPastALocalWipe) {
    online::PrefsProtector protector;
    engine::LocalSaveBlock::Block("the local files were wiped");
    // With writing blocked, Seal gives no value at all, so nothing is sealed under a key that
    // could not be kept.
    EXPECT_FALSE(protector.Seal(kBaasSessionKey, "token-0123456789").has_value());
    EXPECT_FALSE(std::filesystem::exists(protector.KeyFilePath()));
    ExpectLogContains("the local files were wiped");
    RestartEngine();
    // The restart lifts the block, and a new protector then makes its key file as on a first
    // start.
    online::PrefsProtector fresh;
    EXPECT_TRUE(fresh.Seal(kBaasSessionKey, "token-0123456789").has_value()) << "a restart writes again";
    EXPECT_TRUE(std::filesystem::exists(fresh.KeyFilePath()));
}

} // namespace
