/*
 * Shows a cloth the player already owns as taken, by asking the dress model about its id.
 */
#include "game/store/offers/SpecialOfferOutfitItemControl.h"

#include "game/core/GameDressStateModel.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

void SpecialOfferOutfitItemControl::InitUis() {
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    // Without a dress model the cloth counts as not owned. Nothing here restores the unowned look,
    // so the widgets must start in it.
    if (!dress || !dress->IsItemPurchased(id)) {
        return;
    }
    if (engine::GameObject* mark = selected.get()) {
        mark->SetActive(true);
    }
    if (engine::Image* icon = iconImage.get()) {
        icon->set_color(engine::Color(1.0f, 1.0f, 1.0f, kOwnedAlpha));
    }
    if (engine::GameObject* glow = light.get()) {
        glow->SetActive(false);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::SpecialOfferOutfitItemControl)
