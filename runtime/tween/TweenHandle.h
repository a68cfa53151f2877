#pragma once
// TweenHandle and SequenceHandle: what callers keep of a tween. A handle shares ownership of the
// tween's record, so it stays valid after the tween ended: it then reads as inactive and every
// control call on it does nothing. Settings chain: Tween::To(...).SetEase(Ease::OutBack).SetDelay(1).
// An empty (default) handle behaves like one of a killed tween.

#include "runtime/engine/math/AnimationCurve.h"
#include "runtime/tween/Sequence.h"
#include "runtime/tween/TweenBase.h"

#include <memory>

namespace tween {

template <class Self> class TweenHandleBase {
public:
    TweenHandleBase() = default;
    explicit TweenHandleBase(std::shared_ptr<TweenBase> tween) : tween_(std::move(tween)) {}

    // ---- settings
    Self& SetDelay(float delay);
    Self& SetEase(Ease ease);
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = kDefaultPeriod);
    Self& SetEase(const engine::AnimationCurve& curve);
    Self& SetEase(EaseFunction function);
    // loops: -1 for endless, 0 counts as 1.
    Self& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // True: the tween runs on unscaled time (also while the time scale is 0).
    Self& SetUpdate(bool ignoreTimeScale);
    Self& SetId(TweenId id);
    Self& SetTarget(const void* target);
    // The tween is killed at the first step at which `alive` answers false.
    Self& SetLink(std::function<bool()> alive);
    Self& SetAutoKill(bool autoKill = true);
    Self& SetTimeScale(float timeScale);
    Self& OnStart(TweenCallback callback) { return SetCallback(&TweenBase::onStart, std::move(callback)); }
    Self& OnPlay(TweenCallback callback) { return SetCallback(&TweenBase::onPlay, std::move(callback)); }
    Self& OnPause(TweenCallback callback) { return SetCallback(&TweenBase::onPause, std::move(callback)); }
    Self& OnUpdate(TweenCallback callback) { return SetCallback(&TweenBase::onUpdate, std::move(callback)); }
    Self& OnStepComplete(TweenCallback callback) {
        return SetCallback(&TweenBase::onStepComplete, std::move(callback));
    }
    Self& OnComplete(TweenCallback callback) {
        return SetCallback(&TweenBase::onComplete, std::move(callback));
    }
    Self& OnKill(TweenCallback callback) { return SetCallback(&TweenBase::onKill, std::move(callback)); }

    // ---- control (no-ops once the tween is gone)
    void Kill(bool complete = false) {
        if (tween_) {
            tween_->Kill(complete);
        }
    }
    void Complete() {
        if (tween_) {
            tween_->Complete();
        }
    }
    void Pause() {
        if (tween_) {
            tween_->Pause();
        }
    }
    void Play() {
        if (tween_) {
            tween_->Play();
        }
    }
    void Restart(bool includeDelay = true) {
        if (tween_) {
            tween_->Restart(includeDelay);
        }
    }
    void Goto(float time, bool andPlay = false) {
        if (tween_) {
            tween_->Goto(time, andPlay);
        }
    }

    // ---- state
    bool IsActive() const { return tween_ && tween_->IsActive(); }
    bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }
    bool IsComplete() const { return tween_ && tween_->IsComplete(); }
    float Elapsed(bool includeLoops = true) const { return tween_ ? tween_->Elapsed(includeLoops) : 0.0f; }
    float Duration(bool includeLoops = true) const { return tween_ ? tween_->Duration(includeLoops) : 0.0f; }
    int CompletedLoops() const { return tween_ ? tween_->CompletedLoops() : 0; }
    bool empty() const { return tween_ == nullptr; }
    const std::shared_ptr<TweenBase>& get() const { return tween_; }
    template <class U> bool operator==(const TweenHandleBase<U>& other) const {
        return tween_ == other.get();
    }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    // The tween when it may still take settings, else null.
    TweenBase* Live() const { return tween_ && tween_->IsActive() ? tween_.get() : nullptr; }
    Self& SetCallback(TweenCallback TweenBase::*member, TweenCallback callback) {
        if (TweenBase* t = Live()) {
            t->*member = std::move(callback);
        }
        return self();
    }

    std::shared_ptr<TweenBase> tween_;
};

class TweenHandle : public TweenHandleBase<TweenHandle> {
public:
    using TweenHandleBase::TweenHandleBase;

