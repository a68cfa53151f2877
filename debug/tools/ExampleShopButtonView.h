#pragma once
// ExampleShopButtonView: the framework's example of a shop button. A click plays the general
// button sound on the Main layer and asks for the example shop (ExampleRequestOpenShopSignal);
// it asks the global debug switch first. A view of the game context; owned by the engine.
#include "framework/data/CurrencySignals.h"
#include "framework/data/CurrencyStateModel.h"
#include "framework/kernel/injection/GameView.h"
#include "framework/services/modality/ExampleShopButtonCommand.h"
#include "framework/services/sound/SoundManager.h"

#include <memory>

namespace debugtools {

class ExampleShopButtonView : public fw::GameView {
    HF_COMPONENT(ExampleShopButtonView, "debugtools::ExampleShopButtonView")
    HF_INJECTABLE(ExampleShopButtonView, fw::GameView);

public:
    ExampleShopButtonView() = default;
    ExampleShopButtonView(const ExampleShopButtonView& other) : fw::GameView(other) {}

    HF_INJECT(std::shared_ptr<fw::ExampleRequestOpenShopSignal>, openShopSignal);
    HF_INJECT(std::shared_ptr<fw::UpdateCurrencySignal>, updateCashSignal);
    HF_INJECT(std::shared_ptr<fw::SoundManager>, soundManager);
    HF_INJECT(std::shared_ptr<fw::CurrencyStateModel>, currencyStateModel);

    void OnClick();

protected:
    // Hooks the click of the object's button.
    void AddListeners() override;

private:
    bool _hooked = false;
};

} // namespace debugtools
