#pragma once
// AchievementsButtonView: the button that opens the games service's achievements; it decides like
// LeaderboardButtonView (sound, connection, sign-in) and sends RequestShowAchievementsSignal. A
// view of the main context; owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/KernelServices.h"
#include "framework/services/social/SocialSignals.h"
#include "framework/services/sound/SoundManager.h"

#include <memory>

namespace fw {

class AchievementsButtonView : public MainView {
    HF_COMPONENT(AchievementsButtonView, "fw::AchievementsButtonView")
    HF_INJECTABLE(AchievementsButtonView, MainView);

public:
    AchievementsButtonView() = default;
    AchievementsButtonView(const AchievementsButtonView& other) : MainView(other) {}

    HF_INJECT(std::shared_ptr<RequestShowAchievementsSignal>, showAchievementsSignal);
    HF_INJECT(std::shared_ptr<NetworkCheck>, networkCheck);
    HF_INJECT(std::shared_ptr<ISocialService>, socialService);
    HF_INJECT(std::shared_ptr<SoundManager>, soundManager);

    // The button's click.
    void OnClick();

protected:
    // Hooks the click of the object's button.
    void AddListeners() override;

private:
    bool _hooked = false;
};

} // namespace fw
