#pragma once
// The language signals: MirraLanguageSetSingal asks for a switch to a language (MirraLanguageCommand
// runs on it), MirraLanguageUpdateSingal tells the localized views to refresh their texts. Bound by
// the localisation module in the studio's injection context.

#include "runtime/inject/Signal.h"
#include "studio/core/localization/MirraLanguage.h"

namespace studio {

class MirraLanguageSetSingal : public inject::Signal<MirraLanguage> {};
class MirraLanguageUpdateSingal : public inject::Signal<> {};

} // namespace studio
