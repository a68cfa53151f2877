#pragma once
// DefaultPrefs: the client's preference store over the engine's stored preferences, used when the
// host sets none. The secret entries (the preferred session, the persistent anonymous id) are sealed
// with PrefsProtector on writing and opened on reading, so callers see plain texts; a sealed value
// that does not open (changed, moved, another installation's) reads as absent. Owned by BaaSManager.

#include "online/client/IPrefs.h"
#include "online/client/PrefsProtector.h"

namespace online {

class DefaultPrefs : public IPrefs {
public:
    // `keyFolder`: where the sealing key lives; empty beside the engine's prefs file.
    explicit DefaultPrefs(std::string keyFolder = "");

    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key, int defaultValue = 0) override;
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) override;
    void DeleteKey(const std::string& key) override;
    void Save() override;

private:
    PrefsProtector protector_;
};

} // namespace online
