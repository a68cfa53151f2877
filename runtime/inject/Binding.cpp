/*
 * Resolves keys to objects through type-erased factories, values and casts. Before Commit, ToName
 * and CrossContext only change fields; afterwards they take the binding out of its store and add
 * it again, because the store files it by type and name. Provide finds the requested key's cast,
 * then takes the object from instance_ or from Create. Create runs the factory under a guard that
 * records the key in a chain shared by all bindings on the thread, so a nested request that
 * returns to a binding still under construction throws with the path that led there.
 */
#include "runtime/inject/Binding.h"

#include "runtime/inject/BindingStore.h"
#include "runtime/inject/InjectionException.h"
#include "runtime/inject/TypeName.h"

#include <algorithm>

namespace inject {

namespace {

// The keys being created on this thread, outermost first, so a circular dependency can be told as
// the chain that closed it.
// Texts are made only when a cycle is reported.
struct Creating {
    std::type_index key;
    // Points at the binding's own name_ rather than a copy, so it is valid only while that binding
    // lives; the entry is popped when Create returns.
    const std::string* name;
};
thread_local std::vector<Creating> creationChain;

std::string KeyText(std::type_index type, const std::string& name) {
    std::string text = TypeName(type);
    if (!name.empty()) {
        text += " (name \"" + name + "\")";
    }
    return text;
}

} // namespace

Binding::Binding(BindingStore* store, BindingStore* crossContextStore)
    : store_(store), crossContextStore_(crossContextStore) {}

// SetTarget leaves a Singleton as it is, so this option works before or after the target is set.
Binding& Binding::ToSingleton() {
    if (kind_ == Kind::PerRequest) {
        kind_ = Kind::Singleton;
    }
    return *this;
}

Binding& Binding::ToName(std::string name) {
    if (name == name_) {
        return *this;
    }
    if (!committed_) {
        name_ = std::move(name);
        return *this;
    }
    // Remove may drop the store's last reference to this binding, so self keeps it alive until
    // Add. Remove matches by address, so it has to come before Add or it would take out the new
    // entries too.
    const std::shared_ptr<Binding> self = shared_from_this();
    store_->Remove(*this);
    name_ = std::move(name);
    store_->Add(self);
    return *this;
}

Binding& Binding::CrossContext() {
    if (crossContext_) {
        return *this;
    }
    // Checked before any field changes, so a throw leaves the binding as it was.
    if (crossContextStore_ == nullptr) {
        throw BinderException(
            "Binding " + ToString() +
            ": CrossContext() needs a binder with a cross-context binder; bind it in a context");
    }
    crossContext_ = true;
    // Nothing is registered yet, so redirecting store_ is enough: Commit will add the binding
    // there.
    if (!committed_) {
        store_ = crossContextStore_;
        return *this;
    }
    const std::shared_ptr<Binding> self = shared_from_this();
    // Has to run while store_ still points at the old store, with self holding the binding in
    // between.
    store_->Remove(*this);
    store_ = crossContextStore_;
    store_->Add(self);
    return *this;
}

std::vector<std::type_index> Binding::keys() const {
    std::vector<std::type_index> out;
    out.reserve(keys_.size());
    for (const auto& k : keys_) {
        out.push_back(k.type);
    }
    return out;
}

bool Binding::HasKey(std::type_index type) const {
    return std::any_of(keys_.begin(), keys_.end(), [&](const KeyEntry& k) { return k.type == type; });
}

std::string Binding::ToString() const {
    std::string text = "[";
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        text += (i ? ", " : "") + TypeName(keys_[i].type);
    }
    text += "] -> ";
    // typeid(void) marks a binding that has had neither SetTarget nor SetValue.
    text += implementation_ == typeid(void) ? std::string("nothing") : TypeName(implementation_);
    text += kind_ == Kind::Singleton ? " (singleton" : kind_ == Kind::Value ? " (value" : " (per request";
    if (crossContext_) {
        text += ", cross-context";
    }
    if (!name_.empty()) {
        text += ", name \"" + name_ + "\"";
    }
    return text + ")";
}

// A type that is already a key only gets its cast replaced, so keys_ holds no duplicates. A new
// key on a committed binding goes into the store at once; otherwise Commit registers it with the
// rest.
void Binding::AddKey(std::type_index type, CastFn cast) {
    for (auto& k : keys_) {
        if (k.type == type) {
            k.cast = cast;
            return;
        }
    }
    keys_.push_back(KeyEntry{type, cast});
    if (committed_) {
        store_->AddKey(shared_from_this(), type);
    }
}

