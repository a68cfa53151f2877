/*
 * Sells one outfit pack from its tile and keeps the tile's look in step with the sale. InitPack
 * has to come first: it fills in the price, the tag and the bought state that OnButtonClick relies
 * on. A press passes a row of checks, then pays, grants the clothes and saves inside one
 * PlayerAction; the done mark, the analytics and the flying clothes follow only when that
 * succeeds. The unlock effect waits for the gain popup to close, which the tile hears through a
 * signal held between AddListeners and RemoveListeners. Two packs also restyle the player's horse.
 */
#include "game/store/offers/VipStoreItemPack.h"

#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/core/GameDressStateModel.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/store/offers/OfferResourceLookup.h"
#include "game/store/offers/VipStorePopup.h"
#include "game/ui/PopupTemplates.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneSignals.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// The pack field is matched against the tile's tag. The body id must stay first in look, because
// ApplyHorseLook uses the front entry both as the key for the horse's name and as the item it
// marks purchased.
struct HorseLook {
    const char* pack;
    std::array<const char*, 6> look;
    const char* horseName;
};

constexpr std::array<HorseLook, 2> kHorseLooks = {{
    {"Grey Beauty",
     {"horse_body_007", "horse_eyeball_001", "horse_gender_female", "horse_hair_001_007", "horse_tooth_001",
      "horse_tail_001_007"},
     "Storm"},
    {"Dark Shade",
     {"horse_body_006", "horse_eyeball_001", "horse_gender_female", "horse_hair_001_006", "horse_tooth_001",
      "horse_tail_001_006"},
     "Darker"},
}};

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

} // namespace

// Until this has run gem is 0, and OnButtonClick ignores presses on such a tile. A pack whose
// price is 0 stays unsellable for the same reason.
void VipStoreItemPack::InitPack(const SpecialOfferPackData& pack) {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    gem = pack.price;
    itemPackName = pack.specialOfferTag;
    isPurches = record && record->IsSpecialOfferPackPurches(itemPackName);
    if (engine::Text* text = gemText.get()) {
        text->set_text(base::Format("{0}", gem));
    }
    if (engine::GameObject* done = doneObj.get()) {
        done->SetActive(isPurches);
    }
    DDNAkey = base::Format("New VIP store_{0}", itemPackName);
    if (engine::Text* title = titleText.get()) {
        title->set_text(studio::GameLocalization::Get("txt_store_offer_title_" + pack.ddnaName));
    }
    if (isPurches) {
        // A pack bought earlier gets its effect at once without the unlock animation. Having
        // doneEffect set also stops PlayUnlockEffect from playing it later.
        CreateDoneEffect();
    }
}

// Makes at most one effect per tile, guarded by doneEffect. The effect hangs beside the done mark,
// under the same parent, so switching the mark off would not hide it.
void VipStoreItemPack::CreateDoneEffect() {
    engine::GameObject* done = doneObj.get();
    if (done == nullptr || doneEffect || !OfferResourceLookup::HasTemplate(kDoneEffect, "VipStoreItemPack")) {
        return;
    }
    engine::GameObject* effect =
        engine::Object::Instantiate(engine::Templates::Load(kDoneEffect), done->transform()->parent());
    doneEffect = engine::Ref<engine::GameObject>(effect);
}

// Plays once, for a pack bought while the tile is on show. The done mark must already be on, which
// singles out the bought tile when every tile hears the same popup close.
void VipStoreItemPack::PlayUnlockEffect() {
    engine::GameObject* done = doneObj.get();
    if (done == nullptr || !done->activeSelf() || doneEffect) {
        return;
    }
    CreateDoneEffect();
    if (engine::GameObject* effect = doneEffect.get()) {
        if (auto* anim = effect->GetComponent<engine::Animator>()) {
            anim->Play("tubiao_ani");
        }
    }
}

void VipStoreItemPack::OnpopupClose(const std::string& popupKey) {
    if (popupKey == "ComGainPopup") {
        PlayUnlockEffect();
    }
}

