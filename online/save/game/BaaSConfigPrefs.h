#pragma once
// BaaSConfigPrefs: the last cloud-save configuration the remote configuration gave, kept in the
// engine's stored preferences across restarts, so a start without an answer still uses it. Owned by
// BaaSConfigurator.

#include "online/save/module/BaaSSaveConfiguration.h"

#include <optional>
#include <string>
#include <vector>

namespace online {

class BaaSConfigPrefs {
public:
    static constexpr const char* PREFS_KEY_GROUP = "mw_baas_save_config_group";
    static constexpr const char* PREFS_KEY_FEATURES = "mw_baas_save_config_features";
    static constexpr const char* PREFS_KEY_SIGN_MODES = "mw_baas_save_config_sign_modes";
    static constexpr const char* SEPARATOR = ",";

    // Writes each present list; false (and the group untouched) when neither list is present.
    bool SaveConfiguration(const std::optional<BaaSSaveConfiguration>& configuration);
    // None when neither list was ever recorded.
    std::optional<BaaSSaveConfiguration> LoadConfiguration() const;

    template <class E> static void SaveEnumPrefs(const std::string& key, const std::optional<std::vector<E>>& values);
    template <class E> static std::optional<std::vector<E>> LoadEnumPrefs(const std::string& key);
};

} // namespace online
