#pragma once
// RewardButtonView: the base of buttons that offer timed rewards. Claims are judged on the game's
// clock, so when the application comes back from a pause the view asks for the server time again.
// Lives in the game context; owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/IServerTime.h"

#include <memory>

namespace fw {

class RewardButtonView : public GameView {
    HF_COMPONENT(RewardButtonView, "fw::RewardButtonView")
    HF_INJECTABLE(RewardButtonView, GameView);

public:
    RewardButtonView() = default;
    RewardButtonView(const RewardButtonView& other) : GameView(other) {}

    HF_INJECT(std::shared_ptr<IServerTime>, serverTime);

    // On resume: refreshes the server time; nothing on pause.
    void OnApplicationPause(bool paused) override;
};

} // namespace fw
