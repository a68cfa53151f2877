/*
 * Runs a timed outfit offer paid in gems: it shows the full and the reduced price, counts the
 * window down and sells the clothes still missing. Open hands the pack's clothes to the popup, and
 * the later steps find the pack through the tag of the first of them, so an empty list means no
 * pack. A buy pays, grants the clothes and completes the pack inside one PlayerAction; the signal,
 * missions, analytics and fly effect follow only after that commit. The _bought flag stops both
 * the countdown and further buys.
 */
#include "game/store/offers/ProRidingSuitPackPopup.h"

#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/core/GameDressStateModel.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/core/GameBuySpecialOfferSignal.h"
#include "game/store/offers/OfferResourceLookup.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "game/store/offers/SpecialOfferOutfitItemControl.h"
#include "game/store/offers/SuitPackTool.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

ProRidingSuitPackPopup* ProRidingSuitPackPopup::Open(const std::string& tag) {
    SpecialOfferPackDataPtr pack = GameAssetsControl::GetSpecialOfferPackData(tag);
    if (!pack) {
        engine::Debug::LogError("ProRidingSuitPackPopup->Open: no \"SpecialOfferPack\" row for [" + tag +
                                "]");
        return nullptr;
    }
    // The template name comes from design data, so it is checked before the popup manager gets it.
    // A pack with the analytics name "Abc" needs a template "AbcPopup".
    const std::string path = pack->ddnaName + "Popup";
    if (!OfferResourceLookup::HasTemplate(path, "ProRidingSuitPackPopup->Open")) {
        return nullptr;
    }
    auto* popup = ComPopupManager::ShowPopupOf<ProRidingSuitPackPopup>(path, PrePopHideType::HideAll,
                                                                       "ProRidingSuitPackPopup");
    if (popup != nullptr) {
        // Tag() reads empty until this assignment, so code that runs while the popup is being
        // shown cannot rely on the pack.
        popup->tryClothesDatas = GameAssetsControl::GetSpecialOfferOutfit(tag);
    }
    return popup;
}

std::string ProRidingSuitPackPopup::Tag() const {
    return tryClothesDatas.empty() ? std::string() : tryClothesDatas.front()->specialOfferTag;
}

void ProRidingSuitPackPopup::Start() {
    ComPopupBase::Start();
    for (const auto& item : allItems) {
        if (SpecialOfferOutfitItemControl* control = item.get()) {
            control->InitUis();
        }
    }
    RefreshPrices();
}

void ProRidingSuitPackPopup::RefreshPrices() {
    const SuitPackTool::PackPrice price = SuitPackTool::GetPackPrice(Tag());
    if (engine::Text* text = originGemText.get()) {
        text->set_text(base::Format("{0}", price.full));
    }
    if (engine::Text* text = gemText.get()) {
        text->set_text(base::Format("{0}", price.offer));
    }
}

void ProRidingSuitPackPopup::Update() {
    // timeCounter starts at 0, so the first call ticks at once. After that a tick at 12.0 s puts
    // the next one at 12.1 s or later.
    if (isClosed() || _bought || engine::Time::time() < timeCounter) {
        return;
    }
    timeCounter = engine::Time::time() + kCountdownInterval;
    if (!SuitPackTool::TickWindow(Tag(), timeText.get())) {
        // The window's end closes through CloseBtnClick and not DoClosePopup, so no "X" click is
        // reported for a close the player did not make.
        CloseBtnClick();
    }
}

