#pragma once
// ActiveInfo: the cloud's record of which installation holds the cloud save ("summary"/"active"),
// with the device and the player's link-reward state; DeviceInfo and RewardInfo are its parts.
// Plain values written and read by BaaSSaveUtil in the engine's JSON utility form.
//
// deviceId never carries the anonymous device id itself (that id is the account's credential and the
// record can be read by every device of the account): it holds the public installation id, the hex
// of a one-way hash of it (BaaSSaveUtil::PublicInstallationId). Devices still compare equal ids.

#include "runtime/json/JsonFields.h"

#include <string>

namespace online {

struct DeviceInfo {
    std::string deviceId;
    std::string deviceName;
    HF_JSON_FIELDS(DeviceInfo, deviceId, deviceName)

    std::string ToString() const { return "deviceId: " + deviceId + ", deviceName: " + deviceName; }
};

struct RewardInfo {
    bool granted = false;
    bool everLinked = false;
    int lastPromptLevel = 0;
    HF_JSON_FIELDS(RewardInfo, granted, everLinked, lastPromptLevel)

    std::string ToString() const;
};

struct ActiveInfo {
    std::string activeId;
    std::string userId;
    std::string platformId;
    online::DeviceInfo deviceInfo;
    online::RewardInfo rewardInfo;
    HF_JSON_FIELDS(ActiveInfo, activeId, userId, platformId, deviceInfo, rewardInfo)

    // The platform id is left out.
    std::string ToString() const;
};

// Facts about one installation that became active ("summary"/<activeId>); written, never read here.
struct DetailInfo {
    std::string deviceId;
    std::string deviceModel;
    std::string deviceName;
    std::string platformId;
    std::string appVersion;
    std::string vexaVersion;
    std::string operatingSystem;
    HF_JSON_FIELDS(DetailInfo, deviceId, deviceModel, deviceName, platformId, appVersion, vexaVersion,
                   operatingSystem)
};

} // namespace online
