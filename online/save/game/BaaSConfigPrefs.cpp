/*
 * Stores a configuration as separate preference texts and builds it back from them. Each list is
 * joined by value name and read back through BaaSConfigUtil, so a name written here must stay
 * readable by ParseConfigValue. The group text holds the configuration's source and is written
 * only along with at least one list.
 */
#include "online/save/game/BaaSConfigPrefs.h"

#include "online/save/game/BaaSConfigUtil.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

namespace online {

namespace {

// The overloads let SaveEnumPrefs pick the name function by element type.
std::string ValueName(BaaSSaveFeature value) { return BaaSSaveFeatureName(value); }
std::string ValueName(SignMode value) { return SignModeName(value); }

} // namespace

template <class E>
void BaaSConfigPrefs::SaveEnumPrefs(const std::string& key, const std::optional<std::vector<E>>& values) {
    // An absent list leaves the key alone, so an earlier text under it remains; a present but
    // empty list overwrites it with an empty text.
    if (!values) {
        return;
    }
    std::string text;
    for (std::size_t i = 0; i < values->size(); ++i) {
        text += (i == 0 ? "" : SEPARATOR) + ValueName((*values)[i]);
    }
    engine::PlayerPrefs::SetString(key, text);
}

template <class E> std::optional<std::vector<E>> BaaSConfigPrefs::LoadEnumPrefs(const std::string& key) {
    // A missing key gives none, while a stored text without a readable value gives an empty list,
    // so "never recorded" and "recorded as nothing" stay apart.
    if (!engine::PlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    return BaaSConfigUtil::ParseEnumString<E>(engine::PlayerPrefs::GetString(key), SEPARATOR);
}

bool BaaSConfigPrefs::SaveConfiguration(const std::optional<BaaSSaveConfiguration>& configuration) {
    if (!configuration || (!configuration->features && !configuration->signModes)) {
        return false;
    }
    SaveEnumPrefs(PREFS_KEY_FEATURES, configuration->features);
    SaveEnumPrefs(PREFS_KEY_SIGN_MODES, configuration->signModes);
    engine::PlayerPrefs::SetString(PREFS_KEY_GROUP, configuration->source);
    // Written at once so a kill right after the start-up keeps it; a failed write logs itself and
    // the values still count for this process.
    engine::PlayerPrefs::Save();
    return true;
}

std::optional<BaaSSaveConfiguration> BaaSConfigPrefs::LoadConfiguration() const {
    BaaSSaveConfiguration configuration;
    configuration.features = LoadEnumPrefs<BaaSSaveFeature>(PREFS_KEY_FEATURES);
    configuration.signModes = LoadEnumPrefs<SignMode>(PREFS_KEY_SIGN_MODES);
    // A group text alone does not count as a record.
    if (!configuration.features && !configuration.signModes) {
        return std::nullopt;
    }
    configuration.source = engine::PlayerPrefs::GetString(PREFS_KEY_GROUP, "");
    return configuration;
}

// The template bodies live in this file, so other files can link only to the element types
// instantiated here.
template void BaaSConfigPrefs::SaveEnumPrefs<BaaSSaveFeature>(const std::string&,
                                                              const std::optional<std::vector<BaaSSaveFeature>>&);
template void BaaSConfigPrefs::SaveEnumPrefs<SignMode>(const std::string&, const std::optional<std::vector<SignMode>>&);
template std::optional<std::vector<BaaSSaveFeature>> BaaSConfigPrefs::LoadEnumPrefs<BaaSSaveFeature>(const std::string&);
template std::optional<std::vector<SignMode>> BaaSConfigPrefs::LoadEnumPrefs<SignMode>(const std::string&);

} // namespace online
