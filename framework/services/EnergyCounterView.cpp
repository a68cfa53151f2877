/*
 * Draws the player's energy and, while enabled, keeps its timer text moving. OnEnable draws once
 * and starts CountDown; the charge and consume signals redraw the amount in between. CountDown is
 * more than display: asking the service for the time left also credits the units earned so far,
 * and the resulting charge signal comes back into GetEnergyAndHandleUI.
 */
#include "framework/services/EnergyCounterView.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/Text.h"

#include <string>

namespace fw {

namespace {
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool visible) {
    for (const auto& ref : objects) {
        // List entries that are unset or whose object is gone are skipped.
        if (engine::GameObject* go = ref.get()) {
            go->SetActive(visible);
        }
    }
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) {
        t->set_text(value);
    }
}
} // namespace

void EnergyCounterView::OnEnable() {
    MainView::OnEnable();
    engine::Debug::Log(Tag() + ": OnEnable - Updating UI & Restarting counter");
    GetEnergyAndHandleUI();
    StartCoroutine(CountDown(), "CountDown");
}

void EnergyCounterView::GetEnergyAndHandleUI() {
    if (!energySystemService) {
        return;
    }
    EnergySystemService& energy = *energySystemService;
    const int amount = energy.EnergyAmount();
    if (amount == 0) {
        SetText(energyCounter, std::to_string(amount));
        ShowAll(fullEnergyList, false);
        ShowAll(partialEnergyList, false);
        ShowAll(emptyEnergyList, true);
    }
    if (amount == energy.MaxEnergy()) {
        SetText(energyCounter, std::to_string(amount));
        SetText(timerCounter, "Full");
        ShowAll(fullEnergyList, true);
        ShowAll(partialEnergyList, false);
        ShowAll(emptyEnergyList, false);
    }
    // Partial means neither zero nor the maximum, so with a maximum of 5 both 3 and an overcharged
    // 7 land here. The timer text is left to CountDown.
    if (energy.IsEnergyPartial()) {
        SetText(energyCounter, std::to_string(amount));
        ShowAll(fullEnergyList, false);
        ShowAll(partialEnergyList, true);
        ShowAll(emptyEnergyList, false);
    }
}

engine::Routine EnergyCounterView::CountDown() {
    while (energySystemService) {
        // Full is tested first, so the service is not asked for a time left when there is no next
        // unit to wait for.
        if (energySystemService->IsEnergyFull()) {
            SetText(timerCounter, "Full");
        } else {
            SetText(timerCounter, energySystemService->TimeLeftUntilNextCharge());
        }
        co_yield engine::WaitForSeconds(1.0f);
    }
}

void EnergyCounterView::AddListeners() {
    MainView::AddListeners();
    if (energyChargeCompleteSignal) {
        // The callback captures this, so the id is kept for RemoveListeners; a listener left
        // behind would call into a destroyed view.
        _chargeListener = energyChargeCompleteSignal->AddListener([this] { GetEnergyAndHandleUI(); });
    }
    if (energyConsumedCompleteSignal) {
        _consumeListener = energyConsumedCompleteSignal->AddListener([this] { GetEnergyAndHandleUI(); });
    }
}

void EnergyCounterView::RemoveListeners() {
    if (energyChargeCompleteSignal) {
        energyChargeCompleteSignal->RemoveListener(_chargeListener);
    }
    if (energyConsumedCompleteSignal) {
        energyConsumedCompleteSignal->RemoveListener(_consumeListener);
    }
    MainView::RemoveListeners();
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::EnergyCounterView)
