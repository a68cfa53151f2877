#pragma once
// Progress of an engine asynchronous operation read as an IProgress: the operation's own progress
// value at the time of reading. The adapter shares the operation with its other holders.

#include "framework/core/tasks/ITask.h"
#include "runtime/engine/core/AsyncOperation.h"

#include <memory>

namespace fw {

class Progress {
public:
    class AsyncOperationProgress : public IProgress {
    public:
        explicit AsyncOperationProgress(engine::AsyncOperationPtr operation)
            : _operation(std::move(operation)) {}
        // 0 without an operation.
        float Progress() const override { return _operation ? _operation->progress() : 0.0f; }

    private:
        engine::AsyncOperationPtr _operation;
    };

    static std::shared_ptr<IProgress> FromAsyncOperation(engine::AsyncOperationPtr operation) {
        return std::make_shared<AsyncOperationProgress>(std::move(operation));
    }
};

} // namespace fw
