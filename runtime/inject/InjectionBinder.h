#pragma once
// InjectionBinder: a context's map from keys (a type plus an optional name) to bindings, and the
// injector that creates and fills objects from them. Each context owns one; lookups try the
// context's own bindings first, then the shared cross-context ones that the first context owns.
//
//   binder.Bind<IStoreManager>().Bind<StoreManager>().To<StoreManager>().ToSingleton().CrossContext();
//   binder.Bind<StartSignal>().ToSingleton();                 // a class bound to itself
//   binder.Bind<IGameDB>().ToValue(db).CrossContext();        // an existing shared object
//   binder.Bind<IBackButtonService>().ToValue(component);     // an engine object, held by Ref
//   auto store = binder.GetInstance<IStoreManager>();         // InjectionException when unbound
//
// Kinds: per request (the default: a new object for every request), singleton (created at the first
// request, from whichever context asks first, and then shared), value. A created object is built
// (with its declared constructor arguments, if any), its members are injected (base members first)
// and its post-construct method is called once; see Injectable.h. Injecting a member resolves it,
// so injecting a singleton member creates the singleton. Circular dependencies are reported as an
// InjectionException naming the chain.
//
// An object found in the shared binder is created and injected by the context that asked for it;
// one found in a context's own bindings by that context. Engine objects bound as values are held by
// Ref: GetRef<K> gives the Ref; GetHandle<K> a Handle that works for plain and engine objects
// alike; GetInstance<K> gives a non-owning pointer, empty once the object is freed, to be used
// within the current call only (inject engine objects as Ref or Handle, never as shared_ptr
// members). Main thread only.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Binding.h"
#include "runtime/inject/BindingStore.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/InjectionException.h"
#include "runtime/inject/TypeName.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace inject {

template <class T> std::shared_ptr<T> NonOwning(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

namespace detail {

template <class K, class C> void* Upcast(void* implementation) {
    return static_cast<void*>(static_cast<K*>(static_cast<C*>(implementation)));
}
template <class K, class V> void* UpcastEngine(void* refToValue) {
    return static_cast<void*>(static_cast<K*>(static_cast<engine::Ref<V>*>(refToValue)->get()));
}
template <class T> constexpr bool IsEngineObject = std::is_base_of_v<engine::Object, T>;
template <class T> struct IsSharedPtr : std::false_type {};
template <class K> struct IsSharedPtr<std::shared_ptr<K>> : std::true_type {};
template <class T> struct IsHandle : std::false_type {};
template <class K> struct IsHandle<Handle<K>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class K> struct IsRef<engine::Ref<K>> : std::true_type {};

template <class K>
constexpr bool CanCreateItself = !std::is_abstract_v<K> && !IsEngineObject<K> &&
                                 (std::is_default_constructible_v<K> || HasInjectConstructor<K>);

// Builds and injects a C with the binder that asked; the factory of a binding to C.
template <class C> std::shared_ptr<void> CreateErased(InjectionBinder& creator);

} // namespace detail

class InjectionBinder;

// The typed start of a binding: keys first (Bind), then a target (To or ToValue); options may come
// before or after the target. The binding enters its binder when the statement that made it ends
// (when the builder is destroyed), so keep no builder in a variable.
template <class... Ks> class BindingBuilder {
    using First = std::tuple_element_t<0, std::tuple<Ks...>>;

public:
    explicit BindingBuilder(std::shared_ptr<Binding> binding) : binding_(std::move(binding)) {}
    BindingBuilder(const BindingBuilder&) = default;
    BindingBuilder& operator=(const BindingBuilder&) = delete;
    ~BindingBuilder() { binding_->Commit(); }

    // Adds a second key to the same binding: both keys give the same singleton or value.
    template <class K2> BindingBuilder<Ks..., K2> Bind() {
        Binding::CastFn cast = nullptr;
        if constexpr (std::is_convertible_v<First*, K2*>) {
            if (binding_->implementation() == typeid(First)) {
                cast = &detail::Upcast<K2, First>;
            }
        }
        binding_->AddKey(typeid(K2), cast);
        return BindingBuilder<Ks..., K2>(binding_);
    }

    template <class C> Binding& To() {
        static_assert((std::is_convertible_v<C*, Ks*> && ...),
                      "the implementation must derive from every key");
        static_assert(!std::is_abstract_v<C>, "the implementation must be a concrete class");
        static_assert(!detail::IsEngineObject<C>,
                      "engine objects are created by the engine; bind an existing one with ToValue(object)");
        static_assert(std::is_default_constructible_v<C> || detail::HasInjectConstructor<C>,
                      "the implementation needs a default constructor or HF_INJECT_CONSTRUCTOR");
        binding_->SetTarget(typeid(C), &detail::CreateErased<C>, {&detail::Upcast<Ks, C>...});
        return *binding_;
    }

    // An existing shared object; every request gives this object. A null value is allowed and
    // resolves to null.
    template <class V> Binding& ToValue(std::shared_ptr<V> value) {
        static_assert((std::is_convertible_v<V*, Ks*> && ...), "the value must derive from every key");
        static_assert(!detail::IsEngineObject<V>, "an engine object is bound with ToValue(object pointer)");
        binding_->SetValue(
            typeid(V), std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_cv_t<V>>(value)),
            false, {&detail::Upcast<Ks, std::remove_cv_t<V>>...});
        return *binding_;
    }
    // An engine object (a component, a game object); held by Ref, so it resolves to null once the
    // engine has freed it.
    template <class V>
    requires detail::IsEngineObject<V> Binding& ToValue(V* object) {
        static_assert((std::is_convertible_v<V*, Ks*> && ...), "the value must derive from every key");
        binding_->SetValue(typeid(V), std::make_shared<engine::Ref<V>>(object), true,
                           {&detail::UpcastEngine<Ks, V>...});
        return *binding_;
    }
    template <class V>
    requires detail::IsEngineObject<V> Binding& ToValue(const engine::Ref<V>& object) {
        return ToValue(object.get());
    }

    BindingBuilder ToSingleton() {
        binding_->ToSingleton();
        return *this;
    }
    BindingBuilder ToName(std::string name) {
        binding_->ToName(std::move(name));
        return *this;
    }
    BindingBuilder CrossContext() {
        binding_->CrossContext();
        return *this;
    }

    Binding& binding() const { return *binding_; }
    operator Binding&() const { return *binding_; }

private:
    std::shared_ptr<Binding> binding_;
};

