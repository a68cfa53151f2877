#pragma once
// ABTestConfigData: the A/B tests the game runs, a settings asset "ABTestConfigData" of the
// resources (JSON of the members below; enumerations by number or by name). The A/B test manager
// keeps a copy of its list, read once when the manager is made; the asset itself belongs to the
// resources. Tests are processed in list order; a test's limits must all hold before its player
// is assigned a group.

#include "runtime/engine/core/Object.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class LimitDataType { None = 0, SessionIndex = 1, UserLevel = 2, FTUEStep = 3, NewUser = 4 };
HF_JSON_ENUM(LimitDataType, None, SessionIndex, UserLevel, FTUEStep, NewUser)

enum class IntOperatorOption {
    None = 0,
    Equal = 1,
    GreaterThan = 2,
    GreaterThanOrEqual = 3,
    LessThan = 4,
    LessThanOrEqual = 5,
    NotEqualTo = 6,
};
HF_JSON_ENUM(IntOperatorOption, None, Equal, GreaterThan, GreaterThanOrEqual, LessThan, LessThanOrEqual,
             NotEqualTo)

// One condition of a test.
struct ABTestConfigLimitData {
    LimitDataType limitType = LimitDataType::None;
    IntOperatorOption Operator = IntOperatorOption::None;
    std::int32_t limitValue = 0;

    // The value compared with limitValue by the operator; false for None and unknown operators.
    bool GetEnable(std::int64_t value) const;

    HF_JSON_FIELDS(ABTestConfigLimitData, limitType, Operator, limitValue)
};

// One test: its name (also the key of its stored result), its analytics decision point, the groups
// it knows (kept with the configuration; the manager does not consult them) and its conditions.
struct ABTestConfigItemData {
    std::string name;
    std::string decisionPoint;
    std::vector<std::string> validResponses;
    std::vector<ABTestConfigLimitData> LimitDatas;

    HF_JSON_FIELDS(ABTestConfigItemData, name, decisionPoint, validResponses, LimitDatas)
};

class ABTestConfigData : public engine::Object {
public:
    std::vector<ABTestConfigItemData> itemList;

    std::string GetTypeName() const override { return "game::ABTestConfigData"; }

    // Registers the asset type with the resources (once; later calls do nothing).
    static void RegisterAssetType();
    // The list of the asset "ABTestConfigData"; empty (logged) when the asset is missing or does not read.
    static std::vector<ABTestConfigItemData> LoadItemList();

    HF_JSON_FIELDS(ABTestConfigData, itemList)
};

} // namespace game
