/*
 * Integrates the horse's speed and jump height from a few flags and a target speed. Contacts and
 * animation states set the flags and the target, UpdateSpeed moves realSpeed towards that target,
 * and UpdateJumpSystem moves the height while the status is JumpUp. As long as a hurt, water,
 * crash or special flag is set, the target is left to whoever set it; otherwise it returns to
 * moveSpeed. Tick runs the target's ease and the crash timer, so it must be called along with the
 * steps.
 */
#include "game/competition/RiderMotion.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The clamp keeps a long step from overshooting: a factor of 1.2 simply lands on b.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

void RiderMotion::UpdateSpeed(float step) {
    if (curRunStatus == RunStatus::StandBy) {
        return;
    }
    // Without this condition the next step would overwrite a penalty or special target with the
    // normal speed.
    if (!isHurt && !isInWater && !isSpecial && !isInCrash) {
        targetSpeed = moveSpeed;
    }
    // Speeding up is linear: with moveSpeed 6, AccelerateTime 2 and a step of 0.02 each step adds
    // 0.06, capped at the target.
    if (realSpeed < targetSpeed) {
        // A tuning without an acceleration time reaches the target at once rather than dividing by 0.
        realSpeed = config.AccelerateTime > 0.0f
                        ? std::min(realSpeed + moveSpeed / config.AccelerateTime * step, targetSpeed)
                        : targetSpeed;
    } else {
        // Slowing down closes a share of the gap: with a step of 0.02 it is 4%, so going from 6 to
        // 3 the first step gives 5.88.
        realSpeed = Lerp(realSpeed, targetSpeed, step * 2.0f);
    }
}

RiderMotion::JumpStep RiderMotion::UpdateJumpSystem(float step) {
    JumpStep out;
    if (curRunStatus != RunStatus::JumpUp) {
        return out;
    }
    // Gravity eases towards the light or the full value, so releasing a long press shortens the
    // jump gradually. A step of 0.02 covers 10% of the gap.
    realGravity = Lerp(realGravity, isLongPress ? HorseProperty::BaseSmallGravity : HorseProperty::BaseGravity,
                       step * 5.0f);
    jumpSpeed -= realGravity * step;
    height = std::max(0.0f, height + step * jumpSpeed);
    out.jumpSpeed = jumpSpeed;
    // Requiring a downward move keeps the take-off, which also begins at height 0, from counting
    // as a landing. The status stays JumpUp until an animation state changes it.
    out.landed = step * jumpSpeed <= 0.0f && height <= 0.0f;
    // The jump animation is made for a height of 0.26 at gravity 3.
    const float ratio = jumpHeight / 0.26f;
    // A higher jump plays slower: at gravity 3 a jumpHeight of 0.26 gives 1, and 1.04 gives a
    // ratio of 4 and a speed of 0.5.
    out.animSpeed = ratio > 0.0f ? std::sqrt(realGravity / 3.0f / ratio) : 1.0f;
    out.shadowRatio = std::clamp((10.0f - height) / 10.0f, 0.0f, 1.0f);
    return out;
}

// Prepares the launch only. The height starts to change once OnStateEnter has turned the status to
// JumpUp.
bool RiderMotion::DoJump(bool horseHitState) {
    if (curRunStatus != RunStatus::Run || horseHitState || noStamina) {
        return false;
    }
    isLongPress = true;
    realGravity = HorseProperty::BaseSmallGravity;
    jumpSpeed = CalculateJumpSpeed();
    return true;
}

// This is the launch speed sqrt(2 * g * h) for gravity 3: a height of 1.5 gives 3. The max keeps a
// negative height out of the root.
float RiderMotion::CalculateJumpSpeed() const {
    return std::sqrt(6.0f * std::max(0.0f, jumpHeight));
}

RiderMotion::Contact RiderMotion::DoColliderLogic(TriggerType type) {
    if (!stateEntered || isHurt || isInCrash || isInWater) {
        return Contact::Ignored;
    }
    switch (type) {
    case TriggerType::Pole:
    case TriggerType::Trap: {
        Contact taken = Contact::Other;
        if (curRunStatus == RunStatus::Run) {
            isInCrash = true;
            if (!noStamina) {
                // A crash cuts the current speed, while a stagger below cuts moveSpeed. At a
                // realSpeed of 5 and a ratio of 0.4 the target becomes 3.
                targetSpeed = realSpeed * (1.0f - config.DirectHitDecelerateRatio);
            }
            taken = Contact::Crash;
        } else if (curRunStatus == RunStatus::JumpUp) {
            isHurt = true;
            targetSpeed = moveSpeed * (1.0f - config.FallDecelerateRatio);
            taken = Contact::Stagger;
        }
        crashClearIn_ = CrashSeconds;
        return taken;
    }
    case TriggerType::Water:
        // Water has no timer; the flag holds the lower target until DoColliderOverLogic reports
        // the exit.
        isInWater = true;
        targetSpeed = moveSpeed * (1.0f - config.PoolDecelerateRatio);
        return Contact::Water;
    default:
        return Contact::Other;
    }
}

