#include "studio/ui/SafeAreaFitter.h"

#include "studio/core/debug/CommonDebugData.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/RectTransform.h"

HF_REGISTER_COMPONENT(studio::SafeAreaFitter)

namespace studio {

engine::RectTransform* SafeAreaFitter::Panel() const {
    return _panel.get();
}

bool SafeAreaFitter::MatchRefreshFlag(RefreshFlag flags) const {
    return HasFlags(static_cast<std::int32_t>(_refreshMode), static_cast<std::int32_t>(flags));
}

bool SafeAreaFitter::ShouldRefresh(RefreshFlag point) const {
    return MatchRefreshFlag(point) && (!_alreadyRefreshed || RefreshIsContinuous());
}

bool SafeAreaFitter::MatchFitMode(FitMode sides) const {
    return HasFlags(static_cast<std::int32_t>(_fitMode), static_cast<std::int32_t>(sides));
}

void SafeAreaFitter::Awake() {
    Refresh(RefreshFlag::OnAwake);
}

void SafeAreaFitter::Start() {
    Refresh(RefreshFlag::OnStart);
    if (_refreshMode == RefreshMode::AfterStart) {
        StartCoroutine(AfterStartRoutine());
    }
}

void SafeAreaFitter::Update() {
    Refresh(RefreshFlag::OnUpdate);
}

engine::Routine SafeAreaFitter::AfterStartRoutine() {
    co_yield engine::WaitForEndOfFrame{};
    Refresh(RefreshFlag::AfterStart);
}

void SafeAreaFitter::Refresh(RefreshFlag point) {
    if (!MatchRefreshFlag(point)) {
        return;
    }
    if (RefreshIsContinuous() || !_alreadyRefreshed) {
        if (RefreshSafeArea()) {
            _alreadyRefreshed = true;
        }
    }
}

bool SafeAreaFitter::RefreshSafeArea() {
    if (_panel.get() == nullptr) {
        _panel = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    }
    engine::RectTransform* panel = _panel.get();
    if (panel == nullptr) {
        return false;
    }
    const engine::Rect safeArea = engine::Screen::safeArea();
    if (safeArea == _lastSafeArea && _fitMode == _lastFitMode) {
        return true;
    }
    if (studio::CommonDebugData::IsDebugLogEnabled()) {
        engine::Debug::LogError(base::Format("ScreenSafeAreaFitter->RefreshSafeArea: obj: [{0}] {1} -> {2}",
                                             gameObject()->name(), _lastSafeArea.ToString(),
                                             safeArea.ToString()),
                                gameObject());
    }
    Fit(*panel, safeArea);
    _lastSafeArea = safeArea;
    _lastFitMode = _fitMode;
    return true;
}

void SafeAreaFitter::Fit(engine::RectTransform& panel, engine::Rect safeArea) {
    if (!m_AnchorsRecorded) {
        _originalAnchorMin = panel.anchorMin();
        _originalAnchorMax = panel.anchorMax();
        m_AnchorsRecorded = true;
    }
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    engine::Vector2 anchorMin = _originalAnchorMin;
    engine::Vector2 anchorMax = _originalAnchorMax;
    if (MatchFitMode(FitMode::Left)) {
        anchorMin.x = safeArea.xMin() / w;
    }
    if (MatchFitMode(FitMode::Right)) {
        anchorMax.x = safeArea.xMax() / w;
    }
    if (MatchFitMode(FitMode::Bottom)) {
        anchorMin.y = safeArea.yMin() / h;
    }
    if (MatchFitMode(FitMode::Top)) {
        anchorMax.y = safeArea.yMax() / h;
    }
    panel.set_anchorMin(anchorMin);
    panel.set_anchorMax(anchorMax);
}

} // namespace studio
