/*
 * Sells a clothing pack for gems from a store tile that is open for a limited time. Start fills in
 * the prices and places the tile, Update follows the pack's time window, and a click on the
 * purchase button leads to BuyOutfit. The sale is one commit, and signals, missions and analytics
 * follow only when it has succeeded. Expiry, a pack with nothing left to sell and a finished sale
 * all end in CloseBtnClick. The _closing flag blocks a second sale and a second close, so
 * BuyOutfit has to lower it before closing the tile itself.
 */
#include "game/store/offers/StoreSpecialOfferOutfitUIControl.h"

#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/core/GameDressStateModel.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/store/GameBuyGemDressSignal.h"
#include "game/core/GameBuySpecialOfferSignal.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "game/store/offers/SpecialOfferOutfitItemControl.h"
#include "game/store/offers/SuitPackTool.h"
#include "game/ui/CommonPopView.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

void StoreSpecialOfferOutfitUIControl::Start() {
    fw::GameView::Start();
    for (const auto& item : allItems) {
        if (SpecialOfferOutfitItemControl* control = item.get()) {
            control->InitUis();
        }
    }
    const SuitPackTool::PackPrice price = SuitPackTool::GetPackPrice(packName);
    if (engine::Text* text = originGemText.get()) {
        text->set_text(base::Format("{0}", price.full));
    }
    if (engine::Text* text = gemText.get()) {
        text->set_text(base::Format("{0}", price.offer));
    }
    engine::Vector3 position = transform()->localPosition();
    // Tiles are laid out from index 1: index 1 gives x = 0, index 2 gives one kTileStep and index
    // 3 gives two. The y and z values stay as they were.
    position.x = static_cast<float>(index) * kTileStep - kTileStep;
    transform()->set_localPosition(position);
}

void StoreSpecialOfferOutfitUIControl::Update() {
    // Limits the window check to about ten times a second and stops it once the tile is closing.
    if (_closing || engine::Time::time() < timeCounter) {
        return;
    }
    timeCounter = engine::Time::time() + 0.1f;
    // One call both serves the countdown text and tells whether the offer is still open; false
    // ends the tile.
    if (!SuitPackTool::TickWindow(packName, timeText.get())) {
        CloseBtnClick();
    }
}

void StoreSpecialOfferOutfitUIControl::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == kPurchaseButton) {
        BuyOutfit();
    }
}

