/*
 * Registers the builder of the retry popup and shows the popup through the shared popup manager.
 * Create and the template registration use the same kTemplatePath, which is how the manager's
 * request reaches this builder.
 */
#include "game/competition/MiniGamRetryPop.h"

#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"

HF_REGISTER_COMPONENT(game::MiniGamRetryPop)

namespace game {

MiniGamRetryPop* MiniGamRetryPop::Create() {
    return ComPopupManager::ShowPopupOf<MiniGamRetryPop>(kTemplatePath, PrePopHideType::HideAll,
                                                         "MiniGamRetryPop.Create");
}

} // namespace game

HF_TEMPLATE(game::MiniGamRetryPop::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("MiniGameRetryPopup");
    // The component must exist before the frame and close button, which are added through it.
    auto* popup = root->AddComponent<game::MiniGamRetryPop>();
    game::PopupTemplates::AddFrame(*popup, "txt_dressage_retry_title", "txt_dressage_retry_body");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