class InjectionBinder {
public:
    // A context's binder; crossContext is the shared store (null for a binder of its own).
    explicit InjectionBinder(std::shared_ptr<BindingStore> crossContext = nullptr);
    // A binder over another for one use (a command run): its own bindings first, then the parent's
    // lookup. Objects found through the parent are created by the parent. The parent outlives it.
    static std::unique_ptr<InjectionBinder> CreateScope(InjectionBinder& parent);
    InjectionBinder(const InjectionBinder&) = delete;
    InjectionBinder& operator=(const InjectionBinder&) = delete;
    ~InjectionBinder();

    // Starts a binding of K in this binder, bound to K itself until a target is given. Replaces a
    // previous binding of K with the same name in this binder.
    template <class K> BindingBuilder<K> Bind() {
        auto binding = std::make_shared<Binding>(&bindings_, crossContext_.get());
        if constexpr (detail::CanCreateItself<K>) {
            binding->SetTarget(typeid(K), &detail::CreateErased<K>, {});
            binding->AddKey(typeid(K), &detail::Upcast<K, K>);
        } else {
            binding->AddKey(typeid(K), nullptr);
        }
        return BindingBuilder<K>(std::move(binding));
    }
    // "Rebind locally": when K resolves (here or across contexts), drops K from the shared binder,
    // then starts a new binding of K in this binder (which CrossContext() may share again).
    template <class K> BindingBuilder<K> ReBind() {
        if (GetBinding(typeid(K)) != nullptr && crossContext_) {
            crossContext_->RemoveKey(typeid(K), std::string());
        }
        return Bind<K>();
    }

    // The binding a request of K would use: this binder's own, else the parent's, else the shared
    // one; null when none.
    template <class K> Binding* GetBinding(std::string_view name = {}) const {
        return GetBinding(typeid(K), name);
    }
    Binding* GetBinding(std::type_index type, std::string_view name = {}) const;

    // Removes K from this binder's own bindings, or, when it has none, from the shared ones. False
    // when K was bound in neither.
    template <class K> bool Unbind(std::string_view name = {}) { return Unbind(typeid(K), name); }
    bool Unbind(std::type_index type, std::string_view name = {});

    // The instance for K: throws InjectionException naming the key when nothing binds it.
    template <class K> std::shared_ptr<K> GetInstance(std::string_view name = {}) {
        return ToShared<K>(Resolve(typeid(K), name, true));
    }
    // As GetInstance, but null when nothing binds K (other failures still throw).
    template <class K> std::shared_ptr<K> TryGetInstance(std::string_view name = {}) {
        return ToShared<K>(Resolve(typeid(K), name, false));
    }
    // The engine object bound to K as a value; throws when K is unbound or bound to a plain object.
    template <class K> engine::Ref<K> GetRef(std::string_view name = {}) {
        Binding::Provided p = Resolve(typeid(K), name, true);
        if (!p.engineObject) {
            throw InjectionException(KeyText(typeid(K), name) +
                                     " is bound to a plain object, not an engine object; inject it as "
                                     "std::shared_ptr<" +
                                     TypeName<K>() + ">");
        }
        return engine::Ref<K>(static_cast<K*>(p.key));
    }

