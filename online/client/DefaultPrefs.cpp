#include "online/client/DefaultPrefs.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

#include <exception>

namespace online {

DefaultPrefs::DefaultPrefs(std::string keyFolder) : protector_(std::move(keyFolder)) {}

void DefaultPrefs::SetString(const std::string& key, const std::string& value) {
    try {
        if (!PrefsProtector::IsProtectedKey(key)) {
            engine::PlayerPrefs::SetString(key, value);
            return;
        }
        const auto sealed = protector_.Seal(key, value);
        if (!sealed) {
            // Never fall back to the plain text: the entry is left as it was.
            engine::Debug::LogError("DefaultPrefs->SetString: exception: can NOT seal the value of " + key);
            return;
        }
        engine::PlayerPrefs::SetString(key, *sealed);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("DefaultPrefs->SetString: exception: ") + e.what());
    }
}

std::string DefaultPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    try {
        if (!PrefsProtector::IsProtectedKey(key)) {
            return engine::PlayerPrefs::GetString(key, defaultValue);
        }
        if (!engine::PlayerPrefs::HasKey(key)) {
            return defaultValue;
        }
        const std::string stored = engine::PlayerPrefs::GetString(key, "");
        if (auto plain = protector_.Open(key, stored)) {
            return *plain;
        }
        engine::Debug::LogError("DefaultPrefs->GetString: the protected value of " + key +
                                " can NOT be opened; it reads as absent");
        return defaultValue;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("DefaultPrefs->GetString: exception: ") + e.what());
        return defaultValue;
    }
}

void DefaultPrefs::SetInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
}
int DefaultPrefs::GetInt(const std::string& key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}
void DefaultPrefs::SetFloat(const std::string& key, float value) {
    engine::PlayerPrefs::SetFloat(key, value);
}
float DefaultPrefs::GetFloat(const std::string& key, float defaultValue) {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}
void DefaultPrefs::DeleteKey(const std::string& key) {
    engine::PlayerPrefs::DeleteKey(key);
}
void DefaultPrefs::Save() {
    engine::PlayerPrefs::Save();
}

} // namespace online
