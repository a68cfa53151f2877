#pragma once
// RateUsView: the framework's rate-us modal. When it starts it notes the prompt's display time in
// the rate-us record; its close, later and rate buttons give the player's answer to the rate-us
// service (close and later with the never-ask toggle's state, rate always as never-ask). A view of
// the main context; owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "framework/services/rateus/RateUsStateModel.h"
#include "runtime/engine/core/Ref.h"

#include <memory>

namespace engine {
class Toggle;
}

namespace fw {

class RateUsView : public MainView {
    HF_COMPONENT(RateUsView, "fw::RateUsView")
    HF_INJECTABLE(RateUsView, MainView);

public:
    RateUsView() = default;
    RateUsView(const RateUsView& other) : MainView(other), NeverShowToggle(other.NeverShowToggle) {}

    HF_INJECT(std::shared_ptr<IRateUsService>, rateUsService);
    HF_INJECT(std::shared_ptr<RateUsStateModel>, rateUsModel);

    // Editor field: the "don't ask again" toggle; none reads as off.
    engine::Ref<engine::Toggle> NeverShowToggle;

    void Start() override;
    void OnCloseClicked();
    void OnLaterClicked();
    void OnRateClicked();

private:
    bool NeverShowChecked() const;
};

} // namespace fw