void VipStoreItemPack::OnButtonClick() {
    // Bought once: a bought pack, and every press after the one that paid, does nothing.
    if (isPurches || gem == 0) {
        return;
    }
    // Nothing is sold from a store that is closing.
    if (const auto* store = GetComponentInParent<VipStorePopup>();
        store != nullptr && (store->isClosed() || !store->handleBackEvent)) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    if (!record || !dress) {
        engine::Debug::LogError("VipStoreItemPack->OnButtonClick: no record or dress state; nothing sold");
        return;
    }
    const std::vector<ClothesDataPtr> clothes = GameAssetsControl::GetSpecialOfferOutfit(itemPackName);
    if (clothes.empty()) {
        engine::Debug::LogError("VipStoreItemPack->OnButtonClick: the pack [" + itemPackName +
                                "] holds no clothes; it is not sold");
        return;
    }
    // The empty list had to be turned away above, because all_of answers true for an empty range
    // and the pack would pass for owned.
    if (std::all_of(clothes.begin(), clothes.end(),
                    [&dress](const ClothesDataPtr& cloth) { return dress->IsItemPurchased(cloth->id); })) {
        // The set arrived meanwhile (another pack, a reward): nothing is left to sell.
        engine::Debug::Log("VipStoreItemPack->OnButtonClick: every cloth of [" + itemPackName +
                           "] is owned; nothing sold");
        isPurches = true;
        if (engine::GameObject* done = doneObj.get()) {
            done->SetActive(true);
        }
        return;
    }
    // The click is reported before the gem check, so a press that fails for lack of gems is
    // counted too.
    game::GameDDNAShopClickData::LunchDDNA(DDNAkey);
    UiDiamondControl* gemBar = UiDiamondControl::instance();
    // Without a gem bar the balance is read from the record; exactly the price is enough, so 100
    // gems buy a pack of 100.
    const bool enough =
        gemBar != nullptr ? gemBar->CheckHaveEnoughValue(gem, false) : record->diamond() >= gem;
    if (!enough) {
        return;
    }
    // Set before the commit so that a press arriving while it runs stops at the first check. A
    // failed commit sets it back below, and the tile can be tried again.
    isPurches = true;
    // The gems, the pack's bought state and its clothes reach the file in one commit.
    std::vector<ClothesDataPtr> shown;
    PlayerAction action("vip pack " + itemPackName, record);
    action.TakePart(dress);
    const bool bought = action.Commit([&] {
        // Payment comes first: if it fails, nothing has been granted yet.
        if (!action.Pay({PayCurrency::Diamond, gem})) {
            return false;
        }
        record->AddPurchesedSpecialOfferPack(itemPackName);
        std::vector<std::string> ids;
        for (const ClothesDataPtr& cloth : clothes) {
            ids.push_back(cloth->id);
            auto& fresh = record->newAvailableItems();
            // The list of new items keeps each id once, even if the cloth was already waiting
            // there.
            if (std::find(fresh.begin(), fresh.end(), cloth->id) == fresh.end()) {
                fresh.push_back(cloth->id);
            }
            if (Contains(cloth->id, "horse_hair") && !record->OpenHorseHairCategory()) {
                record->set_OpenHorseHairCategory(true);
            }
            // Tails are granted with the rest, since ids already holds them, but they are left out
            // of the clothes that fly across the screen.
            if (!Contains(cloth->id, "horse_tail")) {
                shown.push_back(cloth);
            }
        }
        dress->PurchaseItems(ids, false);
        if (!dress->SaveState() || !record->SaveState()) {
            return false;
        }
        ApplyHorseLook();
        return true;
    });
    if (!bought) {
        isPurches = false;
        return;
    }
    if (engine::GameObject* done = doneObj.get()) {
        done->SetActive(true);
    }
    // Reported only after a successful commit, so the transaction always stands for gems really
    // spent.
    analytics::Products received;
    received.AddItem(DDNAkey, " VIP store_outfit", 1);
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", gem);
    game::GameDDNATransactionData::DDNANoMissionTransaction(&received, &spent, itemPackName, false);
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    // A pack made up of tails alone leaves shown empty and nothing flies.
    if (global && !shown.empty()) {
        global->FlyClothes(global->CurSceneID(), shown);
    }
}

void VipStoreItemPack::ApplyHorseLook() {
    // Packs without a row in kHorseLooks leave the horse as it is, and so does a record that has
    // no horse0.
    const auto found = std::find_if(kHorseLooks.begin(), kHorseLooks.end(),
                                    [this](const HorseLook& look) { return itemPackName == look.pack; });
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (found == kHorseLooks.end() || !record || !record->horse0()) {
        return;
    }
    PlayUnlockEffect();
    RoleData& horse = *record->horse0();
    horse.name = found->horseName;
    horse.uniId = found->horseName;
    // The name is stored per body: after Grey Beauty, horse_body_007 maps to Storm.
    record->selectHorseName()[found->look.front()] = found->horseName;
    // Starts from the six parts of the pack and adds the tack the horse wears now; everything else
    // it wore is dropped. A horse in a saddle and a bridle ends with 6 + 2 = 8 entries. The list
    // is built apart because the loop still reads curCloths.
    std::vector<std::string> look(found->look.begin(), found->look.end());
    for (const std::string& worn : horse.curCloths) {
        if (Contains(worn, "_bridle_") || Contains(worn, "_saddle_") || Contains(worn, "_legwarmers_")) {
            look.push_back(worn);
        }
    }
    horse.curCloths = std::move(look);
    record->SaveState();
    if (auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>()) {
        dress->PurchaseItem(found->look.front());
    }
    if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
        // Sent last, so whoever rebuilds the horse on this signal finds the new name and parts
        // already in the record.
        global->recreateHorseSignal.Dispatch(true);
    }
}

void VipStoreItemPack::Awake() {
    fw::GameView::Awake();
    // The buy button answers a tap whether or not the tile joined a game context.
    PopupTemplates::ListenToTapArea(buyButton.get(), this, &VipStoreItemPack::OnButtonClick, _buyListening);
}

void VipStoreItemPack::AddListeners() {
    if (_listening) {
        return;
    }
    // The flag is set only when the signal was found, so a call that came too early can be
    // repeated. The listener holds a Ref and checks it, because the signal may fire after the tile
    // is gone.
    if (auto signal = studio::MirraRoot::TryGetInstance<studio::MirraPopupClosedSignal>()) {
        engine::Ref<VipStoreItemPack> self(this);
        _closedListener = signal->AddListener([self](std::string key) {
            if (VipStoreItemPack* tile = self.get()) {
                tile->OnpopupClose(key);
            }
        });
        _listening = true;
    }
}

void VipStoreItemPack::RemoveListeners() {
    if (!_listening) {
        return;
    }
    if (auto signal = studio::MirraRoot::TryGetInstance<studio::MirraPopupClosedSignal>()) {
        signal->RemoveListener(_closedListener);
    }
    // Cleared even when the signal no longer exists, so a later AddListeners can subscribe afresh.
    _listening = false;
}

} // namespace game

HF_REGISTER_COMPONENT(game::VipStoreItemPack)
