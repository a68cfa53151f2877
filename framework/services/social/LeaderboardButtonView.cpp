/*
 * Supplies SocialScreenButton with the leaderboard button's name, services and signal; the shared
 * helper hooks the click and decides whether the signal is sent.
 */
#include "framework/services/social/LeaderboardButtonView.h"

#include "framework/services/social/SocialScreenButton.h"

namespace fw {

void LeaderboardButtonView::AddListeners() {
    MainView::AddListeners();
    // The hook hands back a MainView; the cast holds because the view hooked is this one.
    SocialScreenButton::Hook(*this, _hooked,
                             [](MainView& view) { static_cast<LeaderboardButtonView&>(view).OnClick(); });
}

void LeaderboardButtonView::OnClick() {
    SocialScreenButton::Click("LeaderBoardButton", true, networkCheck.get(), socialService.get(),
                              soundManager.get(), [this] {
                                  if (showLeaderboardSignal) {
                                      showLeaderboardSignal->Dispatch();
                                  }
                              });
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::LeaderboardButtonView)
