#pragma once
// The example shop wiring: ExampleRequestOpenShopSignal asks for the example shop popup, and
// ExampleShopButtonCommand, bound to that signal, adds the modal "GamePopups/ExampleShopModal"
// through the modality manager, moving the popup that shows to the background. The command is made
// by the command binder for each dispatch.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "runtime/inject/Signal.h"

#include <memory>

namespace fw {

class ExampleRequestOpenShopSignal : public inject::Signal<> {};

class ExampleShopButtonCommand : public fw::GameCommand {
    HF_INJECTABLE(ExampleShopButtonCommand, fw::GameCommand);

public:
    static constexpr const char* kTemplatePath = "GamePopups/ExampleShopModal";

    HF_INJECT(std::shared_ptr<fw::IModalityManager>, modalityManager);

    void Execute() override;
};

} // namespace fw
