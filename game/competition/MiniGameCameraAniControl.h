#pragma once
// MiniGameCameraAniControl: the animated camera rigs that film the duel's figures: each camera
// animation loads a rig (a template with a "Camera" mount and a "CameraTarget"), hangs it on the
// side's rider, hangs the side's camera from the rig's mount and lets it look at the rig's target
// every frame. It also sets the cameras' fields of view and reports the ends of the camera
// animation states it cares about (the walk to the centre, the end of the ride) from the
// process-wide animation-state end event. A scene component of the duel scene; owned by the engine.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class Transform;
struct AnimatorStateInfo;
} // namespace engine

namespace game {

enum class CameraAniType {
    None = 0,
    Short_1 = 1,
    Short_2 = 2,
    Short_3 = 3,
    Long = 4,
    Round = 5,
    Turn_R01 = 6,
    Turn_L = 7,
    Turn_Start = 8,
    enterToCenter = 9,
    TrotEnd = 10,
    Start = 13,
    Turn_R02 = 14,
    Turn_R03 = 15
};

// What the MiniGameCameraAniControl loads and is listened to by once it runs; a clone of its template
// starts without it.
struct MiniGameCameraAniControlRun {
    base::Event<> EnterToCenterEnd;
    base::Event<> MiniGameEndAniEndEvent;
    engine::Ref<engine::Transform> playerCameraTrans, opponentCameraTrans;
    engine::Ref<engine::Transform> playerCameraParent, opponentCameraParent;
    engine::Ref<engine::Transform> playerLookAtTarget, opponentLookAtTarget;
    engine::Ref<engine::Animator> playerAni, opponentAni;
    bool playerAllowLookAtTarget = false;
    bool OpponentAllowLookAtTarge = false;
};

struct MiniGameCameraAniControlHeld {
    std::uint64_t _exitListener = 0;
};

class MiniGameCameraAniControl : public engine::MonoBehaviour,
                                 public base::FreshOnCopyFields<MiniGameCameraAniControlRun>,
                                 private base::FreshOnCopyFields<MiniGameCameraAniControlHeld> {
    HF_COMPONENT(MiniGameCameraAniControl, "game::MiniGameCameraAniControl")
public:
    static constexpr float kNormalFieldOfView = 45.0f;
    static constexpr float kEnterCenterFieldOfView = 11.857f;

    MiniGameCameraAniControl() = default;
    MiniGameCameraAniControl(const MiniGameCameraAniControl& other);
    ~MiniGameCameraAniControl() override;

    engine::Ref<engine::Transform> PlayerCamera;
    engine::Ref<engine::Transform> OpponentCamera;

    // The rig templates and trigger of a camera animation; empty names for types without a rig.
    struct Rig {
        std::string player, opponent, trigger;
    };
    static Rig RigOf(CameraAniType type);

    // playType 0 both cameras, 1 the player's, 2 the opponent's; any other value does nothing.
    void PlayCameraAni(CameraAniType type, int playType);
    void CameraFieldOfViewEnterCenter();
    void CameraFieldOfViewResetNormal();
    void CameraFieldOfViewStart();
    void CameraFieldOfViewTurnRight3(int playType);
    void StopLookAt();
    void AddAniStateExitEvent();
    void RemoveAniStateExitEvent();
    void OnCameraStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                           const std::string& stateName);
    float PlayerFieldOfView() const;
    float OpponentFieldOfView() const;

    void Update() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LoadRig(bool player, const std::string& rigName, const std::string& trigger);
    void SetFieldOfView(engine::Transform* camera, float degrees);
};

} // namespace game
