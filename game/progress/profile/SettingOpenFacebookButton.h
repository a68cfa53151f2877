#pragma once
// SettingOpenFacebookButton: the settings button that opens the game's community page on the
// social network, in the network's app when it is installed, else in the browser, and reports the
// click and which way the page opened. The page's id and web address are template settings. Owned
// by the engine with its screen.

#include "studio/ui/MirraUINormalButton.h"

#include <string>

namespace game {

class SettingOpenFacebookButton : public studio::MirraUINormalButton {
    HF_COMPONENT(SettingOpenFacebookButton, "game::SettingOpenFacebookButton")
public:
    SettingOpenFacebookButton() = default;
    SettingOpenFacebookButton(const SettingOpenFacebookButton&) = default;

    std::string pageId = "quillmoorfarm";
    std::string webURL = "https://www.facebook.com/quillmoorfarm";

    void OnClick() override;
};

} // namespace game
