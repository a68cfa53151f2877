#pragma once
// AdQualitySettingsProvider: finds the ad-quality settings module in the game's settings group.

#include "studio/core/settings/GameSettings.h"

namespace platform {

class AdQualitySettings;

class AdQualitySettingsProvider : public studio::GameSettingsModuleProvider<AdQualitySettings> {};

} // namespace platform
