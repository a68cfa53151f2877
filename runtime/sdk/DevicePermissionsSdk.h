#pragma once
// DevicePermissionsSdk: the stand-in of the device's run-time permission prompt. This build has no
// prompt: every request is recorded in order and refused, unless a test grants the permission.
// One instance per engine world; main thread only.

#include <set>
#include <string>
#include <vector>

namespace sdk {

class DevicePermissionsSdk {
public:
    // The stand-in of the current engine's world, or one process-wide fallback without an engine.
    static DevicePermissionsSdk& Current();

    // The player's answer to the request: false unless the permission was granted by script.
    bool Request(const std::string& permission);
    // Whether the permission is held now (no prompt, not recorded).
    bool IsGranted(const std::string& permission) const { return granted_.count(permission) != 0; }

    // --- Script ---
    void Grant(const std::string& permission) { granted_.insert(permission); }
    void Revoke(const std::string& permission) { granted_.erase(permission); }
    const std::vector<std::string>& requests() const { return requests_; }

private:
    std::set<std::string> granted_;
    std::vector<std::string> requests_;
};

} // namespace sdk
