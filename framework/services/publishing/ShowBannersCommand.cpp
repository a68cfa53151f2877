/*
 * Decides in one pass whether to start the banners, so the command never retains itself.
 */
#include "framework/services/publishing/ShowBannersCommand.h"

#include "framework/data/SettingsStateModel.h"

namespace fw {

void ShowBannersCommand::Execute() {
    const bool active = bannerAds && bannerAds->IsActive();
    // Without a settings model, ads count as allowed.
    const bool showingAds = !settingsStateModel || settingsStateModel->ShowingAds();
    Log(std::string("ShowBannersCommand - Banners Active: ") + (active ? "True" : "False") +
        " ShowingAds: " + (showingAds ? "True" : "False"));
    if (active && showingAds) {
        bannerAds->Show().Done();
    }
}

} // namespace fw
