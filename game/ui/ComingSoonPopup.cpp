/*
 * Opens the notice through the popup manager and registers the template it is built from.
 */
#include "game/ui/ComingSoonPopup.h"

#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/Templates.h"

namespace game {

ComingSoonPopup* ComingSoonPopup::Create() {
    // The path must match the one registered below, where the template builder attaches the popup
    // component, its title and content texts, and the close button.
    return ComPopupManager::ShowPopupOf<ComingSoonPopup>(kTemplatePath, PrePopHideType::HideAll,
                                                         "ComingSoonPopup->Create");
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComingSoonPopup)

HF_TEMPLATE(game::ComingSoonPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("ComingSoonPopup");
    auto* popup = root->AddComponent<game::ComingSoonPopup>();
    game::PopupTemplates::AddFrame(*popup, "txt_coming_soon_title", "txt_coming_soon_content");
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
