#pragma once
// CoroutineTask<T>: the general routine task. It advances an enumerable action one step per pass on
// a routine factory's component, enforces a deadline on the engine's frame time, honours cancel
// requests, handles errors raised by the action by its ExceptionHandling, and reports one ending per
// run. The task factory makes its routine tasks of this class; the task queue's entries derive from
// CoroutineTask<> (over std::any). A started task keeps itself alive through its routine, so it must
// be owned by a std::shared_ptr; its routine stops (without an ending) when the factory's component
// goes away.
//
// A pass of the routine, once per frame or when what the action yielded is satisfied:
//   count the pass; past the deadline end Timeout; on a cancel request end Cancelled; else advance
//   the action once. A cancel or a passed deadline is seen only after the next advance, so an action
//   makes one more step after Cancel, and when that was its last the ending is Done.
// Handle() runs the action inside the call on the real time since start-up, raises no event and lets
// errors pass to its caller.

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/ExceptionText.h"
#include "framework/core/tasks/ICoroutineFactory.h"
#include "framework/core/tasks/IEnumerableAction.h"
#include "framework/core/tasks/ITask.h"
#include "framework/core/tasks/InlineStepper.h"
#include "framework/core/tasks/TaskExceptionHandling.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/time/Time.h"

#include <fmt/format.h>

#include <any>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace fw {

