#pragma once
// CommonPluginSdk: the stand-in of the studio's common plug-in on Android: the device's current
// language and whether an app is installed (asked of the package manager's stand-in,
// PackageQuerySdk). One instance per engine world; main thread only.

#include <string>

namespace sdk {

class CommonPluginSdk {
public:
    static CommonPluginSdk& Current();

    std::string getCurrentLanguage() const { return language_; }
    bool isAppInstalled(const std::string& packageName) const;

    // --- Script ---
    void set_CurrentLanguage(std::string language) { language_ = std::move(language); }

private:
    std::string language_ = "en-US";
};

} // namespace sdk
