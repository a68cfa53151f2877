/*
 * Each routine suspends on engine yield values and then runs its action. Parameters are taken by
 * value because the coroutine outlives the call that made it.
 */
#include "studio/core/util/WaitUtil.h"

namespace studio {

namespace {
// Invoking an empty std::function throws, so an absent action is skipped.
void Call(const WaitUtil::Action& action) {
    if (action) {
        action();
    }
}
} // namespace

engine::Routine WaitUtil::WaitForTime(float seconds, Action action) {
    // Yields even for zero seconds, unlike WaitForRealTime.
    co_yield engine::WaitForSeconds{seconds};
    Call(action);
}

engine::Routine WaitUtil::WaitForRealTime(float seconds, Action action) {
    if (seconds > 0.0f) {
        co_yield engine::WaitForSecondsRealtime{seconds};
    }
    Call(action);
}

engine::Routine WaitUtil::WaitForFrame(int frames, Action action) {
    while (frames-- > 0) {
        co_yield engine::WaitForEndOfFrame{};
    }
    Call(action);
}

engine::Routine WaitUtil::WaitWhile(Condition condition, Action action) {
    while (condition && condition()) {
        co_yield engine::WaitForEndOfFrame{};
    }
    Call(action);
}

engine::Routine WaitUtil::WaitUntil(Condition condition, Action action) {
    // An empty condition ends the wait at once instead of waiting forever.
    while (condition && !condition()) {
        co_yield engine::WaitForEndOfFrame{};
    }
    Call(action);
}

engine::Routine WaitUtil::WaitForYield(engine::Routine routine, Action action) {
    co_yield std::move(routine);
    Call(action);
}

engine::Routine WaitUtil::WaitForYield(engine::YieldValue instruction, Action action) {
    co_yield std::move(instruction);
    Call(action);
}

} // namespace studio
