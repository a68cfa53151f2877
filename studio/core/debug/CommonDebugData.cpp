/*
 * Answers the game's debug switches from the settings module and lets one of them be changed at
 * run time. Each getter but the global one fetches the settings afresh through CommonDebugPayload,
 * so nothing is cached here, and a null result turns into false or a default position. Most
 * getters also require the global switch; the A/B request, the split options and the start
 * position do not.
 */
#include "studio/core/debug/CommonDebugData.h"

#include "runtime/engine/core/Engine.h"

#include <memory>

HF_REGISTER_SETTINGS_MODULE(studio::CommonDebugData)

namespace studio {

namespace {
// Without an engine there is no settings group to read.
CommonDebugSettings* CommonDebugPayload() {
    return engine::Engine::Current() ? CommonDebugData::SettingsInstance() : nullptr;
}
} // namespace

bool CommonDebugData::IsGlobalEnabled() {
    return studio::DebugSettings::IsGlobalOn();
}

bool CommonDebugData::IsABTestRequestEnabled() {
    const CommonDebugSettings* s = CommonDebugPayload();
    return s != nullptr && s->IsABTestRequestEnabled();
}

void CommonDebugData::set_IsABTestRequestEnabled(bool on) {
    CommonDebugSettings* s = CommonDebugPayload();
    // Null means either no engine or a group without this module. Only the second is handled by
    // adding a module, whose switches all start false and which the group then owns.
    if (s == nullptr) {
        studio::DebugSettings* debug =
            engine::Engine::Current() ? studio::DebugSettings::Instance() : nullptr;
        if (debug == nullptr) {
            return;
        }
        debug->AddModule(std::make_unique<CommonDebugData>());
        // Fetched again because the pointer read above was null; the test below means a lookup
        // that still fails writes nothing.
        s = CommonDebugPayload();
    }
    if (s != nullptr) {
        s->set_IsABTestRequestEnabled(on);
    }
}

bool CommonDebugData::IsGodMode() {
    const CommonDebugSettings* s = CommonDebugPayload();
    // The null test comes first, so the global switch and the flag are consulted only when
    // settings exist; the gated getters below keep the same order.
    return s != nullptr && IsGlobalEnabled() && s->godMode;
}

bool CommonDebugData::IsFpsHUDEnable() {
    const CommonDebugSettings* s = CommonDebugPayload();
    return s != nullptr && IsGlobalEnabled() && s->m_IsFpsHudEnable;
}

bool CommonDebugData::IsDebugLogEnabled() {
    const CommonDebugSettings* s = CommonDebugPayload();
    return s != nullptr && IsGlobalEnabled() && s->m_IsDebugLogEnabled;
}

bool CommonDebugData::IsNotificationTestModeEnabled() {
    const CommonDebugSettings* s = CommonDebugPayload();
    return s != nullptr && IsGlobalEnabled() && s->m_IsNotificationTestModeEnabled;
}

bool CommonDebugData::IsDebugPanelEnabled() {
    const CommonDebugSettings* s = CommonDebugPayload();
    return s != nullptr && IsGlobalEnabled() && s->m_IsDebugPanelEnabled;
}

bool CommonDebugData::IsSkipRVPopupEnabled() {
    const CommonDebugSettings* s = CommonDebugPayload();
    return s != nullptr && IsGlobalEnabled() && s->m_IsSkipRVPopupEnabled;
}

bool CommonDebugData::IsSkipInterstitialEnabled() {
    const CommonDebugSettings* s = CommonDebugPayload();
    return s != nullptr && IsGlobalEnabled() && s->m_IsSkipInterstitialEnabled;
}

bool CommonDebugData::IsFlurryLogEnabled() {
    const CommonDebugSettings* s = CommonDebugPayload();
    return s != nullptr && IsGlobalEnabled() && s->m_IsFlurryLogEnabled;
}

bool CommonDebugData::IsABTestDebugEnabled() {
    const CommonDebugSettings* s = CommonDebugPayload();
    return s != nullptr && IsGlobalEnabled() && s->m_IsABTestDebugEnabled;
}

bool CommonDebugData::OverrideSplitOption() {
    const CommonDebugSettings* s = CommonDebugPayload();
    // The global switch plays no part: with it off and this flag on, the answer is still true.
    return s != nullptr && s->m_IsOverrideSplitOption;
}

bool CommonDebugData::SplitBinaryOption() {
    const CommonDebugSettings* s = CommonDebugPayload();
    return s != nullptr && s->m_IsSplitBinary;
}

engine::Vector2 CommonDebugData::FPSHudStartPos() {
    const CommonDebugSettings* s = CommonDebugPayload();
    const CommonDebugVector2 pos = s != nullptr ? s->m_FPSHudStartPos : CommonDebugVector2{0.01f, 0.01f};
    return {pos.x, pos.y};
}

} // namespace studio
