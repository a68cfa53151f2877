#pragma once
// PausePopup: the pause popup (template "Popup/PausePopup"). While it is shown game time stands
// still and sounds are paused; whenever it goes (resume, back key, home, or destroyed with its
// scene) the time scale it found comes back and sounds resume, once. The resume button closes it;
// the home button sets time scale 1, resumes sounds, raises OnHomeButtonEvent, closes it and enters
// the class-wide home target (the map unless ChangeChangeSceneID chose another). Its own tweens run
// on unscaled time, so it closes although game time is stopped.
//
// Class-wide state (the home target, the events, the open popup) is kept per engine world. Owned
// by the engine; it lives on the game's popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/core/scenes/MirraSceneID.h"

namespace game {

// What a PausePopup holds once it runs; a clone of its template starts without it.
struct PausePopupHeld {
    bool _paused = false;
    bool _soundsPaused = false;
    float _restoreTimeScale = 1.0f;
};

class PausePopup : public ComPopupBase,
                   private base::FreshOnCopyFields<PausePopupHeld> {
    HF_COMPONENT(PausePopup, "game::PausePopup")
public:
    static constexpr const char* kTemplatePath = "Popup/PausePopup";

    PausePopup() = default;
    PausePopup(const PausePopup&) = default;

    // Opens the pause popup unless one is open (then none); the home target goes back to the map.
    static PausePopup* CreatePapupPopup();
    static void ChangeChangeSceneID(studio::MirraSceneID sceneId);
    static studio::MirraSceneID HomeSceneID();
    static base::Event<>& OnHomeButtonEvent();
    // Raised when the popup shows (game time has just stopped) and when it goes (time restored).
    static base::Event<>& OnPopupOpen();
    static base::Event<>& OnPopupClose();

    void ResumeBtnClick();
    void HomeBtnClick();
    bool isPausing() const { return _paused; }

    void ShowPopup() override;
    void ClickChildBtn(const std::string& buttonName) override;
    void ClosePopup() override;
    void OnDestroy() override;

private:
    void Resume();
};

} // namespace game
