#pragma once
// MirraMainController: the one studio component that lives for the whole process. The start chain
// instantiates it once from the template "MirraMainController" under the kernel's object. It is
// the studio's module container: at its start it adds the global modules and the game's start
// module (which loads the first scene's module), counts the session and then every minute of play
// in the global record, and reports session milestones to the attribution service. It is the
// studio's entry for scene changes (EnterScene: one MirraSceneSwitchControl at a time), for the
// full-screen touch mask (TouchEnable), for the UI camera and canvas, the drag threshold, and the
// game's pause of time. Other subsystems reach it through its static members. Owned by the engine;
// it owns the modules it added (its child objects) and, through sceneSwitchControl, the running
// switch.

#include "framework/services/KernelServices.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "studio/core/MirraTouchHold.h"
#include "studio/core/modules/MirraModuleContainer.h"
#include "studio/core/scenes/MirraSceneID.h"
#include "studio/core/store/MirraStoreID.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Camera;
class MonoBehaviour;
} // namespace engine

namespace studio {

class IMirraAdsControl;
class MirraFingerGestureController;
class MirraSceneSwitchControl;
class MirraStartModule;

class MirraMainController : public MirraModuleContainer {
    HF_COMPONENT(MirraMainController, "studio::MirraMainController")
    HF_INJECTABLE(MirraMainController, MirraModuleContainer);

public:
    MirraMainController() = default;
    MirraMainController(const MirraMainController& other)
        : MirraModuleContainer(other), startModuleType(other.startModuleType),
          startModuleAssetPath(other.startModuleAssetPath), m_ScreenMask(other.m_ScreenMask),
          m_FingerGestures(other.m_FingerGestures), m_FingerControl(other.m_FingerControl),
          pluginManager(other.pluginManager) {}

    // The running controller (set when it starts); null before, or once its world is gone.
    static MirraMainController* Instance();

    // Enters the scene through one scene switch. Refused (logged) while a switch runs, and for an id
    // the start module has no scene for (the player stays where they are).
    static void EnterScene(MirraSceneID id);
    static MirraSceneSwitchControl* sceneSwitchControl();
    static void set_sceneSwitchControl(MirraSceneSwitchControl* control);

    // Covers the scene with the game's scene-lock popup for the store item; the scene unlocks by
    // itself at unlockTime (now when none is given). The game sets the opener at its start; without
    // one the request is refused, logged.
    using SceneLockPopupOpener = std::function<void(MirraStoreID, std::optional<base::DateTime>)>;
    static void ShowSceneLockPopup(MirraStoreID id, std::optional<base::DateTime> unlockTime = std::nullopt);
    static void set_SceneLockPopupOpener(SceneLockPopupOpener opener);

    // Plays the sound once, then opens the popup's template through the modality manager
    // (overriding, not stacking). The generic form answers the first T on the popup's object or its
    // children, inactive ones included; none when the popup has no view.
    static void ShowPopup(const std::string& popupName, fw::IModalMaskType maskType,
                          const std::string& audioName);
    template <class T>
    static T* ShowPopup(const std::string& popupName, fw::IModalMaskType maskType,
                        const std::string& audioName) {
        engine::GameObject* view = ShowPopupObject(popupName, maskType, audioName);
        return view ? view->GetComponentInChildren<T>(true) : nullptr;
    }
    // Whether a modal popup is open (the modality manager's answer; false without one).
    static bool isPopupShowing();
    static engine::Camera* MainCamera();
    // The cached UI camera, else the camera on the game popup manager's object (cached once found).
    static engine::Camera* UICamera();
    static void set_UICamera(engine::Camera* camera);
    // The cached UI canvas, else the scene object tagged "Canvas_UI" (cached once found).
    static engine::GameObject* Canvas_UI();
    static void set_Canvas_UI(engine::GameObject* canvas);
    // Half a centimetre of screen in pixels, at least 5, at most min(width, height) / 50.
    static void CorrectDragThreshold();
    // One frame later: unused engine assets are unloaded.
    static void CleanResources();
    static void ShowNoInternetPopup();
    // The template's plug-in manager (the device's native plug-ins, added by the platform); null
    // without a controller or when its template set none.
    static engine::MonoBehaviour* PluginManager();

    // True while the screen mask is off (never while a touch hold is claimed).
    bool TouchEnable() const;
    void set_TouchEnable(bool enable);
    // A claim that keeps touch off until it is released or destroyed (see MirraTouchHold); an
    // empty claim without a running controller.
    static MirraTouchHold HoldTouch();
    int TouchHoldCount() const { return m_TouchHolds; }
    bool IsUITouched() const;
    // The template's finger control; null when it set none.
    MirraFingerGestureController* FingerControl() const;
    // Switches the gesture recognizers on or off (nothing without a finger control or object).
    void SetFingerEnable(bool enable);
    bool IsPointerOverUIObject(engine::Vector2 screenPosition) const;
    void PauseGame();
    void ResumeGame();
    bool IsGamePaused() const { return m_IsGamePaused; }

    MirraStartModule* StartModule() const;
    void set_StartModule(MirraStartModule* module);
    IMirraAdsControl* AdsControl() const { return adsControl.get(); }
    void set_AdsControl(std::shared_ptr<IMirraAdsControl> control) { adsControl = std::move(control); }

    // Days since install for the session milestones; by default read from the game record (none
    // without one: no milestone).
    std::function<std::optional<double>()> daysSinceInstall;

    // Template settings: the start module's class (a registered component name) and template path.
    std::string startModuleType = "game::GameStartModule";
    std::string startModuleAssetPath = "GameStartModule";
    // The full-screen touch blocker: active means touch is off.
    engine::Ref<engine::GameObject> m_ScreenMask;
    // The object carrying the gesture recognizers that SetFingerEnable switches; the finger
    // control's own object unless the template names another.
    engine::Ref<engine::GameObject> m_FingerGestures;
    // Set in the template: finger gestures to signals.
    engine::Ref<MirraFingerGestureController> m_FingerControl;
    // Set in the template: the plug-in manager on the controller's child object.
    engine::Ref<engine::MonoBehaviour> pluginManager;

    float CurTimeScale = 1.0f;

    // Counts the session in the global record and reports its milestones; the controller's start
    // runs it once.
    void RecodeSessionNumber();
    // Removes the global modules the controller added itself (the UI basic module, whose
    // signals go with it); the controller's destruction runs it.
    void CleanGlobalModules();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The popup's view object, or none.
    static engine::GameObject* ShowPopupObject(const std::string& popupName, fw::IModalMaskType maskType,
                                               const std::string& audioName);
    void InitGlobalModules();
    engine::Routine GameDurationRoutine();
    void ReportMilestone(const std::string& eventName, const std::string& prefKey);

    std::shared_ptr<IMirraAdsControl> adsControl;
    engine::Ref<MirraStartModule> m_StartModule;
    engine::Ref<engine::Camera> m_UICamera;
    engine::Ref<engine::GameObject> m_CanvasUI;
    bool m_IsGamePaused = false;
    bool m_TouchEnabled = true; // as last set, whatever the holds
    int m_TouchHolds = 0;

    friend class MirraTouchHold;
    void AddTouchHold();
    void RemoveTouchHold();
    void ApplyTouch();
};

} // namespace studio
