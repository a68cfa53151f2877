#pragma once
// AsyncOperationTask: waits for an engine asynchronous operation (given, or made by a factory at the
// start). Its routine runs as the inner routine task of the kernel's task factory. The time-out is
// real seconds since its start: 0 ends it Timeout in its first step, -1 means none. It cannot be
// cancelled.

#include "framework/core/tasks/ControllerTask.h"
#include "framework/core/tasks/ICoroutineFactory.h"
#include "runtime/engine/core/AsyncOperation.h"

#include <functional>
#include <string>

namespace fw {

class AsyncOperationTask : public ControllerTask {
public:
    using OperationFactory = std::function<engine::AsyncOperationPtr()>;

    AsyncOperationTask(ICoroutineFactory* coroutineFactory, OperationFactory operationFactory,
                       std::string name);
    AsyncOperationTask(ICoroutineFactory* coroutineFactory, engine::AsyncOperationPtr operation,
                       std::string name);

    void Cancel() override {}
    using BaseTask::Cancel;
    // Takes the operation and has it finish inside the call where it can; returns Done when it did.
    // An operation that cannot finish without frames passing ends Timeout (logged). No event is raised.
    TaskEnding Handle() override;

    const engine::AsyncOperationPtr& Operation() const { return _operation; }

protected:
    engine::Routine Controller() override;

private:
    OperationFactory _operationFactory;
    engine::AsyncOperationPtr _operation;
    engine::Ref<ICoroutineFactory> _coroutineFactory;
};

} // namespace fw
