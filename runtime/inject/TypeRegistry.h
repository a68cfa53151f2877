#pragma once
// TypeRegistry: the process-wide list of (key, implementation) type pairs that may be bound by
// name at run time, as the runtime-binding text of ConsumeBindings names them. Only registered
// pairs can be bound this way; an unknown name is rejected, never instantiated by guesswork.
//
//   inject::TypeRegistry::Register<IBillingService, GoogleBilling>("IBillingService", "GoogleBilling");
//   inject::TypeRegistry::Register<NullBilling>("NullBilling");   // a class bound to itself
//
// Registrations are made at start-up (HF_REGISTER_BINDING_TYPE in a .cpp, or explicit calls) and
// never removed. Main thread only once the game runs.

#include "runtime/inject/Binding.h"
#include "runtime/inject/InjectionBinder.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace inject {

class TypeRegistry {
public:
    // The option words of a runtime binding.
    struct Options {
        bool singleton = false;
        bool crossContext = false;
        std::string name;
    };
    using BindFn = void (*)(InjectionBinder& binder, const Options& options);

    // Registers the key's name and the pair (key, implementation) under the implementation's name.
    // Registering a name again for another type is a programmer error (InjectionException).
    template <class Key, class Impl>
    static void Register(const std::string& keyName, const std::string& implName) {
        RegisterPair(keyName, typeid(Key), implName, typeid(Impl),
                     [](InjectionBinder& binder, const Options& options) {
                         auto builder = binder.Bind<Key>();
                         builder.template To<Impl>();
                         Apply(builder.binding(), options);
                     });
    }
    template <class T> static void Register(const std::string& name) { Register<T, T>(name, name); }

    // The type registered under a key name.
    static std::optional<std::type_index> KeyType(std::string_view keyName);
    // How to bind keyName to implName; throws InjectionException naming what is unknown.
    static BindFn Find(std::string_view keyName, std::string_view implName);

private:
    static void Apply(Binding& binding, const Options& options);
    static void RegisterPair(const std::string& keyName, std::type_index keyType, const std::string& implName,
                             std::type_index implType, BindFn bind);
};

} // namespace inject

#define HF_INJECT_DETAIL_CONCAT2(a, b) a##b
#define HF_INJECT_DETAIL_CONCAT(a, b) HF_INJECT_DETAIL_CONCAT2(a, b)
// At namespace scope in a .cpp: makes (Key, Impl) bindable by these names at run time.
#define HF_REGISTER_BINDING_TYPE(Key, Impl, keyName, implName)                                               \
    static const bool HF_INJECT_DETAIL_CONCAT(hfRegisteredBindingType_, __COUNTER__) =                          \
        (::inject::TypeRegistry::Register<Key, Impl>(keyName, implName), true)
