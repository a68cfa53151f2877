#pragma once
// DebugToolHooks: the debug tools' entry points that the layers below them call, one DebugHook
// each; the tool named beside a hook sets it from its own source. Unset (a build without the
// tools), a hook does nothing and answers false, null or empty, and the caller goes on as if the
// tool had nothing to do.

#include "studio/core/debug/DebugHook.h"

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
struct BECheatData;
class ProductionModeSwitch;
} // namespace debugtools

namespace studio {

struct DebugToolHooks {
    // --- The layer-2 test menu (DebugLayer2) ---
    // Registers a menu entry for the template path.
    using AddDebugMenuEntry = DebugHook<struct AddDebugMenuEntryTag, void(const std::string& prefabsName)>;
    // Closes every open menu; true when one was open.
    using CloseDebugMenus = DebugHook<struct CloseDebugMenusTag, bool()>;
    // The menu's test panels of the services, registered when the service starts: the monitoring
    // SDK's (EmbraceDebugPopup), the survey wall's (GameTapResearchTest) and the remote
    // configuration's (GameFirebaseRemoteConfigTest).
    using RegisterMonitoringTests = DebugHook<struct RegisterMonitoringTestsTag, void()>;
    using RegisterSurveyTests = DebugHook<struct RegisterSurveyTestsTag, void()>;
    using RegisterRemoteConfigTests = DebugHook<struct RegisterRemoteConfigTestsTag, void()>;

    // --- The game's scenes ---
    // The testers' skill panel under the level selection (SkillDebugControl).
    using BuildSkillPanel = DebugHook<struct BuildSkillPanelTag, void(engine::Transform* parent)>;
    // The training and taming settings editors (TrainingEditorControl, TamingEditorControl).
    using OpenTrainingEditor = DebugHook<struct OpenTrainingEditorTag, void()>;
    using OpenTamingEditor = DebugHook<struct OpenTamingEditorTag, void()>;
    // The A/B-group chooser of the cover page (ABTestDebugPopup): true when it opened, and then
    // onClose runs once it closes.
    using OpenABTestChooser = DebugHook<struct OpenABTestChooserTag, bool(std::function<void()> onClose)>;

    // --- The server-mode switch of the expansion-file scene (ProductionModeSwitch) ---
    // The chosen server name; empty when none was chosen.
    using ServerModeName = DebugHook<struct ServerModeNameTag, std::string()>;
    // Whether this build takes a stored server mode or staging device id (prefsKey names it).
    using AcceptsStoredMode = DebugHook<struct AcceptsStoredModeTag, bool(const char* prefsKey)>;
    // The switch is still watching (the scene waits for it); false for none.
    using ModeSwitchRunning =
        DebugHook<struct ModeSwitchRunningTag,
                  bool(const engine::Ref<debugtools::ProductionModeSwitch>& modeSwitch)>;

    // --- The live-operations backend's testers' tools ---
    // The hidden cipher player under parent (BEModePopup).
    using CreateCipherPlayer = DebugHook<struct CreateCipherPlayerTag, void(engine::Transform* parent)>;
    // The cheat keys the backend received (BEModePopup).
    using SetCheatData = DebugHook<struct SetCheatDataTag, void(const debugtools::BECheatData& keys)>;
    // The label naming a backend mode other than the live one (BEModeGUI).
    using ShowModeLabel = DebugHook<struct ShowModeLabelTag, void(online::BEModeType mode)>;
    // The on-screen log overlay, showing the lines that start with filter (BEDebug); true when it is
    // there and receives the log.
    using InstallLogOverlay = DebugHook<struct InstallLogOverlayTag, bool(const std::string& filter)>;
};

} // namespace studio
