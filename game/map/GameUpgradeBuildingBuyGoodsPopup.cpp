/*
 * Prices in gems what a building upgrade lacks and sells it in one step. Create stores the
 * building state and has Price fill missingGoods, missingCoins and gemPrice; BuyClick later
 * charges and hands out those stored values without pricing again, so the three must stay
 * consistent. The _used flag, set before the payment and cleared if it fails, lets one popup sell
 * only once.
 */
#include "game/map/GameUpgradeBuildingBuyGoodsPopup.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameResourceGLD.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/PlayerAction.h"
#include "game/map/GameUpgradeBuildingNeedGoodsPopupTool.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

GameUpgradeBuildingBuyGoodsPopup* GameUpgradeBuildingBuyGoodsPopup::Create(const BuildingStateStruct& state,
                                                                           std::function<void(bool)> action) {
    auto* popup = ComPopupManager::ShowPopupOf<GameUpgradeBuildingBuyGoodsPopup>(
        kTemplatePath, PrePopHideType::HideAll, "GameUpgradeBuildingBuyGoodsPopup->Create");
    if (popup == nullptr) {
        return nullptr;
    }
    popup->buildingState = state;
    if (action) {
        // An empty action is not subscribed, because calling an empty std::function throws.
        popup->HadBuyGoods.Subscribe(std::move(action));
    }
    // Pricing comes after buildingState is set, as Price looks the costs up by its type and level.
    popup->Price();
    return popup;
}

void GameUpgradeBuildingBuyGoodsPopup::Price() {
    // Starting from zero keeps a second call from adding to the first. Without upgrade data or a
    // record the lack stays empty and the price is 0.
    missingGoods.clear();
    missingCoins = 0;
    std::int64_t price = 0;
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const auto config = upgrades ? upgrades->GetBuildingUpgradeResourceData(static_cast<int>(buildingState.Type_),
                                                                            buildingState.Level)
                                 : std::nullopt;
    if (config && record) {
        GameGoodsControl* inventory = GameGoodsControl::Instance();
        GameResourceGLD* resource = GameAssetsControl::gameResourceGLD();
        const std::pair<const char*, int> costs[] = {
            {GameGoodsDefine::GOODS_Special_STONE, config->StoneCost},
            {GameGoodsDefine::GOODS_Special_WOOD, config->WoodCost},
            {GameGoodsDefine::GOODS_Special_NAIL, config->NailCost},
        };
        for (const auto& [name, need] : costs) {
            const GameGoodsEntry* entry = inventory ? inventory->GetGoodsByName(name) : nullptr;
            // A missing entry or a negative count is taken as nothing in stock, so the shortfall
            // is never larger than the full cost.
            const int have = entry ? std::max(entry->count, 0) : 0;
            if (need <= have) {
                continue;
            }
            missingGoods.emplace_back(name, need - have);
            // The product is taken in 64 bits so it cannot wrap. With 10 needed, 4 held and a buy
            // price of 3, 6 pieces are missing and 18 gems are added.
            price += static_cast<std::int64_t>(need - have) * (resource ? resource->GetGoodsBuyPrice(name) : 0);
        }
        // With 500 coins needed and 320 held, 180 are missing; a player who holds more than the
        // cost gets 0 here, not a negative number.
        missingCoins = std::max(config->ConisCost - record->coinNum(), 0);
        price += record->GetDiamonByCoin(missingCoins);
    }
    // A sum past the int's top is held there instead of wrapping, and a negative one becomes 0.
    gemPrice = static_cast<int>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()));
    if (engine::Text* label = m_GemsNeedText.get()) {
        label->set_text(BuyButtonText());
    }
}

std::string GameUpgradeBuildingBuyGoodsPopup::BuyButtonText() const {
    return GameUpgradeBuildingNeedGoodsPopupTool::GetBuyButtonTextString(gemPrice);
}

bool GameUpgradeBuildingBuyGoodsPopup::BuyClick() {
    GameGoodsControl* inventory = GameGoodsControl::Instance();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // The inventory is required only when goods are missing, so a lack of coins alone can be
    // bought without one.
    if (_used || !record || (!missingGoods.empty() && inventory == nullptr)) {
        return false;
    }
    // Names are checked before any gem is taken, so one unknown item stops the whole purchase
    // instead of leaving it half done.
    for (const auto& goods : missingGoods) {
        if (inventory->GetGoodsByName(goods.name) == nullptr) {
            engine::Debug::LogError("GameUpgradeBuildingBuyGoodsPopup->BuyClick: [" + goods.name +
                                    "] is no goods item of the inventory; nothing is sold");
            return false;
        }
    }
    if (record->diamond() < gemPrice) {
        return false;
    }
    // Set before paying, so a second BuyClick raised from within the payment returns at once.
    _used = true;
    // The gems, the coins and the goods bought reach the file in one commit.
    const bool bought = PayTogether("upgrade goods for gems", record, {PayCurrency::Diamond, gemPrice}, [&] {
        // The coins are summed in 64 bits and held at the int's top, as the balance plus the
        // bought coins could pass it.
        record->set_coinNum(static_cast<int>(std::min<std::int64_t>(
            static_cast<std::int64_t>(record->coinNum()) + missingCoins, std::numeric_limits<int>::max())));
        if (!missingGoods.empty()) {
            inventory->IncreaceGoodsWithOutCapacity(missingGoods);
        }
        return record->SaveState();
    });
    // This stands before the check of bought, so it runs after a failed payment too.
    if (UiCoinControl* coins = UiCoinControl::instance()) {
        coins->AddValueForEffect(0);
    }
    if (!bought) {
        _used = false;
        return false;
    }
    HadBuyGoods.Invoke(true);
    // Cleared after the one call, so a subscriber cannot hear of this purchase twice.
    HadBuyGoods.Clear();
    Close();
    return true;
}

// Names other than the buy button's go to the base class. BuyClick's result is dropped here, so a
// refused purchase simply leaves the popup open.
void GameUpgradeBuildingBuyGoodsPopup::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == kBuyButton) {
        BuyClick();
        return;
    }
    ComPopupBase::ClickChildBtn(buttonName);
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameUpgradeBuildingBuyGoodsPopup)

HF_TEMPLATE("GameUpgradeBuildingBuyGoodsPopup", [] {
    auto* root = engine::GameObject::Create("GameUpgradeBuildingBuyGoodsPopup");
    auto* popup = root->AddComponent<game::GameUpgradeBuildingBuyGoodsPopup>();
    game::PopupTemplates::AddFrame(*popup, "txt_buy_goods_title");
    game::PopupTemplates::AddButton(*popup, game::GameUpgradeBuildingBuyGoodsPopup::kBuyButton, "");
    // The text is placed under the button found by its name, so AddButton has to come first.
    popup->m_GemsNeedText = engine::Ref<engine::Text>(game::PopupTemplates::AddText(
        game::PopupTemplates::Body(*popup)->Find(game::GameUpgradeBuildingBuyGoodsPopup::kBuyButton),
        "GemsNeedText", "", {400.0f, 120.0f}));
    game::PopupTemplates::AddCloseButton(*popup);
    return root;
})
