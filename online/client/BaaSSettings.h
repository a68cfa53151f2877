#pragma once
// BaaSSettings: the settings group of the game-server client ("mw_baas/baas_settings" in the
// resources, or mw_baas/baas_settings.json among the streaming assets, which deployments use to
// give the server entries and their keys). Its modules (NakamaSettings, AnonymousSignSettings,
// BufferSettings) mark themselves with IBaaSSettingsModule and name this group as theirs.

#include "studio/core/settings/SettingsGroup.h"

namespace online {

class BaaSSettings;

class BaaSSettingsProvider : public studio::SettingsGroupProvider<BaaSSettings> {
public:
    std::string SingletonResourcePath() const override { return "mw_baas/baas_settings"; }
};

class BaaSSettings : public studio::SettingsGroup<BaaSSettings, BaaSSettingsProvider> {
public:
    static constexpr const char* RESOURCE_PATH = "mw_baas/baas_settings";
    std::string GetTypeName() const override { return "online::BaaSSettings"; }
};

class IBaaSSettingsModule {
public:
    virtual ~IBaaSSettingsModule() = default;
};

// The provider of a module of BaaSSettings.
template <class TModule> class BaaSSettingsModuleProvider : public studio::SettingsModuleProvider<TModule> {
public:
    studio::ISettingsGroup* Group() override { return BaaSSettings::Instance(); }
};

} // namespace online
