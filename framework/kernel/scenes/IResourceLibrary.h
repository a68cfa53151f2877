#pragma once
// A resource library: serves loaded engine objects by name (a scene's preloaded assets). Scene
// controllers ask the libraries of their scene; the libraries own nothing they serve.
#include "runtime/engine/core/Object.h"

#include <string>

namespace fw {

class IResourceLibrary {
public:
    // Tells whether an object is of the type asked for.
    using TypeTest = bool (*)(const engine::Object*);

    virtual ~IResourceLibrary() = default;
    // The object stored under the name that passes the test; null when there is none.
    virtual engine::Object* FindResource(const std::string& name, TypeTest isType, bool isCascading) = 0;

    template <class T> T* GetResource(const std::string& name) { return GetResource<T>(name, false); }
    template <class T> T* GetResource(const std::string& name, bool isCascading) {
        return dynamic_cast<T*>(FindResource(
            name, [](const engine::Object* o) { return dynamic_cast<const T*>(o) != nullptr; }, isCascading));
    }
};

} // namespace fw
