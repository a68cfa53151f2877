#pragma once
// The settings popup: RequestOpenSettingsSignal asks for it, and OpenSettingCommand, bound to that
// signal, adds the masked modal "GamePopups/SettingsModal" over whatever is showing. The command is
// made by the command binder for each dispatch.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "runtime/inject/Signal.h"

#include <memory>

namespace fw {

class RequestOpenSettingsSignal : public inject::Signal<> {};

class OpenSettingCommand : public GameCommand {
    HF_INJECTABLE(OpenSettingCommand, GameCommand);

public:
    static constexpr const char* TemplatePath = "GamePopups/SettingsModal";

    HF_INJECT(std::shared_ptr<IModalityManager>, modalityManager);
    void Execute() override;
};

} // namespace fw
