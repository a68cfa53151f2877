#pragma once
// Readable names of C++ types for error messages, logs and tags: the full name ("game::IGameDB")
// and the simple name without namespaces ("IGameDB"), as the runtime type's name reads.

#include <string>
#include <typeindex>
#include <typeinfo>

namespace inject {

// The demangled full name, e.g. "game::StoreManager".
std::string TypeName(const std::type_info& type);
std::string TypeName(std::type_index type);
// The name without its namespaces or enclosing classes, e.g. "StoreManager".
std::string ShortTypeName(const std::type_info& type);
std::string ShortTypeName(std::type_index type);

template <class T> std::string TypeName() {
    return TypeName(typeid(T));
}
template <class T> std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace inject
