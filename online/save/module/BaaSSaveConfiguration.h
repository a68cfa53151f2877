#pragma once
// BaaSSaveConfiguration: which cloud-save features run and which social sign modes may be linked,
// with a label saying where it came from (a platform default, the remote decision point, the
// stored record). An absent list means "not configured here": the manager then takes the list of
// the platform's default configuration. Plain value, copied freely.

#include "online/client/SignMode.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace online {

struct BaaSSaveConfiguration {
    std::string source;
    std::optional<std::vector<BaaSSaveFeature>> features;
    std::optional<std::vector<SignMode>> signModes;

    // "source: <source>, features: <a, b>, signModes: <c>"; an absent list reads "null".
    std::string ToString() const;

    HF_JSON_FIELDS(BaaSSaveConfiguration, source, features, signModes)
};

// The default configuration of one platform ("ios", "gp").
struct BaaSSavePlatformSettings {
    std::string platformId;
    BaaSSaveConfiguration configuration;

    std::string ToString() const;

    HF_JSON_FIELDS(BaaSSavePlatformSettings, platformId, configuration)
};

// Texts for log lines: the names joined by ", ", or "null" when absent.
std::string JoinFeatureNames(const std::optional<std::vector<BaaSSaveFeature>>& features,
                             const std::string& separator = ", ");
std::string JoinSignModeNames(const std::optional<std::vector<SignMode>>& signModes,
                              const std::string& separator = ", ");

} // namespace online
