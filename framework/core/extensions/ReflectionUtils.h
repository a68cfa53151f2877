#pragma once
// Types found and made by simple name. Types enter a process-wide registry by module (a named group
// kept in registration order) with their simple name, the simple names of their base classes and,
// when they can be made without arguments, a factory. Lookups go module by module and, in a module,
// by registration order. Register from static initialisers or start-up code; main thread only.

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace fw {

struct TypeInfo {
    std::string module;
    std::string name;
    // Every class it derives from, directly or not (simple names); not the type itself.
    std::vector<std::string> bases;
    // Makes a new instance; empty when the type has no constructor without arguments.
    std::function<std::any()> factory;
};

struct ReflectionUtils {
    static void Register(TypeInfo type);
    // The first module's type of that name that can be made, made; an empty any when none.
    static std::any Create(const std::string& typeName);
    // For each module, its first type of that name.
    static std::vector<TypeInfo> FindTypes(const std::string& name);
    // For each module, its first type of that name deriving from baseType (baseType itself excluded).
    static std::vector<TypeInfo> FindTypes(const std::string& name, const std::string& baseType);
    // Tests only.
    static void ClearForTests();
};

} // namespace fw
