/*
 * Drives the horse and rider avatars from one RiderMotion core and feeds animator state events
 * back into it. Init expects the avatar refs to be set already, as it parents them, measures their
 * shadows and loads their controllers. DoUpdate then copies the current speed and jump height into
 * the core, steps it, and writes the results out as animator parameters, jump root height and
 * shadow scale. Start subscribes to state events, whose handlers raise or clear flags such as
 * hitState before the core is told. DoLandStandby swaps in the award controllers and props.
 */
#include "game/competition/PlayerMoveControlBase.h"

#include "game/ui/ComAnimStateEvent.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Projector.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>

namespace game {

namespace {

// A layer set on a parent does not reach its children, so the whole subtree is walked. The object
// must not be null.
void PlayerMoveControlBaseSetLayerRecursively(engine::GameObject* go, int layer) {
    go->set_layer(layer);
    for (int i = 0; i < go->transform()->childCount(); ++i) {
        PlayerMoveControlBaseSetLayerRecursively(go->transform()->GetChild(i)->gameObject(), layer);
    }
}

} // namespace

// Memberwise copying is enough because state that a clone must not inherit sits in the
// FreshOnCopyFields bases. A new field of that kind belongs in one of those structs; a plain
// member is copied from the template.
PlayerMoveControlBase::PlayerMoveControlBase(const PlayerMoveControlBase&) = default;

// Reads both refs on every call, so a missing avatar is skipped without affecting the other. The
// template body lives in this .cpp, so code elsewhere that calls it has no definition to
// instantiate.
template <class F> void PlayerMoveControlBase::ForEachRole(F&& f) {
    if (GameRoleControl* horse = horse0Control.get()) {
        f(*horse);
    }
    if (GameRoleControl* girl = girl0Control.get()) {
        f(*girl);
    }
}

void PlayerMoveControlBase::InitPlayer() {
    Init();
    motion_.curRunStatus = RunStatus::StandBy;
}

void PlayerMoveControlBase::Init() {
    engine::Transform* root = _animRoot.get();
    ForEachRole([root](GameRoleControl& role) {
        // Without an animation root the avatars keep their parent and pose, but still get the
        // layer, shadow and controller setup.
        if (root != nullptr) {
            role.transform()->SetParent(root, false);
            role.transform()->set_localPosition(engine::Vector3::zero());
            role.transform()->set_localEulerAngles(engine::Vector3::zero());
        }
        PlayerMoveControlBaseSetLayerRecursively(role.gameObject(), PlayerLayer);
    });
    if (GameRoleControl* horse = horse0Control.get()) {
        horse->SetSaddleRiderOn();
    }
    // Remembers the projector and its full size. The size has to be read before UpdateShadow runs,
    // because that writes the scaled value back to the same property. A missing role, shadow
    // object or projector gives a null ref and size 0.
    auto takeShadow = [](GameRoleControl* role, engine::Ref<engine::Projector>& shadow, float& size) {
        engine::GameObject* object = role != nullptr ? role->roleShadow.get() : nullptr;
        engine::Projector* projector = object != nullptr ? object->GetComponent<engine::Projector>() : nullptr;
        shadow = engine::Ref<engine::Projector>(projector);
        size = projector != nullptr ? projector->orthographicSize() : 0.0f;
    };
    takeShadow(horse0Control.get(), _horseShadow, _horseShadowSize);
    takeShadow(girl0Control.get(), _girlShadow, _girlShadowSize);
    if (GameRoleControl* girl = girl0Control.get()) {
        // While mounted, only the horse's shadow is shown and scaled by DoUpdate; DoLandStandby
        // turns the girl's on when the two stand apart.
        girl->SetShadowActive(false);
    }
    UpdateAnim();
}

engine::AnimationClip* PlayerMoveControlBase::GetAnimClip(engine::Animator* animator, const std::string& name) {
    engine::RuntimeAnimatorController* controller =
        animator != nullptr ? animator->runtimeAnimatorController() : nullptr;
    if (controller == nullptr) {
        return nullptr;
    }
    // Names are compared exactly and the first match wins.
    for (engine::AnimationClip* clip : controller->animationClips()) {
        if (clip != nullptr && clip->name() == name) {
            return clip;
        }
    }
    return nullptr;
}

void PlayerMoveControlBase::UpdateShadow(engine::Projector* shadow, float ratio) {
    if (shadow == nullptr) {
        return;
    }
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    if (engine::Material* material = shadow->material()) {
        // Cubing makes the shadow fade faster than it shrinks: at ratio 0.5 the alpha is 0.125
        // while the size is still half.
        material->SetFloat("_Alpha", ratio * ratio * ratio);
    }
    // Scaling starts from the remembered size, not the current one, so repeated calls do not
    // compound. A projector that is not the girl's is measured against the horse's size.
    const float initial = shadow == _girlShadow.get() ? _girlShadowSize : _horseShadowSize;
    shadow->set_orthographicSize(ratio * initial);
}

engine::Projector* PlayerMoveControlBase::horseShadow() const {
    return _horseShadow.get();
}

engine::Projector* PlayerMoveControlBase::girlShadow() const {
    return _girlShadow.get();
}

// A controller that fails to load leaves the avatar on the one it has. Init calls this last, and
// as it is virtual a derived control can choose other controllers.
void PlayerMoveControlBase::UpdateAnim() {
    if (GameRoleControl* horse = horse0Control.get()) {
        if (auto* c = engine::Resources::Load<engine::RuntimeAnimatorController>("Animator/HorseCompetition")) {
            horse->SetAnimController(c);
        }
    }
    if (GameRoleControl* girl = girl0Control.get()) {
        if (auto* c = engine::Resources::Load<engine::RuntimeAnimatorController>("Animator/GirlCompetition")) {
            girl->SetAnimController(c);
        }
    }
}

void PlayerMoveControlBase::Start() {
    // Read only here, so it must be set before Start; changing it later neither adds nor removes
    // the subscriptions.
    if (!needListenAnimState) {
        return;
    }
    // The handlers hold a Ref and look it up on each event, doing nothing once it yields null. The
    // events are shared by other animators too, hence the IsRoleAnimator filter.
    engine::Ref<PlayerMoveControlBase> self(this);
    enterToken_ = ComAnimStateEvent::animStateEnterEvent().Subscribe(
        [self](engine::Animator& animator, const engine::AnimatorStateInfo&, const std::string& name) {
            if (PlayerMoveControlBase* control = self.get(); control != nullptr && control->IsRoleAnimator(animator)) {
                control->OnAnimStateEnter(animator, name);
            }
        });
    updateToken_ = ComAnimStateEvent::animStateUpdateEvent().Subscribe(
        [self](engine::Animator& animator, const engine::AnimatorStateInfo&, const std::string& name) {
            if (PlayerMoveControlBase* control = self.get(); control != nullptr && control->IsRoleAnimator(animator)) {
                control->OnAnimStateUpdate(animator, name);
            }
        });
}

// If Start returned early, both tokens still hold their initial 0 here.
void PlayerMoveControlBase::OnDestroy() {
    ComAnimStateEvent::animStateEnterEvent().Unsubscribe(enterToken_);
    ComAnimStateEvent::animStateUpdateEvent().Unsubscribe(updateToken_);
}

void PlayerMoveControlBase::Update() {
    // Frame time goes to Tick only; speed and jump advance in DoUpdate with the caller's step.
    motion_.Tick(engine::Time::deltaTime());
}

bool PlayerMoveControlBase::IsHorseAnimator(const engine::Animator& animator) const {
    GameRoleControl* horse = horse0Control.get();
    // Compares identity by address, so an avatar without an animator never matches.
    return horse != nullptr && horse->roleAnim.get() == &animator;
}

bool PlayerMoveControlBase::IsRoleAnimator(const engine::Animator& animator) const {
    if (IsHorseAnimator(animator)) {
        return true;
    }
    GameRoleControl* girl = girl0Control.get();
    return girl != nullptr && girl->roleAnim.get() == &animator;
}

void PlayerMoveControlBase::DoUpdate(float step) {
    updateTime = step;
    // The core cannot call the virtual getters itself, so their values are refreshed before
    // anything in this step uses them.
    motion_.moveSpeed = MoveSpeed();
    motion_.jumpHeight = JumpHeight();

    if (motion_.curRunStatus == RunStatus::StandBy) {
        speedLineParticles_ = 0;
    } else {
        motion_.UpdateSpeed(step);
        UpdateMoveAnimState();
        speedLineParticles_ = speedLineEnable ? RiderMotion::SpeedLineCount(motion_.realSpeed, _speedEffectCritical) : 0;
    }

    // Runs in StandBy as well, since the status is tested only afterwards. That test sees any
    // change the call makes: if it leaves JumpUp, this step writes no height, shadow or landing.
    const RiderMotion::JumpStep jump = motion_.UpdateJumpSystem(step);
    if (motion_.curRunStatus != RunStatus::JumpUp) {
        return;
    }
    if (engine::Transform* root = jumpRoot.get()) {
        engine::Vector3 p = root->localPosition();
        // Only y is replaced, so an x or z offset on the jump root survives.
        p.y = motion_.height;
        root->set_localPosition(p);
    }
    ForEachRole([&jump](GameRoleControl& role) {
        role.SetAnimFloat("jumpSpeed", jump.jumpSpeed);
        if (jump.landed) {
            // Raised here and lowered by OnAnimStateEnter when jump_land or stagger begins.
            role.SetAnimBool("land", true);
        }
        role.SetAnimSpeed(jump.animSpeed);
    });
    UpdateShadow(_horseShadow.get(), jump.shadowRatio);
    // Called last, so the callback finds the avatars and shadow already updated for this step.
    if (jump.landed && OnRoleLandAction) {
        OnRoleLandAction();
    }
}

void PlayerMoveControlBase::UpdateMoveAnimState() {
    const float speed = motion_.realSpeed;
    ForEachRole([speed](GameRoleControl& role) { role.SetAnimFloat("moveSpeed", speed); });
}

void PlayerMoveControlBase::DoJump() {
    motion_.moveSpeed = MoveSpeed();
    motion_.jumpHeight = JumpHeight();
    GameRoleControl* horse = horse0Control.get();
    // The flag is read from the horse's animator alone; with no horse or no animator it counts as
    // false. The core receives it and decides whether the jump starts.
    const bool hitState = horse != nullptr && horse->roleAnim && horse->roleAnim->GetBool("hitState");
    if (!motion_.DoJump(hitState)) {
        return;
    }
    ForEachRole([](GameRoleControl& role) {
        // Jumping stays true until the Move state is entered, while DoJump is a trigger. A refused
        // jump touches neither.
        role.SetAnimBool("Jumping", true);
        role.SetAnimTrigger("DoJump");
    });
}

// Not a pure query: it also refreshes the core's jump height and stores the result as its jump
// speed.
float PlayerMoveControlBase::CalculateJumpSpeed() {
    motion_.jumpHeight = JumpHeight();
    motion_.jumpSpeed = motion_.CalculateJumpSpeed();
    return motion_.jumpSpeed;
}

bool PlayerMoveControlBase::DoColliderLogic(TriggerType type) {
    motion_.moveSpeed = MoveSpeed();
    const RiderMotion::Contact taken = motion_.DoColliderLogic(type);
    // Stagger is the one result that sets an animator flag here; the stagger state clears it on
    // entry. Any result other than Ignored still returns true.
    if (taken == RiderMotion::Contact::Stagger) {
        ForEachRole([](GameRoleControl& role) { role.SetAnimBool("shouldStagger", true); });
    }
    return taken != RiderMotion::Contact::Ignored;
}

void PlayerMoveControlBase::DoColliderOverLogic(TriggerType type) {
    motion_.DoColliderOverLogic(type);
}

void PlayerMoveControlBase::SetSpecialTargetSpeed(float speed) {
    // Any status but Run, a jump included, is reset first. The reset has to precede the new speed,
    // or it would act on a core that already holds it.
    if (motion_.curRunStatus != RunStatus::Run) {
        DoReset();
    }
    motion_.SetSpecialTargetSpeed(speed);
}

void PlayerMoveControlBase::DoPant() {
    motion_.moveSpeed = MoveSpeed();
    ForEachRole([](GameRoleControl& role) { role.SetAnimTrigger("DoPant"); });
    motion_.DoPant();
}

void PlayerMoveControlBase::DoAdmission(float normalizedTime) {
    // Starts on layer 0 at the given fraction of the clip, so 0.5 begins halfway through. Entering
    // admission raises hitState, which EndAdmission lowers again.
    ForEachRole([normalizedTime](GameRoleControl& role) { role.PlayAnimState("admission", 0, normalizedTime); });
}

void PlayerMoveControlBase::EndAdmission() {
    ForEachRole([](GameRoleControl& role) { role.SetAnimBool("hitState", false); });
}

void PlayerMoveControlBase::DoStandby() {
    motion_.DoStandby();
    ForEachRole([](GameRoleControl& role) {
        role.PlayAnimState("standby");
        role.SetAnimFloat("moveSpeed", 0.0f);
    });
    // Puts the jump root back on the ground, as DoUpdate writes its height only during JumpUp and
    // would leave it raised after an interrupted jump.
    if (engine::Transform* root = jumpRoot.get()) {
        engine::Vector3 p = root->localPosition();
        p.y = 0.0f;
        root->set_localPosition(p);
    }
}

void PlayerMoveControlBase::DoReset() {
    motion_.DoReset();
    ForEachRole([](GameRoleControl& role) {
        // Both flags would normally be cleared on entering Move; a reset goes straight to standby,
        // so it clears them itself.
        role.SetAnimBool("hitState", false);
        role.SetAnimBool("Jumping", false);
        role.PlayAnimState("standby");
        role.SetAnimFloat("moveSpeed", 0.0f);
    });
    speedLineParticles_ = 0;
}

engine::Animator* PlayerMoveControlBase::AwardProp() const { return _awardProp.get(); }

engine::GameObject* PlayerMoveControlBase::Garland() const { return _garland.get(); }

// Controllers are swapped before any state is played, so that standby comes from the award
// controller. Props are created only once: a repeated call keeps the existing ones, and the
// ranking matters only when the award prop is created.
void PlayerMoveControlBase::DoLandStandby(int ranking) {
    motion_.DoStandby();
    if (GameRoleControl* horse = horse0Control.get()) {
        if (auto* c = engine::Resources::Load<engine::RuntimeAnimatorController>("Animator/HorseAwardCompetition")) {
            horse->SetAnimController(c);
        }
    }
    GameRoleControl* girl = girl0Control.get();
    if (girl != nullptr) {
        if (auto* c = engine::Resources::Load<engine::RuntimeAnimatorController>("Animator/GirlAwardCompetition")) {
            girl->SetAnimController(c);
        }
    }
    if (!_awardProp && girl != nullptr) {
        // D3 pads to three digits, so ranking 2 loads prop/award_002.
        const std::string path = base::Format("prop/award_{0:D3}", ranking);
        if (auto* templ = engine::Resources::Load<engine::GameObject>(path)) {
            if (auto* anim = Instantiate(templ, girl->transform())->GetComponent<engine::Animator>()) {
                _awardProp = anim;
                anim->Play("standby");
                anim->SetFloat("moveSpeed", 0.0f);
            }
        } else {
            engine::Debug::LogWarning("PlayerMoveControlBase: no award prop " + path);
        }
    }
    GameRoleControl* horse = horse0Control.get();
    if (!_garland && _animRoot) {
        // The upper bound is exclusive, giving 1 to 5 to match the five garland templates
        // registered below.
        const std::string path = base::Format("garland_{0:D3}", engine::Random::Range(1, 6));
        if (auto* templ = engine::Resources::Load<engine::GameObject>(path)) {
            engine::GameObject* garland = Instantiate(templ, _animRoot.get());
            _garland = garland;
            engine::Transform* bone = horse != nullptr ? horse->transform()->Find(kGarlandBone) : nullptr;
            if (bone != nullptr) {
                // The garland starts under the animation root and moves to the bone if the horse
                // has one; otherwise it stays where it was created.
                garland->transform()->SetParent(bone, false);
                garland->transform()->set_localPosition(engine::Vector3::zero());
                garland->transform()->set_localEulerAngles(engine::Vector3::zero());
            } else {
                engine::Debug::LogWarning("PlayerMoveControlBase: the horse has no neck bone for the garland");
            }
        } else {
            engine::Debug::LogWarning("PlayerMoveControlBase: no garland " + path);
        }
    }
    motion_.curRunStatus = RunStatus::StandBy;
    if (horse != nullptr) {
        horse->PlayAnimState("standby");
        // Half a unit to either side puts horse and rider one unit apart, so the saddle rider is
        // switched off.
        horse->transform()->set_localPosition({0.5f, 0.0f, 0.0f});
        horse->SetSaddleRiderOff();
    }
    if (girl != nullptr) {
        girl->PlayAnimState("standby");
        girl->transform()->set_localPosition({-0.5f, 0.0f, 0.0f});
        girl->SetShadowActive(true);
    }
    // From now on, entering standby also picks a random Blend in OnAnimStateEnter.
    _isAward = true;
}

void PlayerMoveControlBase::PlayPose(int index) {
    ForEachRole([index](GameRoleControl& role) {
        // The blend value is set before the state starts, so the pose is right from its first
        // frame. Time 0 restarts it on both avatars and the prop, keeping them in step.
        role.SetAnimFloat("poseBlend", static_cast<float>(index));
        role.PlayAnimState("poseTree", -1, 0.0f);
    });
    if (engine::Animator* award = _awardProp.get()) {
        award->SetFloat("poseBlend", static_cast<float>(index));
        award->Play("poseTree", -1, 0.0f);
    }
}

// Leaves the horse out, as it picks its own value in OnAnimStateEnter; the girl and her prop must
// share one to stay matched.
void PlayerMoveControlBase::SetBlend(int index) {
    if (GameRoleControl* girl = girl0Control.get()) {
        girl->SetAnimFloat("Blend", static_cast<float>(index));
    }
    if (engine::Animator* award = _awardProp.get()) {
        award->SetFloat("Blend", static_cast<float>(index));
    }
}

void PlayerMoveControlBase::HideRole() {
    ForEachRole([](GameRoleControl& role) { role.gameObject()->SetActive(false); });
}

void PlayerMoveControlBase::ShowRole() {
    ForEachRole([](GameRoleControl& role) { role.gameObject()->SetActive(true); });
}

void PlayerMoveControlBase::RebindAnim() {
    ForEachRole([](GameRoleControl& role) { role.RebindAnimator(); });
}

void PlayerMoveControlBase::OnAnimStateEnter(engine::Animator& animator, const std::string& stateName) {
    _curStateName = stateName;
    // Drops the playback speed left over from the previous state; OnAnimStateUpdate sets the new
    // one.
    animator.set_speed(1.0f);
    const bool isHorse = IsHorseAnimator(animator);
    if (stateName == "dash" || stateName == "admission") {
        animator.SetBool("hitState", true);
    } else if (stateName == "jump_land") {
        animator.SetBool("land", false);
    } else if (stateName == "pant") {
        animator.SetBool("hitState", true);
        if (OnPlayPantOnce) {
            // The callback is moved out and cleared before it runs. When the second avatar enters
            // pant it finds nothing to call, and a callback that installs a successor does not
            // have it wiped.
            auto once = std::move(OnPlayPantOnce);
            OnPlayPantOnce = nullptr;
            once();
        }
    } else if (stateName == "Move") {
        animator.SetBool("Jumping", false);
        animator.SetBool("hitState", false);
    } else if (stateName == "standby" && _isAward) {
        if (isHorse) {
            animator.SetFloat("Blend", static_cast<float>(engine::Random::Range(0, 2)));
        } else {
            // Only the two avatars' animators get here, so this is the girl; one draw of 0 or 1
            // serves her and the prop.
            SetBlend(engine::Random::Range(0, 2));
        }
    } else if (stateName == "stagger") {
        animator.SetBool("shouldStagger", false);
        animator.SetBool("land", false);
        animator.SetBool("hitState", true);
    }
    motion_.moveSpeed = MoveSpeed();
    // Runs for both avatars, so the core hears of a shared state twice and needs isHorse to tell
    // the calls apart.
    motion_.OnStateEnter(stateName, isHorse);
}

void PlayerMoveControlBase::OnAnimStateUpdate(engine::Animator& animator, const std::string& stateName) {
    // Rewritten on every update event, so a playback speed set on the animator by other code lasts
    // only until the next one.
    animator.set_speed(RiderMotion::GaitAnimSpeed(stateName, motion_.realSpeed));
    AnimStateUpdateExtra(stateName);
}

} // namespace game

