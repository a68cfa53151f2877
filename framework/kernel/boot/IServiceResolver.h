#pragma once
// Maps a service interface to the provider that serves it. A service interface is named by a
// ServiceType (its type, short name and a test that tells whether a provider implements it);
// typed wrappers make one from a C++ interface. The kernel owns the one resolver of the process.
#include "framework/core/tasks/ITaskFactory.h"
#include "framework/kernel/boot/IService.h"
#include "runtime/inject/TypeName.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace fw {

struct ServiceType {
    std::type_index type = typeid(void);
    std::string name;
    std::function<bool(IService*)> implements;

    template <class T> static ServiceType Of() {
        return ServiceType{typeid(T), inject::ShortTypeName(typeid(T)),
                           [](IService* provider) { return dynamic_cast<T*>(provider) != nullptr; }};
    }
};

using ServicePtr = std::shared_ptr<IService>;
using ServiceHandler = std::function<void(TaskEnding, ServicePtr)>;

class IServiceResolver {
public:
    virtual ~IServiceResolver() = default;
    // Blocking resolution: the provider, or null when none could be initialised.
    virtual ServicePtr GetService(const ServiceType& type) = 0;
    // Asynchronous resolution: the handler receives Done and the provider, or Cancelled and null.
    virtual void GetService(const ServiceType& type, ServiceHandler handler) = 0;
    virtual std::vector<ServicePtr> ActiveProviders() const = 0;
    virtual std::vector<ServicePtr> Providers() const = 0;
    virtual ITaskFactory& TaskFactory() = 0;

    template <class T> std::shared_ptr<T> Get() {
        return std::dynamic_pointer_cast<T>(GetService(ServiceType::Of<T>()));
    }
    template <class T> void Get(std::function<void(TaskEnding, std::shared_ptr<T>)> handler) {
        GetService(ServiceType::Of<T>(), [handler = std::move(handler)](TaskEnding e, ServicePtr p) {
            handler(e, std::dynamic_pointer_cast<T>(p));
        });
    }
};

} // namespace fw
