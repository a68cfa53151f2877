#pragma once
// StudioNativePluginSdk: the stand-in of the studio's native-services plug-in on Android: the
// device's country and language codes, the application's settings page, strings kept in native
// preference files, and a native alert with up to three buttons. The alert answers as the plug-in
// does, by the engine message "OnAlertViewClicked" (the pressed button's title) or
// "OnAlertViewCancelled" to its receiver object; a test presses a button by its title or cancels.
// Every call is recorded. One instance per engine world; main thread only.
//
//     auto& plugin = sdk::StudioNativePluginSdk::Current();
//     plugin.set_CountryCode("DE");
//     ... the game shows an alert ...
//     plugin.PressAlertButton("OK");

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

class StudioNativePluginSdk {
public:
    // The object the plug-in sends its answers to.
    static constexpr const char* kReceiverObject = "_Singleton_AndroidNativeBinding";

    struct Alert {
        std::string title;
        std::string message;
        std::string defaultButton;
        std::string otherButton;
        std::string thirdButton;
    };

    static StudioNativePluginSdk& Current();

    // --- What the binding calls ---
    bool HasInstance() const { return available_; }
    std::string getCountryCode() const { return countryCode_; }
    std::string getLanguageCode() const { return languageCode_; }
    void openAppSettings() { ++settingsOpened_; }
    std::string NativeGetString(const std::string& key, const std::string& file) const;
    void NativeSetString(const std::string& key, const std::string& value, const std::string& file);
    void ShowAlertView(Alert alert);

    // --- Script ---
    void set_Available(bool available) { available_ = available; }
    void set_CountryCode(std::string code) { countryCode_ = std::move(code); }
    void set_LanguageCode(std::string code) { languageCode_ = std::move(code); }
    // Sends "OnAlertViewClicked" with the title, as a press on the shown alert would (any title: a
    // test may send one the alert does not have).
    void PressAlertButton(const std::string& title) const;
    void CancelAlert() const;
    const std::vector<Alert>& Alerts() const { return alerts_; }
    int SettingsOpened() const { return settingsOpened_; }
    // The native preference files: file name to key to value.
    const std::map<std::string, std::map<std::string, std::string>>& Files() const { return files_; }

private:
    bool available_ = true;
    std::string countryCode_ = "US";
    std::string languageCode_ = "en";
    int settingsOpened_ = 0;
    std::map<std::string, std::map<std::string, std::string>> files_;
    std::vector<Alert> alerts_;
};

} // namespace sdk
