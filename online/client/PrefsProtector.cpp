#include "online/client/PrefsProtector.h"

#include "online/client/BaaSUtil.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/gameserver/Base64.h"

#include <openssl/evp.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace online {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Fills `out` from the kernel's secure random source, the one the cipher library seeds its own
// generator from; starting that generator cost about 6 % of the boot's instructions.
bool FillRandom(std::string& out) {
    std::size_t filled = 0;
    while (filled < out.size()) {
        const ssize_t got = ::getrandom(out.data() + filled, out.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

bool WriteKeyFile(const std::string& path, const std::string& key) {
    const std::string temp = path + ".tmp";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

} // namespace

PrefsProtector::PrefsProtector(std::string folder) : folder_(std::move(folder)) {}

bool PrefsProtector::IsProtectedKey(const std::string& key) {
    static const std::string session = std::string(BaaSUtil::PREFS_KEY_PREFIX) + "nakama_session";
    static const std::string anonymous = std::string(BaaSUtil::PREFS_KEY_PREFIX) + "anonymous_id";
    return key == session || key.rfind(anonymous, 0) == 0;
}

std::string PrefsProtector::KeyFilePath() const {
    std::filesystem::path folder = folder_;
    if (folder.empty()) {
        folder = std::filesystem::path(engine::PlayerPrefs::FilePath()).parent_path();
    }
    return (folder / KEY_FILE_NAME).string();
}

bool PrefsProtector::LoadKey() {
    const std::string path = KeyFilePath();
    if (loadedFor_ == path && key_.size() == kKeyBytes) {
        return true;
    }
    key_.clear();
    loadedFor_.clear();
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.size() == kKeyBytes) {
            key_ = std::move(bytes);
            loadedFor_ = path;
            return true;
        }
        // A damaged key opens nothing it sealed; a new one at least protects what comes next.
        engine::Debug::LogError("PrefsProtector->LoadKey: key file '" + path + "' is damaged (" +
                                std::to_string(bytes.size()) + " bytes); making a new key");
    }
    std::string key(kKeyBytes, '\0');
    if (!FillRandom(key)) {
        engine::Debug::LogError("PrefsProtector->LoadKey: no random bytes for a key");
        return false;
    }
    // After a local wipe nothing is written into the persistent folder until the restart.
    if (engine::LocalSaveBlock::Blocked()) {
        engine::Debug::LogError("PrefsProtector->LoadKey: can NOT write key file '" + path +
                                "': " + engine::LocalSaveBlock::Reason());
        return false;
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (!WriteKeyFile(path, key)) {
        engine::Debug::LogError("PrefsProtector->LoadKey: can NOT write key file '" + path + "'");
        return false;
    }
    key_ = std::move(key);
    loadedFor_ = path;
    return true;
}

std::optional<std::string> PrefsProtector::Seal(const std::string& prefsKey, const std::string& plain) {
    if (!LoadKey()) {
        return std::nullopt;
    }
    std::string nonce(kNonceBytes, '\0');
    if (!FillRandom(nonce)) {
        return std::nullopt;
    }
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string out(plain.size() + kTagBytes, '\0');
    auto* cipher = reinterpret_cast<unsigned char*>(out.data());
    int length = 0;
    int total = 0;
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(key_), Bytes(nonce)) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, Bytes(prefsKey), static_cast<int>(prefsKey.size())) ==
            1 &&
        EVP_EncryptUpdate(ctx.get(), cipher, &length, Bytes(plain), static_cast<int>(plain.size())) == 1 &&
        (total = length, EVP_EncryptFinal_ex(ctx.get(), cipher + total, &length) == 1) &&
        (total += length, EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                                              cipher + total) == 1);
    if (!ok) {
        engine::Debug::LogError("PrefsProtector->Seal: cipher failed for " + prefsKey);
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(total) + kTagBytes);
    return std::string(SEALED_PREFIX) + gameserver::Base64Encode(nonce + out);
}

std::optional<std::string> PrefsProtector::Open(const std::string& prefsKey, const std::string& sealed) {
    const std::string prefix = SEALED_PREFIX;
    if (sealed.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    const auto bytes = gameserver::Base64Decode(std::string_view(sealed).substr(prefix.size()));
    if (!bytes || bytes->size() < kNonceBytes + kTagBytes || !LoadKey()) {
        return std::nullopt;
    }
    const std::string nonce = bytes->substr(0, kNonceBytes);
    const std::string cipher = bytes->substr(kNonceBytes, bytes->size() - kNonceBytes - kTagBytes);
    std::string tag = bytes->substr(bytes->size() - kTagBytes);
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    std::string plain(cipher.size() + 1, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int length = 0;
    int total = 0;
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, Bytes(key_), Bytes(nonce)) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &length, Bytes(prefsKey), static_cast<int>(prefsKey.size())) ==
            1 &&
        EVP_DecryptUpdate(ctx.get(), out, &length, Bytes(cipher), static_cast<int>(cipher.size())) == 1 &&
        (total = length, EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes),
                                             tag.data()) == 1) &&
        EVP_DecryptFinal_ex(ctx.get(), out + total, &length) == 1;
    if (!ok) {
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(total + length));
    return plain;
}

} // namespace online
