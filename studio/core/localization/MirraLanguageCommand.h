#pragma once
// MirraLanguageCommand: runs on MirraLanguageSetSingal. Switching to another language saves and
// applies it and tells the views to refresh; asking for the current language does nothing (no
// reload, no refresh). Made afresh by the command binder for every dispatch.

#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"
#include "studio/core/localization/MirraLanguageSignals.h"

#include <memory>

namespace studio {

class MirraLanguageCommand : public inject::Command {
    HF_INJECTABLE(MirraLanguageCommand);

public:
    HF_INJECT(MirraLanguage, languageType);
    HF_INJECT(std::shared_ptr<MirraLanguageUpdateSingal>, updateSignal);

    void Execute() override;
};

} // namespace studio
