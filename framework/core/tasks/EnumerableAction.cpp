/*
 * Builds actions and routines out of smaller ones. The public builders return a factory or an
 * action whose lambda keeps the parts, and each run passes copies of them to a new coroutine, so
 * the same result can be run again. Sequential combinators pass on what the inner routines yield,
 * while the parallel one yields plain frames.
 */
#include "framework/core/tasks/EnumerableAction.h"

#include "runtime/engine/time/Time.h"

namespace fw {

const EnumerableAction::ActionPtr& EnumerableAction::Null() {
    // Made on first use and shared by all callers, so a handler subscribed to its result event
    // hears of every caller's runs.
    static const ActionPtr s_nullAction =
        std::make_shared<Action<>>(&EnumerableAction::NullAction, 1, "NullAction");
    return s_nullAction;
}

EnumerableAction::ActionPtr EnumerableAction::Create(engine::RoutineFactory routineFactory,
                                                     int estimatedIterations, std::string name) {
    return std::make_shared<Action<>>(std::move(routineFactory), estimatedIterations, std::move(name));
}

EnumerableAction::ActionPtr EnumerableAction::FromRoutineFactory(engine::RoutineFactory routineFactory) {
    // With Max as the estimate, 1000 passes read as a progress of about 0.0000005.
    return std::make_shared<Action<>>(std::move(routineFactory), Max, "");
}

EnumerableAction::ActionPtr EnumerableAction::FromPredicate(std::function<bool()> predicate) {
    return FromRoutineFactory(
        [predicate = std::move(predicate)] { return WaitForPredicate(predicate, -1.0f); });
}

EnumerableAction::ActionPtr EnumerableAction::FromPlainAction(std::function<void()> action) {
    return FromRoutineFactory([action = std::move(action)] { return WrapAction(action); });
}

engine::Routine EnumerableAction::NullAction() {
    co_return;
}

// The action is taken by value because the coroutine body may run after the caller's argument is
// gone. The co_return is what makes this function a coroutine.
engine::Routine EnumerableAction::WrapAction(std::function<void()> action) {
    action();
    co_return;
}

engine::Routine EnumerableAction::FromActions(std::vector<std::function<void()>> actions) {
    for (auto& action : actions) {
        action();
        co_yield nullptr;
    }
}

engine::Routine EnumerableAction::WaitForPredicate(std::function<bool()> predicate, float timeout) {
    const float start = engine::Time::time();
    for (;;) {
        // Time is tested first, so an expired wait ends without another call of the predicate. The
        // comparison is strict: started at 10.0 with a time-out of 2, it still polls at 12.0 and
        // gives up at 12.1. A time-out of 0 polls at least once.
        if (timeout >= 0.0f && engine::Time::time() - start > timeout) {
            co_return;
        }
        if (predicate()) {
            co_return;
        }
        co_yield nullptr;
    }
}

engine::Routine EnumerableAction::_Serialize(std::vector<engine::RoutineFactory> routines) {
    for (auto& factory : routines) {
        // Each routine is made only when the one before it has ended, so its factory sees the
        // effects of the earlier ones. Parts that yield 2, 0 and 1 times give 3 yields in all; the
        // empty one costs no frame.
        engine::Routine routine = factory();
        while (routine.MoveNext()) {
            co_yield routine.Current();
        }
    }
}

engine::Routine EnumerableAction::_Serialize(std::vector<EnumerableActionPtr<>> actions) {
    for (auto& action : actions) {
        engine::Routine routine = action->Run();
        while (routine.MoveNext()) {
            co_yield routine.Current();
        }
    }
}

engine::Routine EnumerableAction::_Concat(engine::RoutineFactory first, engine::RoutineFactory second) {
    {
        // The inner block destroys the first routine before the second is made.
        engine::Routine routine = first();
        while (routine.MoveNext()) {
            co_yield routine.Current();
        }
    }
    engine::Routine routine = second();
    while (routine.MoveNext()) {
        co_yield routine.Current();
    }
}

engine::Routine EnumerableAction::_Concat(EnumerableActionPtr<> first, EnumerableActionPtr<> second) {
    {
        engine::Routine routine = first->Run();
        while (routine.MoveNext()) {
            co_yield routine.Current();
        }
    }
    engine::Routine routine = second->Run();
    while (routine.MoveNext()) {
        co_yield routine.Current();
    }
}

// All routines are made up front, in order, then advanced once per pass. If one yields once and
// another three times, the first ends in pass 2 and the second in pass 4; the fifth advance ends
// the set.
engine::Routine EnumerableAction::_Parallelize(std::vector<engine::RoutineFactory> routines) {
    std::vector<engine::Routine> live;
    std::vector<engine::Routine> next;
    live.reserve(routines.size());
    for (auto& factory : routines) {
        live.push_back(factory());
    }
    for (;;) {
        next.clear();
        for (auto& routine : live) {
            if (routine.MoveNext()) {
                // Survivors move to the other list, keeping their order, so the list being walked
                // never changes size. Finished routines stay behind and are destroyed by the clear
                // at the next pass or when the set ends.
                next.push_back(std::move(routine));
            }
        }
        std::swap(live, next);
        // Yielding before the empty test gives the closing frame; an empty set therefore also
        // takes one frame.
        co_yield nullptr;
        if (live.empty()) {
            co_return;
        }
    }
}

engine::RoutineFactory EnumerableAction::Serialize(std::vector<engine::RoutineFactory> routines) {
    // The lambda keeps its own list and passes a copy to each routine, so runs do not disturb each
    // other's list.
    return [routines = std::move(routines)] { return _Serialize(routines); };
}

EnumerableActionPtr<> EnumerableAction::Serialize(std::vector<EnumerableActionPtr<>> actions) {
    // The copied list still points to the same action objects, so their result handlers are shared
    // between runs.
    return FromRoutineFactory([actions = std::move(actions)] { return _Serialize(actions); });
}

engine::RoutineFactory EnumerableAction::Concat(engine::RoutineFactory first, engine::RoutineFactory second) {
    return [first = std::move(first), second = std::move(second)] { return _Concat(first, second); };
}

EnumerableActionPtr<> EnumerableAction::Concat(EnumerableActionPtr<> first, EnumerableActionPtr<> second) {
    return FromRoutineFactory(
        [first = std::move(first), second = std::move(second)] { return _Concat(first, second); });
}

engine::RoutineFactory EnumerableAction::Parallelize(std::vector<engine::RoutineFactory> routines) {
    return [routines = std::move(routines)] { return _Parallelize(routines); };
}

engine::RoutineFactory EnumerableAction::ParallelizeExpanded(std::vector<engine::RoutineFactory> routines) {
    return Parallelize(std::move(routines));
}

} // namespace fw