HF_REGISTER_COMPONENT(game::PlayerMoveControlBase)

namespace {

// The podium's props: each carries an animator that follows its holder's pose parameters.
engine::GameObject* BuildPodiumProp(const std::string& name) {
    auto* root = engine::GameObject::Create(name);
    // DoLandStandby stores an award prop only if it finds this component.
    root->AddComponent<engine::Animator>();
    return root;
}

} // namespace

// These names must match the paths DoLandStandby formats. A sixth garland needs both an entry here
// and a higher upper bound in its random range.
HF_TEMPLATE("prop/award_001", [] { return BuildPodiumProp("award_001"); })
HF_TEMPLATE("prop/award_002", [] { return BuildPodiumProp("award_002"); })
HF_TEMPLATE("prop/award_003", [] { return BuildPodiumProp("award_003"); })
HF_TEMPLATE("garland_001", [] { return BuildPodiumProp("garland_001"); })
HF_TEMPLATE("garland_002", [] { return BuildPodiumProp("garland_002"); })
HF_TEMPLATE("garland_003", [] { return BuildPodiumProp("garland_003"); })
HF_TEMPLATE("garland_004", [] { return BuildPodiumProp("garland_004"); })
HF_TEMPLATE("garland_005", [] { return BuildPodiumProp("garland_005"); })
