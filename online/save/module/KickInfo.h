#pragma once
// KickInfo: what an installation publishes as its status once the cloud names it the account's
// active one, and what the other installations of the account compare with their own. The device
// id is the public installation id, as in the active record, so the two compare by device id and
// the account's credential never travels in a status.

#include "online/client/IKickInfo.h"
#include "runtime/json/JsonFields.h"

#include <string>

namespace online {

struct KickInfo : IKickInfo {
    std::string deviceId;
    std::string deviceName;
    HF_JSON_FIELDS(KickInfo, deviceId, deviceName)

    KickInfo() = default;
    KickInfo(std::string id, std::string name) : deviceId(std::move(id)), deviceName(std::move(name)) {}
    std::string DeviceId() const override { return deviceId; }
    std::string ToString() const { return "deviceId: " + deviceId + ", deviceName: " + deviceName; }
};

} // namespace online
