#pragma once
// RoleData: the stored description of the rider or the horse (identity, name, basic model and the
// clothing worn and worn by default). Held by value inside the game record.

#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace game {

// Story characters and the player's roles; only these values are used by the record.
enum class RoleType { Girl_0 = 0, Michael = 100, Horse_0 = 200 };

struct RoleData {
    std::string uniId = "Buttercup";
    std::string name = "Mirra";
    RoleType roleType = RoleType::Girl_0;
    bool male = false;
    std::string basicTemplate;
    std::vector<std::string> curCloths;
    std::vector<std::string> defaultCloths;

    HF_JSON_FIELDS(RoleData, uniId, name, roleType, male, basicTemplate, curCloths, defaultCloths)
};

} // namespace game
