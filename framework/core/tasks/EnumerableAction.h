#pragma once
// Builders and combinators of enumerable actions and routine factories. EnumerableAction::Action<T>
// is the one implementation of IEnumerableAction<T>: a routine factory, a result getter called when
// a run finishes, an estimate of the passes it takes and a name. The combinators run routines one
// after another (Serialize, Concat) or side by side, one step each per frame (Parallelize).
// Nothing here catches errors: a failing step reaches whoever advances the routine, in practice a
// routine task, which handles it by its failure handling.

#include "framework/core/tasks/IEnumerableAction.h"

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace fw {

class EnumerableAction {
public:
    // The estimate of actions whose length is unknown; their progress stays near 0.
    static constexpr int Max = 2147483647;

    template <class T = std::any> class Action : public IEnumerableAction<T> {
    public:
        using ResultGetter = std::function<T()>;
        using ResultHandler = typename IEnumerableAction<T>::ResultHandler;

        Action(engine::RoutineFactory actionFactory, ResultGetter resultGetter, int estimatedIterations,
               std::string name)
            : _actionFactory(std::move(actionFactory)), _resultGetter(std::move(resultGetter)),
              _estimatedIterations(estimatedIterations), _name(std::move(name)),
              _resultSet(std::make_shared<AtomicEvent<const T&>>()) {}
        // The untyped action: its result is always an empty std::any.
        Action(engine::RoutineFactory actionFactory, int estimatedIterations,
               std::string name) requires std::is_same_v<T, std::any>
            : Action(std::move(actionFactory), NoResult, estimatedIterations, std::move(name)) {}

        HandlerToken SubscribeResultSet(ResultHandler handler) override {
            return _resultSet->Subscribe(std::move(handler));
        }
        void UnsubscribeResultSet(HandlerToken token) override { _resultSet->Unsubscribe(token); }

        engine::Routine Run(ResultHandler handler) override {
            _resultSet->Subscribe(std::move(handler));
            return Run();
        }
        // Calls the routine factory now; the result reaches ResultSet when the routine finishes.
        engine::Routine Run() override {
            if (!_actionFactory) {
                throw std::invalid_argument("enumerable action \"" + _name +
                                            "\" has no routine factory; build it with a factory that makes "
                                            "its routine");
            }
            auto resultSet = _resultSet;
            return Enumerator(_actionFactory(), _resultGetter,
                              [resultSet](const T& result) { resultSet->Raise(result); });
        }
        // iteration / estimate, uncapped. An estimate of 0 (a parallel set of no tasks) reads 1.
        float EstimateProgress(int iteration) const override {
            if (_estimatedIterations == 0) {
                return 1.0f;
            }
            return static_cast<float>(iteration) / static_cast<float>(_estimatedIterations);
        }
        const std::string& Name() const override { return _name; }

    private:
        static std::any NoResult() { return {}; }

        // Advances the inner routine and passes on what it yields, so its waits are honoured by
        // whoever advances this one; at its end fetches the result and hands it on.
        static engine::Routine Enumerator(engine::Routine inner, ResultGetter resultGetter,
                                          std::function<void(const T&)> resultHandler) {
            while (inner.MoveNext()) {
                co_yield inner.Current();
            }
            T result = resultGetter ? resultGetter() : T{};
            resultHandler(result);
        }

        engine::RoutineFactory _actionFactory;
        ResultGetter _resultGetter;
        int _estimatedIterations;
        std::string _name;
        std::shared_ptr<AtomicEvent<const T&>> _resultSet;
    };

    using ActionPtr = std::shared_ptr<Action<>>;

    // The shared action "NullAction" of one estimated iteration, whose routine has no step.
    static const ActionPtr& Null();

    // Create(f) over a callable without arguments, by what it returns:
    //   engine::Routine  f is the routine factory;
    //   bool             f is a predicate polled once per frame until true, without time-out;
    //   void             f is an action called in the routine's one step.
    // All three are unnamed with the estimate Max.
    template <class F>
    requires std::invocable<F&> &&(!std::is_convertible_v<F, EnumerableActionPtr<>>)static ActionPtr
        Create(F f) {
        using R = std::invoke_result_t<F&>;
        if constexpr (std::is_same_v<R, engine::Routine>) {
            return FromRoutineFactory(engine::RoutineFactory(std::move(f)));
        } else if constexpr (std::is_same_v<R, bool>) {
            return FromPredicate(std::function<bool()>(std::move(f)));
        } else {
            return FromPlainAction(std::function<void()>(std::move(f)));
        }
    }
    static ActionPtr Create(engine::RoutineFactory routineFactory, int estimatedIterations, std::string name);

    template <class T>
    static std::shared_ptr<Action<T>> Create(engine::RoutineFactory routineFactory,
                                             std::function<T()> resultGetter) {
        return std::make_shared<Action<T>>(std::move(routineFactory), std::move(resultGetter), Max, "");
    }
    template <class T>
    static std::shared_ptr<Action<T>> Create(engine::RoutineFactory routineFactory,
                                             std::function<T()> resultGetter, int estimatedIterations) {
        return std::make_shared<Action<T>>(std::move(routineFactory), std::move(resultGetter),
                                           estimatedIterations, "<unkonwn>");
    }
    template <class T>
    static std::shared_ptr<Action<T>> Create(engine::RoutineFactory routineFactory,
                                             std::function<T()> resultGetter, int estimatedIterations,
                                             std::string name) {
        return std::make_shared<Action<T>>(std::move(routineFactory), std::move(resultGetter),
                                           estimatedIterations, std::move(name));
    }

    // --- Routines (each call makes a new one) ---

    // No step: the first advance reports that none follows.
    static engine::Routine NullAction();
    // The first advance calls the action and ends.
    static engine::Routine WrapAction(std::function<void()> action);
    // Each advance calls the next action and yields one frame; the advance after the last ends.
    static engine::Routine FromActions(std::vector<std::function<void()>> actions);

    // --- Combinators ---

    // One after another: a finished routine hands over to the next in the same advance.
    static engine::RoutineFactory Serialize(std::vector<engine::RoutineFactory> routines);
    static EnumerableActionPtr<> Serialize(std::vector<EnumerableActionPtr<>> actions);
    static engine::RoutineFactory Concat(engine::RoutineFactory first, engine::RoutineFactory second);
    static EnumerableActionPtr<> Concat(EnumerableActionPtr<> first, EnumerableActionPtr<> second);
    // Side by side, one step each per frame, their yields ignored; ends one frame after the last ended.
    static engine::RoutineFactory Parallelize(std::vector<engine::RoutineFactory> routines);
    static engine::RoutineFactory ParallelizeExpanded(std::vector<engine::RoutineFactory> routines);

private:
    static ActionPtr FromRoutineFactory(engine::RoutineFactory routineFactory);
    static ActionPtr FromPredicate(std::function<bool()> predicate);
    static ActionPtr FromPlainAction(std::function<void()> action);

    static engine::Routine WaitForPredicate(std::function<bool()> predicate, float timeout);
    static engine::Routine _Serialize(std::vector<engine::RoutineFactory> routines);
    static engine::Routine _Serialize(std::vector<EnumerableActionPtr<>> actions);
    static engine::Routine _Concat(engine::RoutineFactory first, engine::RoutineFactory second);
    static engine::Routine _Concat(EnumerableActionPtr<> first, EnumerableActionPtr<> second);
    static engine::Routine _Parallelize(std::vector<engine::RoutineFactory> routines);
};

} // namespace fw
