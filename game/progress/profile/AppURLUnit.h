#pragma once
// AppURLUnit: opens a social network page in the network's app when that app is installed, else in
// the web browser, and answers which way it went. Whether the app is installed is asked of the
// device for that one package by name. Static; main thread.

#include "game/progress/profile/AppURLData.h"

#include <optional>
#include <string>

namespace game {

class AppURLUnit {
public:
    // No data: Null. Otherwise the app's page-link prefix followed by the page id, or the web
    // address; the result as an int of AppURLOpenType.
    static int Open(const std::optional<AppURLData>& data);
    static int Open(const std::string& appLink, const std::string& webURL, const std::string& packageName);
    static AppURLOpenType OpenURL(const std::string& appLink, const std::string& webURL,
                                  const std::string& packageName);
    // An empty name is never installed.
    static bool JudgeHaveApp(const std::string& packageName);
};

} // namespace game
