/*
 * Encrypts secret preference values and opens them again. Seal and Open both go through LoadKey,
 * which reuses the key in memory, reads it from its file or makes a new one. Seal then draws a
 * nonce, lets Gcm append cipher text and tag to it and encodes the whole; Open undoes these steps
 * in reverse and gives a value only when the tag matches.
 */
#include "online/client/PrefsProtector.h"

#include "online/client/BaaSUtil.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/LocalSaveBlock.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/gameserver/Base64.h"

#include <openssl/aes.h>
#include <openssl/crypto.h>
#include <openssl/modes.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>

namespace online {

namespace {

// Sizes in bytes: nonce and tag together add 12 + 16 = 28 bytes to each value before Base64.
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;

// Fills `out` from the kernel's secure random source, the one the cipher library seeds its own
// generator from; starting that generator cost about 6 % of the boot's instructions.
bool FillRandom(std::string& out) {
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked for or be interrupted by a signal, so the loop
    // goes on from what is already filled.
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

// AES-256-GCM through the cipher library's AES block function and its GCM mode. The bytes are those
// of the library's high-level cipher interface, which a value sealed before reads back with; that
// interface's first use in a process sets up its providers, about 1.5 ms of CPU on every start.
// The block function is marked deprecated in favour of that interface, hence the pragmas.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void AesBlock(const unsigned char in[16], unsigned char out[16], const void* key) {
    AES_encrypt(in, out, static_cast<const AES_KEY*>(key));
}

// One object serves one message: the constructor sets key, nonce and associated data, then either
// Encrypt or Decrypt is called once. ok_ carries any failure forward, so a failed setup makes the
// later call fail without touching the null mode_.
class Gcm {
public:
    Gcm(const std::string& key, const std::string& nonce, const std::string& associated) {
        if (key.size() != kKeyBytes || nonce.size() != kNonceBytes ||
            AES_set_encrypt_key(Bytes(key), static_cast<int>(kKeyBytes * 8), &aes_) != 0) {
            return;
        }
        mode_ = CRYPTO_gcm128_new(&aes_, &AesBlock);
        ok_ = mode_ != nullptr;
        if (ok_) {
            // GCM needs this order: the nonce first, then the associated data, then the message.
            CRYPTO_gcm128_setiv(mode_, Bytes(nonce), nonce.size());
            ok_ = CRYPTO_gcm128_aad(mode_, Bytes(associated), associated.size()) == 0;
        }
    }
    ~Gcm() {
        if (mode_ != nullptr) {
            CRYPTO_gcm128_release(mode_);
        }
        // The expanded key is wiped so that it does not linger in freed memory.
        OPENSSL_cleanse(&aes_, sizeof aes_);
    }
    // mode_ keeps a pointer to aes_ inside this object and is released by the destructor, so a
    // copy would point into the wrong object and release twice.
    Gcm(const Gcm&) = delete;
    Gcm& operator=(const Gcm&) = delete;

    // The cipher text and the tag of `plain`, appended to `out`.
    bool Encrypt(const std::string& plain, std::string& out) {
        // `out` already holds the nonce. With 12 bytes there and a plain text of 5, it grows to
        // 33: cipher text from 12, tag from 17.
        const std::size_t at = out.size();
        out.resize(at + plain.size() + kTagBytes);
        auto* bytes = reinterpret_cast<unsigned char*>(out.data()) + at;
        ok_ = ok_ && CRYPTO_gcm128_encrypt(mode_, Bytes(plain), bytes, plain.size()) == 0;
        if (ok_) {
            CRYPTO_gcm128_tag(mode_, bytes + plain.size(), kTagBytes);
        }
        return ok_;
    }

    // The plain text of `cipher`, or none when the tag does not match.
    std::optional<std::string> Decrypt(std::string_view cipher, std::string_view tag) {
        std::string plain(cipher.size(), '\0');
        ok_ = ok_ && tag.size() == kTagBytes &&
              CRYPTO_gcm128_decrypt(mode_, reinterpret_cast<const unsigned char*>(cipher.data()),
                                    reinterpret_cast<unsigned char*>(plain.data()), cipher.size()) == 0 &&
              CRYPTO_gcm128_finish(mode_, reinterpret_cast<const unsigned char*>(tag.data()), tag.size()) == 0;
        // Decryption fills `plain` before the tag is checked, so on a mismatch the unverified
        // bytes are wiped and never handed out.
        if (!ok_) {
            OPENSSL_cleanse(plain.data(), plain.size());
            return std::nullopt;
        }
        return plain;
    }

private:
    AES_KEY aes_{};
    GCM128_CONTEXT* mode_ = nullptr;
    bool ok_ = false;
};
#pragma GCC diagnostic pop

// Writes the key beside its final place and renames it, so a crash midway leaves no half-written
// file under the real name. A leftover temporary file is removed first because O_EXCL refuses an
// existing one.
bool WriteKeyFile(const std::string& path, const std::string& key) {
    const std::string temp = path + ".tmp";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    // fsync and close stand before `&& ok` so that they run even after a failed write; otherwise
    // the descriptor would leak. The data must reach the disk before the rename.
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
    // The session key must match exactly, while the anonymous id matches by its beginning, since a
    // suffix may follow it.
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
    // The key in memory counts only for the path it came from; when the prefs file's folder
    // changes, the key is loaded again.
    if (loadedFor_ == path && key_.size() == kKeyBytes) {
        return true;
    }
    // Cleared first, so that a failure below leaves no key of another path in use.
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
    // The new key is taken into use only once it is on disk. A value sealed with a key that was
    // never saved could not be opened after a restart.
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
    // A fresh nonce for every call: using one twice under the same key breaks GCM's protection. It
    // need not be secret and travels in front of the cipher text.
    std::string nonce(kNonceBytes, '\0');
    if (!FillRandom(nonce)) {
        return std::nullopt;
    }
    std::string sealed = nonce;
    if (!Gcm(key_, nonce, prefsKey).Encrypt(plain, sealed)) {
        engine::Debug::LogError("PrefsProtector->Seal: cipher failed for " + prefsKey);
        return std::nullopt;
    }
    // A plain text of 5 bytes becomes 33 sealed bytes, 44 Base64 characters and, with the prefix,
    // 49 in all.
    return std::string(SEALED_PREFIX) + gameserver::Base64Encode(sealed);
}

std::optional<std::string> PrefsProtector::Open(const std::string& prefsKey, const std::string& sealed) {
    const std::string prefix = SEALED_PREFIX;
    if (sealed.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    const auto bytes = gameserver::Base64Decode(std::string_view(sealed).substr(prefix.size()));
    // The length check keeps the subtraction below from wrapping around; exactly 28 bytes is an
    // empty plain text. LoadKey comes last, so a malformed value neither reads nor creates a key
    // file.
    if (!bytes || bytes->size() < kNonceBytes + kTagBytes || !LoadKey()) {
        return std::nullopt;
    }
    const std::string_view all(*bytes);
    // Of 33 bytes, the first 12 are the nonce, the next 5 the cipher text and the last 16 the tag.
    return Gcm(key_, std::string(all.substr(0, kNonceBytes)), prefsKey)
        .Decrypt(all.substr(kNonceBytes, all.size() - kNonceBytes - kTagBytes), all.substr(all.size() - kTagBytes));
}

} // namespace online