void Binding::Commit() {
    if (committed_) {
        return;
    }
    committed_ = true;
    store_->Add(shared_from_this());
}

// Dropping instance_ makes a singleton build its new implementation at the next request. A former
// value becomes per request, while a singleton stays one. Casts pair with keys_ by position, so
// they must come in key order; with two keys and one cast, only the first key's cast changes.
void Binding::SetTarget(std::type_index implementation, Factory factory, const std::vector<CastFn>& casts) {
    implementation_ = implementation;
    factory_ = std::move(factory);
    instance_.reset();
    engineObject_ = false;
    if (kind_ == Kind::Value) {
        kind_ = Kind::PerRequest;
    }
    for (std::size_t i = 0; i < keys_.size() && i < casts.size(); ++i) {
        keys_[i].cast = casts[i];
    }
}

void Binding::SetValue(std::type_index implementation, std::shared_ptr<void> value, bool engineObject,
                       const std::vector<CastFn>& casts) {
    implementation_ = implementation;
    factory_ = nullptr;
    instance_ = std::move(value);
    engineObject_ = engineObject;
    kind_ = Kind::Value;
    for (std::size_t i = 0; i < keys_.size() && i < casts.size(); ++i) {
        keys_[i].cast = casts[i];
    }
}

// Called by the store when a key is removed or taken over by another binding, so that keys_ stays
// in step with the store's map.
void Binding::DropKey(std::type_index type) {
    keys_.erase(std::remove_if(keys_.begin(), keys_.end(), [&](const KeyEntry& k) { return k.type == type; }),
                keys_.end());
}

Binding::Provided Binding::Provide(std::type_index key, InjectionBinder& creator) {
    CastFn cast = nullptr;
    for (const auto& k : keys_) {
        if (k.type == key) {
            cast = k.cast;
        }
    }
    // Covers both a type that is not a key of this binding and a key whose cast is still null
    // because no target was set.
    if (cast == nullptr) {
        throw InjectionException("The binding of " + KeyText(key, name_) +
                                 " has nothing to create: give it To<Implementation>() or ToValue(...)");
    }
    std::shared_ptr<void> object;
    switch (kind_) {
    case Kind::Value:
        object = instance_;
        break;
    case Kind::Singleton:
        if (!instance_) {
            // Assigned only after Create returns, so a factory that throws leaves instance_ empty
            // and the next request tries again.
            instance_ = Create(key, creator);
        }
        object = instance_;
        break;
    case Kind::PerRequest:
        object = Create(key, creator);
        break;
    }
    Provided p;
    p.engineObject = engineObject_;
    // The cast needs the pointer before object is moved from below.
    p.key = cast(object.get());
    if (!engineObject_) {
        p.implementation = std::move(object);
    }
    return p;
}

std::shared_ptr<void> Binding::Create(std::type_index key, InjectionBinder& creator) {
    if (!factory_) {
        throw InjectionException("The binding of " + KeyText(key, name_) +
                                 " has nothing to create: give it To<Implementation>() or ToValue(...)");
    }
    // The flag belongs to the binding, not to a key, so coming back through another of its keys is
    // also caught. If A needs B and B needs A, the chain holds A and B and the message reads "A ->
    // B -> A".
    if (constructing_) {
        std::string chain;
        for (const Creating& c : creationChain) {
            chain += KeyText(c.key, *c.name) + " -> ";
        }
        const std::string keyText = KeyText(key, name_);
        throw InjectionException(
            "Circular dependency while creating " + keyText + ": " + chain + keyText +
            "; break the cycle (inject one side later, e.g. with GetInstance in a method)");
    }
    // Undone in the destructor, so a factory that throws also clears the flag and pops its entry;
    // otherwise the next request would be reported as a cycle.
    struct Guard {
        bool& flag;
        Guard(bool& f, std::type_index k, const std::string* n) : flag(f) {
            flag = true;
            creationChain.push_back(Creating{k, n});
        }
        ~Guard() {
            flag = false;
            creationChain.pop_back();
        }
    } guard(constructing_, key, &name_);
    return factory_(creator);
}

} // namespace inject
