#pragma once
// CampaignSettings: how the campaign engine treats recorded events: whether it records them at all,
// the geo filter (per geo group, the events it lets through; a group without a rule lets all
// through), how many events it holds while it waits for its start-up, and how long it waits for the
// SDK's geo answer. Read once from the shipped settings asset "Config/CampaignSettings" (defaults
// when it is missing; a broken one is a logged error and the defaults). Owned by the campaign
// manager.

#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace analytics {

struct GeoFilterRule {
    std::string geo;
    // Event names let through for this group; "*" lets every event through.
    std::vector<std::string> events;

    HF_JSON_FIELDS(GeoFilterRule, geo, events)
};

class CampaignSettings {
public:
    static constexpr const char* RESOURCE_PATH = "Config/CampaignSettings";

    bool recordEvents = true;
    std::vector<GeoFilterRule> geoFilter;
    int maxHeldEvents = 200;
    // Seconds of game time.
    float geoTimeout = 10.0f;

    HF_JSON_FIELDS(CampaignSettings, recordEvents, geoFilter, maxHeldEvents, geoTimeout)

    static CampaignSettings Load();
    // Whether the filter lets the event through for the geo group.
    bool GeoAllows(const std::string& geo, const std::string& eventName) const;
};

} // namespace analytics
