#pragma once
// WaitUtil (also known to the studio as MirraWait): small frame-stepped routines that wait for game
// time, real time, a number of frame ends, a condition or another routine, and then call an action
// once (none is allowed). The caller starts the routine on one of its behaviours; it stops with it.

#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/routines/YieldValue.h"

#include <functional>

namespace studio {

class WaitUtil {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    static engine::Routine WaitForTime(float seconds, Action action);
    static engine::Routine WaitForRealTime(float seconds, Action action);
    // Waits for `frames` ends of frame; 0 or less calls the action in the first step.
    static engine::Routine WaitForFrame(int frames, Action action);
    // Until the first frame in which the condition is false (at once when it is false already).
    static engine::Routine WaitWhile(Condition condition, Action action);
    static engine::Routine WaitUntil(Condition condition, Action action);
    static engine::Routine WaitForYield(engine::Routine routine, Action action);
    static engine::Routine WaitForYield(engine::YieldValue instruction, Action action);
};

class MirraWait {
public:
    static engine::Routine WaitForTime(float s, WaitUtil::Action a) {
        return WaitUtil::WaitForTime(s, std::move(a));
    }
    static engine::Routine WaitForRealTime(float s, WaitUtil::Action a) {
        return WaitUtil::WaitForRealTime(s, std::move(a));
    }
    static engine::Routine WaitForFrame(int n, WaitUtil::Action a) {
        return WaitUtil::WaitForFrame(n, std::move(a));
    }
    // A true answer of the condition means: keep waiting.
    static engine::Routine WaitForFunc(WaitUtil::Condition c, WaitUtil::Action a) {
        return WaitUtil::WaitWhile(std::move(c), std::move(a));
    }
    static engine::Routine WaitForYield(engine::Routine r, WaitUtil::Action a) {
        return WaitUtil::WaitForYield(std::move(r), std::move(a));
    }
    static engine::Routine WaitForYield(engine::YieldValue i, WaitUtil::Action a) {
        return WaitUtil::WaitForYield(std::move(i), std::move(a));
    }
};

} // namespace studio