template <class T = std::any> class CoroutineTask : public ITask<T> {
public:
    using ResultHandler = typename ITask<T>::ResultHandler;

    CoroutineTask(ICoroutineFactory* coroutineFactory, EnumerableActionPtr<T> serialAction) {
        Init(coroutineFactory, std::move(serialAction));
    }

    // "[Task: Routine=<action type>, State=<state>]".
    std::string ToString() const {
        const std::string routine = _serialAction ? DemangledTypeName(typeid(*_serialAction)) : "";
        return "[Task: Routine=" + routine + ", State=" + fw::ToString(_taskState) + "]";
    }

    const T& Result() const override { return _result; }
    HandlerToken SubscribeResultSet(ResultHandler handler) override {
        return _resultSet.Subscribe(std::move(handler));
    }
    void UnsubscribeResultSet(HandlerToken token) override { _resultSet.Unsubscribe(token); }

    TaskState State() const override { return _taskState; }

    // Does not test the state: starting a running task starts a second routine over it.
    ITask<>& Start(DoneHandler handler, float timeout) override {
        _taskState = TaskState::Started;
        _startTime = engine::Time::time();
        _done.Subscribe(std::move(handler));
        if (timeout > 0.0f) {
            _timeout = _startTime + timeout;
        }
        ICoroutineFactory* factory = _coroutineFactory.get();
        if (factory == nullptr) {
            CoreLogger::LogError(LoggerModules::Tasks,
                                 "task [" + _name +
                                     "] cannot start: the component that runs its routine is gone");
            return *this;
        }
        auto self = SharedSelf();
        factory->StartCoroutine(engine::RoutineFactory([self] { return self->Controller(self); }));
        return *this;
    }
    ITask<>& Start(float timeout) override {
        return Start([](TaskEnding) {}, timeout);
    }

    HandlerToken SubscribeDone(DoneHandler handler) override { return _done.Subscribe(std::move(handler)); }
    void UnsubscribeDone(HandlerToken token) override { _done.Unsubscribe(token); }

    // Sets the cancel request, which is never cleared: later runs end Cancelled at their first pass.
    void Cancel() override { _cancelRequested = true; }
    void Cancel(DoneHandler handler) override {
        _done.Subscribe(std::move(handler));
        Cancel();
    }

    TaskEnding Handle() override {
        _startTime = engine::Time::realtimeSinceStartup();
        if (!_serialAction) {
            return TaskEnding::Done;
        }
        engine::Routine routine = _serialAction->Run();
        InlineStepper stepper(routine);
        for (;;) {
            const bool more = stepper.Step();
            const float now = engine::Time::realtimeSinceStartup();
            if (!more) {
                _doneTime = now;
                return TaskEnding::Done;
            }
            if (now > _timeout) {
                _doneTime = engine::Time::realtimeSinceStartup();
                return TaskEnding::Timeout;
            }
            if (stepper.steps() >= InlineStepper::kMaxSteps) {
                CoreLogger::LogError(
                    LoggerModules::Tasks,
                    fmt::format("task [{}] cannot end inside Handle: it waits for what only frames "
                                "bring (gave up after {} steps)",
                                _name, stepper.steps()));
                _doneTime = now;
                return TaskEnding::Timeout;
            }
        }
    }

    float StartTime() const override { return _startTime; }
    const std::string& Name() const override { return _name; }
    void set_Name(std::string name) override { _name = std::move(name); }
    float Progress() const override {
        return _serialAction ? _serialAction->EstimateProgress(_countIterations) : 0.0f;
    }

    float DoneTime() const { return _doneTime; }
    float WorkTime() const { return _doneTime - _startTime; }
    // Passes made over the action in the current run.
    int CountIterations() const { return _countIterations; }

    // Holds a started task without advancing its action, and lets it go on.
    void Pause() {
        if (_taskState == TaskState::Started) {
            _taskState = TaskState::Paused;
        }
    }
    void Resume() {
        if (_taskState == TaskState::Paused) {
            _taskState = TaskState::Started;
        }
    }

    TaskExceptionHandling ExceptionHandling = TaskExceptionHandling::ReportAsError;

protected:
    // For subclasses that call Init later.
    CoroutineTask() = default;

    void Init(ICoroutineFactory* coroutineFactory, EnumerableActionPtr<T> serialAction) {
        if (serialAction) {
            _name = serialAction->Name();
        }
        _coroutineFactory = engine::Ref<ICoroutineFactory>(coroutineFactory);
        _serialAction = std::move(serialAction);
    }
    void InvokeResultSet() { _resultSet.Raise(_result); }

    T _result{};

private:
    std::shared_ptr<CoroutineTask> SharedSelf() {
        auto self = std::static_pointer_cast<CoroutineTask>(this->weak_from_this().lock());
        if (!self) {
            throw std::logic_error(
                "task [" + _name +
                "] is not owned by a std::shared_ptr; make it with std::make_shared before "
                "starting it, so its routine can keep it alive");
        }
        return self;
    }

    void EndWith(TaskEnding ending) {
        _taskState = TaskState::Done;
        _doneTime = engine::Time::time();
        _done.Raise(ending);
    }

    void Report(const std::string& text) const {
        if (ExceptionHandling == TaskExceptionHandling::Ignore) {
            CoreLogger::LogNotice(LoggerModules::Tasks, text);
        } else {
            CoreLogger::LogError(LoggerModules::Tasks, text);
        }
    }

    engine::Routine Controller(std::shared_ptr<CoroutineTask> keepAlive) {
        (void)keepAlive;
        engine::Routine action;
        bool more = false;
        std::string failure;
        try {
            Debugger::Assert(_serialAction != nullptr, "");
            action = _serialAction->Run();
            _countIterations = 1;
            more = action.MoveNext();
        } catch (const std::exception& e) {
            if (ExceptionHandling == TaskExceptionHandling::Raise) {
                throw;
            }
            failure = fmt::format("exception raised by task [{}]: {})\nStack:\n{}", _name, e.what(),
                                  StackTraceText(e));
        }
        if (!failure.empty()) {
            Report(failure);
            EndWith(TaskEnding::Exception);
            co_return;
        }
        while (more) {
            ++_countIterations;
            if (engine::Time::time() > _timeout) {
                EndWith(TaskEnding::Timeout);
                co_return;
            }
            if (_cancelRequested) {
                // The handlers still read the done time of the previous run.
                _taskState = TaskState::Done;
                _done.Raise(TaskEnding::Cancelled);
                _doneTime = engine::Time::time();
                co_return;
            }
            if (_taskState == TaskState::Done) {
                // Another routine over this task (it was started again) has ended the run.
                Debugger::Assert(false, "task should have stopped already!");
            }
            if (_taskState == TaskState::Paused) {
                co_yield nullptr;
                continue;
            }
            co_yield action.Current();
            try {
                more = action.MoveNext();
            } catch (const std::exception& e) {
                if (ExceptionHandling == TaskExceptionHandling::Raise) {
                    throw;
                }
                failure = fmt::format("exception raised by task [{}] during iteration #{}: {}, {})", _name,
                                      _countIterations, e.what(), StackTraceText(e));
            }
            if (!failure.empty()) {
                Report(failure);
                EndWith(TaskEnding::Exception);
                co_return;
            }
        }
        EndWith(TaskEnding::Done);
    }

    EnumerableActionPtr<T> _serialAction;
    int _countIterations = 0;
    AtomicEvent<const T&> _resultSet;
    std::string _name = "[Unknown]";
    engine::Ref<ICoroutineFactory> _coroutineFactory;
    float _startTime = 0.0f;
    float _doneTime = 0.0f;
    float _timeout = std::numeric_limits<float>::max();
    AtomicEvent<TaskEnding> _done;
    TaskState _taskState = TaskState::Ready;
    bool _cancelRequested = false;
};

} // namespace fw
