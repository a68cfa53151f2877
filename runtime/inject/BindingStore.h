#pragma once
// BindingStore: the bindings of one binder by key (type and name). Each context's injection binder
// owns one; the first context owns the shared cross-context store that every attached context
// reads after its own. Binding a key again replaces its previous binding in the same store.

#include "runtime/inject/Binding.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace inject {

class BindingStore {
public:
    BindingStore() = default;
    BindingStore(const BindingStore&) = delete;
    BindingStore& operator=(const BindingStore&) = delete;

    // Registers the binding under every key it has, with its name.
    void Add(const std::shared_ptr<Binding>& binding);
    void AddKey(const std::shared_ptr<Binding>& binding, std::type_index type);
    // Removes every key of the binding that this store maps to it.
    void Remove(const Binding& binding);
    // Removes one key; the binding keeps its other keys. False when the key was not bound here.
    bool RemoveKey(std::type_index type, const std::string& name);
    Binding* Find(std::type_index type, const std::string& name) const;
    std::size_t size() const { return bindings_.size(); }
    void Clear();

private:
    using Key = std::pair<std::type_index, std::string>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept {
            return key.first.hash_code() ^ (std::hash<std::string>{}(key.second) * 0x9e3779b97f4a7c15ull);
        }
    };
    // Looked up for every injected member: hashed, since ordering type names compares their texts.
    std::unordered_map<Key, std::shared_ptr<Binding>, KeyHash> bindings_;
};

} // namespace inject
