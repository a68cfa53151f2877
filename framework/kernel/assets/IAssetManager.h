#pragma once
// The framework's asset manager as the kernel holds it: loads an asset by resource path. The
// kernel owns the instance it resolved (VexaAssetManager unless a service component provides one).
#include "framework/kernel/boot/IService.h"
#include "runtime/engine/core/Object.h"

#include <string>
#include <typeinfo>

namespace fw {

class IAssetManager : public virtual IService {
public:
    // The asset of that path and type from the built-in resources; null when there is none.
    virtual engine::Object* LoadResource(const std::string& path, const std::type_info& type) = 0;
    template <class T> T* Load(const std::string& path) {
        return dynamic_cast<T*>(LoadResource(path, typeid(T)));
    }
};

} // namespace fw
