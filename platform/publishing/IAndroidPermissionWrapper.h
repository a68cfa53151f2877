#pragma once
// IAndroidPermissionWrapper: the framework's road to Android run-time permissions. The promise of
// a request is always settled exactly once, with the platform's answer or, when the platform could
// not be asked, with every permission refused. Bound as one shared instance.
#include "platform/publishing/PermissionRequestResult.h"
#include "runtime/async/Promise.h"

#include <string>
#include <vector>

namespace platform {

class IAndroidPermissionWrapper {
public:
    virtual ~IAndroidPermissionWrapper() = default;
    virtual async::Promise<PermissionRequestResult>
    RequestPermissions(const std::vector<std::string>& names) = 0;
    virtual bool IsPermissionGranted(const std::string& name) = 0;
    virtual bool ShouldShowRequestPermissionRationale(const std::string& name) = 0;
};

} // namespace platform
