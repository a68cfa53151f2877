#pragma once
// LeaderboardButtonView: the button that opens the games service's leaderboards. A click plays the
// general button sound; without a connection it shows the no-connection dialog, while the player
// is not signed in it asks for a sign-in (on the iPhone also telling the player the games service
// is not connected) and shows nothing, and otherwise it sends RequestShowLeaderboardSignal. A view
// of the main context; owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/KernelServices.h"
#include "framework/services/social/SocialSignals.h"
#include "framework/services/sound/SoundManager.h"

#include <memory>

namespace fw {

class LeaderboardButtonView : public MainView {
    HF_COMPONENT(LeaderboardButtonView, "fw::LeaderboardButtonView")
    HF_INJECTABLE(LeaderboardButtonView, MainView);

public:
    LeaderboardButtonView() = default;
    LeaderboardButtonView(const LeaderboardButtonView& other) : MainView(other) {}

    HF_INJECT(std::shared_ptr<RequestShowLeaderboardSignal>, showLeaderboardSignal);
    HF_INJECT(std::shared_ptr<NetworkCheck>, networkCheck);
    HF_INJECT(std::shared_ptr<SoundManager>, soundManager);
    HF_INJECT(std::shared_ptr<ISocialService>, socialService);

    // The button's click.
    void OnClick();

protected:
    // Hooks the click of the object's button.
    void AddListeners() override;

private:
    bool _hooked = false;
};

} // namespace fw
