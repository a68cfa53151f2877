#pragma once
// MultiplayerButtonView: one button asking for a multiplayer match; offline it shows the
// no-connection dialog instead. A view of the main context; owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/net/MultiplayerSignals.h"
#include "framework/net/NetworkCheck.h"

#include <memory>

namespace fw {

class MultiplayerButtonView : public MainView {
    HF_COMPONENT(MultiplayerButtonView, "fw::MultiplayerButtonView")
    HF_INJECTABLE(MultiplayerButtonView, MainView);

public:
    MultiplayerButtonView() = default;
    MultiplayerButtonView(const MultiplayerButtonView& other) : MainView(other) {}

    HF_INJECT(std::shared_ptr<RequestMultiplayerMatchSignal>, requestMultiplayerMatchSignal);
    HF_INJECT(std::shared_ptr<NetworkCheck>, networkCheck);

    void OnClick();
};

} // namespace fw
