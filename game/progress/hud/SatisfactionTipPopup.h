#pragma once
// SatisfactionTipPopup: opened when a riding activity is refused because the horse's satisfaction
// ran out. It says why and offers to go: on the map the popup closes and the camera centres on a
// care building whose activity can be done now; elsewhere the game enters the map. Opened through
// Create from the template "SatisfactionTipPopup" on the game's popup stack; owned by the engine.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/scenes/MirraSceneID.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}

namespace game {

// What a SatisfactionTipPopup holds once it runs; a clone of its template starts without it.
struct SatisfactionTipPopupRun {
    studio::MirraSceneID _targetSceneId = studio::MirraSceneID::None;
    bool shouldGo = false;
    // Told on close whether the player chose to go.
    std::function<void(bool)> closeResultEvet;
};

class SatisfactionTipPopup : public ComPopupBase,
                             public base::FreshOnCopyFields<SatisfactionTipPopupRun> {
    HF_COMPONENT(SatisfactionTipPopup, "game::SatisfactionTipPopup")
public:
    static constexpr const char* kTemplatePath = "SatisfactionTipPopup";

    SatisfactionTipPopup() = default;
    SatisfactionTipPopup(const SatisfactionTipPopup&) = default;

    // The shown popup (hidden behind: everything, or only the grey background), or none (logged).
    static SatisfactionTipPopup* Create(bool pHideBeforePopup, studio::MirraSceneID sceneId);
    // The content for a refused scene: "txt_satisfaction_pop_content" filled with the scene's word.
    static std::string ContentText(studio::MirraSceneID sceneId);

    engine::Ref<engine::Text> contentText;

    // The go button.
    void SwitchScene();
    void ClickChildBtn(const std::string& buttonName) override;
    void ClosePopup() override;

private:
    static bool OnMap();
};

} // namespace game
