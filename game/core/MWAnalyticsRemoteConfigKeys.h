#pragma once
// MWAnalyticsRemoteConfigKeys: the top-level remote-configuration keys the remote-configuration
// facade keeps in its cache, a settings asset "MWAnalyticsRemoteConfigKeys" of the resources
// ({"keys": [...]}). The resources own the asset; readers take a copy of the list.

#include "runtime/engine/core/Object.h"
#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class MWAnalyticsRemoteConfigKeys : public engine::Object {
public:
    std::vector<std::string> keys;

    std::string GetTypeName() const override { return "game::MWAnalyticsRemoteConfigKeys"; }

    // A copy of the asset's list; none when the asset is missing or does not read (logged).
    static std::optional<std::vector<std::string>> LoadKeys();

    HF_JSON_FIELDS(MWAnalyticsRemoteConfigKeys, keys)
};

} // namespace game
