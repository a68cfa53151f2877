/*
 * Fills a store pack button with two texts, the granted gems once at Start and the price at each
 * UpdatePrice, and turns a tap into a purchase followed by a click report. Both texts are
 * optional: a missing label is skipped.
 */
#include "game/store/core/GameIapCoinItem.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameIAPLinkedGLD.h"
#include "game/store/core/MirraStoreControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(game::GameIapCoinItem)

namespace game {

// Empty when the table is missing or holds no row for the id. A row with a count of 0 is still an
// answer, so the label would read "Get 0 Gems".
std::optional<int> GameIapCoinItem::GrantedGems(studio::MirraStoreID id) {
    GameIAPLinkedGLD* table = GameAssetsControl::gameIAPLinkedGLD();
    if (table == nullptr) {
        return std::nullopt;
    }
    auto row = table->GetStoreBuyGemsPriceByStoreId(static_cast<int>(id));
    if (!row) {
        return std::nullopt;
    }
    return row->RewardsCount;
}

void GameIapCoinItem::Start() {
    MirraStoreItemButton::Start();
    engine::Text* label = getCointText.get();
    if (label == nullptr) {
        return;
    }
    // The label says what the purchase grants: gem packs grant gems, whatever the art shows.
    if (std::optional<int> gems = GrantedGems(m_StoreID)) {
        label->set_text(base::Format("Get {0} Gems", *gems));
    } else {
        engine::Debug::LogWarning("GameIapCoinItem: " + studio::ToString(m_StoreID) +
                                  " grants no gems; the label stays as in the template");
    }
}

void GameIapCoinItem::UpdatePrice() {
    engine::Text* label = price.get();
    if (label == nullptr) {
        return;
    }
    std::string text = PriceText();
    // While there is no price text the label keeps what it already shows instead of going blank.
    if (!text.empty()) {
        label->set_text(std::move(text));
    }
}

void GameIapCoinItem::OnClick() {
    MirraStoreControl::Instance()->Buy(m_StoreID, {});
    ReportClick(studio::ToString(m_StoreID));
}

} // namespace game
