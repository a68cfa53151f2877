/*
 * Hands out the shake event, kept per engine world, and the shake curve, built once on first use
 * and then shared by reference.
 */
#include "game/ui/GameAnimationCurveDefine.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct CurveEvents {
    base::Event<const std::string&> playShake;
};
} // namespace

base::Event<const std::string&>& GameAnimationCurveDefine::PlayShakeCurve() {
    return studio::detail::World<CurveEvents>().playShake;
}

const engine::AnimationCurve& GameAnimationCurveDefine::ShakeCurve() {
    // The keys swing around 1 by ever less: +0.3, -0.1, +0.05, then 0.
    static const engine::AnimationCurve curve = [] {
        engine::AnimationCurve c;
        c.AddKey(0.0f, 1.0f);
        c.AddKey(0.15f, 1.3f);
        c.AddKey(0.35f, 0.9f);
        c.AddKey(0.6f, 1.05f);
        c.AddKey(1.0f, 1.0f);
        return c;
    }();
    return curve;
}

} // namespace game
