#pragma once
// A kernel module: a unit of the framework that must be initialised before the game runs (the
// injection root, the database initialiser, the server connector). Modules are components on the
// kernel's scene object or under it, each with a numeric stage; the module container initialises
// them stage range by stage range and then starts them. IModuleContainer is what a module sees of
// the container.
#include "framework/core/tasks/ITask.h"
#include "framework/core/tasks/ITaskFactory.h"
#include "runtime/engine/core/Component.h"

#include <functional>

namespace fw {

class IModuleContainer;
class IServiceResolver;

class IModule {
public:
    virtual ~IModule() = default;
    // The task that initialises the module; null when it cannot.
    virtual TaskPtr GetInitializer(IModuleContainer& container) = 0;
    virtual void StartModule() = 0;
    virtual void StopModule() = 0;
    virtual void Terminate() = 0;
    virtual void UpdateModule(float timeDelta) = 0;
    virtual int Stage() const = 0;
};

class IModuleContainer {
public:
    virtual ~IModuleContainer() = default;
    // The module of that concrete class (its component type name), initialising it on demand.
    virtual IModule* GetModule(const std::type_info& type) = 0;
    virtual void GetModule(const std::type_info& type, std::function<void(TaskEnding, IModule*)> handler) = 0;
    virtual IServiceResolver& ServiceResolver() = 0;
    virtual ITaskFactory& TaskFactory() = 0;

    template <class T> T* Get() { return dynamic_cast<T*>(GetModule(typeid(T))); }
    template <class T> void Get(std::function<void(TaskEnding, T*)> handler) {
        GetModule(typeid(T), [handler = std::move(handler)](TaskEnding e, IModule* m) {
            handler(e, dynamic_cast<T*>(m));
        });
    }
};

} // namespace fw