void RiderMotion::DoColliderOverLogic(TriggerType type) {
    if (type == TriggerType::Water) {
        isInWater = false;
    }
}

void RiderMotion::OnStateEnter(std::string_view stateName, bool isHorse) {
    stateEntered = true;
    if (stateName == "dash") {
        // Both avatars report their states, so only the horse's starts the ease; an exhausted
        // horse keeps the target set by DoPant.
        if (isHorse && !noStamina) {
            TweenTargetSpeed(moveSpeed, realSpeed * (1.0f - config.DirectHitDecelerateRatio), 1.0f);
        }
    } else if (stateName == "jump_land") {
        isLongPress = false;
    } else if (stateName == "Move") {
        if (isHorse && !noStamina) {
            isHurt = false;
        }
    } else if (stateName == "stagger") {
        if (isHorse && !noStamina) {
            TweenTargetSpeed(realSpeed, realSpeed * (1.0f - config.FallDecelerateRatio), 0.9f);
        }
        isLongPress = false;
    }
    // StandBy is not left through an animation, so idle states before the start do not set the
    // horse running.
    if (curRunStatus != RunStatus::StandBy) {
        curRunStatus = stateName == "jump_up" || stateName == "jump_down" ? RunStatus::JumpUp : RunStatus::Run;
    }
}

// With both speeds equal UpdateSpeed has no gap to close, and isSpecial keeps moveSpeed from
// replacing the target.
void RiderMotion::SetSpecialSpeed(float speed) {
    realSpeed = speed;
    targetSpeed = speed;
    isSpecial = true;
}

void RiderMotion::EndSpecialSpeed(bool reset) {
    if (reset) {
        realSpeed = 0.0f;
    }
    isSpecial = false;
}

void RiderMotion::SetSpecialTargetSpeed(float speed) {
    if (curRunStatus != RunStatus::Run) {
        // The reset comes first because it clears isSpecial and sets StandBy, both of which are
        // set anew afterwards.
        DoReset();
        curRunStatus = RunStatus::Run;
    }
    targetSpeed = speed;
    isSpecial = true;
}

// Since the Move state clears isHurt only with stamina left, the horse stays hurt, and its target
// at 0, until DoReset.
void RiderMotion::DoPant() {
    isHurt = true;
    noStamina = true;
    KillTweens();
    TweenTargetSpeed(moveSpeed, 0.0f, 0.5f);
}

void RiderMotion::DoStandby() {
    realSpeed = 0.0f;
    curRunStatus = RunStatus::StandBy;
    height = 0.0f;
}

// Clears the flags and the status but keeps speed and height; DoStandby is the one that zeroes
// those.
void RiderMotion::DoReset() {
    isSpecial = false;
    isHurt = false;
    isInWater = false;
    isInCrash = false;
    noStamina = false;
    curRunStatus = RunStatus::StandBy;
}

void RiderMotion::Tick(float dt) {
    if (tween_.active) {
        tween_.elapsed += dt;
        const float t = tween_.duration > 0.0f ? std::min(1.0f, tween_.elapsed / tween_.duration) : 1.0f;
        targetSpeed = tween_.from + (tween_.to - tween_.from) * t;
        if (t >= 1.0f) {
            tween_.active = false;
        }
    }
    if (crashClearIn_ > 0.0f) {
        crashClearIn_ -= dt;
        if (crashClearIn_ <= 0.0f) {
            crashClearIn_ = 0.0f;
            isInCrash = false;
        }
    }
}

// There is one ease at a time and a new one replaces it. The target takes the start value at once,
// so a step before the next Tick already uses it.
void RiderMotion::TweenTargetSpeed(float from, float to, float duration) {
    tween_ = SpeedTween{true, from, to, duration, 0.0f};
    targetSpeed = from;
}

int RiderMotion::SpeedLineCount(float speed, int critical) {
    if (speed < static_cast<float>(critical)) {
        return 0;
    }
    // At a critical speed of 3, a speed of 3 gives 3 particles, 4 gives 5 (5.7 cut down) and 6
    // gives the limit of 10.
    return static_cast<int>(std::clamp((speed - static_cast<float>(critical)) * 2.7f + 3.0f, 3.0f, 10.0f));
}

float RiderMotion::GaitAnimSpeed(std::string_view stateName, float speed) {
    float gait = 0.0f;
    if (stateName == "walk") {
        gait = HorseProperty::WalkSpeed;
    } else if (stateName == "run") {
        gait = HorseProperty::RunSpeed;
    } else if (stateName == "slowrush") {
        gait = HorseProperty::SlowrushSpeed;
    } else if (stateName == "rush") {
        gait = HorseProperty::RushSpeed;
    } else {
        return 1.0f;
    }
    // The legs keep pace with the ground: twice the gait's speed plays at 2, and slow movement
    // never plays below 0.5.
    return std::max(0.5f, speed / gait);
}

} // namespace game
