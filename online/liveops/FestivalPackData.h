#pragma once
// FestivalPackData: a store pack that a festival offers while it runs, as the festival settings give
// it: the pack's outfit tag, the store product it sells (-1 for none), the popup and store tile
// templates and its analytics key.

#include "online/liveops/FestivalName.h"
#include "runtime/json/JsonFields.h"

#include <string>

namespace online {

struct FestivalPackData {
    FestivalName festivalName = FestivalName::Normal;
    std::string packTag;
    int storeId = -1;
    std::string popupPrefab;
    std::string itemInStorePrefab;
    std::string ddnaKey;

    HF_JSON_FIELDS(FestivalPackData, festivalName, packTag, storeId, popupPrefab, itemInStorePrefab, ddnaKey)
};

} // namespace online
