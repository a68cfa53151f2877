#pragma once
// ToFeedPopup: the feed-first popup (template "ToFeedPopup"). It tells a player short of rider or
// horse power where the power is earned and offers the way there: the picnic for the rider, the
// feeding for the horse. When that scene's building is not built (or not repaired) its go button
// shows the build or repair tip instead and the popup stays. Owned by the engine; it lives on the
// game's popup stack.

#include "game/ui/ComPopupBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/scenes/MirraSceneID.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class GameGlobalData;

// What a ToFeedPopup holds once it runs; a clone of its template starts without it.
struct ToFeedPopupRun {
    std::shared_ptr<GameGlobalData> globalData;
    // Where the popup's go button leads.
    studio::MirraSceneID _targetSceneId = studio::MirraSceneID::None;
    // Shown instead of going when the target's building cannot be used; empty when it can.
    std::string _enterTip;
};

class ToFeedPopup : public ComPopupBase, public base::FreshOnCopyFields<ToFeedPopupRun> {
    HF_COMPONENT(ToFeedPopup, "game::ToFeedPopup")
public:
    static constexpr const char* kTemplatePath = "ToFeedPopup";
    // The go button's name.
    static constexpr const char* kGoButton = "goBtn";

    ToFeedPopup() = default;
    ToFeedPopup(const ToFeedPopup&) = default;

    // Opens it (hide type HideAll when pHideBeforePopup, else HideGrayBg) for the scene where the
    // missing power is earned and fills it; none (logged) without a template.
    static ToFeedPopup* Create(bool pHideBeforePopup, studio::MirraSceneID sceneId);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _content;
    engine::Ref<engine::Image> _icon;

    // Texts, picture, analytics name and the build tip for the target; other targets change nothing.
    void InitUI();
    // The go button: enters the target scene, or shows the build tip and stays.
    void SwitchScene();
    void ClickChildBtn(const std::string& buttonName) override;
};

} // namespace game
