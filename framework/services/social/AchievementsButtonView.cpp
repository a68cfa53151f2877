/*
 * Leaves both the hooking and the click's decision to SocialScreenButton, as LeaderboardButtonView
 * does, and supplies the button's name, the services and the action to run.
 */
#include "framework/services/social/AchievementsButtonView.h"

#include "framework/services/social/SocialScreenButton.h"

namespace fw {

void AchievementsButtonView::AddListeners() {
    MainView::AddListeners();
    SocialScreenButton::Hook(*this, _hooked,
                             [](MainView& view) { static_cast<AchievementsButtonView&>(view).OnClick(); });
}

void AchievementsButtonView::OnClick() {
    SocialScreenButton::Click("AchievementsButton", false, networkCheck.get(), socialService.get(),
                              soundManager.get(), [this] {
                                  // Checked when the action runs, so a view without an injected
                                  // signal sends nothing.
                                  if (showAchievementsSignal) {
                                      showAchievementsSignal->Dispatch();
                                  }
                              });
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::AchievementsButtonView)
