#pragma once
// RangedFloat: a range of floats for fields set in a scene: a uniform draw inside it and a test
// whether a value lies in it (both ends included).

#include "runtime/engine/core/Random.h"
#include "runtime/json/JsonFields.h"

namespace game {

struct RangedFloat {
    float minValue = 0.0f;
    float maxValue = 0.0f;

    float RandomValue() const { return engine::Random::Range(minValue, maxValue); }
    bool IsInRange(float value) const { return minValue <= value && value <= maxValue; }

    HF_JSON_FIELDS(RangedFloat, minValue, maxValue)
};

} // namespace game
