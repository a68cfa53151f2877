#pragma once
// GameObbSceneManager: the manager of the build's first scene, the expansion-file scene. When it is
// created it marks the first start-up step, loads the saved language and runs the module manager's
// Startup stage. It then makes sure the expansion file is there (store builds that ship one:
// fetched through the downloader and polled every 0.2 s; this build ships none and goes straight
// on), waits until the scene's server-mode switch has finished and loads the init scene. Owned by
// the engine; it lives and dies with its scene.

#include "game/core/GameGenericSceneBase.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>

namespace debugtools {
class ProductionModeSwitch;
}
namespace platform {
class IGooglePlayObbDownloader;
}

namespace game {

// What the expansion-file scene shows once it runs; a clone of its template starts without it.
struct GameObbSceneManagerHeld {
    std::string m_StatusText;
    float m_Progress = 0.0f;
    bool m_ChangedScene = false;
};

class GameObbSceneManager : public GameGenericSceneBase, private base::FreshOnCopyFields<GameObbSceneManagerHeld> {
    HF_COMPONENT(GameObbSceneManager, "game::GameObbSceneManager")
    HF_INJECTABLE(GameObbSceneManager, GameGenericSceneBase);

public:
    static constexpr const char* kInitSceneName = "Boot";

    // The scene opens before the kernel and its injection context exist: nothing to register with.
    GameObbSceneManager() { set_autoRegisterWithContext(false); }
    // A clone takes its template's choice not to register, with every other setting.
    GameObbSceneManager(const GameObbSceneManager&) = default;

    // The scene's server-mode switch; none: nothing to wait for.
    engine::Ref<debugtools::ProductionModeSwitch> m_ModeSwitch;
    // The build ships its data in an expansion file (false in this build).
    bool m_UseObb = false;
    // The scene loaded when the expansion file is in place.
    std::string initSceneName = kInitSceneName;

    // The loading screen's text (localised) and the fraction downloaded, as the player sees them.
    const std::string& statusText() const { return m_StatusText; }
    float progress() const { return m_Progress; }
    // The init scene's load has been asked for.
    bool changedScene() const { return m_ChangedScene; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine CheckObb();
    engine::Routine PollDownload(platform::IGooglePlayObbDownloader* downloader);
    void ShowStatus(const std::string& key);
    void ChangeScene();
};

} // namespace game
