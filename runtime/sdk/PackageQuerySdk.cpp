/*
 * Answers whether a package is installed from a scripted set, and logs each query whatever the
 * answer.
 */
#include "runtime/sdk/PackageQuerySdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

PackageQuerySdk& PackageQuerySdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<PackageQuerySdk>();
    }
    static PackageQuerySdk fallback;
    return fallback;
}

bool PackageQuerySdk::IsPackageInstalled(const std::string& packageName) {
    queries_.push_back(packageName);
    // An empty name always answers false, even if it was put in the set, but it is still logged
    // above.
    return !packageName.empty() && installed_.count(packageName) != 0;
}

void PackageQuerySdk::SetInstalled(const std::string& packageName, bool installed) {
    if (installed) {
        installed_.insert(packageName);
    } else {
        installed_.erase(packageName);
    }
}

} // namespace sdk
