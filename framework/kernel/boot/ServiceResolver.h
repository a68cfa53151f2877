#pragma once
// ServiceResolver: resolves a service interface to the first provider whose initialisation ends
// Done. It tries the providers handed in (the service components found under the kernel) in
// ascending priority, then the fallback factories registered for it, in registration order. An
// activated provider then serves every later request for any registered interface it implements;
// a provider that failed is never tried again. Owned by the kernel for the whole process; main
// thread only.
#include "framework/kernel/boot/IServiceResolver.h"

#include <map>
#include <type_traits>

namespace fw {

class ServiceResolver : public IServiceResolver {
public:
    struct ProviderWithPriority {
        ServicePtr Provider;
        int Priority = 0;
    };
    using ProviderFactory = std::function<ServicePtr()>;

    ServiceResolver(ITaskFactory& taskFactory, int loggerModule);

    bool Init() { return true; }
    // Registers one interface; a type that is no service interface is refused with a warning.
    bool AddService(const ServiceType& type);
    template <class T> bool AddService() {
        if constexpr (!std::is_base_of_v<IService, T>) {
            WarnIncompatible(inject::ShortTypeName(typeid(T)));
            return false;
        } else {
            return AddService(ServiceType::Of<T>());
        }
    }
    // Registers the service interfaces among the types that are not known yet; other types are
    // dropped silently. Returns how many were added.
    template <class... Ts> int AddServices() { return (AddServiceQuietly<Ts>() + ... + 0); }

    // The fallback factory for provider class C, replacing an earlier one for C.
    template <class C> void AddProvider(std::function<std::shared_ptr<C>()> factory) {
        AddProviderFactory(typeid(C), inject::ShortTypeName(typeid(C)),
                           [factory = std::move(factory)]() -> ServicePtr { return factory(); });
    }
    void AddProvider(ServicePtr provider, int priority);
    int AddProviders(const std::vector<ServicePtr>& providers);

    ServicePtr GetService(const ServiceType& type) override;
    void GetService(const ServiceType& type, ServiceHandler handler) override;
    using IServiceResolver::Get;
    void StartProviders();

    std::vector<ServicePtr> ActiveProviders() const override { return _activeProviders; }
    std::vector<ServicePtr> Providers() const override;
    ITaskFactory& TaskFactory() override { return _taskFactory; }

    bool IsKnown(std::type_index type) const;

private:
    struct FactoryEntry {
        std::type_index type;
        std::string name;
        ProviderFactory make;
    };
    template <class T> int AddServiceQuietly() {
        if constexpr (std::is_base_of_v<IService, T>) {
            if (IsKnown(typeid(T))) {
                return 0;
            }
            _unprovidedServices.push_back(ServiceType::Of<T>());
            return 1;
        } else {
            return 0;
        }
    }
    void WarnIncompatible(const std::string& name) const;
    void AddProviderFactory(std::type_index type, std::string name, ProviderFactory make);
    bool IsKnownProvider(const IService* provider) const;
    ServicePtr FetchService(const ServiceType& type);
    std::vector<ProviderWithPriority> Candidates(const ServiceType& type) const;
    void Activated(const ServiceType& type, const ServicePtr& provider);
    void Failed(const ServicePtr& provider);
    void RemoveDormant(const ServicePtr& provider);
    engine::Routine ActivateAsync(ServiceType type, std::shared_ptr<ServicePtr> result);

    std::vector<ServicePtr> _activeProviders;
    std::vector<ProviderWithPriority> _dormantProviders;
    std::vector<FactoryEntry> _providerFactories;
    std::vector<ServicePtr> _failedProviders;
    std::vector<ServiceType> _unprovidedServices;
    std::map<std::type_index, ServicePtr> _serviceProviders;
    int _loggerModule;
    ITaskFactory& _taskFactory;
};

} // namespace fw
