#include "game/core/ABTestConfigData.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/json/JsonMapper.h"

namespace game {

bool ABTestConfigLimitData::GetEnable(std::int64_t value) const {
    const std::int64_t limit = limitValue;
    switch (Operator) {
    case IntOperatorOption::Equal:
        return value == limit;
    case IntOperatorOption::GreaterThan:
        return value > limit;
    case IntOperatorOption::GreaterThanOrEqual:
        return value >= limit;
    case IntOperatorOption::LessThan:
        return value < limit;
    case IntOperatorOption::LessThanOrEqual:
        return value <= limit;
    case IntOperatorOption::NotEqualTo:
        return value != limit;
    case IntOperatorOption::None:
        break;
    }
    return false;
}

void ABTestConfigData::RegisterAssetType() {
    if (engine::Resources::HasLoader(typeid(ABTestConfigData))) {
        return;
    }
    engine::Resources::RegisterSettingsType<ABTestConfigData>(
        [](const nlohmann::json& j, ABTestConfigData& asset) {
            if (!j.is_object()) {
                return false;
            }
            auto read = json::FromJsonOverwrite(j.dump(), asset);
            if (!read.ok()) {
                engine::Debug::LogError("ABTestConfigData: " + read.error().ToString());
            }
            return read.ok();
        });
}

std::vector<ABTestConfigItemData> ABTestConfigData::LoadItemList() {
    RegisterAssetType();
    if (auto* asset = engine::Resources::Load<ABTestConfigData>("ABTestConfigData")) {
        return asset->itemList;
    }
    engine::Debug::LogError(
        "ABTestConfigData: no asset \"ABTestConfigData\" in the resources; no A/B test runs");
    return {};
}

} // namespace game
