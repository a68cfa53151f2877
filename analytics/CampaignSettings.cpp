/*
 * Reads the campaign settings from their JSON asset and answers which events a geo group lets
 * through. Load always yields usable settings, replacing an unreadable asset or a too small queue
 * limit with defaults.
 */
#include "analytics/CampaignSettings.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/json/JsonMapper.h"

#include <algorithm>

namespace analytics {

CampaignSettings CampaignSettings::Load() {
    auto* asset = engine::Resources::Load<engine::TextAsset>(RESOURCE_PATH);
    if (asset == nullptr) {
        return {};
    }
    auto read = json::FromJson<CampaignSettings>(asset->text());
    if (!read.ok()) {
        engine::Debug::LogError("CampaignSettings->Load: unreadable " + std::string(RESOURCE_PATH) + " (" +
                                read.error().ToString() + "); defaults used");
        return {};
    }
    CampaignSettings settings = read.value();
    if (settings.maxHeldEvents < 1) {
        engine::Debug::LogError("CampaignSettings->Load: maxHeldEvents below 1; default used");
        // Only this field is reset; a value of 0 becomes 200 and the other settings stay as read.
        settings.maxHeldEvents = CampaignSettings{}.maxHeldEvents;
    }
    return settings;
}

// The first rule for the group decides. A rule listing only "popUp" stops "sessionStart", and a
// rule with no events stops everything.
bool CampaignSettings::GeoAllows(const std::string& geo, const std::string& eventName) const {
    auto rule = std::find_if(geoFilter.begin(), geoFilter.end(), [&](const GeoFilterRule& r) { return r.geo == geo; });
    if (rule == geoFilter.end()) {
        return true;
    }
    return std::any_of(rule->events.begin(), rule->events.end(),
                       [&](const std::string& e) { return e == "*" || e == eventName; });
}

} // namespace analytics