    // The end value is an offset from the start value read when the tween starts.
    TweenHandle& SetRelative(bool relative = true);
    // Plays from the given value to the current one (see TweenerPlugin::From); applied at once.
    TweenHandle& From(bool isRelative = false);
};

class SequenceHandle : public TweenHandleBase<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<Sequence> sequence) : TweenHandleBase(std::move(sequence)) {}

    operator TweenHandle() const { return TweenHandle(tween_); }

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Append(const SequenceHandle& sequence) { return Append(TweenHandle(sequence)); }
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Join(const SequenceHandle& sequence) { return Join(TweenHandle(sequence)); }
    SequenceHandle& Insert(float atPosition, const TweenHandle& tween);
    SequenceHandle& Insert(float atPosition, const SequenceHandle& sequence) {
        return Insert(atPosition, TweenHandle(sequence));
    }
    SequenceHandle& Prepend(const TweenHandle& tween);
    SequenceHandle& Prepend(const SequenceHandle& sequence) { return Prepend(TweenHandle(sequence)); }
    SequenceHandle& AppendInterval(float interval);
    SequenceHandle& PrependInterval(float interval);
    SequenceHandle& AppendCallback(TweenCallback callback);
    SequenceHandle& InsertCallback(float atPosition, TweenCallback callback);
    SequenceHandle& PrependCallback(TweenCallback callback);

private:
    Sequence* sequence() const { return static_cast<Sequence*>(tween_.get()); }
};

// ---- TweenHandleBase settings

template <class Self> Self& TweenHandleBase<Self>::SetDelay(float delay) {
    // A nested tween's delay already became its place in the sequence.
    if (TweenBase* t = Live(); t != nullptr && !t->IsSequenced()) {
        t->delay = delay > 0.0f ? delay : 0.0f;
    }
    return self();
}

template <class Self> Self& TweenHandleBase<Self>::SetEase(Ease ease) {
    if (TweenBase* t = Live()) {
        t->ease = ease;
        t->overshootOrAmplitude = kDefaultOvershoot;
        t->period = kDefaultPeriod;
    }
    return self();
}

template <class Self>
Self& TweenHandleBase<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenBase* t = Live()) {
        t->ease = ease;
        t->overshootOrAmplitude = overshootOrAmplitude;
        t->period = period;
    }
    return self();
}

template <class Self> Self& TweenHandleBase<Self>::SetEase(const engine::AnimationCurve& curve) {
    if (TweenBase* t = Live()) {
        t->ease = Ease::Custom;
        t->easeCurve = curve;
        t->easeFunction = nullptr;
    }
    return self();
}

template <class Self> Self& TweenHandleBase<Self>::SetEase(EaseFunction function) {
    if (TweenBase* t = Live()) {
        t->ease = Ease::Custom;
        t->easeCurve.reset();
        t->easeFunction = std::move(function);
    }
    return self();
}

template <class Self> Self& TweenHandleBase<Self>::SetLoops(int loops, LoopType loopType) {
    // A nested tween's length is fixed once it is in a sequence.
    if (TweenBase* t = Live(); t != nullptr && !t->IsSequenced()) {
        t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t->loopType = loopType;
    }
    return self();
}

template <class Self> Self& TweenHandleBase<Self>::SetUpdate(bool ignoreTimeScale) {
    if (TweenBase* t = Live()) {
        t->ignoreTimeScale = ignoreTimeScale;
    }
    return self();
}

template <class Self> Self& TweenHandleBase<Self>::SetId(TweenId id) {
    if (TweenBase* t = Live()) {
        t->id = std::move(id);
    }
    return self();
}

template <class Self> Self& TweenHandleBase<Self>::SetTarget(const void* target) {
    if (TweenBase* t = Live()) {
        t->target = target;
    }
    return self();
}

template <class Self> Self& TweenHandleBase<Self>::SetLink(std::function<bool()> alive) {
    if (TweenBase* t = Live()) {
        t->link = std::move(alive);
    }
    return self();
}

template <class Self> Self& TweenHandleBase<Self>::SetAutoKill(bool autoKill) {
    if (TweenBase* t = Live()) {
        t->autoKill = autoKill;
    }
    return self();
}

template <class Self> Self& TweenHandleBase<Self>::SetTimeScale(float timeScale) {
    if (TweenBase* t = Live()) {
        t->timeScale = timeScale >= 0.0f ? timeScale : 0.0f;
    }
    return self();
}

} // namespace tween
