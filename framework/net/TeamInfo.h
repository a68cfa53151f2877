#pragma once
// TeamInfo: the public description of a team on the framework server (its id, name, fans, country
// and assets), as the team requests send and receive it. A plain value owned by the team record or
// member row that carries it.

#include "framework/data/AssetData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw {

struct TeamInfo {
    // Assigned by the server; absent for "no team".
    std::optional<std::string> id;
    std::string name;
    std::int32_t fansCount = 0;
    // ISO 3166-1 alpha-2 code; may be absent.
    std::optional<std::string> countryId;
    std::vector<AssetData> assets;

    TeamInfo() = default;
    TeamInfo(std::optional<std::string> id_, std::string name_, std::int32_t fansCount_,
             std::optional<std::string> countryId_,
             std::optional<std::vector<AssetData>> assets_ = std::nullopt)
        : id(std::move(id_)), name(std::move(name_)), fansCount(fansCount_),
          countryId(std::move(countryId_)) {
        if (assets_) {
            assets = std::move(*assets_);
        }
    }

    // The record's JSON text.
    std::string ToString() const;

    HF_JSON_FIELDS(TeamInfo, id, name, fansCount, countryId, assets)
};

} // namespace fw
