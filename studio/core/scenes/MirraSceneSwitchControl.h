#pragma once
// MirraSceneSwitchControl: one change of scene, carried out as one frame-stepped routine. It blocks
// touch, plays the transition-in, clears and unloads the old scene and its scene module through the
// empty scene, loads the new scene and its module, waits for the new scene's readiness when its row
// asks for it, may show an interstitial, plays the transition-out, gives touch back, announces the
// end of loading and destroys itself. Only one runs at a time: MirraMainController::EnterScene
// creates it and refuses new requests until it ends.
//
// Waits that depend on others (the scene's readiness signal, the advertisement's callbacks) end
// after a generous time-out, logged, so touch is never blocked for good; a switch destroyed before
// its end also gives touch back. Game code that the switch runs (signal handlers, the scenes' clean
// hooks, scene modules, the transition) may throw: the switch logs it and ends there all the same,
// touch on and released, so the next switch is accepted. The engine owns the component; it lives on
// its own object, kept across scene loads, from Create to its end.

#include "framework/kernel/injection/GameView.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/scenes/MirraSceneID.h"
#include "studio/core/scenes/MirraSceneSignals.h"

#include <memory>
#include <string>

namespace studio {

class MirraSceneTransitionBase;

class MirraSceneSwitchControl : public fw::GameView {
    HF_COMPONENT(MirraSceneSwitchControl, "studio::MirraSceneSwitchControl")
    HF_INJECTABLE(MirraSceneSwitchControl, fw::GameView);

public:
    static constexpr const char* DEFAULT_TRANSITION_ASSET_PATH = "UI Scene Transition";

    MirraSceneSwitchControl() = default;
    MirraSceneSwitchControl(const MirraSceneSwitchControl& other)
        : fw::GameView(other), unloadAssetsAfterLoadEmptyScene(other.unloadAssetsAfterLoadEmptyScene),
          waitInitTimeout(other.waitInitTimeout), interstitialTimeout(other.interstitialTimeout) {}

    HF_INJECT(std::shared_ptr<MirraSceneInitFinishSignal>, SceneInitFinishSignal);
    HF_INJECT(std::shared_ptr<MirraSceneLoadingFinishSignal>, SceneLoadingFinishSignal);
    HF_INJECT(std::shared_ptr<MirraSceneLoadingStartSignal>, SceneLoadingStartSignal);

    // A switch to the id from the transition template at the path (the default one when empty; an
    // empty object when there is no template). It starts in the next frame.
    static MirraSceneSwitchControl* Create(MirraSceneID id, const std::string& transitionPath = {});
    // The scene the running (or last) switch enters.
    static MirraSceneID EnterSceneID() { return m_EnterSceneID; }

    void SceneInitFinish(bool finished) { m_SceneInitFinished = finished; }
    bool Ended() const { return _ended; }

    // Settings of the template.
    bool unloadAssetsAfterLoadEmptyScene = false;
    // Seconds of real time the switch waits for the new scene's readiness, and for the
    // advertisement to call back, before it logs and goes on.
    float waitInitTimeout = 30.0f;
    float interstitialTimeout = 60.0f;

protected:
    void Start() override;
    void OnDestroy() override;
    void AddListeners() override;
    void RemoveListeners() override;
    virtual void PlayLoadScene();

private:
    // The switch routine under a guard: an exception from any of its steps or of the routines it
    // runs ends the switch instead of stopping the routine where it stood.
    engine::Routine GuardedLoadScene();
    engine::Routine LoadSceneRoutine();
    // Touch on, finish signal, the controller accepts the next switch, the object goes.
    void End(MirraSceneID oldId, MirraSceneID newId);
    static void Log(const std::string& text);

    static inline MirraSceneID m_EnterSceneID = MirraSceneID::None;
    bool m_SceneInitFinished = true;
    bool _ended = false;
    // The scenes of the running switch, for its end.
    MirraSceneID _oldId = MirraSceneID::None;
    MirraSceneID _newId = MirraSceneID::None;
    engine::Ref<MirraSceneTransitionBase> m_Transition;
};

} // namespace studio
