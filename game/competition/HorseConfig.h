#pragma once
// HorseConfig: the tuning asset of a competition horse: its base speed, jump height and stamina
// and the ratios of the penalties it takes on faults. The competition loads "HorseBaseConfig" for
// normal runs and "HorseFtueConfig" for the tutorial run; the resources own the loaded assets and
// the rider's movement keeps a copy. HorseProperty holds the fixed gait and jump constants.

#include "runtime/engine/core/Object.h"
#include "runtime/json/JsonFields.h"

#include <string>

namespace game {

struct HorseProperty {
    // Speeds at which the gait animations "walk", "run", "slowrush" and "rush" play at normal rate.
    static constexpr float WalkSpeed = 0.917f;
    static constexpr float RunSpeed = 2.475f;
    static constexpr float SlowrushSpeed = 3.205f;
    static constexpr float RushSpeed = 6.503f;
    static constexpr float BaseJumpHeigh = 0.7f;
    static constexpr float BaseGravity = 9.0f;
    static constexpr float BaseSmallGravity = 3.0f;
    static constexpr float HorseDistanceGround = 0.44f;
};

class HorseConfig : public engine::Object {
public:
    float MoveSpeed = 0.0f; // path units per second, before skill bonuses
    float JumpHeight = 0.0f;
    float BaseStamina = 0.0f;
    float AccelerateTime = 0.0f; // seconds to full speed from standstill
    float DirectHitDecelerateRatio = 0.0f;
    float PoolDecelerateRatio = 0.0f;
    float FallDecelerateRatio = 0.0f;
    float FailStaminaPunishment = 0.0f;
    float PoolStaminaPunishment = 0.0f;
    float JumpStaminaCost = 0.0f;       // per second while the jump press is held
    float NormalStaminaDecrease = 0.0f; // per second while riding

    HorseConfig() = default;
    HorseConfig(const HorseConfig&) = default;
    HorseConfig& operator=(const HorseConfig&) = default;

    std::string GetTypeName() const override { return "game::HorseConfig"; }

    // Registers the asset type with the resources (once; later calls do nothing).
    static void RegisterAssetType();

    HF_JSON_FIELDS(HorseConfig, MoveSpeed, JumpHeight, BaseStamina, AccelerateTime, DirectHitDecelerateRatio,
                   PoolDecelerateRatio, FallDecelerateRatio, FailStaminaPunishment, PoolStaminaPunishment,
                   JumpStaminaCost, NormalStaminaDecrease)
};

} // namespace game
