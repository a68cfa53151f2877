#pragma once
// DressageDUControl: the dress-up step before a dressage duel: rider and horse are dressed to the
// chosen competition's demands (one fit mark per demand), switched with the two tabs, and the
// complete button enters the duel scene once every demand is met and the worn clothes are paid;
// the back button settles the clothes and returns to the choice screen. It lives in the dress-up
// layer of the dressage scene; the one live step is Instance(). Owned by the engine.

#include "game/competition/CompetitionDemand.h"
#include "game/ui/RoleData.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

class DressUIControl;
class GameRoleControl;
class LabelNeededControl;
class SelectLumoraUIControl;
class StylePlaneControl;

class DressageDUControl : public engine::MonoBehaviour {
    HF_COMPONENT(DressageDUControl, "game::DressageDUControl")
public:
    static constexpr const char* kGuideKey = "DressageGuideKey";
    static constexpr float kLeaveDelay = 0.5f;

    DressageDUControl() = default;
    DressageDUControl(const DressageDUControl& other);

    // The live step, or null.
    static DressageDUControl* Instance();

    engine::Ref<GameRoleControl> girlControl;
    engine::Ref<GameRoleControl> horseControl;
    engine::Ref<engine::Button> _completeButton;
    engine::Ref<engine::Button> _backBtn;
    engine::Ref<engine::Button> girTable;
    engine::Ref<engine::Button> horseTable;
    engine::Ref<SelectLumoraUIControl> girlTabUi;
    engine::Ref<SelectLumoraUIControl> horseTabUi;
    engine::Ref<DressUIControl> _dressUiControl;
    engine::Ref<engine::GameObject> m_shield;
    engine::Ref<StylePlaneControl> m_stylePlane;
    engine::Ref<LabelNeededControl> _NeededControl;
    std::vector<LabelDemandStruct> _needStructs;
    bool InStep = false;
    bool isAllFit = false;
    RoleType CurrentRoleType = RoleType::Girl_0;
    // Run when the step closes; the dressage scene shows its choice screen again.
    std::function<void()> OnCloseAction;

    // Takes the avatars (the caller holds the touch meanwhile) and gives the style panel both.
    void InitRole(GameRoleControl* girl, GameRoleControl* horse);
    void SetAnimTrigger(std::string_view trigger);
    void SetDemand(const CompetitionDemand& demand);
    // Opens the step on the girl.
    void BeginDressUP();
    void ShowUI();
    // Settles unpaid clothes (closing the popup counts), then after the leave delay closes the step:
    // "idle" on both avatars, the activity type None, the extra action, then OnCloseAction.
    void DoBackToLastStep(std::function<void()> extra = {});
    void SelectRole(RoleType type, bool force);
    // Marks every demand cell; isAllFit when all are met.
    void CheckNeed();
    // Every colour and style label of the demand is among the item's labels.
    static bool CheckFit(const std::vector<std::string>& itemTags, const std::vector<std::string>& colors,
                         const std::vector<std::string>& styles);
    // The complete button: the demand tip popup while a demand is unmet; else, once the clothes are
    // paid, the duel scene after the leave delay.
    void CheckNeedPayClothes();
    void OnChangeCloth();
    // Waits 3 to 14 whole seconds and, while the rider stands in "intoscene_standby", poses both
    // avatars ("intoScenePose"); then starts again.
    void PlayGirlRandomPose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine RandomPose();
    engine::Routine AfterDelay(float seconds, std::function<void()> action);
    std::vector<GameRoleControl*> Roles() const;
    std::string GirlClip() const;
};

} // namespace game
