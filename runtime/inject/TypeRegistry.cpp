/*
 * Keeps a two-level map from key name to implementation name to a binding function, filled by
 * registration and read when a binding is requested by text. RegisterPair guards each name against
 * a second type and Find returns the stored function. That function binds the pair and passes the
 * new binding to Apply for its options. The map lives for the whole process and has no lock.
 */
#include "runtime/inject/TypeRegistry.h"

#include "runtime/inject/InjectionException.h"
#include "runtime/inject/TypeName.h"

namespace inject {

namespace {

struct Implementation {
    // Kept to detect a name clash; bind already has both types compiled in.
    std::type_index type;
    TypeRegistry::BindFn bind;
};
struct KeyEntry {
    std::type_index type;
    std::map<std::string, Implementation, std::less<>> implementations;
};

// Built on the first call, so registrations made by static initializers in other .cpp files find a
// live map whatever the initialization order. std::less<> lets a string_view be looked up without
// building a string.
std::map<std::string, KeyEntry, std::less<>>& Keys() {
    static std::map<std::string, KeyEntry, std::less<>> keys;
    return keys;
}

} // namespace

void TypeRegistry::RegisterPair(const std::string& keyName, std::type_index keyType,
                                const std::string& implName, std::type_index implType, BindFn bind) {
    auto& keys = Keys();
    auto it = keys.find(keyName);
    if (it == keys.end()) {
        it = keys.emplace(keyName, KeyEntry{keyType, {}}).first;
    } else if (it->second.type != keyType) {
        throw InjectionException("TypeRegistry: the key name \"" + keyName + "\" is already registered for " +
                                 TypeName(it->second.type) + ", not " + TypeName(keyType) +
                                 "; register this type under another name");
    }
    auto& impls = it->second.implementations;
    auto impl = impls.find(implName);
    // Repeating a registration with the same two types changes nothing and keeps the first bind
    // function.
    if (impl == impls.end()) {
        impls.emplace(implName, Implementation{implType, bind});
    } else if (impl->second.type != implType) {
        throw InjectionException("TypeRegistry: \"" + implName + "\" is already registered as " +
                                 TypeName(impl->second.type) + " for \"" + keyName + "\", not " +
                                 TypeName(implType) + "; register this type under another name");
    }
}

void TypeRegistry::Apply(Binding& binding, const Options& options) {
    if (options.singleton) {
        binding.ToSingleton();
    }
    // An empty name leaves the binding unnamed.
    if (!options.name.empty()) {
        binding.ToName(options.name);
    }
    if (options.crossContext) {
        binding.CrossContext();
    }
}

std::optional<std::type_index> TypeRegistry::KeyType(std::string_view keyName) {
    auto& keys = Keys();
    auto it = keys.find(keyName);
    if (it == keys.end()) {
        return std::nullopt;
    }
    return it->second.type;
}

TypeRegistry::BindFn TypeRegistry::Find(std::string_view keyName, std::string_view implName) {
    auto& keys = Keys();
    auto it = keys.find(keyName);
    // The key is checked first, so with both names unknown the error reports the key.
    if (it == keys.end()) {
        throw InjectionException("Runtime binding: no bindable type is registered under the name \"" +
                                 std::string(keyName) + "\"");
    }
    auto impl = it->second.implementations.find(implName);
    if (impl == it->second.implementations.end()) {
        throw InjectionException("Runtime binding: \"" + std::string(implName) +
                                 "\" is not a registered implementation of \"" + std::string(keyName) + "\"");
    }
    return impl->second.bind;
}

} // namespace inject
