#pragma once
// AppURLConfigData: the social network apps the game can open pages in: per app, its page-link
// prefix (the app's own link scheme, to which a page id is appended) and its Android package name.
// Unknown app names read as None, whose texts are empty. Static.

#include <string>

namespace game {

class AppURLConfigData {
public:
    enum class AppID { None = 0, Facebook = 1 };

    static constexpr const char* kFacebookPagePrefix = "fb://page/";
    static constexpr const char* kFacebookPackage = "com.facebook.katana";

    static AppID GetAppID(const std::string& appName);
    static std::string GetAppPath(const std::string& appName);
    static std::string GetPackageName(const std::string& appName);
};

} // namespace game
