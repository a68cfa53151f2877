#pragma once
// IForceUpdateInfo: an update description for the force-update check: the lowest version that may
// keep running without a prompt, whether the update is mandatory, and the hours between two
// optional prompts. Whoever supplies one owns it (the live-operations backend makes one from its
// document).

#include <string>

namespace platform {

class IForceUpdateInfo {
public:
    virtual ~IForceUpdateInfo() = default;
    virtual std::string MinimumVersion() const = 0;
    virtual bool IsMandatoryUpdate() const = 0;
    virtual float PopupShowIntervalHours() const = 0;
};

} // namespace platform
