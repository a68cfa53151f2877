/*
 * Ties the language signals to the module's lifetime. The base class binds first and cleans last,
 * so this module's bindings are added on top of the base's and removed before them.
 */
#include "studio/core/localization/MirraLocalizationModule.h"

#include "studio/core/localization/MirraLanguageCommand.h"
#include "studio/core/localization/MirraLanguageSignals.h"

HF_REGISTER_COMPONENT(studio::MirraLocalizationModule)

namespace studio {

void MirraLocalizationModule::InitSignals() {
    MirraModuleBase::InitSignals();
    Bind<MirraLanguageSetSingal>();
    Bind<MirraLanguageUpdateSingal>();
    BindCommand<MirraLanguageSetSingal, MirraLanguageCommand>();
}

void MirraLocalizationModule::CleanSignals() {
    Unbind<MirraLanguageSetSingal>();
    Unbind<MirraLanguageUpdateSingal>();
    MirraModuleBase::CleanSignals();
}

} // namespace studio
