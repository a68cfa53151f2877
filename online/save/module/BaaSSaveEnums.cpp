/*
 * Translates the cloud save's enumeration values into names, and feature names back into values.
 * Numbers outside an enumeration are still printable, so a log line can show them.
 */
#include "online/save/module/BaaSSaveEnums.h"

#include <array>
#include <utility>

namespace online {

namespace {

// Both directions of the feature translation read this one table, so a new feature needs an entry
// here to be named and recognised.
constexpr std::array<std::pair<BaaSSaveFeature, const char*>, 4> kSaveFeatureNames{{
    {BaaSSaveFeature::Authentication, "Authentication"},
    {BaaSSaveFeature::DataSync, "DataSync"},
    {BaaSSaveFeature::SocialSign, "SocialSign"},
    {BaaSSaveFeature::KickOut, "KickOut"},
}};

} // namespace

std::string BaaSSaveFeatureName(BaaSSaveFeature feature) {
    for (const auto& [value, name] : kSaveFeatureNames) {
        if (value == feature) {
            return name;
        }
    }
    // A value without an entry, such as 7, gives "7"; BaaSSaveFeatureFromName does not turn that
    // text back into a value.
    return std::to_string(static_cast<int>(feature));
}

std::optional<BaaSSaveFeature> BaaSSaveFeatureFromName(const std::string& name) {
    for (const auto& [value, text] : kSaveFeatureNames) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

std::string StartUpStatusName(StartUpStatus status) {
    switch (status) {
    case StartUpStatus::None: return "None";
    case StartUpStatus::Starting: return "Starting";
    case StartUpStatus::Completed: return "Completed";
    case StartUpStatus::Failed: return "Failed";
    }
    // Reached only by a number that matches no enumerator, for instance one cast from stored data.
    return std::to_string(static_cast<int>(status));
}

std::string SummaryStatusName(SummaryStatus status) {
    switch (status) {
    case SummaryStatus::None: return "None";
    case SummaryStatus::Self: return "Self";
    case SummaryStatus::Other: return "Other";
    }
    return std::to_string(static_cast<int>(status));
}

} // namespace online
