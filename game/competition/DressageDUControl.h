#pragma once
// DressageDUControl: the dress-up step before a dressage duel. Rider and horse are dressed to the
// chosen competition's demands (one fit mark per demand), switched with the two tabs or by tapping
// the avatar, in the reusable dress panel; the complete button opens the demand tip while a demand
// is unmet and otherwise, once the worn clothes are paid, enters the duel scene after a short
// shielded delay; the back button settles the clothes (paid, removed or nothing to pay) and closes
// the step. The contest preparation reuses it with the demand list hidden (SetBegin,
// SetNeedActive). It lives in the "Dressage_DU" scene (or the dressage scene's own dress-up layer);
// the one live step is Instance(), a second one destroys itself. Owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "game/competition/CompetitionDemand.h"
#include "game/core/GameDressStateModel.h"
#include "game/ui/RoleData.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/OptionalInject.h"
#include "studio/ui/MirraFingerGestureSignals.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Button;
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class DressUIControl;
class GameRoleControl;
class LabelNeededControl;
class SelectLumoraUIControl;
class StylePlaneControl;

// What a DressageDUControl holds once it runs; a clone of its template starts without it.
struct DressageDUControlRun {
    engine::Ref<GameRoleControl> girlControl;
    engine::Ref<GameRoleControl> horseControl;
    engine::Ref<engine::Animator> girlAni, horseAni;
    engine::Ref<engine::GameObject> _horseShadow, _girlShadow;
    bool alreadySetShadow = false;
    std::vector<LabelDemandStruct> _needStructs;
    bool InStep = false;
    bool isAllFit = false;
    RoleType CurrentRoleType = RoleType::Girl_0;
    // Run when the step closes; the dressage scene shows its choice screen again.
    std::function<void()> OnCloseAction;
    // The complete button's animation state last played ("ComBtnScale" or "ComBtnNone").
    std::string completeButtonState;
};

struct DressageDUControlHeld {
    std::vector<base::Subscription> _subscriptions;
    inject::ListenerId _tapListener = 0;
};

class DressageDUControl : public fw::GameView,
                          public base::FreshOnCopyFields<DressageDUControlRun>,
                          private base::FreshOnCopyFields<DressageDUControlHeld> {
    HF_COMPONENT(DressageDUControl, "game::DressageDUControl")
    HF_INJECTABLE(DressageDUControl, fw::GameView);

public:
    static constexpr const char* kGuideKey = "DressageGuideKey";
    static constexpr float kLeaveDelay = 0.5f;
    static constexpr float kTapDistance = 100;
    static constexpr int kTapLayerMask = -5;

    DressageDUControl() = default;
    DressageDUControl(const DressageDUControl& other);

    // The live step, or null.
    static DressageDUControl* Instance();

    HF_INJECT_OPTIONAL(std::shared_ptr<GameDressStateModel>, dressStateModel);
    HF_INJECT_OPTIONAL(std::shared_ptr<studio::TapGestureSignal>, TapGestureSignal);

    engine::Ref<engine::GameObject> CompleteButton;
    engine::Ref<engine::Button> _completeButton;
    engine::Ref<engine::Button> _backBtn;
    engine::Ref<engine::Button> girTable;
    engine::Ref<engine::Button> horseTable;
    engine::Ref<SelectLumoraUIControl> girlTabUi;
    engine::Ref<SelectLumoraUIControl> horseTabUi;
    engine::Ref<DressUIControl> _dressUiControl;
    engine::Ref<engine::Transform> _coinBarPos, _diamondBarPos;
    engine::Ref<engine::GameObject> m_shield;
    engine::Ref<StylePlaneControl> m_stylePlane;
    engine::Ref<LabelNeededControl> _NeededControl;
    engine::Ref<engine::Camera> _camera;

    DressUIControl* UIControl() const;

    // Takes the avatars and their animators (the caller holds the touch meanwhile), makes the
    // shadows once and gives the style read-out both avatars.
    void InitRole(GameRoleControl* girl, GameRoleControl* horse);
    void SetAnimTrigger(std::string_view trigger);
    void SetDemand(const CompetitionDemand& demand);
    // Opens the step on the girl, the category list rebuilt.
    void BeginDressUP();
    // Opens the step on the role, without forcing the list.
    void SetBegin(RoleType type);
    // The coin and gem bars to the step's places, the energy bar to local x 80.
    void ShowUI();
    void SetNeedActive(bool active);
    // Settles unpaid clothes (closing the popup keeps the step), then after the leave delay closes
    // the step: "idle" on both avatars, the activity type None, the extra action, then OnCloseAction.
    void DoBackToLastStep(std::function<void()> extra = {});
    void PlayRandomPos() { PlayGirlRandomPose(); }
    // Waits 3 to 14 whole seconds and, while the rider stands in "intoscene_standby", poses both
    // avatars ("intoScenePose"); then starts again. One such routine runs at a time.
    void PlayGirlRandomPose();
    void PlayTouchGirl();
    void PlayTouchHorse();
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
    // A tap on the 3D scene: selects and touches the avatar hit.
    void OnSceneTap(const gestures::TapGesture& tap);
    // The collider hit by a tap: "girlCollider" or "horseCollider" pick their avatar.
    void OnAvatarHit(const std::string& colliderName);
    void UpdateSelectUI();
    // Closes the step at once.
    void FCDoBack();

protected:
    void Awake() override;
    void OnDestroy() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void InitUI();
    void MakeShadows();
    void OpenStep(RoleType type, bool force);
    void Leave(const std::function<void()>& extra);
    engine::Routine RandomPose();
    engine::Routine AfterDelay(float seconds, std::function<void()> action);
    std::vector<GameRoleControl*> Roles() const;
    std::string GirlClip() const;
};

} // namespace game
