/*
 * Turns cloud-save configurations into one-line texts for the log, keeping an absent list apart
 * from an empty one.
 */
#include "online/save/module/BaaSSaveConfiguration.h"

#include "runtime/base/Format.h"

namespace online {

std::string JoinFeatureNames(const std::optional<std::vector<BaaSSaveFeature>>& features,
                             const std::string& separator) {
    // An absent list reads "null", while a list that is present but empty gives an empty text.
    if (!features) {
        return "null";
    }
    std::string text;
    for (std::size_t i = 0; i < features->size(); ++i) {
        // The separator goes before each name but the first: Authentication and DataSync give
        // "Authentication, DataSync".
        text += (i == 0 ? "" : separator) + BaaSSaveFeatureName((*features)[i]);
    }
    return text;
}

std::string JoinSignModeNames(const std::optional<std::vector<SignMode>>& signModes,
                              const std::string& separator) {
    if (!signModes) {
        return "null";
    }
    std::string text;
    for (std::size_t i = 0; i < signModes->size(); ++i) {
        text += (i == 0 ? "" : separator) + SignModeName((*signModes)[i]);
    }
    return text;
}

std::string BaaSSaveConfiguration::ToString() const {
    return "source: " + source + ", features: " + JoinFeatureNames(features) +
           ", signModes: " + JoinSignModeNames(signModes);
}

// For platform "ios" the text starts "platformId: ios, configuration: source: " and goes on with
// the configuration's own text.
std::string BaaSSavePlatformSettings::ToString() const {
    return base::Format("{0}: {1}, {2}: {3}", "platformId", platformId, "configuration", configuration.ToString());
}

} // namespace online
