/*
 * Opens a page through the app's own link or its web address, depending on whether the app's
 * package is installed. Both Open overloads end in OpenURL, which makes the choice and returns it.
 */
#include "game/progress/profile/AppURLUnit.h"

#include "game/progress/profile/AppURLConfigData.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/PackageQuerySdk.h"
#include "runtime/sdk/UrlOpenerSdk.h"

namespace game {

int AppURLUnit::Open(const std::optional<AppURLData>& data) {
    if (!data) {
        return static_cast<int>(AppURLOpenType::Null);
    }
    // An unknown app name gives an empty prefix and an empty package name. JudgeHaveApp then
    // answers false, so the web address is opened and the bare page id is not used as a link.
    const std::string appLink = AppURLConfigData::GetAppPath(data->appName) + data->appPage;
    return Open(appLink, data->webURL, AppURLConfigData::GetPackageName(data->appName));
}

int AppURLUnit::Open(const std::string& appLink, const std::string& webURL, const std::string& packageName) {
    return static_cast<int>(OpenURL(appLink, webURL, packageName));
}

AppURLOpenType AppURLUnit::OpenURL(const std::string& appLink, const std::string& webURL,
                                   const std::string& packageName) {
    if (JudgeHaveApp(packageName)) {
        engine::Debug::Log("[OpenURL] : open app");
        sdk::UrlOpenerSdk::Current().OpenURL(appLink);
        // The result says which link was handed over; it does not report whether the page
        // appeared.
        return AppURLOpenType::App;
    }
    engine::Debug::Log("[OpenURL] : open web");
    sdk::UrlOpenerSdk::Current().OpenURL(webURL);
    return AppURLOpenType::Web;
}

bool AppURLUnit::JudgeHaveApp(const std::string& packageName) {
    if (packageName.empty()) {
        return false;
    }
    return sdk::PackageQuerySdk::Current().IsPackageInstalled(packageName);
}

} // namespace game
