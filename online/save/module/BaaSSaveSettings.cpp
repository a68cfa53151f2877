/*
 * Answers the cloud save's timing, cross-link and platform questions from the settings record in
 * force. Each getter looks that record up on every call and keeps nothing in between, so a record
 * that appears later is used from then on. When there is none, the interval getters share one
 * fallback record, while the cross-link mode and the platform list have answers of their own.
 */
#include "online/save/module/BaaSSaveSettings.h"

#include "online/client/BaaSManager.h"
#include "runtime/engine/core/Engine.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <memory>

HF_REGISTER_SETTINGS_MODULE(online::BaaSSaveSettings)

namespace online {

namespace {

struct SaveSettingsFallbackLog {
    bool logged = false;
};

// The missing module is logged once per engine world, so the retry loops do not flood the log.
const BaaSSaveSettings::Settings& FallbackRecord(const char* getter) {
    // Built on first use and kept for the process, so the returned reference stays valid after the
    // call.
    static const BaaSSaveSettings::Settings defaults{};
    // The world state is touched only while an engine exists, so a call without one gets the
    // defaults and logs nothing. One flag serves all getters: if AuthRetryInterval falls back
    // first, a later fallback of AuthCheckInterval stays silent.
    if (engine::Engine::Current() != nullptr && !studio::detail::World<SaveSettingsFallbackLog>().logged) {
        studio::detail::World<SaveSettingsFallbackLog>().logged = true;
        BaaSManager::Instance()->Logger().LogWarning(std::string("BaaSSaveSettings->") + getter +
                                                     ": no settings instance, using the record defaults");
    }
    return defaults;
}

} // namespace

std::vector<BaaSSavePlatformSettings> BaaSSaveSettingsData::DefaultPlatformSettings() {
    return {
        {"ios",
         {"ios_default",
          std::vector<BaaSSaveFeature>{BaaSSaveFeature::Authentication, BaaSSaveFeature::KickOut},
          std::vector<SignMode>{SignMode::Facebook, SignMode::Apple}}},
        {"gp",
         {"gp_default",
          std::vector<BaaSSaveFeature>{BaaSSaveFeature::Authentication, BaaSSaveFeature::DataSync,
                                       BaaSSaveFeature::SocialSign, BaaSSaveFeature::KickOut},
          std::vector<SignMode>{SignMode::Facebook}}},
    };
}

const BaaSSaveSettings::Settings* BaaSSaveSettings::Current() {
    return engine::Engine::Current() != nullptr ? SettingsInstance() : nullptr;
}

BaaSSaveSettings::Settings* BaaSSaveSettings::Editable() {
    if (engine::Engine::Current() == nullptr) {
        return nullptr;
    }
    if (Settings* s = SettingsInstance()) {
        return s;
    }
    // The group takes ownership of the new module, so its record is looked up afresh and not
    // through the pointer handed over.
    BaaSSettings::Instance()->AddModule(std::make_unique<BaaSSaveSettings>());
    return SettingsInstance();
}

float BaaSSaveSettings::AuthRetryInterval() {
    const Settings* s = Current();
    // Both branches are const lvalues, so the conditional picks a record by reference and copies
    // none.
    return (s != nullptr ? *s : FallbackRecord("AuthRetryInterval")).RetryAuthInterval();
}

float BaaSSaveSettings::AuthCheckInterval() {
    const Settings* s = Current();
    return (s != nullptr ? *s : FallbackRecord("AuthCheckInterval")).CheckAuthInterval();
}

float BaaSSaveSettings::AuthExpireOffset() {
    const Settings* s = Current();
    return (s != nullptr ? *s : FallbackRecord("AuthExpireOffset")).SessionExpireOffset();
}

float BaaSSaveSettings::SummaryRetryInterval() {
    const Settings* s = Current();
    return (s != nullptr ? *s : FallbackRecord("SummaryRetryInterval")).RetrySummaryInterval();
}

online::CrossLinkMode BaaSSaveSettings::CrossLinkMode() {
    const Settings* s = Current();
    // This fallback repeats the record's own default for crossLink and has to change with it;
    // unlike the interval getters it logs nothing.
    return s != nullptr ? s->CrossLink() : CrossLinkMode::CrossDevice;
}

float BaaSSaveSettings::KickerListenRetryInterval() {
    const Settings* s = Current();
    return (s != nullptr ? *s : FallbackRecord("KickerListenRetryInterval")).ListenRetryInterval();
}

std::optional<std::vector<BaaSSavePlatformSettings>> BaaSSaveSettings::SavePlatformSettings() {
    const Settings* s = Current();
    if (s == nullptr) {
        return std::nullopt;
    }
    return s->PlatformSettings();
}

} // namespace online