void ProRidingSuitPackPopup::OnBuyClick() {
    // The first press that pays ends buying: later presses, and presses while the popup closes, do
    // nothing.
    if (_bought || isClosed() || !handleBackEvent) {
        return;
    }
    auto record = SuitPackTool::recordStateModel();
    auto dress = SuitPackTool::dressStateModel();
    const std::string tag = Tag();
    if (!record || !dress || tag.empty()) {
        engine::Debug::LogError(
            "ProRidingSuitPackPopup->OnBuyClick: no record, dress state or pack; nothing sold");
        return;
    }
    game::GameDDNAShopClickData::LunchDDNA("buy");
    const int price = SuitPackTool::GetPackPrice(tag).offer;
    UiDiamondControl* gemBar = UiDiamondControl::instance();
    // Without a gem bar the record's own balance decides, and an exact match is enough: 500 gems
    // pay for a pack of 500.
    const bool enough =
        gemBar != nullptr ? gemBar->CheckHaveEnoughValue(price, false) : record->diamond() >= price;
    if (!enough) {
        return;
    }
    // The missing clothes are looked up at the press and not taken from the list set at opening,
    // because some may have become owned since.
    std::vector<ClothesDataPtr> granted = SuitPackTool::UnownedClothes(tag);
    if (granted.empty()) {
        // The set arrived meanwhile: nothing is left to sell.
        engine::Debug::Log("ProRidingSuitPackPopup->OnBuyClick: every cloth of [" + tag + "] is owned; nothing sold");
        _bought = true;
        CloseBtnClick();
        return;
    }
    // Set before the commit so that a press arriving during it is turned away; a failed commit
    // takes it back, and the player can try again.
    _bought = true;
    std::vector<std::string> ids;
    for (const ClothesDataPtr& cloth : granted) {
        ids.push_back(cloth->id);
    }
    // The gems, the clothes and the completed pack reach the file in one commit.
    PlayerAction action("suit pack " + tag, record);
    // The dress state has to join before Commit, whose body changes and saves it beside the
    // record.
    action.TakePart(dress);
    if (!action.Commit([&] {
            // Payment comes first, so a failed payment grants no clothes and leaves the pack
            // uncompleted.
            if (!action.Pay({PayCurrency::Diamond, price})) {
                return false;
            }
            dress->PurchaseItems(ids, false);
            if (!dress->SaveState()) {
                return false;
            }
            SuitPackTool::CompletePack(tag);
            return true;
        })) {
        _bought = false;
        return;
    }
    // The sale stands from here on. The signal, the global data and the missions are each skipped
    // when absent, without touching what was bought.
    if (auto signal = studio::MirraRoot::TryGetInstance<GameBuySpecialOfferSignal>()) {
        signal->Dispatch(tag);
    }
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    // The current activity picks the mission kinds for the whole set; without global data the
    // clothes count as horse clothes.
    const bool dressGirl = global && global->curActivityType == ActivityType::DressGirl;
    UiMissionControl* missions = UiMissionControl::instance();
    analytics::Products received;
    for (const ClothesDataPtr& cloth : granted) {
        received.AddClothData(*cloth, true);
        if (missions != nullptr) {
            missions->CompleteDressMission(
                dressGirl ? MissionType::BuyGirlClothes : MissionType::BuyHorseClothes, *cloth);
            missions->CompleteDressMission(dressGirl ? MissionType::DressGirl : MissionType::DressHorse,
                                           *cloth);
            missions->CompleteDressMission(dressGirl ? MissionType::FashionGirl : MissionType::FashionHorse,
                                           *cloth);
        }
    }
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", price);
    game::GameDDNATransactionData::LunchDDNA(&received, &spent, false);
    if (global && !granted.empty()) {
        global->FlyClothes(global->CurSceneID(), granted);
    }
    CloseBtnClick();
}

void ProRidingSuitPackPopup::DoClosePopup() {
    if (!handleBackEvent || isClosed()) {
        return;
    }
    game::GameDDNAShopClickData::LunchDDNA("X");
    CloseBtnClick();
}

void ProRidingSuitPackPopup::OnDestroy() {
    game::GameDDNAShopDataBase::ClearCache();
    ComPopupBase::OnDestroy();
}

} // namespace game

HF_REGISTER_COMPONENT(game::ProRidingSuitPackPopup)
