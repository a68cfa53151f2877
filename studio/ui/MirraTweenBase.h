#pragma once
// MirraTweenBase: a tween component that animates one property of its own object between the two
// ends of a range, by itself when enabled (startAutomatically) or when code asks. One run goes from
// the start end (from, or to when m_StartByReversed) to the other; the wrap mode then decides:
// Once jumps back to the start, Loop runs again from the start, PingPong turns around, ClampForever
// stays at the end. Loops and ping-pongs run m_TweenLoopCount runs (each one-way leg a run),
// negative without end. Subclasses say which property. Owned by the engine; it lives with its
// object, and disabling it drops the run in flight together with its end action.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/TweenHandle.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace studio {

enum class MirraTweenWrapMode : std::int32_t {
    Default = 0,
    Once = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8
};

class MirraTweenBase : public engine::MonoBehaviour {
public:
    using EndAction = std::function<void()>;

    MirraTweenBase() = default;
    // The copy has run nothing yet.
    MirraTweenBase(const MirraTweenBase& other)
        : engine::MonoBehaviour(other), m_StartByReversed(other.m_StartByReversed),
          startAutomatically(other.startAutomatically), ignoreTimeScale(other.ignoreTimeScale),
          tweenTime(other.tweenTime), tweenEaseType(other.tweenEaseType), tweenWrapMode(other.tweenWrapMode),
          m_TweenLoopCount(other.m_TweenLoopCount) {}

    std::string GetTypeName() const override { return "studio::MirraTweenBase"; }

    bool m_StartByReversed = false;
    bool startAutomatically = true;
    bool m_IsInited = false;
    bool ignoreTimeScale = true;
    float tweenTime = 0.3f;
    tween::Ease tweenEaseType = tween::Ease::InOutQuad;
    MirraTweenWrapMode tweenWrapMode = MirraTweenWrapMode::PingPong;
    std::int32_t m_TweenLoopCount = -1;
    std::int32_t m_LastTweenId = -1;

    // Applies the start end once (nothing when already initialised).
    void Init();
    // Applies the chosen end and remembers it as the start, also when already initialised.
    void Init(bool reversed);
    // One run with the current settings; false (after calling endAction at once) when the object
    // lacks what this component animates.
    bool Tween(EndAction endAction);
    bool TweenLoop(bool reversed, std::int32_t loopCount, bool pingPong = true, EndAction endAction = {});
    // Once (back to the start afterwards) when reset, else ClampForever; the loop count stays.
    bool TweenOnce(bool reversed, bool reset = false, EndAction endAction = {});
    // Cancels this component's last tween without its completion.
    void TweenStop();

    // Applies the from end (false) or the to end (true) at once.
    virtual void TweenInit(bool reversed) = 0;
    // A tween of the property towards the chosen end over `time` seconds, targeting this object;
    // none when the object lacks what is animated.
    virtual std::optional<tween::TweenHandle> TweenRun(bool reversed, float time) = 0;

protected:
    // Targets the tween at this object (so ShowOrHide and TweenStop find it) and ends it with the
    // object.
    tween::TweenHandle Bind(tween::TweenHandle handle) const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnRunComplete(const EndAction& endAction);
};

} // namespace studio
