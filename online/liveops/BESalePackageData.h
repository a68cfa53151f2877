#pragma once
// BESalePackageData: what a backend store item sells: its grants and extra grants, the arts of its
// tile, its title (a localisation id) and the in-app product it is bought with. A plain value read
// from the backend document.

#include "game/core/BEGrantData.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace online {

struct BESalePackageData {
    int packageId = 0;
    std::string artId;
    std::string backgroundArtId;
    std::string title;
    bool showOldValue = false;
    std::vector<game::BEGrantData> grants;
    std::vector<game::BEGrantData> extraGrants;
    std::string IAPId;

    HF_JSON_FIELDS(BESalePackageData, packageId, artId, backgroundArtId, title, showOldValue, grants, extraGrants,
                   IAPId)
};

} // namespace online
