/*
 * Looks up an app's link prefix and package name, with GetAppID deciding for both whether the name
 * is known.
 */
#include "game/progress/profile/AppURLConfigData.h"

namespace game {

AppURLConfigData::AppID AppURLConfigData::GetAppID(const std::string& appName) {
    // The match is exact, so "Facebook" with a capital reads as None.
    return appName == "facebook" ? AppID::Facebook : AppID::None;
}

std::string AppURLConfigData::GetAppPath(const std::string& appName) {
    return GetAppID(appName) == AppID::Facebook ? kFacebookPagePrefix : "";
}

std::string AppURLConfigData::GetPackageName(const std::string& appName) {
    return GetAppID(appName) == AppID::Facebook ? kFacebookPackage : "";
}

} // namespace game
