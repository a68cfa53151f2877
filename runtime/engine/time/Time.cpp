/*
 * Forwards the static time getters and setters to the TimeState that is current at the moment of
 * the call. Nothing is cached here, so values follow whichever engine's state is on top. Getters
 * go through Read, which supplies a fallback when there is no state, and setters then do nothing.
 */
#include "runtime/engine/time/Time.h"

#include "runtime/engine/time/TimeState.h"

namespace engine {

namespace {
// The decltype operand is never evaluated, so it doesn't dereference a null state; it only makes
// the fallback share the getter's return type.
template <class F> auto Read(F f, decltype(f(*TimeState::Current())) fallback) {
    TimeState* s = TimeState::Current();
    return s ? f(*s) : fallback;
}
} // namespace

float Time::time() {
    // Narrowed from double. A float's steps grow with the value, so long sessions keep finer time
    // through timeAsDouble.
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return Read([](const TimeState& s) { return s.time(); }, 0.0);
}
float Time::deltaTime() {
    return static_cast<float>(Read([](const TimeState& s) { return s.deltaTime(); }, 0.0));
}
float Time::unscaledTime() {
    return static_cast<float>(Read([](const TimeState& s) { return s.unscaledTime(); }, 0.0));
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(Read([](const TimeState& s) { return s.unscaledDeltaTime(); }, 0.0));
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}
double Time::realtimeSinceStartupAsDouble() {
    return Read([](const TimeState& s) { return s.realtimeSinceStartup(); }, 0.0);
}
float Time::fixedDeltaTime() {
    // With no engine this reads 0.02, the same as TimeState's default step, not 0.
    return static_cast<float>(Read([](const TimeState& s) { return s.fixedDeltaTime(); }, 0.02));
}
void Time::set_fixedDeltaTime(float dt) {
    if (TimeState* s = TimeState::Current()) {
        s->set_fixedDeltaTime(dt);
    }
}
float Time::fixedTime() {
    return static_cast<float>(Read([](const TimeState& s) { return s.fixedTime(); }, 0.0));
}
float Time::fixedUnscaledTime() {
    return static_cast<float>(Read([](const TimeState& s) { return s.fixedUnscaledTime(); }, 0.0));
}
float Time::smoothDeltaTime() {
    return static_cast<float>(Read([](const TimeState& s) { return s.smoothDeltaTime(); }, 0.0));
}
float Time::timeScale() {
    // The fallback of 1 means normal speed, where 0 would read as paused.
    return static_cast<float>(Read([](const TimeState& s) { return s.timeScale(); }, 1.0));
}
void Time::set_timeScale(float scale) {
    if (TimeState* s = TimeState::Current()) {
        s->set_timeScale(scale);
    }
}
int Time::frameCount() {
    return Read([](const TimeState& s) { return s.frameCount(); }, 0);
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(Read([](const TimeState& s) { return s.timeSinceLevelLoad(); }, 0.0));
}
float Time::maximumDeltaTime() {
    // Falls back to TimeState's default limit of one third of a second.
    return static_cast<float>(Read([](const TimeState& s) { return s.maximumDeltaTime(); }, 1.0 / 3.0));
}
void Time::set_maximumDeltaTime(float dt) {
    if (TimeState* s = TimeState::Current()) {
        s->set_maximumDeltaTime(dt);
    }
}
bool Time::inFixedTimeStep() {
    return Read([](const TimeState& s) { return s.inFixedTimeStep(); }, false);
}

} // namespace engine
