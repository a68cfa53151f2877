#include "game/care/ToFeedPopup.h"

#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"

namespace game {

ToFeedPopup* ToFeedPopup::Create(bool pHideBeforePopup, studio::MirraSceneID targetScene) {
    auto* popup = ComPopupManager::ShowPopupOf<ToFeedPopup>(
        kTemplatePath, pHideBeforePopup ? PrePopHideType::HideAll : PrePopHideType::HideGrayBg,
        "ToFeedPopup->Create");
    if (popup != nullptr) {
        popup->targetSceneID = targetScene;
    }
    return popup;
}

} // namespace game

HF_REGISTER_COMPONENT(game::ToFeedPopup)
