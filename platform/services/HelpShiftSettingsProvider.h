#pragma once
// HelpShiftSettingsProvider: finds the customer-support settings module in the game's settings group.

#include "studio/core/settings/GameSettings.h"

namespace platform {

class HelpShiftSettings;

class HelpShiftSettingsProvider : public studio::GameSettingsModuleProvider<HelpShiftSettings> {};

} // namespace platform
