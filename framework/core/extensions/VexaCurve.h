#pragma once
// A curve the framework's animations evaluate by ratio, and its adapter over the engine's
// animation curve.

#include "runtime/engine/math/AnimationCurve.h"

namespace fw {

class ICurve {
public:
    virtual ~ICurve() = default;
    virtual float Get(float ratio) const = 0;
};

class VexaCurve : public ICurve {
public:
    explicit VexaCurve(engine::AnimationCurve curve) : _animationCurve(std::move(curve)) {}
    float Get(float ratio) const override { return _animationCurve.Evaluate(ratio); }

private:
    engine::AnimationCurve _animationCurve;
};

} // namespace fw
