/*
 * Changes the language before dispatching the update, so listeners already find the new one in
 * MirraLanguageSetting.
 */
#include "studio/core/localization/MirraLanguageCommand.h"

#include "studio/core/localization/MirraLanguageSetting.h"

namespace studio {

void MirraLanguageCommand::Execute() {
    if (languageType == MirraLanguageSetting::Language()) {
        return;
    }
    MirraLanguageSetting::SetLanguage(languageType);
    if (updateSignal) {
        updateSignal->Dispatch();
    }
}

} // namespace studio
