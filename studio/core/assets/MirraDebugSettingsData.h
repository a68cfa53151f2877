#pragma once
// MirraDebugSettingsData: the studio's debug switches and its two on-demand-resource settings, an
// asset "MirraDebugSettingsData" of the resources (a fresh one in memory when there is none). The
// switches are write-only in a release build: every Is...Enabled reads false, whatever is stored.
// The resource manager's debug log reads IsResourceLogEnabled. Instance: one per engine.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/json/JsonFields.h"
#include "studio/ui/MirraOptionalVector2Property.h"

namespace studio {

class MirraDebugSettingsData : public engine::Object {
public:
    bool _isResourceLogEnabled = false;
    float _virtualODRDownloadTime = 1.0f;
    bool m_IsGlobalEnabled = true;
    bool m_IsGodModeEnabled = false;
    bool m_IsSkipRVPopupEnabled = false;
    // Not in the asset file (the engine has no JSON form of a position yet); set in code.
    MirraOptionalVector2Property m_IsFPSHudEnabled;
    bool m_IsNotificationTestModeEnabled = false;
    bool m_IsSkipInterstitialEnabled = false;
    bool m_IsDebugStoreMode = false;
    bool m_IsFlurryLogEnabled = false;
    bool m_IsDebugLogEnabled = false;
    bool isOdrEnable = true;

    std::string GetTypeName() const override { return "studio::MirraDebugSettingsData"; }

    static MirraDebugSettingsData* Instance();

    bool IsOdrEnabled() const { return isOdrEnable; }
    void set_IsOdrEnabled(bool v) { isOdrEnable = v; }
    float VirtualODRDownloadTime() const { return _virtualODRDownloadTime; }
    void set_VirtualODRDownloadTime(float v) { _virtualODRDownloadTime = v; }
    // The frame-rate display's start position; zero while the position is not used.
    engine::Vector2 FPSHudStartPos() const { return m_IsFPSHudEnabled.Value(); }
    // Dropped while the position is not used.
    void set_FPSHudStartPos(engine::Vector2 p) { m_IsFPSHudEnabled.set_Value(p); }

    bool IsResourceLogEnabled() const { return false; }
    void set_IsResourceLogEnabled(bool v) { _isResourceLogEnabled = v; }
    bool IsGlobalEnabled() const { return false; }
    void set_IsGlobalEnabled(bool v) { m_IsGlobalEnabled = v; }
    bool IsGodModeEnabled() const { return false; }
    void set_IsGodModeEnabled(bool v) { m_IsGodModeEnabled = v; }
    bool IsSkipRVPopupEnabled() const { return false; }
    void set_IsSkipRVPopupEnabled(bool v) { m_IsSkipRVPopupEnabled = v; }
    bool IsFPSHudEnabled() const { return false; }
    void set_IsFPSHudEnabled(bool v) { m_IsFPSHudEnabled.set_Used(v); }
    bool IsNotificationTestModeEnabled() const { return false; }
    void set_IsNotificationTestModeEnabled(bool v) { m_IsNotificationTestModeEnabled = v; }
    bool IsSkipInterstitialEnabled() const { return false; }
    void set_IsSkipInterstitialEnabled(bool v) { m_IsSkipInterstitialEnabled = v; }
    bool IsDebugStoreMode() const { return false; }
    void set_IsDebugStoreMode(bool v) { m_IsDebugStoreMode = v; }
    bool IsFlurryLogEnabled() const { return false; }
    void set_IsFlurryLogEnabled(bool v) { m_IsFlurryLogEnabled = v; }
    bool IsDebugLogEnabled() const { return false; }
    void set_IsDebugLogEnabled(bool v) { m_IsDebugLogEnabled = v; }

    void Save() {}

    HF_JSON_FIELDS(MirraDebugSettingsData, _isResourceLogEnabled, _virtualODRDownloadTime, m_IsGlobalEnabled,
                   m_IsGodModeEnabled, m_IsSkipRVPopupEnabled, m_IsNotificationTestModeEnabled,
                   m_IsSkipInterstitialEnabled, m_IsDebugStoreMode, m_IsFlurryLogEnabled, m_IsDebugLogEnabled,
                   isOdrEnable)
};

// Marks an enumeration field to be edited as a set of flags; no behaviour at run time.
struct EnumFlagAttribute {
    std::string DisplayName;
};
// Shows a field read-only in the editor; no behaviour at run time.
struct ReadOnlyAttribute {
    bool OnlyOnPlayMode = false;
};

} // namespace studio
