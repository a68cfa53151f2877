#pragma once
// DebugToolHooks: the debug tools' entry points that the layers below them call, one base::Hook
// each; the tool named beside a hook sets it from its own source. Unset (a build without the
// tools), a hook does nothing and answers false, null or empty, and the caller goes on as if the
// tool had nothing to do.

#include "runtime/base/Hook.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
template <class T> class Ref;
} // namespace engine
namespace online {
enum class BEModeType;
}
namespace debugtools {
class ProductionModeSwitch;
} // namespace debugtools
namespace studio {
struct BECheatData;
} // namespace studio

namespace studio {

struct DebugToolHooks {
    // --- The layer-2 test menu (DebugLayer2) ---
    // Registers a menu entry for the template path.
    static constinit inline base::Hook<void(const std::string& prefabsName)> AddDebugMenuEntry{
        "studio::DebugToolHooks::AddDebugMenuEntry"};
    static inline const base::HookListing kAddDebugMenuEntryListing{AddDebugMenuEntry};
    // Closes every open menu; true when one was open.
    static constinit inline base::Hook<bool()> CloseDebugMenus{"studio::DebugToolHooks::CloseDebugMenus"};
    static inline const base::HookListing kCloseDebugMenusListing{CloseDebugMenus};
    // The menu's test panels of the services, registered when the service starts: the monitoring
    // SDK's (EmbraceDebugPopup), the survey wall's (GameTapResearchTest) and the remote
    // configuration's (GameFirebaseRemoteConfigTest).
    static constinit inline base::Hook<void()> RegisterMonitoringTests{
        "studio::DebugToolHooks::RegisterMonitoringTests"};
    static inline const base::HookListing kRegisterMonitoringTestsListing{RegisterMonitoringTests};
    static constinit inline base::Hook<void()> RegisterSurveyTests{
        "studio::DebugToolHooks::RegisterSurveyTests"};
    static inline const base::HookListing kRegisterSurveyTestsListing{RegisterSurveyTests};
    static constinit inline base::Hook<void()> RegisterRemoteConfigTests{
        "studio::DebugToolHooks::RegisterRemoteConfigTests"};
    static inline const base::HookListing kRegisterRemoteConfigTestsListing{RegisterRemoteConfigTests};

    // --- The game's scenes ---
    // The testers' skill panel under the level selection (SkillDebugControl).
    static constinit inline base::Hook<void(engine::Transform* parent)> BuildSkillPanel{
        "studio::DebugToolHooks::BuildSkillPanel"};
    static inline const base::HookListing kBuildSkillPanelListing{BuildSkillPanel};
    // The training and taming settings editors (TrainingEditorControl, TamingEditorControl).
    static constinit inline base::Hook<void()> OpenTrainingEditor{
        "studio::DebugToolHooks::OpenTrainingEditor"};
    static inline const base::HookListing kOpenTrainingEditorListing{OpenTrainingEditor};
    static constinit inline base::Hook<void()> OpenTamingEditor{"studio::DebugToolHooks::OpenTamingEditor"};
    static inline const base::HookListing kOpenTamingEditorListing{OpenTamingEditor};
    // The A/B-group chooser of the cover page (ABTestDebugPopup): true when it opened, and then
    // onClose runs once it closes.
    static constinit inline base::Hook<bool(std::function<void()> onClose)> OpenABTestChooser{
        "studio::DebugToolHooks::OpenABTestChooser"};
    static inline const base::HookListing kOpenABTestChooserListing{OpenABTestChooser};

    // --- The server-mode switch of the expansion-file scene (ProductionModeSwitch) ---
    // The chosen server name; empty when none was chosen.
    static constinit inline base::Hook<std::string()> ServerModeName{
        "studio::DebugToolHooks::ServerModeName"};
    static inline const base::HookListing kServerModeNameListing{ServerModeName};
    // Whether this build takes a stored server mode or staging device id (prefsKey names it).
    static constinit inline base::Hook<bool(const char* prefsKey)> AcceptsStoredMode{
        "studio::DebugToolHooks::AcceptsStoredMode"};
    static inline const base::HookListing kAcceptsStoredModeListing{AcceptsStoredMode};
    // The switch is still watching (the scene waits for it); false for none.
    static constinit inline base::Hook<bool(const engine::Ref<debugtools::ProductionModeSwitch>& modeSwitch)>
        ModeSwitchRunning{"studio::DebugToolHooks::ModeSwitchRunning"};
    static inline const base::HookListing kModeSwitchRunningListing{ModeSwitchRunning};

    // --- The live-operations backend's testers' tools ---
    // The hidden cipher player under parent (BEModePopup).
    static constinit inline base::Hook<void(engine::Transform* parent)> CreateCipherPlayer{
        "studio::DebugToolHooks::CreateCipherPlayer"};
    static inline const base::HookListing kCreateCipherPlayerListing{CreateCipherPlayer};
    // The cheat keys the backend received (BEModePopup).
    static constinit inline base::Hook<void(const studio::BECheatData& keys)> SetCheatData{
        "studio::DebugToolHooks::SetCheatData"};
    static inline const base::HookListing kSetCheatDataListing{SetCheatData};
    // The label naming a backend mode other than the live one (BEModeGUI).
    static constinit inline base::Hook<void(online::BEModeType mode)> ShowModeLabel{
        "studio::DebugToolHooks::ShowModeLabel"};
    static inline const base::HookListing kShowModeLabelListing{ShowModeLabel};
    // The on-screen log overlay, showing the lines that start with filter (BEDebug); true when it is
    // there and receives the log.
    static constinit inline base::Hook<bool(const std::string& filter)> InstallLogOverlay{
        "studio::DebugToolHooks::InstallLogOverlay"};
    static inline const base::HookListing kInstallLogOverlayListing{InstallLogOverlay};
};

} // namespace studio
