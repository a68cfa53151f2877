#pragma once
// PrefsProtector: seals the client's secret preference values (the preferred session's auth token,
// the persistent anonymous device id) with AES-256-GCM under a random key of this installation. The
// key lives in "mw_baas_prefs.key" beside the prefs file, created on first use with mode 0600; it
// never appears in the code or in a log. A sealed value is "gcm1:" and the Base64 of nonce (12
// bytes), cipher text and tag (16 bytes); the preference key is bound in as associated data, so a
// value moved to another key, edited or cut does not open (Open answers none). Owned by DefaultPrefs;
// main thread only.

#include <optional>
#include <string>

namespace online {

class PrefsProtector {
public:
    static constexpr const char* KEY_FILE_NAME = "mw_baas_prefs.key";
    static constexpr const char* SEALED_PREFIX = "gcm1:";

    // The key file in `folder`; empty: beside the engine's prefs file.
    explicit PrefsProtector(std::string folder = "");

    // Whether values of this preference key are sealed.
    static bool IsProtectedKey(const std::string& key);

    // None when no key can be had or the cipher fails (logged).
    std::optional<std::string> Seal(const std::string& prefsKey, const std::string& plain);
    // None for a value that is not sealed, was changed, or belongs to another key or installation.
    std::optional<std::string> Open(const std::string& prefsKey, const std::string& sealed);

    std::string KeyFilePath() const;

private:
    // Reads the key file, or makes it when there is none; false when neither works.
    bool LoadKey();

    std::string folder_;
    std::string loadedFor_; // the key file path key_ came from
    std::string key_;       // 32 bytes once loaded
};

} // namespace online
