/*
 * Plays camera animations for the two riders by hanging each side's camera on an animated rig.
 * PlayCameraAni turns the type into template and trigger names with RigOf, and LoadRig builds the
 * rig and stores its transforms for that side. Update then keeps the cameras aimed at the stored
 * targets until StopLookAt clears the flags. Ends of animation states come back through a
 * subscription made in Start, and OnCameraStateExit turns them into field of view changes and
 * events. The templates are registered at the bottom under the names that RigOf returns.
 */
#include "game/competition/MiniGameCameraAniControl.h"

#include "game/competition/MiniGamePlayerControl.h"
#include "game/ui/ComAnimStateEvent.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/resources/Resources.h"

HF_REGISTER_COMPONENT(game::MiniGameCameraAniControl)

namespace game {

MiniGameCameraAniControl::MiniGameCameraAniControl(const MiniGameCameraAniControl&) = default;

// The subscribed lambda holds a raw this, so the subscription must not outlive the object. Running
// after OnDestroy is harmless, because the first removal sets the id to 0.
MiniGameCameraAniControl::~MiniGameCameraAniControl() {
    RemoveAniStateExitEvent();
}

void MiniGameCameraAniControl::Start() {
    AddAniStateExitEvent();
}

void MiniGameCameraAniControl::OnDestroy() {
    RemoveAniStateExitEvent();
}

// TrotEnd and Start film the two riders with different templates; the other types with a rig share
// one. Both sides use the same trigger name, since the side's own controller is chosen later in
// LoadRig.
MiniGameCameraAniControl::Rig MiniGameCameraAniControl::RigOf(CameraAniType type) {
    switch (type) {
    case CameraAniType::Short_1:
        return {"cam@03short", "cam@03short", "CameraShortAni1"};
    case CameraAniType::Short_2:
        return {"cam@04short01", "cam@04short01", "CameraShortAni2"};
    case CameraAniType::Short_3:
        return {"cam@05short01", "cam@05short01", "CameraShortAni3"};
    case CameraAniType::Round:
        return {"cam@dressage_02piroutte", "cam@dressage_02piroutte", "round"};
    case CameraAniType::Turn_R01:
        return {"cam@dressage_turn_r01a", "cam@dressage_turn_r01a", "CameraTurnRightAni1"};
    case CameraAniType::enterToCenter:
        return {"cam@dressage_walktoScen01", "cam@dressage_walktoScen01", "CameraWalkToCenter"};
    case CameraAniType::TrotEnd:
        return {"cam@dressage_over03", "cam@dressage_over01", "TrotEnd"};
    case CameraAniType::Start:
        return {"cam@dressage_start02", "cam@dressage_startOpponent02", "Dressage_start"};
    case CameraAniType::Turn_R02:
        return {"cam@dressage_turn_r02", "cam@dressage_turn_r02", "CameraTurnRightAni2"};
    case CameraAniType::Turn_R03:
        return {"cam@dressage_turn_r03", "cam@dressage_turn_r03", "CameraTurnRightAni3"};
    case CameraAniType::None:
    case CameraAniType::Long:
    case CameraAniType::Turn_L:
    case CameraAniType::Turn_Start:
        break;
    }
    // The empty trigger is what tells PlayCameraAni that there is nothing to play.
    return {};
}

// Checks the play type and the rig before touching anything, so a rejected call leaves the cameras
// as they were. Types other than Start and Turn_R03 keep the field of view currently set.
void MiniGameCameraAniControl::PlayCameraAni(CameraAniType type, int playType) {
    if (playType < 0 || playType > 2) {
        return;
    }
    const Rig rig = RigOf(type);
    if (rig.trigger.empty()) {
        return;
    }
    if (type == CameraAniType::Start) {
        CameraFieldOfViewStart();
    } else if (type == CameraAniType::Turn_R03) {
        CameraFieldOfViewTurnRight3(playType);
    }
    if (playType == 0 || playType == 1) {
        LoadRig(true, rig.player, rig.trigger);
    }
    if (playType == 0 || playType == 2) {
        LoadRig(false, rig.opponent, rig.trigger);
    }
}

void MiniGameCameraAniControl::LoadRig(bool player, const std::string& rigName, const std::string& trigger) {
    engine::GameObject* templ = engine::Templates::Load(rigName);
    // A missing template leaves the side's earlier rig, camera parent and look-at target in place.
    if (templ == nullptr) {
        engine::Debug::LogError("MiniGameCameraAniControl: no camera rig \"" + rigName + "\"");
        return;
    }
    engine::GameObject* rig = engine::Object::Instantiate(templ);
    // This pose matters when the rider is not found; otherwise the parenting below replaces it
    // with the rider's own position and rotation.
    rig->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    engine::GameObject* rider = engine::GameObject::Find(player ? MiniGamePlayerControl::kPlayerGirlName
                                                                : MiniGamePlayerControl::kOpponentGirlName);
    // The rider is looked up by name at each load, so the rig follows whichever object carries
    // that name now.
    if (rider != nullptr) {
        rig->transform()->SetParent(rider->transform(), false);
        rig->transform()->set_localPosition(engine::Vector3::zero());
        rig->transform()->set_localRotation(engine::Quaternion::identity());
    }
    engine::Animator* animator = rig->GetComponent<engine::Animator>();
    if (animator == nullptr) {
        animator = rig->AddComponent<engine::Animator>();
    }
    // The controller has to be set before SetTrigger below, because the trigger is a parameter of
    // that controller.
    if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(
            player ? "Animator/PlayerMiniGameCameraAni" : "Animator/OpponentMiniGameCameraAni")) {
        animator->set_runtimeAnimatorController(controller);
    }
    // These names must match the children made in BuildCameraRig. Without the mount, the camera
    // stays under its previous parent.
    engine::Transform* mount = rig->transform()->Find("Camera");
    engine::Transform* target = rig->transform()->Find("CameraTarget");
    engine::Transform* camera = (player ? PlayerCamera : OpponentCamera).get();
    if (camera != nullptr && mount != nullptr) {
        camera->SetParent(mount, false);
        camera->set_localPosition(engine::Vector3::zero());
        // Aims at once, so the first picture from the new mount does not wait for the next Update.
        if (target != nullptr) {
            camera->LookAt(target);
        }
    }
    // Setting the trigger starts the state for this type; the fields after it replace the side's
    // previous rig and switch aiming back on, even after StopLookAt.
    animator->SetTrigger(trigger);
    (player ? playerCameraTrans : opponentCameraTrans) = engine::Ref<engine::Transform>(rig->transform());
    (player ? playerCameraParent : opponentCameraParent) = engine::Ref<engine::Transform>(mount);
    (player ? playerLookAtTarget : opponentLookAtTarget) = engine::Ref<engine::Transform>(target);
    (player ? playerAni : opponentAni) = engine::Ref<engine::Animator>(animator);
    (player ? playerAllowLookAtTarget : OpponentAllowLookAtTarge) = true;
}

