#pragma once
// ODRLimitList: the level-pack table: which level's pack holds each packed asset, and which levels
// have a pack. Read once from the JSON text asset "GLD/ODRLimitList" by the design-data control,
// which keeps it for the process.

#include "runtime/json/JsonFields.h"

#include <map>
#include <string>
#include <vector>

namespace game {

struct ODRLimitList {
    // Asset name (as GameGLDDefine builds it, lower case) to the level of its pack.
    std::map<std::string, int> allAssetDic;
    // The levels that have a pack, in table order.
    std::vector<int> lvPacks;

    HF_JSON_FIELDS(ODRLimitList, allAssetDic, lvPacks)
};

} // namespace game
