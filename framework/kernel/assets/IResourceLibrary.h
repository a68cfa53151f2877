#pragma once
// IResourceLibrary: looks up engine resources by name at once. The asset managers implement it, and
// so do the scene controllers that serve their scene's resources. AssetType names the wanted type
// at run time (a library is an interface, so its lookups cannot be templates): the type to ask the
// engine's loaders for and a test that a found object is one; AssetType::Any() (engine::Object)
// takes an object of whatever type the resource has.
#include "runtime/engine/core/Object.h"

#include <string>
#include <typeinfo>

namespace fw {

struct AssetType {
    const std::type_info* type = &typeid(engine::Object);
    bool (*accepts)(const engine::Object*) = [](const engine::Object* o) { return o != nullptr; };

    template <class T> static AssetType Of() {
        return AssetType{&typeid(T),
                         [](const engine::Object* o) { return dynamic_cast<const T*>(o) != nullptr; }};
    }
    static AssetType Any() { return AssetType{}; }
    bool IsAny() const { return *type == typeid(engine::Object); }
    // The object when it is of this type, else null.
    engine::Object* Filter(engine::Object* o) const { return o != nullptr && accepts(o) ? o : nullptr; }
};

class IResourceLibrary {
public:
    virtual ~IResourceLibrary() = default;
    // The resource of that name and type, or null; the same as the flagged form with isCascading false.
    virtual engine::Object* GetResource(const std::string& name, const AssetType& type) = 0;
    // With isCascading, implementations that know the framework's resource folders look there first.
    virtual engine::Object* GetResource(const std::string& name, const AssetType& type, bool isCascading) = 0;

    template <class T> T* GetResource(const std::string& name) {
        return static_cast<T*>(GetResource(name, AssetType::Of<T>()));
    }
    template <class T> T* GetResource(const std::string& name, bool isCascading) {
        return static_cast<T*>(GetResource(name, AssetType::Of<T>(), isCascading));
    }
};

} // namespace fw
