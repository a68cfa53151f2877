/*
 * Does the arithmetic of the frame clock. BeginFrame adds a frame's time and credits the scaled
 * part to fixedAccumulator_; NextFixedStep is then called until it returns false, spending that
 * credit one fixed step at a time.
 */
#include "runtime/engine/time/TimeState.h"

#include "runtime/engine/core/CurrentStack.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/IClock.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
// Float sums of fixedDeltaTime drift; a step owed up to this much is still taken.
constexpr double kFixedEpsilon = 1e-9;
} // namespace

TimeState::TimeState() = default;

TimeState::~TimeState() {
    detail::CurrentStack<TimeState>::Remove(this);
}

TimeState* TimeState::Current() {
    return detail::CurrentStack<TimeState>::Top();
}

void TimeState::MakeCurrent() {
    detail::CurrentStack<TimeState>::Push(this);
}

void TimeState::BeginFrame(double unscaledDt, double realtime) {
    unscaledDt = std::max(0.0, unscaledDt);
    ++frameCount_;
    realtime_ = realtime;
    unscaledDeltaTime_ = unscaledDt;
    unscaledTime_ += unscaledDt;
    // A 0.5 second frame at scale 1 is cut to the default third of a second; unscaled time still
    // gains the full 0.5.
    deltaTime_ = std::min(unscaledDt * timeScale_, maximumDeltaTime_);
    time_ += deltaTime_;
    smoothDeltaTime_ = frameCount_ == 1 ? deltaTime_ : smoothDeltaTime_ * 0.8 + deltaTime_ * 0.2;
    fixedAccumulator_ = std::min(fixedAccumulator_ + deltaTime_, maximumDeltaTime_);
}

double TimeState::realtimeSinceStartup() const {
    return realClock_ != nullptr ? realClock_->Now() - realOrigin_ : realtime_;
}

bool TimeState::NextFixedStep() {
    // With 0.05 owed and steps of 0.02, two calls return true and the third false, carrying 0.01
    // over.
    if (fixedAccumulator_ + kFixedEpsilon < fixedDeltaTime_) {
        inFixedStep_ = false;
        return false;
    }
    // The tolerance can admit a step slightly larger than the credit, so the remainder is kept
    // from going negative.
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - fixedDeltaTime_);
    fixedTime_ += fixedDeltaTime_;
    // At scale 2 a 0.02 step covers 0.01 unscaled seconds.
    fixedUnscaledTime_ = timeScale_ > 0.0 ? fixedUnscaledTime_ + fixedDeltaTime_ / timeScale_ : unscaledTime_;
    inFixedStep_ = true;
    return true;
}

void TimeState::set_timeScale(double scale) {
    // Written as a negation so NaN is refused too.
    if (!(scale >= 0.0)) {
        Debug::LogError("Time.timeScale is out of range. It must be 0 or more; got " + std::to_string(scale));
        return;
    }
    timeScale_ = scale;
}

void TimeState::set_fixedDeltaTime(double dt) {
    if (!(dt > 0.0)) {
        Debug::LogError("Time.fixedDeltaTime must be more than 0; got " + std::to_string(dt));
        return;
    }
    fixedDeltaTime_ = dt;
}

void TimeState::set_maximumDeltaTime(double dt) {
    if (!(dt > 0.0)) {
        Debug::LogError("Time.maximumDeltaTime must be more than 0; got " + std::to_string(dt));
        return;
    }
    maximumDeltaTime_ = dt;
}

} // namespace engine
