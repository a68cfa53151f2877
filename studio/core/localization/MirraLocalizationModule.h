#pragma once
// MirraLocalizationModule: the studio module of the language switch. It binds the language signals
// (MirraLanguageSetSingal, MirraLanguageUpdateSingal) into the game context and runs
// MirraLanguageCommand on the set signal; cleaning unbinds the two signals. The start module adds
// it as a sub-module; the module container owns it.

#include "studio/core/modules/MirraModuleBase.h"

namespace studio {

class MirraLocalizationModule : public MirraModuleBase {
    HF_COMPONENT(MirraLocalizationModule, "studio::MirraLocalizationModule")
    HF_INJECTABLE(MirraLocalizationModule, MirraModuleBase);

public:
    MirraLocalizationModule() = default;
    MirraLocalizationModule(const MirraLocalizationModule&) = default;

protected:
    void InitSignals() override;
    void CleanSignals() override;
};

} // namespace studio
