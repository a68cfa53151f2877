#pragma once
// MirraNumericalLevelData: a studio counter whose value also gives a level and a progress within
// that level through a level table; both are recomputed whenever the value or the table changes.
// The table is shared with whoever configured it; the level itself is not stored.

#include "studio/core/numerical/MirraNumericalData.h"
#include "studio/core/numerical/MirraNumericalLevelConfigData.h"

#include <memory>

namespace studio {

class MirraNumericalLevelData : public MirraNumericalData {
public:
    using LevelConfigPtr = std::shared_ptr<const MirraNumericalLevelConfigData>;

    MirraNumericalLevelData() = default;
    explicit MirraNumericalLevelData(std::int32_t amount) : MirraNumericalData(amount) {}
    MirraNumericalLevelData(std::int32_t amount, LevelConfigPtr levelConfig);
    MirraNumericalLevelData(const MirraNumericalLevelData&) = default;
    MirraNumericalLevelData& operator=(const MirraNumericalLevelData&) = default;

    const LevelConfigPtr& LevelConfigData() const { return m_LevelConfigData; }
    void set_LevelConfigData(LevelConfigPtr levelConfig);
    std::int32_t CurrLevel() const { return CurrLevel_; }
    float CurrLevelProgress() const { return CurrLevelProgress_; }

    void Init(std::int32_t amount, std::int32_t min, std::int32_t max) override;
    std::unique_ptr<MirraNumericalData> Create() const override;
    void CloneContent(const MirraNumericalData& source) override;

protected:
    void OnIncreased(std::int32_t amount) override;
    void OnDecreased(std::int32_t amount) override;

private:
    void UpdateLevel();

    LevelConfigPtr m_LevelConfigData;
    std::int32_t CurrLevel_ = 0;
    float CurrLevelProgress_ = 0;
};

} // namespace studio
