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
    static constinit inline base::Hook<void(const std::string& prefabsName)> AddDebugMenuEntry{};
    // Closes every open menu; true when one was open.
    static constinit inline base::Hook<bool()> CloseDebugMenus{};
    // The menu's test panels of the services, registered when the service starts: the monitoring
    // SDK's (EmbraceDebugPopup), the survey wall's (GameTapResearchTest) and the remote
    // configuration's (GameFirebaseRemoteConfigTest).
    static constinit inline base::Hook<void()> RegisterMonitoringTests{};
    static constinit inline base::Hook<void()> RegisterSurveyTests{};
    static constinit inline base::Hook<void()> RegisterRemoteConfigTests{};

    // --- The game's scenes ---
    // The testers' skill panel under the level selection (SkillDebugControl).
    static constinit inline base::Hook<void(engine::Transform* parent)> BuildSkillPanel{};
    // The training and taming settings editors (TrainingEditorControl, TamingEditorControl).
    static constinit inline base::Hook<void()> OpenTrainingEditor{};
    static constinit inline base::Hook<void()> OpenTamingEditor{};
    // The A/B-group chooser of the cover page (ABTestDebugPopup): true when it opened, and then
    // onClose runs once it closes.
    static constinit inline base::Hook<bool(std::function<void()> onClose)> OpenABTestChooser{};

    // --- The server-mode switch of the expansion-file scene (ProductionModeSwitch) ---
    // The chosen server name; empty when none was chosen.
    static constinit inline base::Hook<std::string()> ServerModeName{};
    // Whether this build takes a stored server mode or staging device id (prefsKey names it).
    static constinit inline base::Hook<bool(const char* prefsKey)> AcceptsStoredMode{};
    // The switch is still watching (the scene waits for it); false for none.
    static constinit inline base::Hook<bool(const engine::Ref<debugtools::ProductionModeSwitch>& modeSwitch)> ModeSwitchRunning{};

    // --- The live-operations backend's testers' tools ---
    // The hidden cipher player under parent (BEModePopup).
    static constinit inline base::Hook<void(engine::Transform* parent)> CreateCipherPlayer{};
    // The cheat keys the backend received (BEModePopup).
    static constinit inline base::Hook<void(const studio::BECheatData& keys)> SetCheatData{};
    // The label naming a backend mode other than the live one (BEModeGUI).
    static constinit inline base::Hook<void(online::BEModeType mode)> ShowModeLabel{};
    // The on-screen log overlay, showing the lines that start with filter (BEDebug); true when it is
    // there and receives the log.
    static constinit inline base::Hook<bool(const std::string& filter)> InstallLogOverlay{};
};

} // namespace studio
