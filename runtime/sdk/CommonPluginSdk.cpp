#include "runtime/sdk/CommonPluginSdk.h"

#include "runtime/engine/core/Engine.h"
#include "runtime/sdk/PackageQuerySdk.h"

namespace sdk {

CommonPluginSdk& CommonPluginSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<CommonPluginSdk>();
    }
    static CommonPluginSdk fallback;
    return fallback;
}

bool CommonPluginSdk::isAppInstalled(const std::string& packageName) const {
    return PackageQuerySdk::Current().IsPackageInstalled(packageName);
}

} // namespace sdk
