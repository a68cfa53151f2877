#pragma once
// Binding: what one or more keys (a type plus an optional name) resolve to in an injection binder:
// a class created per request (the default), a lazily created singleton, or a value. The binder
// that made it (or the shared cross-context binder, after CrossContext()) owns it; callers get a
// reference for setting options right after binding, or from GetBinding.
//
// Bindings are made with the typed builder of InjectionBinder (`Bind<K>().To<C>()`), which checks
// at compile time that C implements every key; this class holds the type-erased result. A new
// binding enters its store when the binding statement ends (Commit), under the name and in the
// store its options chose, so `Bind<K>().ToName("x")` never disturbs the unnamed binding of K.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace inject {

class BindingStore;
class InjectionBinder;

class Binding : public std::enable_shared_from_this<Binding> {
public:
    enum class Kind { PerRequest, Singleton, Value };
    // Turns a pointer to the implementation (or, for an engine object, to its Ref) into a pointer to
    // one key's type.
    using CastFn = void* (*)(void* implementation);
    // Creates and injects a new implementation, injected by the given binder.
    using Factory = std::function<std::shared_ptr<void>(InjectionBinder& creator)>;

    Binding(BindingStore* store, BindingStore* crossContextStore);
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    // One instance, created at the first request from any context that sees the binding. Values stay
    // values.
    Binding& ToSingleton();
    // Gives the binding a name; a binding already there under the same key is replaced.
    Binding& ToName(std::string name);
    // Moves the binding to the shared cross-context binder, where every context finds it.
    Binding& CrossContext();

    Kind kind() const { return kind_; }
    bool isCrossContext() const { return crossContext_; }
    const std::string& name() const { return name_; }
    std::vector<std::type_index> keys() const;
    bool HasKey(std::type_index type) const;
    std::type_index implementation() const { return implementation_; }
    // A singleton that was created, or a value.
    bool hasInstance() const { return kind_ == Kind::Value || static_cast<bool>(instance_); }
    // "[game::IStore, game::Store] -> game::Store (singleton, cross-context, name \"x\")".
    std::string ToString() const;

    // --- for the binder, its builders and the type registry ---
    struct Provided {
        std::shared_ptr<void> implementation; // keeps the object alive (empty for engine objects)
        void* key = nullptr;                  // the object as the requested key's type, or null
        bool engineObject = false;
    };
    // Adds a key; cast may be null until a target is set.
    void AddKey(std::type_index type, CastFn cast);
    // Enters the binding into its store under all its keys, replacing what was bound there; once.
    void Commit();
    bool isCommitted() const { return committed_; }
    void SetTarget(std::type_index implementation, Factory factory, const std::vector<CastFn>& casts);
    void SetValue(std::type_index implementation, std::shared_ptr<void> value, bool engineObject,
                  const std::vector<CastFn>& casts);
    // The object for a request of key: the value, the singleton (created on first use) or a new one.
    Provided Provide(std::type_index key, InjectionBinder& creator);

private:
    friend class BindingStore;
    struct KeyEntry {
        std::type_index type;
        CastFn cast;
    };
    void DropKey(std::type_index type);
    std::shared_ptr<void> Create(std::type_index key, InjectionBinder& creator);

    std::vector<KeyEntry> keys_;
    std::string name_;
    Kind kind_ = Kind::PerRequest;
    bool crossContext_ = false;
    std::type_index implementation_ = typeid(void);
    Factory factory_;
    std::shared_ptr<void> instance_;
    bool engineObject_ = false;
    bool constructing_ = false;
    bool committed_ = false;
    BindingStore* store_;
    BindingStore* crossContextStore_;
};

} // namespace inject
