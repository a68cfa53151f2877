/*
 * Runs a subclass's routine in one of two ways. Start hands it to a task factory as an inner task
 * and returns; the ending comes back later through a callback into InvokeDone. Handle steps the
 * routine itself before it returns and needs no factory. A process-wide factory reference serves
 * tasks built by the default constructor.
 */
#include "framework/core/tasks/ControllerTask.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/InlineStepper.h"
#include "framework/core/tasks/TaskFactory.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"

#include <fmt/format.h>

#include <stdexcept>

namespace fw {

namespace {
engine::Ref<ITaskFactory> s_kernelFactory;
} // namespace

void ControllerTask::set_KernelTaskFactory(ITaskFactory* factory) {
    s_kernelFactory = engine::Ref<ITaskFactory>(factory);
}

ITaskFactory* ControllerTask::KernelTaskFactory() {
    if (ITaskFactory* factory = s_kernelFactory.get()) {
        return factory;
    }
    engine::GameObject* go = engine::GameObject::Create("TaskFactory");
    engine::Object::DontDestroyOnLoad(go);
    ITaskFactory* factory = go->AddComponent<TaskFactory>();
    s_kernelFactory = engine::Ref<ITaskFactory>(factory);
    return factory;
}

// The factory is looked up once, at construction: a later set_KernelTaskFactory does not move
// tasks that already exist.
ControllerTask::ControllerTask() : ControllerTask(KernelTaskFactory()) {}

ControllerTask::ControllerTask(ITaskFactory* taskFactory) : _taskFactory(taskFactory) {}

void ControllerTask::InvokeStarting() {
    _taskState = TaskState::Started;
    _starting.Raise();
}

ITask<>& ControllerTask::Start(float timeout) {
    _timeout = timeout;
    _startTime = engine::Time::realtimeSinceStartup();
    InvokeStarting();
    ITaskFactory* factory = _taskFactory.get();
    if (factory == nullptr) {
        CoreLogger::LogError(LoggerModules::Tasks,
                             "task [" + _name + "] cannot start: the task factory that runs it is gone");
        return *this;
    }
    // The lock gives null when no shared_ptr owns the task, for instance one on the stack.
    auto self = std::static_pointer_cast<ControllerTask>(weak_from_this().lock());
    if (!self) {
        throw std::logic_error("task [" + _name +
                               "] is not owned by a std::shared_ptr; make it with std::make_shared before "
                               "starting it, so its routine can keep it alive");
    }
    // Capturing self keeps this task alive for as long as the inner task holds its routine
    // factory, even if the caller drops its own pointer.
    TaskPtr inner =
        factory->FromEnumerableAction(engine::RoutineFactory([self] { return self->Controller(); }));
    inner->Start([self](TaskEnding ending) { self->InvokeDone(ending); }, timeout);
    return *this;
}

// Does not raise Starting, set the start time or look at _timeout.
TaskEnding ControllerTask::Handle() {
    engine::Routine routine = Controller();
    InlineStepper stepper(routine);
    while (stepper.Step()) {
        // No frame passes during this call, so a routine waiting for one would loop forever; the
        // step cap turns that into a logged error.
        if (stepper.steps() >= InlineStepper::kMaxSteps) {
            CoreLogger::LogError(
                LoggerModules::Tasks,
                fmt::format("task [{}] cannot end inside Handle: it waits for what only frames "
                            "bring (gave up after {} steps)",
                            _name, stepper.steps()));
            break;
        }
    }
    InvokeDone(TaskEnding::Done);
    return TaskEnding::Done;
}

} // namespace fw
