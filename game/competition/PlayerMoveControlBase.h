#pragma once
// PlayerMoveControlBase: the base component of a ridden horse. It keeps the current and target
// speed, runs the jump (press to jump, hold to jump higher) and reacts to obstacle contacts with a
// crash, a stagger or a water slow-down, all in its RiderMotion core; this component drives the
// horse's and the rider's avatars from it (animation parameters, the jump root's height, the
// shadow) and follows their animation states through the animation-state hub. The competition's
// control and the free-ride controls derive from it and give the speed and jump height. The owning
// scene calls DoUpdate on every physics step and moves the control along its path; the scene owns
// the object, and the control owns nothing but its core.

#include "game/competition/HorseConfig.h"
#include "game/competition/RiderMotion.h"
#include "game/competition/TriggerType.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class AnimationClip;
class Animator;
class GameObject;
class Projector;
class Transform;
} // namespace engine

namespace game {

class GameRoleControl;

// What a rider's move control finds and plays once it runs; a clone of its template starts without it.
struct PlayerMoveControlBaseRun {
    float updateTime = 0.0f;
};

struct PlayerMoveControlBaseHeld {
    std::string _curStateName;
    bool _isAward = false;
    engine::Ref<engine::Animator> _awardProp;
    engine::Ref<engine::GameObject> _garland;
    int speedLineParticles_ = 0;
    // The avatars' shadow projectors and their sizes when taken.
    engine::Ref<engine::Projector> _girlShadow, _horseShadow;
    float _girlShadowSize = 0.0f, _horseShadowSize = 0.0f;
    base::EventToken enterToken_ = 0;
    base::EventToken updateToken_ = 0;
};

class PlayerMoveControlBase : public engine::MonoBehaviour,
                              public base::FreshOnCopyFields<PlayerMoveControlBaseRun>,
                              protected base::FreshOnCopyFields<PlayerMoveControlBaseHeld> {
    HF_COMPONENT(PlayerMoveControlBase, "game::PlayerMoveControlBase")
public:
    PlayerMoveControlBase() = default;
    PlayerMoveControlBase(const PlayerMoveControlBase& other);

    static constexpr int PlayerLayer = 12;

    bool needListenAnimState = true;
    int _speedEffectCritical = RiderMotion::SpeedEffectCritical;
    bool speedLineEnable = false;
    engine::Ref<engine::Transform> moveRoot;
    engine::Ref<engine::Transform> jumpRoot;
    engine::Ref<engine::Transform> _animRoot;
    engine::Ref<GameRoleControl> horse0Control;
    engine::Ref<GameRoleControl> girl0Control;
    std::string _effectName = "dirt_particles";
    // Runs once when the out-of-breath animation starts.
    std::function<void()> OnPlayPantOnce;
    // Runs on every step a jump touches down.
    std::function<void()> OnRoleLandAction;

    // The horse's effective jump height and speed; 0 in the base.
    virtual float JumpHeight() { return 0.0f; }
    virtual float MoveSpeed() { return 0.0f; }
    // Takes the avatars the owner set, puts them under the animation root on the player layer and
    // gives them the competition's animation controllers.
    virtual void Init();
    virtual void UpdateAnim();
    virtual void PlayPose(int index);
    virtual void InitPlayer();
    virtual void UpdateMoveAnimState();
    virtual void SetSpecialTargetSpeed(float speed);
    virtual void AnimStateUpdateExtra(const std::string& stateName) { (void)stateName; }

    void SetConfig(const HorseConfig& config) { motion_.config = config; }
    const HorseConfig& Config() const { return motion_.config; }

    // One physics step: speed, then the jump.
    void DoUpdate(float step);
    void DoJump();
    float CalculateJumpSpeed();
    // True when the contact was taken (the owner then charges stamina).
    bool DoColliderLogic(TriggerType type);
    void DoColliderOverLogic(TriggerType type);

    void SetTargetSpeed(float speed) { motion_.SetTargetSpeed(speed); }
    void SetSpecialSpeed(float speed) { motion_.SetSpecialSpeed(speed); }
    void EndSpecialSpeed(bool reset) { motion_.EndSpecialSpeed(reset); }
    void DoPant();
    void DoAdmission(float normalizedTime);
    void EndAdmission();
    void DoStandby();
    void DoReset();
    // The podium: the award poses side by side, the place's award prop in the rider's hands and a
    // garland on the horse's neck; the rider stands still until reset.
    void DoLandStandby(int ranking);
    void SetBlend(int index);
    void HideRole();
    void ShowRole();
    void RebindAnim();
    void SetEffectName(std::string name) { _effectName = std::move(name); }
    // The clip of that name in the animator's controller; null when there is none.
    static engine::AnimationClip* GetAnimClip(engine::Animator* animator, const std::string& name);
    // Fades and shrinks a shadow with the ratio (clamped to 0..1): alpha = ratio cubed, size =
    // ratio x the size it had when the avatars were set up.
    void UpdateShadow(engine::Projector* shadow, float ratio);
    engine::Projector* horseShadow() const;
    engine::Projector* girlShadow() const;

    // An animation state entered or updating on one of the avatars' animators; the hub's handlers
    // call them for the avatars' own animators only.
    void OnAnimStateEnter(engine::Animator& animator, const std::string& stateName);
    void OnAnimStateUpdate(engine::Animator& animator, const std::string& stateName);

    float GetCurSpeed() const { return motion_.realSpeed; }
    bool NoStamina() const { return motion_.noStamina; }
    RunStatus curRunStatus() const { return motion_.curRunStatus; }
    void set_curRunStatus(RunStatus status) { motion_.curRunStatus = status; }
    bool isLongPress() const { return motion_.isLongPress; }
    void set_isLongPress(bool pressed) { motion_.isLongPress = pressed; }
    // Particles the speed lines show now (0 when hidden).
    int SpeedLineParticles() const { return speedLineParticles_; }
    RiderMotion& Motion() { return motion_; }
    bool isAward() const { return _isAward; }
    engine::Animator* AwardProp() const;
    engine::GameObject* Garland() const;

    static constexpr const char* kGarlandBone = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/"
                                                "Bip001 Neck/Bip001 L Clavicle";

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // Both avatars present, horse first.
    template <class F> void ForEachRole(F&& f);
    bool IsHorseAnimator(const engine::Animator& animator) const;
    bool IsRoleAnimator(const engine::Animator& animator) const;

    RiderMotion motion_;
};

} // namespace game
