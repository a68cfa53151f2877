#pragma once
// GameSettings: the settings group of the game's services ("mw/game_settings" in the resources, or
// mw/game_settings.json among the streaming assets). Service modules of this group implement the
// marker IGameSettingsModule and name GameSettings::Instance() as their group.

#include "studio/core/settings/SettingsGroup.h"

namespace studio {

class GameSettings;

class GameSettingsProvider : public SettingsGroupProvider<GameSettings> {
public:
    std::string SingletonResourcePath() const override { return "mw/game_settings"; }
};

class GameSettings : public SettingsGroup<GameSettings, GameSettingsProvider> {
public:
    static constexpr const char* RESOURCE_PATH = "mw/game_settings";
    std::string GetTypeName() const override { return "studio::GameSettings"; }
};

class IGameSettingsModule {
public:
    virtual ~IGameSettingsModule() = default;
};

// The provider of a module of GameSettings.
template <class TModule> class GameSettingsModuleProvider : public SettingsModuleProvider<TModule> {
public:
    ISettingsGroup* Group() override { return GameSettings::Instance(); }
};

} // namespace studio
