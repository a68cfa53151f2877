#pragma once
// LgxSettingsData: the publisher framework's settings asset, a few switches the framework's
// services read at run time. Loaded once from the built-in resource "LgxSettingsData" (a settings
// JSON with the field names below), or made with the defaults when that resource is missing or of
// another type. The asset lives for the process; Instance owns it.
#include "runtime/engine/core/Object.h"

#include <string>

namespace fw {

class LgxSettingsData : public engine::Object {
public:
    std::string GetTypeName() const override { return "fw::LgxSettingsData"; }
    static LgxSettingsData* Instance();
    // Forgets the cached object (tests only).
    static void ResetForTests();

    bool IsConnectionEnabled() const { return _isConnectionEnabled; }
    void set_IsConnectionEnabled(bool v) { _isConnectionEnabled = v; }
    bool SocialScoreRefreshCoolDownEnabled() const { return _socialScoreRefreshCoolDownEnabled; }
    void set_SocialScoreRefreshCoolDownEnabled(bool v) { _socialScoreRefreshCoolDownEnabled = v; }
    bool IsDebugEnabled() const { return _isDebugEnabled; }
    void set_IsDebugEnabled(bool v) { _isDebugEnabled = v; }
    bool IsRewardSystemEnabled() const { return _isRewardSystemEnabled; }
    void set_IsRewardSystemEnabled(bool v) { _isRewardSystemEnabled = v; }
    bool isEventSystemEnabled() const { return _isEventSystemEnabled; }
    void set_isEventSystemEnabled(bool v) { _isEventSystemEnabled = v; }
    bool IsCoreLoggerEnabled() const { return _isCoreLoggerEnabled; }
    // Also switches the core logger's Enabled.
    void set_IsCoreLoggerEnabled(bool v);
    bool IsShowingSessionStartInEditor() const { return _isShowingSessionStartInEditor; }
    void set_IsShowingSessionStartInEditor(bool v) { _isShowingSessionStartInEditor = v; }

    // "isConnectionEnabled:True" or "...:False".
    std::string ToString() const override;
    void Save() {}

    static constexpr const char* GAME_SPECIFIC_PATH = "Assets/_Game/Lumora";
    static std::string GAME_SPECIFIC_RES() { return std::string(GAME_SPECIFIC_PATH) + "/Resources"; }

    bool _isConnectionEnabled = true;
    bool _socialScoreRefreshCoolDownEnabled = true;
    bool _isDebugEnabled = true;
    bool _isRewardSystemEnabled = true;
    bool _isEventSystemEnabled = true;
    bool _isCoreLoggerEnabled = false;
    bool _isShowingSessionStartInEditor = false;
};

// The framework's fixed addresses.
struct LgxConstants {
    // The base address of the cloud storage server of remote images (a deployment setting).
    static std::string StorageServer();
};

} // namespace fw
