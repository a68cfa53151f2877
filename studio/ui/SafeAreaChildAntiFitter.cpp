#include "studio/ui/SafeAreaChildAntiFitter.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/RectTransform.h"

HF_REGISTER_COMPONENT(studio::SafeAreaChildAntiFitter)

namespace studio {

bool SafeAreaChildAntiFitter::MatchAntiFitMode(SafeAreaFitter::FitMode sides) const {
    return HasFlags(static_cast<std::int32_t>(_antiFitMode), static_cast<std::int32_t>(sides));
}

bool SafeAreaChildAntiFitter::ShouldAntiFit(SafeAreaFitter::FitMode sides) const {
    const SafeAreaFitter* parent = _parentFitter.get();
    return MatchAntiFitMode(sides) && parent != nullptr && parent->MatchFitMode(sides);
}

void SafeAreaChildAntiFitter::Start() {
    _trans = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    _parentFitter = engine::Ref<SafeAreaFitter>(GetComponentInParent<SafeAreaFitter>());
    engine::RectTransform* trans = _trans.get();
    if (trans == nullptr || _parentFitter.get() == nullptr) {
        return;
    }
    _originalAnchorMin = trans->anchorMin();
    _originalAnchorMax = trans->anchorMax();
    StartCoroutine(FollowRoutine());
}

engine::Routine SafeAreaChildAntiFitter::FollowRoutine() {
    while (true) {
        SafeAreaFitter* parent = _parentFitter.get();
        if (parent == nullptr) {
            co_return;
        }
        if (parent->AlreadyRefreshed()) {
            AntiFit();
        }
        co_yield engine::WaitForEndOfFrame{};
        parent = _parentFitter.get();
        if (parent == nullptr || !parent->RefreshIsContinuous()) {
            co_return;
        }
    }
}

void SafeAreaChildAntiFitter::AntiFit() {
    engine::RectTransform* trans = _trans.get();
    SafeAreaFitter* parent = _parentFitter.get();
    engine::RectTransform* panel = parent != nullptr ? parent->Panel() : nullptr;
    if (trans == nullptr || panel == nullptr) {
        return;
    }
    using FitMode = SafeAreaFitter::FitMode;
    const engine::Vector2 pMin = panel->anchorMin();
    const engine::Vector2 pMax = panel->anchorMax();
    const float dx = pMax.x - pMin.x;
    const float dy = pMax.y - pMin.y;
    engine::Vector2 anchorMin = _originalAnchorMin;
    engine::Vector2 anchorMax = _originalAnchorMax;
    // A panel anchored to a point on an axis has no span to stretch over (the division would give
    // infinite anchors): that axis keeps the child's own anchors.
    if (dx != 0.0f) {
        if (ShouldAntiFit(FitMode::Left)) {
            anchorMin.x = -pMin.x / dx;
        }
        if (ShouldAntiFit(FitMode::Right)) {
            anchorMax.x = (1.0f - pMax.x) / dx + 1.0f;
        }
    }
    if (dy != 0.0f) {
        if (ShouldAntiFit(FitMode::Bottom)) {
            anchorMin.y = -pMin.y / dy;
        }
        if (ShouldAntiFit(FitMode::Top)) {
            anchorMax.y = (1.0f - pMax.y) / dy + 1.0f;
        }
    }
    trans->set_anchorMin(anchorMin);
    trans->set_anchorMax(anchorMax);
}

} // namespace studio
