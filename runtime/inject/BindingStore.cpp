#include "runtime/inject/BindingStore.h"

namespace inject {

void BindingStore::Add(const std::shared_ptr<Binding>& binding) {
    for (const std::type_index& type : binding->keys()) {
        AddKey(binding, type);
    }
}

void BindingStore::AddKey(const std::shared_ptr<Binding>& binding, std::type_index type) {
    auto key = std::make_pair(type, binding->name());
    auto it = bindings_.find(key);
    if (it != bindings_.end()) {
        if (it->second == binding) {
            return;
        }
        // The previous binding loses this key; it lives on under its other keys, if any.
        it->second->DropKey(type);
        it->second = binding;
        return;
    }
    bindings_.emplace(std::move(key), binding);
}

void BindingStore::Remove(const Binding& binding) {
    for (auto it = bindings_.begin(); it != bindings_.end();) {
        if (it->second.get() == &binding) {
            it = bindings_.erase(it);
        } else {
            ++it;
        }
    }
}

bool BindingStore::RemoveKey(std::type_index type, const std::string& name) {
    auto it = bindings_.find(std::make_pair(type, name));
    if (it == bindings_.end()) {
        return false;
    }
    const std::shared_ptr<Binding> binding = it->second;
    bindings_.erase(it);
    binding->DropKey(type);
    return true;
}

Binding* BindingStore::Find(std::type_index type, const std::string& name) const {
    auto it = bindings_.find(std::make_pair(type, name));
    return it == bindings_.end() ? nullptr : it->second.get();
}

void BindingStore::Clear() {
    // Moved out first: destroying a binding may destroy a singleton whose destructor reads the store.
    auto old = std::move(bindings_);
    bindings_.clear();
}

} // namespace inject
