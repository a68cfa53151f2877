#pragma once
// BEGrantData: one grant of a live-operations backend package, as the backend sends it: its kind
// ("Clothing" for clothing grants), an amount, and the clothing items, outfit collections and
// makeup it grants. A plain value read from the backend's JSON.

#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace game {

struct BEGrantData {
    std::string grantType;
    int grantValue = 0;
    std::vector<std::string> itemIds;
    std::vector<std::string> collectionIds;
    std::vector<std::string> makeupIds;

    HF_JSON_FIELDS(BEGrantData, grantType, grantValue, itemIds, collectionIds, makeupIds)
};

} // namespace game
