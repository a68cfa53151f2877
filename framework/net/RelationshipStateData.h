#pragma once
// One friend of the player (a row of the shared-state table "relationship_state"), as the server
// sends it: the friend's player id, social identities, name, progress and picture. Owned by
// RelationshipStateModel, which hands out clones.

#include "framework/data/AssetData.h"
#include "framework/data/ISharedData.h"
#include "framework/data/ProgressStateData.h"
#include "framework/services/social/SocialNetworkData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

struct RelationshipStateData : ISharedData {
    static constexpr const char* TABLE_NAME = "relationship_state";

    std::string id;
    std::vector<SocialNetworkData> socialNetworks;
    std::string name;
    ProgressStateData progress;
    AssetData image;
    std::int32_t requestCount = 0;
    std::string timeFromLastRequest;

    std::string GetTableName() const override { return TABLE_NAME; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    RelationshipStateData Clone() const { return *this; }

    HF_JSON_FIELDS(RelationshipStateData, id, socialNetworks, name, progress, image, requestCount,
                   timeFromLastRequest)
};

} // namespace fw
