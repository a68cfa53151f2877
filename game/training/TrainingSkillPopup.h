#pragma once
// TrainingSkillPopup: the skill popup through which every horse and rider training starts: the
// skill's entry, the duration and the power cost of the training at the building's level, and the
// start button. A horse training first needs the horse's satisfaction, then its power; the rider's
// training only the rider's power. Opened by the training choice buttons (template
// "TrainingSkillPopup", hide type HideAll); owned by the engine on the popup stack.

#include "game/core/ActivityType.h"
#include "game/core/RoleSkillType.h"
#include "game/training/TrainingRequirement.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class GameRecordStateModel;
class TrainingSkillItem;

// What the TrainingSkillPopup holds once it runs; a clone of its template starts without it.
struct TrainingSkillPopupRun {
    std::function<void()> _onStartTraining;
    int _coinCostInt = 0;
    int _energyCostInt = 0;
    int _powerCostInt = 0;
    int _time = 0;
    RoleSkillType _curSelectType = RoleSkillType::Xp;
    ActivityType _activityType = ActivityType::None;
    std::optional<TrainingRequirementStruct> _requirementStruct;
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    bool _canUpgrade = false;
};

class TrainingSkillPopup : public ComPopupBase, public base::FreshOnCopyFields<TrainingSkillPopupRun> {
    HF_COMPONENT(TrainingSkillPopup, "game::TrainingSkillPopup")
public:
    static constexpr const char* kTemplatePath = "TrainingSkillPopup";
    // The start button's name (its key) in the template.
    static constexpr const char* kStartButton = "TrainingBtn";

    TrainingSkillPopup() = default;
    TrainingSkillPopup(const TrainingSkillPopup& other);

    // Opens the popup for the skill; none (logged) when it cannot be shown.
    static TrainingSkillPopup* Create(RoleSkillType skillType, std::function<void()> onStartTraining);
    // The training activity of a trainable skill (Jump, Stamina, Speed), none for others.
    static std::optional<ActivityType> ActivityOf(RoleSkillType skill);
    // "{0:D2}:{1:D2}:{2:D2}": the hours (of the whole span, so days are not lost), minutes and
    // seconds of the minutes, each part clamped to 0..100.
    static std::string DurationText(int minutes);

    static constexpr const char* kRiderPowerIcon = "UI/_icons/icon_rider_power";

    // The entry of each trainable skill; the chosen one previews the training's reward.
    engine::Ref<TrainingSkillItem> _staminaItem;
    engine::Ref<TrainingSkillItem> _jumpItem;
    engine::Ref<TrainingSkillItem> _speedItem;
    engine::Ref<engine::Text> _timeText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> _powerCost;
    engine::Ref<engine::Image> _powerIcon;
    engine::Ref<engine::Image> bgImage;
    // The start button; its click (by its object's name) runs StartTraining.
    engine::Ref<engine::GameObject> _trainingButton;

    void InitUI(RoleSkillType skill);
    // The start button: a horse training checks the satisfaction before any power is taken.
    void StartTraining();
    // Pays the power (and the row's energy) and starts the building's timer in one commit, then
    // starts the training; nothing when the popup closed already or the payment failed.
    void DoStartGame();
    void DDNALunch();

    void Update() override;
    void ClickChildBtn(const std::string& buttonName) override;

private:
    bool HorseSkill() const { return _curSelectType == RoleSkillType::Jump || _curSelectType == RoleSkillType::Stamina; }
    int PlayerPower() const;
};

} // namespace game
