#pragma once
// TrainingSkillItem: the entry of one trainable skill in the skill popup: its level, its progress
// towards the next level and, for a training, the preview of what the training's reward adds.
// Part of the popup's template; owned by the engine with the popup.

#include "game/core/RoleSkillType.h"
#include "game/core/SkillState.h"
#include "game/training/TrainingRequirement.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class GameRecordStateModel;

// What the TrainingSkillItem holds once it runs; a clone of its template starts without it.
struct TrainingSkillItemRun {
    SkillState curSkillState;
    int _curSkillMaxXp = 0;
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    engine::Color _effectColor;
    bool _isMax = false;
    bool _isMaxLevel = false;
};

class TrainingSkillItem : public engine::MonoBehaviour, public base::FreshOnCopyFields<TrainingSkillItemRun> {
    HF_COMPONENT(TrainingSkillItem, "game::TrainingSkillItem")
public:
    TrainingSkillItem() = default;
    TrainingSkillItem(const TrainingSkillItem& other);

    RoleSkillType _skillType = RoleSkillType::Jump;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _levelNum;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Image> _normalProgress;
    engine::Ref<engine::Image> _skillTrainingProgress;
    engine::Ref<engine::RectTransform> _bgRect;
    std::string _effectColorString = "00C348";

    void Init();
    // Shows what the row's reward adds; false when the skill is full.
    bool ShowTraining(const TrainingRequirementStruct& row);

protected:
    void Awake() override;
};

} // namespace game
