#pragma once
// EnergyCounterView: shows the player's energy: the amount, one of three displays (full, partial,
// empty: the objects listed for each are shown, the others hidden) and a countdown to the next unit
// refreshed once a second ("Full" when the energy is full). It updates whenever energy is charged
// or spent, and restarts its countdown each time it is enabled. A view of the main context; owned
// by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/EnergySystemService.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Text;
}

namespace fw {

class EnergyCounterView : public MainView {
    HF_COMPONENT(EnergyCounterView, "fw::EnergyCounterView")
    HF_INJECTABLE(EnergyCounterView, MainView);

public:
    EnergyCounterView() = default;
    EnergyCounterView(const EnergyCounterView& other)
        : MainView(other), fullEnergyList(other.fullEnergyList), partialEnergyList(other.partialEnergyList),
          emptyEnergyList(other.emptyEnergyList), energyCounter(other.energyCounter),
          timerCounter(other.timerCounter) {}

    HF_INJECT(std::shared_ptr<EnergySystemService>, energySystemService);
    HF_INJECT(std::shared_ptr<EnergyChargeCompleteSignal>, energyChargeCompleteSignal);
    HF_INJECT(std::shared_ptr<EnergyConsumedCompleteSignal>, energyConsumedCompleteSignal);

    // Scene fields.
    std::vector<engine::Ref<engine::GameObject>> fullEnergyList;
    std::vector<engine::Ref<engine::GameObject>> partialEnergyList;
    std::vector<engine::Ref<engine::GameObject>> emptyEnergyList;
    engine::Ref<engine::Text> energyCounter;
    engine::Ref<engine::Text> timerCounter;

    void OnEnable() override;
    // Reads the amount and sets the counter and the display.
    void GetEnergyAndHandleUI();

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Routine CountDown();
    inject::ListenerId _chargeListener = 0;
    inject::ListenerId _consumeListener = 0;
};

} // namespace fw
