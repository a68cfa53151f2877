#pragma once
// AuthorizationType: the device permissions the game asks about; AuthorizationStatus: what the
// device says of one. Their numbers are the plug-in's and the stored flag bits'.

#include <string>

namespace platform {

enum class AuthorizationType : int {
    None = 0,
    Camera = 1,
    PhotoLibrary = 11,
    AppTracking = 12,
    Storage = 21
};

enum class AuthorizationStatus : int { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

std::string AuthorizationTypeName(AuthorizationType type);
std::string AuthorizationStatusName(AuthorizationStatus status);

} // namespace platform
