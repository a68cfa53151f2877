#pragma once
// IPrefs: the game-server client's key-value store (sign mode, preferred session, anonymous id,
// buffer roles). BaaSManager answers the host's store when one is set, else its DefaultPrefs.
// Writes are not persisted until Save (the host's BaaSManager::SavePrefs).

#include <string>

namespace online {

class IPrefs {
public:
    virtual ~IPrefs() = default;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void Save() = 0;
};

} // namespace online
