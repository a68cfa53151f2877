/*
 * Finds, initialises and remembers the provider behind each requested service interface. A request
 * first goes through FetchService, which answers from earlier results or from a provider that is
 * already active. Failing that, the dormant providers implementing the interface are initialised
 * one after another, then the products of the factories, until one ends Ok. The blocking
 * GetService runs each initializer on the spot, while the handler form makes the same search as a
 * routine in ActivateAsync, so a change to the search order or the bookkeeping has to be made in
 * both.
 */
#include "framework/kernel/boot/ServiceResolver.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/base/Format.h"

#include <algorithm>

namespace fw {

// Hands back a task object even though there is nothing to initialise: ServiceResolverRunToEnd and
// ActivateAsync count a null task as Cancelled, which would make the provider fail.
TaskPtr NullService::GetInitializer(IServiceResolver& resolver) {
    return resolver.TaskFactory().NullTask();
}

ServiceResolver::ServiceResolver(ITaskFactory& taskFactory, int loggerModule)
    : _loggerModule(loggerModule), _taskFactory(taskFactory) {}

void ServiceResolver::WarnIncompatible(const std::string& name) const {
    CoreLogger::LogWarning(
        _loggerModule, base::Format("cannot add incompatible type {0} to loader of {1}", name, "IService"));
}

// Known means already answered by a provider or still waiting for one. Both places are searched
// because Activated takes the type out of the waiting list once it is in the map.
bool ServiceResolver::IsKnown(std::type_index type) const {
    if (_serviceProviders.count(type) != 0) {
        return true;
    }
    return std::any_of(_unprovidedServices.begin(), _unprovidedServices.end(),
                       [&](const ServiceType& s) { return s.type == type; });
}

bool ServiceResolver::AddService(const ServiceType& type) {
    if (IsKnown(type.type)) {
        CoreLogger::LogDebug(_loggerModule,
                             base::Format("service {0} already handled by this container", type.name));
        // A repeated registration is still a success for the caller; only the template overload
        // returns false, for a class that is no IService.
        return true;
    }
    _unprovidedServices.push_back(type);
    return true;
}

void ServiceResolver::AddProviderFactory(std::type_index type, std::string name, ProviderFactory make) {
    for (auto& f : _providerFactories) {
        if (f.type == type) {
            // Replacing only the maker keeps the entry's place, and so its turn in the search:
            // registering A, B and then A again still tries A first.
            f.make = std::move(make);
            return;
        }
    }
    _providerFactories.push_back(FactoryEntry{type, std::move(name), std::move(make)});
}

// Compares by object address, so two instances of one class count as two providers. The failed
// list is included so that a provider that failed cannot come back as a dormant one.
bool ServiceResolver::IsKnownProvider(const IService* provider) const {
    auto same = [&](const ServicePtr& p) { return p.get() == provider; };
    return std::any_of(_dormantProviders.begin(), _dormantProviders.end(),
                       [&](const ProviderWithPriority& d) { return d.Provider.get() == provider; }) ||
           std::any_of(_failedProviders.begin(), _failedProviders.end(), same) ||
           std::any_of(_activeProviders.begin(), _activeProviders.end(), same);
}

void ServiceResolver::AddProvider(ServicePtr provider, int priority) {
    if (!provider) {
        return;
    }
    if (IsKnownProvider(provider.get())) {
        CoreLogger::LogDebug(_loggerModule, base::Format("provider {0} already handled by this container",
                                                         inject::ShortTypeName(typeid(*provider))));
        return;
    }
    _dormantProviders.push_back(ProviderWithPriority{std::move(provider), priority});
}

int ServiceResolver::AddProviders(const std::vector<ServicePtr>& providers) {
    int added = 0;
    for (const auto& p : providers) {
        // Null and known entries are skipped without a log line and left out of the count. The
        // list is appended to inside the loop, so a pointer occurring twice in the input is added
        // once.
        if (p && !IsKnownProvider(p.get())) {
            _dormantProviders.push_back(ProviderWithPriority{p, 0});
            ++added;
        }
    }
    return added;
}

// Dormant providers come first, in the order they were added and not by priority, then the active
// ones. Failed providers are left out.
std::vector<ServicePtr> ServiceResolver::Providers() const {
    std::vector<ServicePtr> all;
    for (const auto& d : _dormantProviders) {
        all.push_back(d.Provider);
    }
    all.insert(all.end(), _activeProviders.begin(), _activeProviders.end());
    return all;
}

// Answers without initialising anything. Null stands both for an unregistered service and for one
// that no active provider implements yet; the two GetService forms go on to look for a provider in
// either case.
ServicePtr ServiceResolver::FetchService(const ServiceType& type) {
    if (auto it = _serviceProviders.find(type.type); it != _serviceProviders.end()) {
        return it->second;
    }
    const bool registered = std::any_of(_unprovidedServices.begin(), _unprovidedServices.end(),
                                        [&](const ServiceType& s) { return s.type == type.type; });
    if (!registered) {
        CoreLogger::LogNotice(
            _loggerModule, base::Format("requested service {0} is not known to this container!", type.name));
        return nullptr;
    }
    for (const auto& p : _activeProviders) {
        if (type.implements(p.get())) {
            CoreLogger::LogDebug(_loggerModule, base::Format("adding service {0}, provided by {1}", type.name,
                                                             inject::ShortTypeName(typeid(*p))));
            // Remembering the answer makes the next request a plain map lookup. The type stays in
            // _unprovidedServices here, which does no harm to later lookups because the map is
            // asked first.
            _serviceProviders[type.type] = p;
            return p;
        }
    }
    return nullptr;
}

// Returns copies, so the callers can go on iterating while Activated and Failed remove entries
// from _dormantProviders.
std::vector<ServiceResolver::ProviderWithPriority>
ServiceResolver::Candidates(const ServiceType& type) const {
    std::vector<ProviderWithPriority> out;
    for (const auto& d : _dormantProviders) {
        if (type.implements(d.Provider.get())) {
            out.push_back(d);
        }
    }
    // The lowest number comes first, and the stable sort keeps the order of adding among equals: A
    // with 5, B with 0 and C with 5 are tried as B, A, C.
    std::stable_sort(
        out.begin(), out.end(),
        [](const ProviderWithPriority& a, const ProviderWithPriority& b) { return a.Priority < b.Priority; });
    return out;
}

// The argument must not refer to an element of _dormantProviders itself, since the erase shifts
// and destroys elements while the comparison still reads it. The callers pass pointers held
// elsewhere.
void ServiceResolver::RemoveDormant(const ServicePtr& provider) {
    _dormantProviders.erase(
        std::remove_if(_dormantProviders.begin(), _dormantProviders.end(),
                       [&](const ProviderWithPriority& d) { return d.Provider == provider; }),
        _dormantProviders.end());
}

// Call this only after the initializer ended Ok. It also takes providers made by a factory, for
// which RemoveDormant finds nothing to remove. Only the requested type leaves the waiting list;
// other interfaces of the same provider are matched later by FetchService through
// _activeProviders.
void ServiceResolver::Activated(const ServiceType& type, const ServicePtr& provider) {
    CoreLogger::LogDebug(_loggerModule, base::Format("successfully iniialized provider {0} for service {1}",
                                                     inject::ShortTypeName(typeid(*provider)), type.name));
    _serviceProviders[type.type] = provider;
    RemoveDormant(provider);
    _activeProviders.push_back(provider);
    _unprovidedServices.erase(std::remove_if(_unprovidedServices.begin(), _unprovidedServices.end(),
                                             [&](const ServiceType& s) { return s.type == type.type; }),
                              _unprovidedServices.end());
}

void ServiceResolver::Failed(const ServicePtr& provider) {
    RemoveDormant(provider);
    _failedProviders.push_back(provider);
}

namespace {
// Turns a missing task or a thrown std::exception into an ending that is not a success, so the
// search moves on to the next provider. Anything thrown that does not derive from std::exception
// passes through to the caller.
TaskEnding ServiceResolverRunToEnd(const TaskPtr& task) {
    if (!task) {
        return TaskEnding::Cancelled;
    }
    try {
        return task->Handle();
    } catch (const std::exception&) {
        return TaskEnding::Exception;
    }
}
} // namespace

ServicePtr ServiceResolver::GetService(const ServiceType& type) {
    if (ServicePtr found = FetchService(type)) {
        return found;
    }
    CoreLogger::LogDebug(_loggerModule,
                         base::Format("adding service {0}, now looking for provider...", type.name));
    for (const auto& candidate : Candidates(type)) {
        const ServicePtr& p = candidate.Provider;
        if (TaskEndingExtensions::IsOk(ServiceResolverRunToEnd(p->GetInitializer(*this)))) {
            Activated(type, p);
            return p;
        }
        CoreLogger::LogDebug(_loggerModule, base::Format("failed to initalize provider {0} for service {1}",
                                                         inject::ShortTypeName(typeid(*p)), type.name));
        Failed(p);
    }
    // Reached when no dormant provider could be activated. The index stays usable if the vector
    // grows while a maker or an initializer runs, where an iterator would not.
    for (std::size_t i = 0; i < _providerFactories.size(); ++i) {
        ServicePtr made = _providerFactories[i].make ? _providerFactories[i].make() : nullptr;
        // The factories are not filtered by interface beforehand, so an object is made first and
        // dropped again if it does not implement the requested type.
        if (!made || !type.implements(made.get())) {
            continue;
        }
        if (TaskEndingExtensions::IsOk(ServiceResolverRunToEnd(made->GetInitializer(*this)))) {
            Activated(type, made);
            return made;
        }
        // The failed product is not passed to Failed, so nothing is kept of it and a later request
        // calls the factory again.
        CoreLogger::LogDebug(_loggerModule,
                             base::Format("failed to initalize provider for service {0}", type.name));
    }
    return nullptr;
}

// Takes the type by value because the routine lives on after the call that started it. The outcome
// goes into the shared result, which stays empty when no provider could be activated.
engine::Routine ServiceResolver::ActivateAsync(ServiceType type, std::shared_ptr<ServicePtr> result) {
    auto runAsync = [this](const ServicePtr& p) -> std::shared_ptr<std::optional<TaskEnding>> {
        // Shared between the routine and the callback, so the callback can store the ending
        // whenever it comes, even before Start returns. An empty optional means the initializer is
        // still running.
        auto ending = std::make_shared<std::optional<TaskEnding>>();
        TaskPtr init = p->GetInitializer(*this);
        if (!init) {
            *ending = TaskEnding::Cancelled;
            return ending;
        }
        init->Start([ending](TaskEnding e) { *ending = e; }, -1.0f);
        return ending;
    };
    for (const auto& candidate : Candidates(type)) {
        // From here the steps mirror the blocking GetService, with the wait for the initializer
        // spread over resumptions of the routine.
        const ServicePtr p = candidate.Provider;
        auto ending = runAsync(p);
        while (!ending->has_value()) {
            co_yield nullptr;
        }
        if (TaskEndingExtensions::IsOk(**ending)) {
            Activated(type, p);
            *result = p;
            co_return;
        }
        CoreLogger::LogDebug(_loggerModule, base::Format("failed to initalize provider {0} for service {1}",
                                                         inject::ShortTypeName(typeid(*p)), type.name));
        Failed(p);
    }
    for (std::size_t i = 0; i < _providerFactories.size(); ++i) {
        ServicePtr made = _providerFactories[i].make ? _providerFactories[i].make() : nullptr;
        if (!made || !type.implements(made.get())) {
            continue;
        }
        auto ending = runAsync(made);
        while (!ending->has_value()) {
            co_yield nullptr;
        }
        if (TaskEndingExtensions::IsOk(**ending)) {
            Activated(type, made);
            *result = made;
            co_return;
        }
        CoreLogger::LogDebug(_loggerModule,
                             base::Format("failed to initalize provider for service {0}", type.name));
    }
}

// The handler may run before this call returns: that is what happens when FetchService already has
// the answer. A caller must have its own state ready beforehand.
void ServiceResolver::GetService(const ServiceType& type, ServiceHandler handler) {
    if (ServicePtr found = FetchService(type)) {
        handler(TaskEnding::Done, found);
        return;
    }
    CoreLogger::LogDebug(_loggerModule,
                         base::Format("adding service {0}, now looking for provider...", type.name));
    auto result = std::make_shared<ServicePtr>();
    TaskPtr task =
        _taskFactory.FromEnumerableAction([this, type, result] { return ActivateAsync(type, result); });
    // The task's own ending is ignored, because the routine also runs to its end when it found
    // nothing. Whether result is filled decides between Done with a provider and Cancelled with
    // null.
    task->Start(
        [result, handler](TaskEnding) {
            if (*result) {
                handler(TaskEnding::Done, *result);
            } else {
                handler(TaskEnding::Cancelled, nullptr);
            }
        },
        -1.0f);
}

void ServiceResolver::StartProviders() {
    CoreLogger::LogDebug(_loggerModule, "resolver starting all providers...");
    // Iterates over a copy because GetService, through Activated, erases from _unprovidedServices
    // during the loop.
    const auto pending = _unprovidedServices;
    for (const auto& type : pending) {
        // Uses the blocking form, so the initializers run one after another within this call. A
        // service without a usable provider is passed over and stays registered for a later
        // request.
        if (ServicePtr p = GetService(type)) {
            CoreLogger::LogDebug(_loggerModule,
                                 base::Format("resolver will now provide for service {0} with {1}", type.name,
                                              inject::ShortTypeName(typeid(*p))));
        }
    }
}

} // namespace fw
