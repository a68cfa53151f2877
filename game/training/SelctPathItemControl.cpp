/*
 * Fills a trail entry from its data row and keeps the price colour in step with the player's
 * energy. InitItem stores the row and cost, after which Update recolours the price each frame;
 * SelectPathPopup reads the stored row, cost and red flag when the entry is tapped.
 */
#include "game/training/SelctPathItemControl.h"

#include "game/core/GameGoodsToosKit.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraSprite.h"

#include <fmt/format.h>

HF_REGISTER_COMPONENT(game::SelctPathItemControl)

namespace game {

void SelctPathItemControl::ShowGoodsIcons(const TrailElement& row, const std::array<engine::Image*, 3>& images) {
    const std::array<const std::string*, 3> names = {&row.HighChange1, &row.HighChange2, &row.HighChange3};
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::Image* image = images[i];
        if (image == nullptr) {
            continue;
        }
        const bool shown = !names[i]->empty();
        image->gameObject()->SetActive(shown);
        if (shown) {
            studio::MirraSprite::SetSprite(image, GameGoodsToosKit::GetGoodsIcon(*names[i]));
        }
    }
}

void SelctPathItemControl::InitItem(const TrailElement& row) {
    // Stored as a copy; a filled tempElement is also what lets Update run.
    tempElement = row;
    ShowGoodsIcons(row, {highChange01.get(), highChange02.get(), highChange03.get()});
    energyCost = row.EnergyCost;
    RefreshCost();
}

void SelctPathItemControl::Update() {
    if (tempElement) {
        RefreshCost();
    }
}

void SelctPathItemControl::RefreshCost() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Without a record the energy counts as 0, so any positive cost shows red.
    const int energy = record ? record->energy() : 0;
    isRedColor = energy < energyCost;
    if (engine::Text* text = EnergyCostText.get()) {
        // With cost 30, energy 29 gives "<color=#FF0000>30</color>" and energy 30 gives FFFFFF.
        text->set_text(fmt::format("<color=#{1}>{0}</color>", energyCost, isRedColor ? "FF0000" : "FFFFFF"));
    }
}

} // namespace game
