#pragma once
// AndroidMultiplayerView: the three buttons of turn-based play (quick match, invite, wait for an
// invitation); each only raises its request signal. A view of the game context; owned by the
// engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/net/MultiplayerSignals.h"

#include <memory>

namespace fw {

class AndroidMultiplayerView : public GameView {
    HF_COMPONENT(AndroidMultiplayerView, "fw::AndroidMultiplayerView")
    HF_INJECTABLE(AndroidMultiplayerView, GameView);

public:
    AndroidMultiplayerView() = default;
    AndroidMultiplayerView(const AndroidMultiplayerView& other) : GameView(other) {}

    HF_INJECT(std::shared_ptr<RequestMultiplayerQuickMatchSignal>, multiplayerQuickMatch);
    HF_INJECT(std::shared_ptr<RequestMultiplayerInviteSignal>, multiplayerInvite);
    HF_INJECT(std::shared_ptr<RequestMultiplayerWaitingRoomSignal>, multiplayerWaitForInvite);

    void OnQuickMatchClick() { multiplayerQuickMatch->Dispatch(); }
    void OnInviteClick() { multiplayerInvite->Dispatch(); }
    void OnWaitingForInviteClick() { multiplayerWaitForInvite->Dispatch(); }
};

} // namespace fw