// Checks run from cheapest to final: tile state, models, gems, then what is left to sell. Nothing
// is paid or changed until the commit, so each early return leaves the player's gems and clothes
// as they were.
void StoreSpecialOfferOutfitUIControl::BuyOutfit() {
    if (_closing) {
        return;
    }
    auto record = SuitPackTool::recordStateModel();
    auto dress = SuitPackTool::dressStateModel();
    if (!record || !dress) {
        engine::Debug::LogError(
            "StoreSpecialOfferOutfitUIControl->BuyOutfit: no record or dress state; nothing sold");
        return;
    }
    // Sent before the gem check, so a click by a player who cannot afford the pack is reported
    // too.
    game::GameDDNAShopClickData::LunchDDNA("specialoff");
    const int price = SuitPackTool::GetPackPrice(packName).offer;
    // An exact match is enough: 500 gems buy a pack priced 500, 499 do not. The owner's callback
    // runs before the message appears, and the tile stays open for another try.
    if (record->diamond() < price) {
        if (onGemsShort) {
            onGemsShort();
        }
        CommonPopView::Create(studio::GameLocalization::Get("txt_store_gems_not_enough"));
        return;
    }
    // Taken before the sale, because afterwards these clothes are owned and would no longer be
    // found. The same list later drives the missions, the signals, the analytics and the flying
    // clothes.
    const std::vector<ClothesDataPtr> granted = SuitPackTool::UnownedClothes(packName);
    if (granted.empty()) {
        // The set arrived meanwhile: nothing is left to sell.
        engine::Debug::Log("StoreSpecialOfferOutfitUIControl->BuyOutfit: every cloth of [" + packName +
                           "] is owned; nothing sold");
        CloseBtnClick();
        return;
    }
    // From here the tile is on its way out: no second sale.
    _closing = true;
    // The gems, the clothes and the completed pack reach the file in one commit.
    PlayerAction action("special offer " + packName, record);
    // The commit is opened on the record, so the dress state, a separate model, has to be added to
    // it by hand.
    action.TakePart(dress);
    // Payment comes first, so a refusal ends the sale before any cloth is handed over. The pack is
    // marked complete last, after the dress state has been saved. Returning false at either check
    // makes the commit fail.
    if (!action.Commit([&] {
            if (!action.Pay({PayCurrency::Diamond, price})) {
                return false;
            }
            for (const ClothesDataPtr& cloth : granted) {
                dress->PurchaseItem(cloth->id, false);
            }
            if (!dress->SaveState()) {
                return false;
            }
            SuitPackTool::CompletePack(packName);
            return true;
        })) {
        // A failed sale makes the tile usable again, so the player can retry.
        _closing = false;
        return;
    }
    // Sent after the commit, so listeners never hear of a sale that did not go through.
    if (auto signal = studio::MirraRoot::TryGetInstance<GameBuySpecialOfferSignal>()) {
        signal->Dispatch(packName);
    }
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    const bool inDress = global && global->CurSceneID() == studio::MirraSceneID::Dress;
    const bool dressGirl = global && global->curActivityType == ActivityType::DressGirl;
    // Missions are updated only in the dress scene; elsewhere the pointer stays null and the loop
    // skips them.
    UiMissionControl* missions = inDress ? UiMissionControl::instance() : nullptr;
    auto gemDress = studio::MirraRoot::TryGetInstance<GameBuyGemDressSignal>();
    analytics::Products received;
    for (const ClothesDataPtr& cloth : granted) {
        if (missions != nullptr) {
            // Each cloth counts towards three missions. The purchase mission follows the cloth's
            // own roles, the other two follow the current activity: a horse cloth bought during
            // DressGirl counts for BuyHorseClothes, DressGirl and FashionGirl.
            const bool horse =
                std::find(cloth->roleList.begin(), cloth->roleList.end(), "horse") != cloth->roleList.end();
            missions->CompleteDressMission(horse ? MissionType::BuyHorseClothes : MissionType::BuyGirlClothes,
                                           *cloth);
            missions->CompleteDressMission(dressGirl ? MissionType::DressGirl : MissionType::DressHorse,
                                           *cloth);
            missions->CompleteDressMission(dressGirl ? MissionType::FashionGirl : MissionType::FashionHorse,
                                           *cloth);
        }
        if (gemDress) {
            gemDress->Dispatch(cloth->id);
        }
        received.AddClothData(*cloth, true);
    }
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", price);
    // This is a reference to a shared value. It holds the pack's name just while the transaction
    // is sent and is then put back, so later reports do not carry this pack's name.
    std::string& button = game::GameDDNATransactionData::shopButtonID();
    const std::string previous = button;
    button = packName;
    game::GameDDNATransactionData::LunchDDNA(&received, &spent, false);
    button = previous;
    if (global && !granted.empty()) {
        global->FlyClothes(global->CurSceneID(), granted);
    }
    // CloseBtnClick returns at once while the flag is set, so without this line the sold tile
    // would stay in the store.
    _closing = false;
    CloseBtnClick();
}

// Runs its work once, however many times it is called. The owner is told the tile's index before
// the object is destroyed, while the tile's fields can still be read.
void StoreSpecialOfferOutfitUIControl::CloseBtnClick() {
    if (_closing) {
        return;
    }
    _closing = true;
    if (onTileClosed) {
        onTileClosed(index);
    }
    engine::Object::Destroy(gameObject());
}

} // namespace game

HF_REGISTER_COMPONENT(game::StoreSpecialOfferOutfitUIControl)
