#pragma once
// An enumerable action: a reusable, named description of routine work. Each Run makes a fresh
// routine; when that routine finishes the action fetches its result and hands it to its ResultSet
// subscribers. Routine tasks advance actions (CoroutineTask); IEnumerableAction<> (over std::any) is
// the untyped form that task queues and routine factories take. Actions are shared by pointer.

#include "framework/core/tasks/AtomicEvent.h"
#include "runtime/engine/routines/Routine.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace fw {

template <class T = std::any> class IEnumerableAction {
public:
    using ResultHandler = std::function<void(const T&)>;

    virtual ~IEnumerableAction() = default;
    virtual HandlerToken SubscribeResultSet(ResultHandler handler) = 0;
    virtual void UnsubscribeResultSet(HandlerToken token) = 0;
    // Subscribes the handler to ResultSet for good, then Run().
    virtual engine::Routine Run(ResultHandler handler) = 0;
    // A fresh routine over the work; its end delivers the result.
    virtual engine::Routine Run() = 0;
    // The estimated fraction done after that many passes.
    virtual float EstimateProgress(int iteration) const = 0;
    virtual const std::string& Name() const = 0;
};

template <class T = std::any> using EnumerableActionPtr = std::shared_ptr<IEnumerableAction<T>>;

} // namespace fw
