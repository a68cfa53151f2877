#pragma once
// MirraGenericSceneBase: the base of every scene manager, the one component per engine scene that
// sets the scene up and tears it down. It registers itself in the current scene module (taking its
// scene id from the module's row), runs its set-up hooks when it starts (initScene, initCharacter,
// initUI), hears the start and the end of scene switches, runs Clear (PlayEnd, cleanUI,
// cleanCharacter, cleanScene) when the switch unloads it, and handles the device back key and the
// common back button (enter BackSceneID). The game derives its scene base from it. Owned by the
// engine; it lives and dies with its scene.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/scenes/MirraSceneID.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/ui/MirraUISignals.h"

#include <memory>
#include <string>

namespace studio {

class MirraMainController;
class MirraSceneModuleBase;

// What a scene manager is given or finds once it registers; a clone of its template starts
// without it.
struct MirraGenericSceneBaseRun {
    std::shared_ptr<MirraSceneLoadingFinishSignal> loadFinishedSignal;
    std::shared_ptr<MirraSceneLoadingStartSignal> loadStartSignal;
    // Every UI button click; found when the scene registers (none while it is not bound).
    std::shared_ptr<MirraUIButtonClickSignal> uiButtonClickSignal;
};

struct MirraGenericSceneBaseHeld {
    MirraMainController* m_MainController = nullptr; // set by initScene, for this frame's use only
};

struct MirraGenericSceneBaseListening {
    bool _subscribedToBack = false;
    inject::ListenerId _uiClickListener = 0;
};

class MirraGenericSceneBase : public fw::GameView,
                              public fw::IBackButtonListener,
                              public base::FreshOnCopyFields<MirraGenericSceneBaseRun>,
                              protected base::FreshOnCopyFields<MirraGenericSceneBaseHeld>,
                              private base::FreshOnCopyFields<MirraGenericSceneBaseListening> {
    HF_COMPONENT(MirraGenericSceneBase, "studio::MirraGenericSceneBase")
    HF_INJECTABLE(MirraGenericSceneBase, fw::GameView);

public:
    // The id of the common back button (MirraUIButtonID Common_Back).
    static constexpr int kCommonBackButtonId = static_cast<int>(MirraUIButtonID::Common_Back);

    MirraGenericSceneBase() = default;

    HF_INJECT_HELD(std::shared_ptr<MirraSceneLoadingFinishSignal>, loadFinishedSignal);
    HF_INJECT_HELD(std::shared_ptr<MirraSceneLoadingStartSignal>, loadStartSignal);

    // The scene the back key and the back button enter; None: the scene has no back scene.
    MirraSceneID BackSceneID = MirraSceneID::None;
    MirraSceneID SceneID() const { return m_SceneID; }

    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    bool HandleBackButtonPress() override { return OnBackButtonPress(); }

    // Run by the scene switch before the scene is unloaded.
    virtual void Clear();
    virtual void OnLoadingStart(MirraSceneID nextScene) { (void)nextScene; }
    virtual void OnLoadingFinished();
    // Always handled: a blocked touch or an open popup swallows the key.
    virtual bool OnBackButtonPress();
    // Enters BackSceneID; a scene without one stays (logged).
    virtual void OnBackButtonClick();
    // A UI button click: by id when the button uses one, else by name.
    void OnUIButtonClick(bool useButtonId, int buttonId, const std::string& buttonKey);
    void OnUIButtonClick(MirraUINormalButton* button);
    virtual void OnButtonClickWithButtonId(int buttonId);
    virtual void OnButtonClickWithButtonName(const std::string& buttonName) { (void)buttonName; }

    // Two frame ends later, unused engine assets are unloaded.
    engine::Routine ClearLoadAssets();

protected:
    void Start() override;
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

    virtual void initCharacter() {}
    virtual void cleanCharacter() {}
    virtual void initScene();
    virtual void cleanScene() {}
    virtual void initUI() {}
    virtual void cleanUI() {}
    virtual void PlayStart() {}
    virtual void PlayEnd() {}

    // The scene of the manager: set by a manager's constructor, taken from the scene module's row
    // when it registers.
    MirraSceneID m_SceneID = MirraSceneID::None;

private:
    void RegisterInModule();
};

} // namespace studio