    // What K is bound to, plain or engine object, as a handle that cannot dangle; throws when K is
    // unbound.
    template <class K> Handle<K> GetHandle(std::string_view name = {}) {
        Binding::Provided p = Resolve(typeid(K), name, true);
        if (p.engineObject) {
            return Handle<K>(engine::Ref<K>(static_cast<K*>(p.key)));
        }
        return Handle<K>(ToShared<K>(p));
    }

    // Injects an existing object (members of its dynamic type, then its post-construct method).
    template <class T> void Inject(T& object) {
        if constexpr (detail::Injectable<T>) {
            object.HfInjectInto(*this);
        }
    }
    // Builds a C (its declared constructor arguments resolved) and injects it, without a binding.
    template <class C> std::shared_ptr<C> Create() {
        std::shared_ptr<C> object;
        if constexpr (detail::HasInjectConstructor<C>) {
            object = Construct<C>(static_cast<typename C::HfInjectConstructor*>(nullptr));
        } else {
            object = std::make_shared<C>();
        }
        Inject(*object);
        return object;
    }

    // Makes the bindings described by a JSON array [{"Bind":name,"To":name,"Options":[words]}]
    // through the TypeRegistry. Option words: "ToSingleton", "CrossContext", "ToName:<name>". "To"
    // absent means the key bound to itself. Everything is checked before anything is bound:
    // BinderException for text that is not such an array or an unknown option word,
    // InjectionException for a type name (or pair) that is not registered.
    void ConsumeBindings(std::string_view json);

    // How an injected member or constructor argument of type T is resolved: shared_ptr<K> by
    // GetInstance<K>, Ref<K> by GetRef<K>, Handle<K> by GetHandle<K>, anything else as a copy of
    // the value bound to its type.
    template <class T> T Resolve(const char* name, const char* member) {
        using K = detail::KeyOfT<T>;
        if constexpr (detail::IsSharedPtr<std::remove_cvref_t<T>>::value) {
            return GetInstance<K>(name);
        } else if constexpr (detail::IsRef<std::remove_cvref_t<T>>::value) {
            return GetRef<K>(name);
        } else if constexpr (detail::IsHandle<std::remove_cvref_t<T>>::value) {
            return GetHandle<K>(name);
        } else {
            std::shared_ptr<K> value = GetInstance<K>(name);
            if (!value) {
                throw InjectionException(KeyText(typeid(K), name) +
                                         " is bound to nothing; cannot copy it into " + member);
            }
            return *value;
        }
    }

    BindingStore& bindings() { return bindings_; }
    // The shared cross-context store, or null.
    BindingStore* crossContextBindings() const { return crossContext_.get(); }
    const std::shared_ptr<BindingStore>& crossContextStore() const { return crossContext_; }

    static std::string KeyText(std::type_index type, std::string_view name);

private:
    struct Found {
        Binding* binding = nullptr;
        InjectionBinder* creator = nullptr;
    };
    Found Lookup(std::type_index type, const std::string& name);
    Binding::Provided Resolve(std::type_index type, std::string_view name, bool required);

    template <class K> static std::shared_ptr<K> ToShared(const Binding::Provided& p) {
        if (p.key == nullptr) {
            return nullptr;
        }
        return std::shared_ptr<K>(p.implementation, static_cast<K*>(p.key));
    }

    template <class C, class... Args> std::shared_ptr<C> Construct(detail::Constructor<C, Args...>*) {
        // A braced list resolves the arguments left to right.
        std::tuple<std::remove_cvref_t<Args>...> args{
            Resolve<std::remove_cvref_t<Args>>("", "a constructor argument")...};
        return std::apply([](auto&&... a) { return std::make_shared<C>(std::move(a)...); }, std::move(args));
    }

    struct ScopeTag {};
    InjectionBinder(ScopeTag, InjectionBinder& parent);

    BindingStore bindings_;
    std::shared_ptr<BindingStore> crossContext_;
    InjectionBinder* parent_ = nullptr;
};

template <class C> std::shared_ptr<void> detail::CreateErased(InjectionBinder& creator) {
    return std::static_pointer_cast<void>(creator.Create<C>());
}

} // namespace inject
