#pragma once
// SafeAreaFitter: shrinks a UI panel's anchors onto the screen's safe area (notches, rounded
// corners, gesture bars) on the chosen sides, at the chosen refresh point: once when the component
// wakes, starts or has finished its first frame, once on the first frame it can, or every frame
// whenever the safe area or the fit mode changed. Offsets are left alone. Owned by the engine; it
// lives with its object. Children that must cover the whole screen again carry a
// SafeAreaChildAntiFitter.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector2.h"

#include <cstdint>

namespace engine {
class RectTransform;
}

namespace studio {

class SafeAreaFitter : public engine::MonoBehaviour {
    HF_COMPONENT(SafeAreaFitter, "studio::SafeAreaFitter")
public:
    // A refresh point, plus the Continuous bit for OnUpdateContinuously.
    enum class RefreshMode : std::int32_t {
        OnAwake = 256,
        OnStart = 512,
        AfterStart = 1024,
        OnUpdateOnce = 2048,
        OnUpdateContinuously = 2049,
    };
    enum class RefreshFlag : std::int32_t {
        Once = 0,
        Continuous = 1,
        OnAwake = 256,
        OnStart = 512,
        AfterStart = 1024,
        OnUpdate = 2048,
    };
    // Flags: the sides that follow the safe area.
    enum class FitMode : std::int32_t { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    static constexpr FitMode FIT_MODE_ALL = static_cast<FitMode>(15);

    SafeAreaFitter() = default;
    SafeAreaFitter(const SafeAreaFitter&) = default;

    RefreshMode _refreshMode = RefreshMode::OnStart;
    bool _alreadyRefreshed = false;
    FitMode _fitMode = FIT_MODE_ALL;
    FitMode _lastFitMode = static_cast<FitMode>(0);
    engine::Vector2 _originalAnchorMin;
    engine::Vector2 _originalAnchorMax;
    engine::Ref<engine::RectTransform> _panel;
    engine::Rect _lastSafeArea;

    bool AlreadyRefreshed() const { return _alreadyRefreshed; }
    bool RefreshIsContinuous() const { return MatchRefreshFlag(RefreshFlag::Continuous); }
    engine::RectTransform* Panel() const;
    // Fits when the point is in the refresh mode and the mode is continuous or nothing fitted yet.
    void Refresh(RefreshFlag point);
    // All the flags' bits are in the refresh mode.
    bool MatchRefreshFlag(RefreshFlag flags) const;
    bool ShouldRefresh(RefreshFlag point) const;
    bool MatchFitMode(FitMode sides) const;

    // Engine callbacks.
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // False when there is no panel to fit.
    bool RefreshSafeArea();
    void Fit(engine::RectTransform& panel, engine::Rect safeArea);
    engine::Routine AfterStartRoutine();

    // The first successful fit records the anchors; a failed attempt records nothing.
    bool m_AnchorsRecorded = false;
};

constexpr bool HasFlags(std::int32_t all, std::int32_t flags) {
    return (all & flags) == flags;
}

} // namespace studio