// The rig's animation can move both mount and target, so one LookAt at load time would not keep
// the rider in view. Each side is checked separately, and a side without a camera or target is
// skipped.
void MiniGameCameraAniControl::Update() {
    if (playerAllowLookAtTarget && PlayerCamera && playerLookAtTarget) {
        PlayerCamera->LookAt(playerLookAtTarget.get());
    }
    if (OpponentAllowLookAtTarge && OpponentCamera && opponentLookAtTarget) {
        OpponentCamera->LookAt(opponentLookAtTarget.get());
    }
}

// Does nothing for a null transform or one without a Camera component, so callers can pass an
// unset reference's pointer directly.
void MiniGameCameraAniControl::SetFieldOfView(engine::Transform* camera, float degrees) {
    if (camera != nullptr) {
        if (auto* c = camera->gameObject()->GetComponent<engine::Camera>()) {
            c->set_fieldOfView(degrees);
        }
    }
}

// Returns 0 when there is no camera to read, so callers must not take 0 as a real angle.
float MiniGameCameraAniControl::PlayerFieldOfView() const {
    auto* c = PlayerCamera ? PlayerCamera->gameObject()->GetComponent<engine::Camera>() : nullptr;
    return c != nullptr ? c->fieldOfView() : 0;
}

float MiniGameCameraAniControl::OpponentFieldOfView() const {
    auto* c = OpponentCamera ? OpponentCamera->gameObject()->GetComponent<engine::Camera>() : nullptr;
    return c != nullptr ? c->fieldOfView() : 0;
}

void MiniGameCameraAniControl::CameraFieldOfViewEnterCenter() {
    SetFieldOfView(PlayerCamera.get(), kEnterCenterFieldOfView);
    SetFieldOfView(OpponentCamera.get(), kEnterCenterFieldOfView);
}

void MiniGameCameraAniControl::CameraFieldOfViewResetNormal() {
    SetFieldOfView(PlayerCamera.get(), kNormalFieldOfView);
    SetFieldOfView(OpponentCamera.get(), kNormalFieldOfView);
}

