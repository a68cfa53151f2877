/*
 * Keeps a cached level and progress in step with the counter's value. Init, both hooks, cloning
 * and a table change all end in UpdateLevel, which asks the shared table for both results.
 */
#include "studio/core/numerical/MirraNumericalLevelData.h"

namespace studio {

MirraNumericalLevelData::MirraNumericalLevelData(std::int32_t amount, LevelConfigPtr levelConfig)
    : m_LevelConfigData(std::move(levelConfig)) {
    // Runs after the table member is set, so the level is computed from it at once.
    Init(amount, 0, InfinityValue);
}

void MirraNumericalLevelData::set_LevelConfigData(LevelConfigPtr levelConfig) {
    m_LevelConfigData = std::move(levelConfig);
    UpdateLevel();
}

void MirraNumericalLevelData::Init(std::int32_t amount, std::int32_t min, std::int32_t max) {
    MirraNumericalData::Init(amount, min, max);
    UpdateLevel();
}

std::unique_ptr<MirraNumericalData> MirraNumericalLevelData::Create() const {
    return std::make_unique<MirraNumericalLevelData>();
}

void MirraNumericalLevelData::CloneContent(const MirraNumericalData& source) {
    MirraNumericalData::CloneContent(source);
    if (const auto* level = dynamic_cast<const MirraNumericalLevelData*>(&source)) {
        m_LevelConfigData = level->m_LevelConfigData;
        UpdateLevel();
        // Copied as well because UpdateLevel does nothing without a table, and the clone must
        // still report the source's level.
        CurrLevel_ = level->CurrLevel_;
        CurrLevelProgress_ = level->CurrLevelProgress_;
    } else {
        UpdateLevel();
    }
}

void MirraNumericalLevelData::OnIncreased(std::int32_t) {
    UpdateLevel();
}

void MirraNumericalLevelData::OnDecreased(std::int32_t) {
    UpdateLevel();
}

// With no table, the last level and progress remain.
void MirraNumericalLevelData::UpdateLevel() {
    if (m_LevelConfigData) {
        CurrLevelProgress_ = m_LevelConfigData->GetLevelProgress(Value(), CurrLevel_);
    }
}

} // namespace studio
