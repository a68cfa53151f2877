#pragma once
// MirraTweenShowOrHide: plays all the tween components of its own object together as one show or
// hide transition (the ranges' from ends are the hidden look, the to ends the shown look) and keeps
// a four-state status. A transition may be turned around midway: the tweens go back from the
// current look, and the interrupted transition's end action is dropped. At most the first 32
// tween components take part. Owned by the engine; it lives with its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace studio {

class MirraTweenBase;

class MirraTweenShowOrHide : public engine::MonoBehaviour {
    HF_COMPONENT(MirraTweenShowOrHide, "studio::MirraTweenShowOrHide")
public:
    enum class Status : std::int32_t { Hided = 0, Appear = 1, Showed = 2, Disappear = 3 };
    using EndAction = std::function<void()>;
    static constexpr int kMaxTweens = 32;

    MirraTweenShowOrHide() = default;
    // The copy gathers its own object's tweens.
    MirraTweenShowOrHide(const MirraTweenShowOrHide& other)
        : engine::MonoBehaviour(other), m_Status(other.m_Status), showedOnStart(other.showedOnStart),
          showAutomatically(other.showAutomatically), showTime(other.showTime) {}

    Status m_Status = Status::Hided;
    bool showedOnStart = false;
    bool showAutomatically = false;
    bool m_IsInited = false;
    float showTime = 0.3f;
    std::vector<engine::Ref<MirraTweenBase>> m_Tweens;

    void Show(EndAction endAction = {}) { ShowOrHide(true, std::move(endAction)); }
    void Hide(EndAction endAction = {}) { ShowOrHide(false, std::move(endAction)); }
    // The end action runs exactly once, when the transition arrives (at once when the status is
    // already there); never when a later call interrupts it.
    void ShowOrHide(bool show, EndAction endAction);
    bool IsShowed() const { return m_Status == Status::Showed; }
    bool IsHided() const { return m_Status == Status::Hided; }
    Status status() const { return m_Status; }
    // Gathers them when none are held.
    const std::vector<engine::Ref<MirraTweenBase>>& Tweens();
    // The tween components of this same object (not its children), in component order.
    void RefreshTweens();
    // Sets the tweens up once.
    void Init();

    // Engine callbacks.
    void Awake() override;
    void Start() override;

private:
    // Bumped by every transition, so the completions of an interrupted one are ignored.
    std::uint64_t m_Transition = 0;
};

} // namespace studio
