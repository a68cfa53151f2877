#pragma once
// GoodsChangeStruct: one goods key with its chance (a weight in a random pick of goods). A plain
// value held in lists by whoever draws from them.

#include "runtime/json/JsonFields.h"

#include <string>

namespace game {

struct GoodsChangeStruct {
    std::string Name;
    float Change = 0.0f;

    HF_JSON_FIELDS(GoodsChangeStruct, Name, Change)
};

} // namespace game
