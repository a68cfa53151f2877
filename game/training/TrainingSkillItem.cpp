/*
 * Fills one skill's entry from the game record and the skill's bar, then lays over it what a
 * training would add. Init sets the skill state, the experience needed and the two full flags;
 * ShowTraining only reads them, so Init has to come first. Awake runs it once, and a later call
 * refreshes the entry and hides the preview again.
 */
#include "game/training/TrainingSkillItem.h"

#include "game/core/GameRecordStateModel.h"
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiSkillBarBase.h"
#include "game/progress/hud/UiSpeedControl.h"
#include "game/progress/hud/UiStaminaControl.h"
#include "game/training/RoleSKillTypeExtend.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/math/ColorUtility.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::TrainingSkillItem)

namespace game {

TrainingSkillItem::TrainingSkillItem(const TrainingSkillItem&) = default;

void TrainingSkillItem::Awake() {
    engine::MonoBehaviour::Awake();
    recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // The stored colour has no leading "#", which the parser needs: "00C348" is passed as
    // "#00C348".
    engine::ColorUtility::TryParseHtmlString("#" + _effectColorString, _effectColor);
    Init();
}

void TrainingSkillItem::Init() {
    if (!recordStateModel) {
        recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    }
    UiSkillBarBase* bar = nullptr;
    const json::Tree* stored = nullptr;
    switch (_skillType) {
    case RoleSkillType::Jump:
        bar = UiJumpControl::instance();
        stored = recordStateModel ? &recordStateModel->jumpSkill() : nullptr;
        break;
    case RoleSkillType::Speed:
        bar = UiSpeedControl::instance();
        stored = recordStateModel ? &recordStateModel->speedSkill() : nullptr;
        break;
    case RoleSkillType::Stamina:
        bar = UiStaminaControl::instance();
        stored = recordStateModel ? &recordStateModel->staminaSkill() : nullptr;
        break;
    // A skill without a bar leaves the entry's texts, images and state as they are.
    default:
        return;
    }
    // Without a record the skill falls back to a default state, and without a bar the need is 0
    // and neither full flag is set.
    curSkillState = stored != nullptr ? UiSkillBarBase::ReadSkill(*stored) : SkillState{};
    _curSkillMaxXp = bar != nullptr ? bar->GetMaxXp(curSkillState.level) : 0;
    _isMax = bar != nullptr && bar->IsMax();
    _isMaxLevel = bar != nullptr && bar->IsMaxLevel();
    if (engine::Text* text = _levelNum.get()) {
        text->set_text(std::to_string(curSkillState.level));
    }
    if (engine::Text* text = _progressText.get()) {
        text->set_text(_isMax ? studio::GameLocalization::Get("txt_com_max")
                              : base::Format("{0}/{1}", curSkillState.curXp, _curSkillMaxXp));
    }
    if (engine::Image* fill = _normalProgress.get()) {
        // A level without a known need shows an empty bar rather than dividing by zero.
        fill->set_fillAmount(_curSkillMaxXp > 0 ? static_cast<float>(curSkillState.curXp) / _curSkillMaxXp : 0.0f);
    }
    if (engine::Text* text = _title.get()) {
        text->set_text(RoleSKillTypeExtend::Name(_skillType));
    }
    if (engine::Image* preview = _skillTrainingProgress.get()) {
        preview->gameObject()->SetActive(false);
    }
}

// Previews the reward on top of the stored experience without changing it. With level 3, 80 of 100
// and a reward of 30, the sum is 110, so the level reads "3 > 4" and the preview's fill is set to
// 1.1; a reward of 10 gives 0.9 and leaves the level text alone. A top level only suppresses the
// arrow; the result depends on _isMax alone.
bool TrainingSkillItem::ShowTraining(const TrainingRequirementStruct& row) {
    const std::string colour = engine::ColorUtility::ToHtmlStringRGB(_effectColor);
    const int after = curSkillState.curXp + row.SkillReward;
    if (!_isMax && !_isMaxLevel && _curSkillMaxXp > 0 && after >= _curSkillMaxXp) {
        if (engine::Text* text = _levelNum.get()) {
            text->set_text(base::Format("{0} > <color=#{1}>{2}</color>", curSkillState.level, colour,
                                        curSkillState.level + 1));
            if (engine::RectTransform* bg = _bgRect.get()) {
                engine::Vector2 size = bg->sizeDelta();
                // Measured after the new text is set, because "3 > 4" is wider than "3"; the
                // height is kept.
                size.x = text->preferredWidth() + 260.0f;
                bg->set_sizeDelta(size);
            }
        }
    }
    if (engine::Text* text = _title.get()) {
        text->set_text(base::Format("{0}<color=#{1}>+{2}</color>", RoleSKillTypeExtend::Name(_skillType), colour,
                                    row.SkillReward));
    }
    if (engine::Image* preview = _skillTrainingProgress.get()) {
        preview->gameObject()->SetActive(true);
        // With an unknown need the preview is full, whereas Init leaves the normal bar empty.
        preview->set_fillAmount(_curSkillMaxXp > 0 ? static_cast<float>(after) / _curSkillMaxXp : 1.0f);
    }
    return !_isMax;
}

} // namespace game
