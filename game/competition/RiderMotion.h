#pragma once
// RiderMotion: the ridden horse's speed and height above the path, integrated on the fixed step,
// with its reactions to obstacle contacts and to the animation states the avatars enter. The
// rider's movement component owns one and mirrors the animation side of each change onto the
// avatars; the core holds no engine objects, so a run can be replayed step by step. The target
// speed's eases and the delayed end of a crash advance with Tick (frame time, as tweens do).

#include "game/competition/HorseConfig.h"
#include "game/competition/TriggerType.h"

#include <string_view>

namespace game {

// FallDown is never entered.
enum class RunStatus { Run = 0, JumpUp = 1, FallDown = 2, StandBy = 4 };

class RiderMotion {
public:
    // What one jump step asks of the avatars.
    struct JumpStep {
        bool landed = false;      // "land" = true and the landing action runs
        float jumpSpeed = 0.0f;   // "jumpSpeed"
        float animSpeed = 1.0f;   // both avatars' animation speed
        float shadowRatio = 1.0f; // the horse's shadow
    };

    // How an obstacle contact was taken.
    enum class Contact { Ignored, Crash, Stagger, Water, Other };

    HorseConfig config;
    // The effective speed and jump height of the horse (the control's MoveSpeed and JumpHeight),
    // refreshed by the owner before each step.
    float moveSpeed = 0.0f;
    float jumpHeight = 0.0f;

    RunStatus curRunStatus = RunStatus::StandBy;
    bool isLongPress = false;
    float realSpeed = 0.0f;
    float targetSpeed = 0.0f;
    float jumpSpeed = 0.0f;
    float realGravity = 0.0f;
    float height = 0.0f; // of the jump root above the path
    bool isHurt = false;
    bool isInWater = false;
    bool isInCrash = false;
    bool noStamina = false;
    bool isSpecial = false;
    // Set once the avatars entered any animation state; contacts count only from then on.
    bool stateEntered = false;

    // Speed lines show from this speed on.
    static constexpr int SpeedEffectCritical = 3;
    static constexpr float CrashSeconds = 3.0f;

    void UpdateSpeed(float step);
    // One step of the jump; does nothing (and reports nothing) outside JumpUp.
    JumpStep UpdateJumpSystem(float step);

    // Starts a jump from Run when the horse is not in a hit state and has stamina left; the status
    // turns JumpUp when the jump animation starts.
    bool DoJump(bool horseHitState);
    float CalculateJumpSpeed() const;

    // An obstacle trigger entered; Ignored (nothing changed) before any animation state, or while
    // hurt, crashed or in water, so that no second penalty is charged.
    Contact DoColliderLogic(TriggerType type);
    void DoColliderOverLogic(TriggerType type);

    // The status and flag changes of an animation state entered by the horse or the rider.
    void OnStateEnter(std::string_view stateName, bool isHorse);

    void SetTargetSpeed(float speed) { targetSpeed = speed; }
    void SetSpecialSpeed(float speed);
    void EndSpecialSpeed(bool reset);
    void SetSpecialTargetSpeed(float speed);
    void DoPant();
    void DoStandby();
    void DoReset();

    // Advances the target speed's ease and the delayed end of a crash.
    void Tick(float dt);
    void TweenTargetSpeed(float from, float to, float duration);
    void KillTweens() { tween_.active = false; }
    bool TweenActive() const { return tween_.active; }

    // Particles of the speed lines at a speed: 0 below the critical speed, else 3 to 10.
    static int SpeedLineCount(float speed, int critical = SpeedEffectCritical);
    // Animation speed of a gait state at a running speed; 1 for other states.
    static float GaitAnimSpeed(std::string_view stateName, float speed);

private:
    struct SpeedTween {
        bool active = false;
        float from = 0.0f;
        float to = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
    };
    SpeedTween tween_;
    float crashClearIn_ = 0.0f; // seconds until the crash ends; 0 when none is pending
};

} // namespace game
