#pragma once
// The service contract of the framework: a provider object that must run its own initialisation
// task before it serves. The service resolver (ServiceResolver) hands a provider its initialiser
// and uses it only once that task has ended Done. NullService is the base of do-nothing providers,
// which succeed at once. Providers are owned by whoever made them: engine components by the
// engine, factory-made providers by the resolver.
#include "framework/core/tasks/ITask.h"

namespace fw {

class IServiceResolver;

class IService {
public:
    virtual ~IService() = default;
    // The task that initialises the provider; null when it cannot be initialised.
    virtual TaskPtr GetInitializer(IServiceResolver& resolver) = 0;
};

class NullService : public virtual IService {
public:
    // A task of the resolver's task factory that ends Done in its first step.
    TaskPtr GetInitializer(IServiceResolver& resolver) override;
};

} // namespace fw
