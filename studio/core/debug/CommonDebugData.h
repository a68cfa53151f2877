#pragma once
// CommonDebugData: the game's developer switches, a debug-data module of the debug settings group
// (asset "debug/debug_settings", or its JSON override among the streaming assets). The group's
// IsEnabled is the global debug switch that gates most switches; the A/B request switch is read
// without it. Every field starts false: only the settings turn a switch on. The module belongs to
// the settings group.

#include "runtime/engine/math/Vector2.h"
#include "runtime/json/JsonFields.h"
#include "studio/core/settings/DebugSettings.h"

namespace studio {

// A point as the settings asset stores it: {"x": .., "y": ..}.
struct CommonDebugVector2 {
    float x = 0.0f;
    float y = 0.0f;

    HF_JSON_FIELDS(CommonDebugVector2, x, y)
};

// The switches, under the keys the settings asset stores them by.
struct CommonDebugSettings : studio::SettingsModule::SettingsBase {
    bool godMode = false;
    bool m_IsSkipRVPopupEnabled = false;
    bool m_IsFpsHudEnable = false;
    bool m_IsNotificationTestModeEnabled = false;
    bool m_IsSkipInterstitialEnabled = false;
    bool m_IsFlurryLogEnabled = false;
    bool m_IsDebugLogEnabled = false;
    bool m_IsDebugPanelEnabled = false;
    bool m_IsABTestDebugEnabled = false;
    bool m_IsABTestRequestEnabled = false;
    bool m_IsOverrideSplitOption = false;
    bool m_IsSplitBinary = false;
    // The frame-rate display's start, as fractions of the screen's width and height.
    CommonDebugVector2 m_FPSHudStartPos{0.01f, 0.01f};

    bool GodMode() const { return godMode; }
    bool IsSkipRVPopupEnabled() const { return m_IsSkipRVPopupEnabled; }
    bool IsFpsHudEnable() const { return m_IsFpsHudEnable; }
    CommonDebugVector2 FPSHudStartPos() const { return m_FPSHudStartPos; }
    bool IsNotificationTestModeEnabled() const { return m_IsNotificationTestModeEnabled; }
    bool IsSkipInterstitialEnabled() const { return m_IsSkipInterstitialEnabled; }
    bool IsFlurryLogEnabled() const { return m_IsFlurryLogEnabled; }
    bool IsDebugLogEnabled() const { return m_IsDebugLogEnabled; }
    bool IsDebugPanelEnabled() const { return m_IsDebugPanelEnabled; }
    bool IsABTestDebugEnabled() const { return m_IsABTestDebugEnabled; }
    bool IsABTestRequestEnabled() const { return m_IsABTestRequestEnabled; }
    void set_IsABTestRequestEnabled(bool on) { m_IsABTestRequestEnabled = on; }
    bool IsOverrideSplitOption() const { return m_IsOverrideSplitOption; }
    void set_IsOverrideSplitOption(bool on) { m_IsOverrideSplitOption = on; }
    bool IsSplitBinaryOption() const { return m_IsSplitBinary; }
    void set_IsSplitBinaryOption(bool on) { m_IsSplitBinary = on; }

    HF_JSON_FIELDS(CommonDebugSettings, godMode, m_IsSkipRVPopupEnabled, m_IsFpsHudEnable,
                   m_IsNotificationTestModeEnabled, m_IsSkipInterstitialEnabled, m_IsFlurryLogEnabled,
                   m_IsDebugLogEnabled, m_IsDebugPanelEnabled, m_IsABTestDebugEnabled,
                   m_IsABTestRequestEnabled, m_IsOverrideSplitOption, m_IsSplitBinary, m_FPSHudStartPos)
};

class CommonDebugData : public studio::ModuleDebugData<CommonDebugData, CommonDebugSettings> {
    HF_SETTINGS_MODULE_TYPE("debugtools::CommonDebugData")
public:
    using Settings = CommonDebugSettings;
    // The name of the A/B-test debug popup (ComABTestDebugPopup), whose closing the cover page waits for.
    static constexpr const char* kABTestPopupName = "ComABTestDebugPopup";

    // The debug settings group's global switch. A build that is not a development build keeps it
    // off whatever its settings asset or override says.
    static bool IsGlobalEnabled();
    // Whether the A/B tests ask for their groups (else they play the default group at once);
    // false without the module. Not gated by the global switch.
    static bool IsABTestRequestEnabled();
    // Writes the switch in memory only; a group without the module gets one holding it.
    static void set_IsABTestRequestEnabled(bool on);
    // God mode: a development build with the global switch and its own flag on; false without the
    // module. A shipped build never shows debug objects whatever its settings asset says.
    static bool IsGodMode();
    // The frame-rate display is shown: the global switch and its own flag are both on.
    static bool IsFpsHUDEnable();
    // Extra diagnostic lines are written: the global switch and its own flag are both on.
    static bool IsDebugLogEnabled();
    // The local notifications fire at fixed test moments: the global switch and its own flag are on.
    static bool IsNotificationTestModeEnabled();
    // Debug panels (the map's and dressage scene's debug popup) act: a development build with the
    // global switch and its own flag on.
    static bool IsDebugPanelEnabled();
    // Rewarded-video buttons open the skip popup in place of a video.
    static bool IsSkipRVPopupEnabled();
    // The ads control refuses every interstitial.
    static bool IsSkipInterstitialEnabled();
    // The analytics facade echoes every event to the error log.
    static bool IsFlurryLogEnabled();
    // The cover page opens the A/B-test debug popup before its A/B pre-check.
    static bool IsABTestDebugEnabled();
    // The split-option switches, read whatever the global switch; false without the module.
    static bool OverrideSplitOption();
    static bool SplitBinaryOption();
    // Where the frame-rate display starts; read whatever the global switch. (0.01, 0.01) without
    // the module.
    static engine::Vector2 FPSHudStartPos();
};

} // namespace studio
