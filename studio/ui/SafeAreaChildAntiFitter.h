#pragma once
// SafeAreaChildAntiFitter: lets a child of a safe-area-fitted panel (a background, a dimming
// layer) stretch back over the whole screen on the chosen sides, following its fitter for as long
// as the fitter refits continuously. Owned by the engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "studio/ui/SafeAreaFitter.h"

namespace engine {
class RectTransform;
}

namespace studio {

class SafeAreaChildAntiFitter : public engine::MonoBehaviour {
    HF_COMPONENT(SafeAreaChildAntiFitter, "studio::SafeAreaChildAntiFitter")
public:
    SafeAreaChildAntiFitter() = default;
    SafeAreaChildAntiFitter(const SafeAreaChildAntiFitter&) = default;

    SafeAreaFitter::FitMode _antiFitMode = SafeAreaFitter::FIT_MODE_ALL;
    engine::Ref<engine::RectTransform> _trans;
    engine::Ref<SafeAreaFitter> _parentFitter;
    engine::Vector2 _originalAnchorMin;
    engine::Vector2 _originalAnchorMax;

    // The sides are all in this anti-fit mode and in the parent fitter's fit mode.
    bool ShouldAntiFit(SafeAreaFitter::FitMode sides) const;
    bool MatchAntiFitMode(SafeAreaFitter::FitMode sides) const;
    // Stretches the child over the parent panel's inset; an axis on which the parent panel is
    // anchored to a point (zero span) keeps the child's recorded anchors.
    void AntiFit();

    // Engine callbacks.
    void Start() override;

private:
    engine::Routine FollowRoutine();
};

} // namespace studio