// The two sides get different angles because the Start type also uses a different rig template for
// each.
void MiniGameCameraAniControl::CameraFieldOfViewStart() {
    SetFieldOfView(PlayerCamera.get(), 20);
    SetFieldOfView(OpponentCamera.get(), 11.87f);
}

// Narrows just the side being played, so the other camera keeps its angle.
void MiniGameCameraAniControl::CameraFieldOfViewTurnRight3(int playType) {
    if (playType == 1) {
        SetFieldOfView(PlayerCamera.get(), 15);
    } else if (playType == 2) {
        SetFieldOfView(OpponentCamera.get(), 15);
    }
}

// Stops the aiming but leaves the cameras parented to their rigs, so they still move with the
// mounts. The next LoadRig for a side turns its aiming on again.
void MiniGameCameraAniControl::StopLookAt() {
    playerAllowLookAtTarget = false;
    OpponentAllowLookAtTarge = false;
}

// An id of 0 means not subscribed, so calling this again while subscribed does not add a second
// listener and handle each exit twice.
void MiniGameCameraAniControl::AddAniStateExitEvent() {
    if (_exitListener == 0) {
        _exitListener = ComAnimStateEvent::animStateExitEvent().Subscribe(
            [this](engine::Animator& animator, const engine::AnimatorStateInfo& info,
                   const std::string& name) { OnCameraStateExit(animator, info, name); });
    }
}

void MiniGameCameraAniControl::RemoveAniStateExitEvent() {
    if (_exitListener != 0) {
        ComAnimStateEvent::animStateExitEvent().Unsubscribe(_exitListener);
        _exitListener = 0;
    }
}

// The event is shared by the whole process, so exits of unrelated animators arrive here too and
// are dropped by state name. The animator is ignored: a matching state counts whichever side's rig
// it came from, and the field of view changes apply to both cameras.
void MiniGameCameraAniControl::OnCameraStateExit(engine::Animator&, const engine::AnimatorStateInfo&,
                                                 const std::string& stateName) {
    // The walk has two states: leaving the first narrows the view to 11.857 degrees, and leaving
    // the second restores 45.
    if (stateName == "CameraWalkToCenter1") {
        CameraFieldOfViewEnterCenter();
    } else if (stateName == "CameraWalkToCenter2") {
        // Resetting first means listeners of EnterToCenterEnd already find the normal field of
        // view.
        CameraFieldOfViewResetNormal();
        EnterToCenterEnd();
    } else if (stateName == "CameraTrotEnd") {
        MiniGameEndAniEndEvent();
    }
}

} // namespace game

namespace {

// The camera rigs: a mount the camera hangs from and the point it looks at, animated by the rig's
// controller (loaded when a rig is played).
engine::GameObject* BuildCameraRig(const char* name) {
    auto* root = engine::GameObject::Create(name);
    root->AddComponent<engine::Animator>();
    auto* mount = engine::GameObject::Create("Camera", root->transform());
    // Starting pose: 4.5 units along the rig's z axis and 0.6 above the target, which sits 1.4
    // above the rig's origin.
    mount->transform()->set_localPosition({0.9f, 2.0f, 4.5f});
    auto* target = engine::GameObject::Create("CameraTarget", root->transform());
    target->transform()->set_localPosition({0, 1.4f, 0});
    return root;
}

} // namespace

// Each name used in RigOf needs a line here; a name without one makes LoadRig log an error and
// return without a rig. All share one shape and differ in name, and the trigger picks the
// movement.
#define HF_DUEL_CAMERA_RIG(Name) HF_TEMPLATE(Name, [] { return BuildCameraRig(Name); })
HF_DUEL_CAMERA_RIG("cam@03short")
HF_DUEL_CAMERA_RIG("cam@04short01")
HF_DUEL_CAMERA_RIG("cam@05short01")
HF_DUEL_CAMERA_RIG("cam@dressage_02piroutte")
HF_DUEL_CAMERA_RIG("cam@dressage_turn_r01a")
HF_DUEL_CAMERA_RIG("cam@dressage_turn_r02")
HF_DUEL_CAMERA_RIG("cam@dressage_turn_r03")
HF_DUEL_CAMERA_RIG("cam@dressage_walktoScen01")
HF_DUEL_CAMERA_RIG("cam@dressage_over01")
HF_DUEL_CAMERA_RIG("cam@dressage_over03")
HF_DUEL_CAMERA_RIG("cam@dressage_start02")
HF_DUEL_CAMERA_RIG("cam@dressage_startOpponent02")
