#pragma once
// ToFeedPopup: the feed-first popup (template "ToFeedPopup"). It tells a player short of rider or
// horse power where the power is earned and offers the way there: the picnic for the rider, the
// feeding for the horse. Owned by the engine; it lives on the game's popup stack.

#include "game/ui/ComPopupBase.h"
#include "studio/core/scenes/MirraSceneID.h"

namespace game {

class ToFeedPopup : public ComPopupBase {
    HF_COMPONENT(ToFeedPopup, "game::ToFeedPopup")
public:
    static constexpr const char* kTemplatePath = "ToFeedPopup";

    ToFeedPopup() = default;
    ToFeedPopup(const ToFeedPopup& other) : ComPopupBase(other) {}

    // Opens it (hide type HideAll when pHideBeforePopup, else HideGrayBg) for the scene where the
    // missing power is earned; none (logged) without a template.
    static ToFeedPopup* Create(bool pHideBeforePopup, studio::MirraSceneID targetScene);

    // Where the popup's button leads.
    studio::MirraSceneID targetSceneID = studio::MirraSceneID::None;
};

} // namespace game
