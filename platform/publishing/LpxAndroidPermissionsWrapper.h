#pragma once
// LpxAndroidPermissionsWrapper: run-time permissions for the framework over the publisher SDK's
// permission utility. A request is answered by the utility's result message; a request the utility
// cannot take (off Android, no names) is refused at once. Either way its promise settles once.
// Bound as IAndroidPermissionWrapper, one shared instance; main thread only.
#include "platform/publishing/IAndroidPermissionWrapper.h"
#include "runtime/inject/Injectable.h"

namespace platform {

class LpxAndroidPermissionsWrapper : public IAndroidPermissionWrapper {
    HF_INJECTABLE(LpxAndroidPermissionsWrapper);

public:
    static constexpr const char* kTag = "LpxAndroidPermissionsWrapper";

    async::Promise<PermissionRequestResult>
    RequestPermissions(const std::vector<std::string>& names) override;
    bool IsPermissionGranted(const std::string& name) override;
    bool ShouldShowRequestPermissionRationale(const std::string& name) override;
};

} // namespace platform
