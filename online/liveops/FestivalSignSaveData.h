#pragma once
// FestivalSignSaveData: the player's sign-in record of one festival: the TimeKey of every day signed,
// in signing order. The festival control keeps one per festival name in the game record.

#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace online {

struct FestivalSignSaveData {
    std::vector<std::string> SignDay;

    HF_JSON_FIELDS(FestivalSignSaveData, SignDay)
};

} // namespace online
