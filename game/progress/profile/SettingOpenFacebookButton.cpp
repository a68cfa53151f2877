/*
 * Opens the community page and then reports the press twice: as an interface click, and as a
 * launch event that records whether the app or the web page was used.
 */
#include "game/progress/profile/SettingOpenFacebookButton.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNAUIInteraction.h"
#include "analytics/MirraFlurry.h"
#include "game/progress/profile/AppURLUnit.h"

namespace game {

void SettingOpenFacebookButton::OnClick() {
    studio::MirraUINormalButton::OnClick();
    // Opening comes first because its result fills the launchType parameter below.
    const AppURLData data{pageId, webURL, "facebook"};
    const auto opened = static_cast<AppURLOpenType>(AppURLUnit::Open(data));

    game::GameDDNAUIInteraction::CreateClick("Facebook_Community", "Facebook_Community").Send();

    analytics::MirraFlurry::Parameters parameters;
    parameters["socialType"] = std::string("Facebook");
    parameters["launchType"] = std::string(opened == AppURLOpenType::App ? "App" : "Web");
    // Without a manager the event is still sent, just without the base parameters.
    if (auto* manager = game::GameDDNAManager::Instance()) {
        manager->AddBaseParaments(parameters);
    }
    analytics::MirraFlurry::LogEventDeltaDNA("socialLaunch", parameters);
}

} // namespace game

HF_REGISTER_COMPONENT(game::SettingOpenFacebookButton)
