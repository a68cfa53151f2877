#pragma once
// Module: the abstract component base of kernel modules. Each module is its own task and routine
// factory; its initialiser is a task made from the routine ModuleInitializer that derived classes
// write. MonoService is the matching base of service components; RoutineRunnerBehaviour a bare
// component on which routines can be hosted. All are owned by the engine.
#include "framework/core/tasks/TaskFactory.h"
#include "framework/kernel/boot/IModule.h"
#include "framework/kernel/boot/IService.h"

namespace fw {

class Module : public TaskFactory, public IModule {
    HF_COMPONENT(Module, "fw::Module")
public:
    Module() = default;
    Module(const Module& other) : TaskFactory(other), loadingStage(other.loadingStage) {}

    // Keeps the container and its resolver; returns a task over ModuleInitializer.
    TaskPtr GetInitializer(IModuleContainer& container) override;
    void StartModule() override {}
    void StopModule() override {}
    void Terminate() override {}
    void UpdateModule(float) override {}
    int Stage() const override { return loadingStage; }

    // The stage, set on the scene object.
    int loadingStage = 0;

protected:
    // The module's own initialisation routine; ends at once unless overridden.
    virtual engine::Routine ModuleInitializer();
    IModuleContainer* _moduleContainer = nullptr;
    IServiceResolver* _serviceResolver = nullptr;
};

class MonoService : public engine::MonoBehaviour, public virtual IService {
    HF_COMPONENT(MonoService, "fw::MonoService")
public:
    MonoService() = default;
    MonoService(const MonoService& other) : engine::MonoBehaviour(other) {}
    TaskPtr GetInitializer(IServiceResolver& resolver) override;

protected:
    virtual engine::Routine InitService(IServiceResolver& resolver);
    ITaskFactory* _taskFactory = nullptr;
};

class RoutineRunnerBehaviour : public engine::MonoBehaviour {
    HF_COMPONENT(RoutineRunnerBehaviour, "fw::RoutineRunnerBehaviour")
public:
    RoutineRunnerBehaviour() = default;
    RoutineRunnerBehaviour(const RoutineRunnerBehaviour& other) = default;
};

} // namespace fw
