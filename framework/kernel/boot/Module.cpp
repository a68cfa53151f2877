/*
 * Turns the initialisation routines of modules and service components into tasks, first storing
 * the container, resolver or task factory they may need. The default routines end at once.
 */
#include "framework/kernel/boot/Module.h"

#include "framework/kernel/boot/IServiceResolver.h"

namespace fw {

TaskPtr Module::GetInitializer(IModuleContainer& container) {
    // Stored before the task is made, so a derived ModuleInitializer can use both from its first
    // step.
    _moduleContainer = &container;
    _serviceResolver = &container.ServiceResolver();
    return FromEnumerableAction([this] { return ModuleInitializer(); });
}

engine::Routine Module::ModuleInitializer() {
    co_return;
}

TaskPtr MonoService::GetInitializer(IServiceResolver& resolver) {
    _taskFactory = &resolver.TaskFactory();
    IServiceResolver* r = &resolver;
    return _taskFactory->FromEnumerableAction([this, r] { return InitService(*r); });
}

engine::Routine MonoService::InitService(IServiceResolver&) {
    co_return;
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::Module)
HF_REGISTER_COMPONENT(fw::MonoService)
HF_REGISTER_COMPONENT(fw::RoutineRunnerBehaviour)
