#pragma once
// AppURLData: a page to open on a social network: the page's id inside the network's app, its web
// address, and which app ("facebook"). A plain value.

#include <string>

namespace game {

struct AppURLData {
    std::string appPage;
    std::string webURL;
    std::string appName;
};

// How a link was opened.
enum class AppURLOpenType { Null = 0, Web = 1, App = 2 };

} // namespace game
