#pragma once
// MirraRoot: the static facade over the game's injection context. Every subsystem gets instances by
// type through it (the global data, the start module, a state model) and binds or unbinds types,
// values and commands without holding the context. The context is found on first use through the
// application kernel (its injection root's game root) and kept while that root lives; until the
// kernel exists GetInstance answers none and logs nothing. The facade owns nothing: the context
// belongs to the kernel's game root. Main thread only.
//
// Binding names are module ids (ModuleId): none binds unnamed. The binding operations other than
// the getters need a context; without one they log "MirraRoot-><op>: no injection context" and
// answer null.

#include "runtime/engine/core/Debug.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/ModuleId.h"

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

namespace studio {

class MirraRoot {
public:
    // The game context, or null while there is no kernel (or its injection root is gone).
    static inject::Context* Context();
    // Uses this context instead of the kernel's (tools and tests); null goes back to the lookup.
    static void set_Context(inject::Context* context);

    // The instance bound to T under the name; none without a context. A failing lookup (no binding,
    // a failing constructor) is logged as a warning and answers none. Engine objects come back as
    // non-owning pointers: use them within the current call.
    template <class T> static std::shared_ptr<T> GetInstance(const ModuleId& name = {}) {
        inject::Context* context = Context();
        if (context == nullptr) {
            return nullptr;
        }
        try {
            return context->injectionBinder().GetInstance<T>(name.Key());
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("MirraRoot->GetInstance: exception: ") + e.what());
            return nullptr;
        }
    }
    // As GetInstance, but an unbound T is none without a warning (for optional collaborators).
    template <class T> static std::shared_ptr<T> TryGetInstance(const ModuleId& name = {}) {
        inject::Context* context = Context();
        if (context == nullptr) {
            return nullptr;
        }
        try {
            return context->injectionBinder().TryGetInstance<T>(name.Key());
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("MirraRoot->GetInstance: exception: ") + e.what());
            return nullptr;
        }
    }

    // T bound to itself as a singleton.
    template <class T> static inject::Binding* Bind(const ModuleId& name = {}) {
        inject::InjectionBinder* binder = BinderFor("Bind");
        if (binder == nullptr) {
            return nullptr;
        }
        return &Named(binder->Bind<T>().ToSingleton(), name).binding();
    }
    // T bound to the implementation U as a singleton.
    template <class T, class U> static inject::Binding* BindType(const ModuleId& name = {}) {
        inject::InjectionBinder* binder = BinderFor("BindType");
        if (binder == nullptr) {
            return nullptr;
        }
        auto builder = binder->Bind<T>();
        builder.template To<U>();
        return &Named(builder.ToSingleton(), name).binding();
    }
    // T bound, as a singleton, to the implementation registered for T under the run-time type name
    // (inject::TypeRegistry, e.g. "NullBilling"). A name that is not a registered implementation of
    // T is refused with a log line and answers null; nothing is bound then.
    template <class T>
    static inject::Binding* BindType(const std::string& typeName, const ModuleId& name = {}) {
        return BindRegisteredType(typeid(T), typeName, name);
    }
    // T bound to a value: a shared plain object, or an engine object (held by Ref).
    template <class T, class V> static inject::Binding* BindValue(V&& value, const ModuleId& name = {}) {
        inject::InjectionBinder* binder = BinderFor("BindValue");
        if (binder == nullptr) {
            return nullptr;
        }
        auto builder = binder->Bind<T>();
        builder.ToValue(std::forward<V>(value));
        return &Named(builder, name).binding();
    }
    // In the context's command binder, the signal S runs the command C.
    template <class S, class C> static inject::CommandBinding* BindCommand(const ModuleId& name = {}) {
        inject::Context* context = Context();
        if (context == nullptr) {
            engine::Debug::LogError("MirraRoot->BindCommand: no injection context");
            return nullptr;
        }
        (void)name; // command bindings of the studio are unnamed
        return &context->commandBinder().Bind<S>().template To<C>();
    }
    // Removes the binding of T under the name; false when there was none.
    template <class T> static bool Unbind(const ModuleId& name = {}) {
        inject::InjectionBinder* binder = BinderFor("Unbind");
        return binder != nullptr && binder->Unbind<T>(name.Key());
    }

    // The existing binding of T under the name, else what Bind / BindType / BindValue do.
    template <class T> static inject::Binding* StuffBind(const ModuleId& name = {}) {
        if (inject::Binding* existing = Existing<T>(name)) {
            return existing;
        }
        return Bind<T>(name);
    }
    template <class T, class U> static inject::Binding* StuffBindType(const ModuleId& name = {}) {
        if (inject::Binding* existing = Existing<T>(name)) {
            return existing;
        }
        return BindType<T, U>(name);
    }
    template <class T>
    static inject::Binding* StuffBindType(const std::string& typeName, const ModuleId& name = {}) {
        if (inject::Binding* existing = Existing<T>(name)) {
            return existing;
        }
        return BindType<T>(typeName, name);
    }
    template <class T, class V> static inject::Binding* StuffBindValue(V&& value, const ModuleId& name = {}) {
        if (inject::Binding* existing = Existing<T>(name)) {
            return existing;
        }
        return BindValue<T>(std::forward<V>(value), name);
    }

private:
    static inject::InjectionBinder* BinderFor(const char* operation);
    static inject::Binding* BindRegisteredType(std::type_index key, const std::string& typeName,
                                               const ModuleId& name);
    template <class T> static inject::Binding* Existing(const ModuleId& name) {
        inject::Context* context = Context();
        return context ? context->injectionBinder().GetBinding<T>(name.Key()) : nullptr;
    }
    template <class B> static B& Named(B&& builder, const ModuleId& name) {
        if (!name.IsNone()) {
            builder.ToName(name.Key());
        }
        return builder;
    }
    template <class B> static B& Named(B& builder, const ModuleId& name) {
        if (!name.IsNone()) {
            builder.ToName(name.Key());
        }
        return builder;
    }
};

} // namespace studio
