#pragma once
// FestivalMainSceneControl: the map's festival dressing. It shows each festival decoration while its
// festival runs (following the festival control's changes), hides them all while the player
// chooses a horse, and queues the map popups that the festivals and the dressage introduction
// bring. One component on the map scene; it goes with the scene. Owned by the engine.

#include "online/liveops/FestivalEventProgress.h"
#include "online/liveops/FestivalName.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Signal.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace online {

class FestivalControl;

class FestivalMainSceneControl : public engine::MonoBehaviour {
    HF_COMPONENT(FestivalMainSceneControl, "online::FestivalMainSceneControl")
public:
    // The id and template of the dressage introduction in the map's popup queue.
    static constexpr const char* kDressageIntroPopup = "DressageFTUEIntro";

    // A decoration of the map shown while its festival runs.
    struct FestivalDecorate {
        FestivalName festival = FestivalName::Normal;
        engine::Ref<engine::GameObject> root;
    };

    FestivalMainSceneControl() = default;
    FestivalMainSceneControl(const FestivalMainSceneControl& other)
        : engine::MonoBehaviour(other), m_Decorates(other.m_Decorates) {}

    // Set in the scene.
    std::vector<FestivalDecorate> m_Decorates;

    // When the map scene initialises: shows the decorations of the running festivals and follows
    // the festival changes from then on.
    void InitScene();
    // Hides every decoration (hide), or shows those of the running festivals again.
    void HideDecorateInChooseHorse(bool hide);
    // Queues the dressage introduction for the map (once while it is queued).
    void CheckDressageIntroPopup();

    void OnDestroy() override;

private:
    void RefreshDecorates();
    void OnFestivalSateChange(const std::string& name, FestivalEventProgress from, FestivalEventProgress to);

    bool hiddenForHorseChoice = false;
    inject::ListenerId festivalListener = 0;
    engine::Ref<FestivalControl> listenedControl;
};

} // namespace online
