// The store's offer rows: the festival packs, the special offers and outfits, the daily deals, and
// the festival sale on every row.

#include "game/store/popup/GameStorePopup.h"

#include "game/core/ABTestControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/MirraRootData.h"
#include "game/core/GameDressStateModel.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/offers/StoreSpecialOfferOutfitUIControl.h"
#include "game/store/popup/GameStoreItemConfigData.h"
#include "game/store/popup/GameStoreItemUIView.h"
#include "online/liveops/FestivalCommonConfig.h"
#include "online/liveops/FestivalControl.h"
#include "online/liveops/FestivalPackControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

namespace game {

namespace {

// Returns null after a warning when the template or the parent is missing, so a caller that goes
// on to use the tile has to check it. With first set, the tile goes in front of its siblings,
// which reverses the order of a run of calls: adding A, B, C this way leaves C, B, A.
engine::GameObject* InstantiateNamed(const char* path, engine::Transform* parent, bool first) {
    engine::GameObject* source = engine::Templates::Load(path);
    if (source == nullptr || parent == nullptr) {
        engine::Debug::LogWarning(std::string("GameStorePopup: no template [") + path + "] or no place for it");
        return nullptr;
    }
    engine::GameObject* tile = engine::Object::Instantiate(source, parent, false);
    if (first) {
        tile->transform()->SetAsFirstSibling();
    }
    return tile;
}

} // namespace

void GameStorePopup::AddUIFestivalPack() {
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    if (festivals == nullptr) {
        return;
    }
    // Each pack is put in front of the earlier ones, so the last eligible pack of the
    // configuration ends up first in the row.
    for (const online::FestivalPackData& pack : festivals->m_ConfigData.festivalPackDatas) {
        AddFestivalPackTile(pack);
    }
}

// Used both when the store fills its rows and when a festival begins while it is open, so every
// condition is tested here again and neither caller has to filter. A pack gets a tile only while
// its festival runs, its store item is not bought and at least one piece of its outfit is still
// missing.
void GameStorePopup::AddFestivalPackTile(const online::FestivalPackData& pack) {
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    if (festivals == nullptr || !festivals->IsInFestival(pack.festivalName)) {
        return;
    }
    // A storeId of -1 means there is no store item to look up; such a pack is held back only by
    // the outfit test below.
    if (pack.storeId != -1 &&
        MirraStoreControl::Instance()->IsPurchased(static_cast<studio::MirraStoreID>(pack.storeId))) {
        return;
    }
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    const auto outfit = GameAssetsControl::GetSpecialOfferOutfit(pack.packTag);
    // A null piece, or a missing dress model, counts as not owned, so the pack stays on offer when
    // ownership can't be read.
    const bool allOwned = std::all_of(outfit.begin(), outfit.end(), [&dress](const ClothesDataPtr& piece) {
        return piece && dress && dress->IsItemPurchased(piece->id);
    });
    // all_of is true for an empty range; the separate empty test states that a tag without clothes
    // gets no tile either.
    if (outfit.empty() || allOwned) {
        return;
    }
    // The tile's template is named by the festival configuration: only our own templates.
    if (!GameStoreItemConfigData::IsSafeResourceName(pack.itemInStorePrefab, "GameStorePopup->AddUIFestivalPack")) {
        return;
    }
    engine::GameObject* tile = InstantiateNamed(pack.itemInStorePrefab.c_str(), itemsParent.get(), true);
    // The map is keyed by festival, which is how UpdateFestivalSuitPacks finds the tile again when
    // the festival ends. An entry already present is kept.
    if (tile != nullptr && festivalPackUis.find(pack.festivalName) == festivalPackUis.end()) {
        festivalPackUis[pack.festivalName] = engine::Ref<engine::GameObject>(tile);
    }
}

void GameStorePopup::OnFestivalSateChangeEvent(const std::string& name, online::FestivalEventProgress from,
                                               online::FestivalEventProgress to) {
    // The event carries the name as text. A name that doesn't parse, or a festival outside the
    // sale list, changes nothing in the store.
    const auto festival = online::ParseFestivalName(name);
    const auto& sales = online::FestivalCommonConfig::FestivalSaleEventsNames;
    if (!festival || std::find(sales.begin(), sales.end(), *festival) == sales.end()) {
        return;
    }
    // The sale is worked out afresh from the festival control and doesn't use the event's from and
    // to; only the pack tiles depend on the exact transition.
    UpdateSaleUi();
    UpdateFestivalSuitPacks(*festival, from, to);
}

// Acts on two changes only: Ready to Begin adds the festival's tiles, and any change to End takes
// the recorded tile away. Other transitions leave the row as it is.
void GameStorePopup::UpdateFestivalSuitPacks(online::FestivalName name, online::FestivalEventProgress from,
                                             online::FestivalEventProgress to) {
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    if (festivals == nullptr) {
        return;
    }
    if (from == online::FestivalEventProgress::Ready && to == online::FestivalEventProgress::Begin) {
        for (const online::FestivalPackData& pack : festivals->m_ConfigData.festivalPackDatas) {
            if (pack.festivalName == name) {
                AddFestivalPackTile(pack);
            }
        }
        return;
    }
    if (to != online::FestivalEventProgress::End) {
        return;
    }
    const auto found = festivalPackUis.find(name);
    if (found == festivalPackUis.end()) {
        return;
    }
    // The tile may already be gone, in which case only the map entry is left to clear. A tile with
    // a FestivalPackControl is handed to its own closing animation; any other is destroyed
    // directly.
    if (engine::GameObject* tile = found->second.get()) {
        if (auto* pack = tile->GetComponent<online::FestivalPackControl>()) {
            pack->DiappearUiWithAnim();
        } else {
            engine::Object::Destroy(tile);
        }
    }
    // Without this the old entry would block the recording of a new tile if the same festival
    // began again while the popup lives.
    festivalPackUis.erase(found);
}

// Two separate layouts: the Z group gets its own templates in the scroll content, chosen by what
// is not yet bought, and other players get at most one tile in specialOfferParent, chosen by the
// recorded offer step.
void GameStorePopup::AddSpecialOffer() {
    MirraStoreControl* store = MirraStoreControl::Instance();
    ABTestControl* ab = ABTestControl::Instance();
    // This branch returns before enableSpecialOffer is read, so that switch has no effect on the Z
    // group.
    if (ab != nullptr && ab->isZGroup()) {
        const std::pair<studio::MirraStoreID, const char*> tiles[] = {
            {studio::MirraStoreID::StarterPack, "StoreStarterPackUiZGroup"},
            {studio::MirraStoreID::SpecialOffer, "StoreSpecialOfferUiZGroup"},
            {studio::MirraStoreID::GoldSpinTheWheel, "SpinWheelGoldZGroup"},
        };
        // Each tile is put first, so the array order is reversed on screen: with nothing bought,
        // the gold wheel leads, then the special offer, then the starter pack.
        for (const auto& [id, path] : tiles) {
            if (!store->IsPurchased(id)) {
                InstantiateNamed(path, scrollContent.get(), true);
            }
        }
        return;
    }
    if (!enableSpecialOffer) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Steps 1 and 2 show the starter pack, 6 and 7 the special offer. Any other step shows
    // nothing, and so does a missing record, which reads as 0.
    const int step = record ? record->GetInt("specialOfferStepKey") : 0;
    if (step == 1 || step == 2) {
        InstantiateNamed("StoreStarterPackUi", specialOfferParent.get(), false);
    } else if (step == 6 || step == 7) {
        InstantiateNamed("StoreSpecialOfferUi", specialOfferParent.get(), false);
    }
}

void GameStorePopup::AddSpecialOfferOutfit() {
    // Cleared before the early returns, so a switched-off or unreadable row keeps no entries from
    // an earlier fill.
    specialOfferPopupList.clear();
    if (!enableSpecialOfferOutfit) {
        return;
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    auto dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    if (!record || !dress) {
        return;
    }
    const base::DateTime now = record->nowTime();
    int k = 0;
    for (const auto& [tag, endTime] : record->Record().suitPackTimes) {
        // The end time is exclusive: a pack that ends exactly now is already skipped.
        if (!(endTime > now)) {
            continue;
        }
        const std::vector<ClothesDataPtr> outfit = GameAssetsControl::GetSpecialOfferOutfit(tag);
        if (outfit.empty() ||
            std::all_of(outfit.begin(), outfit.end(), [&](const ClothesDataPtr& c) { return dress->IsItemPurchased(c->id); })) {
            continue;
        }
        // The pack data is looked up by the tag carried by the first piece of clothing, not by the
        // key of the time table; the empty test above is what makes front() valid.
        SpecialOfferPackDataPtr pack = GameAssetsControl::GetSpecialOfferPackData(outfit.front()->specialOfferTag);
        if (!pack) {
            engine::Debug::LogError("GameStorePopup->AddSpecialOfferOutfit: no pack for [" + tag + "]");
            continue;
        }
        // The template name comes from design data: only a plain name of a shipped template is used.
        const std::string path = pack->ddnaName + "StoreUI";
        if (!GameStoreItemConfigData::IsSafeResourceName(path, "GameStorePopup->AddSpecialOfferOutfit")) {
            continue;
        }
        if (!engine::Templates::Has(path)) {
            engine::Debug::LogError("GameStorePopup->AddSpecialOfferOutfit: no outfit tile [" + path + "]");
            continue;
        }
        engine::GameObject* tile = InstantiateNamed(path.c_str(), specialOfferOutfitParent.get(), false);
        if (tile == nullptr) {
            continue;
        }
        // Counted only once a tile exists, so skipped packs leave no gap. Positions start at 1:
        // tile 1 sits at x 0, tile 2 at 460, tile 3 at 920. UpdateSpecialOfferPackUI uses the same
        // formula, and the two must change together.
        ++k;
        tile->transform()->set_localPosition(engine::Vector3(k * 460.0f - 460.0f, 0.0f, 0.0f));
        specialOfferPopupList.push_back(OutfitTile{engine::Ref<engine::GameObject>(tile), tag, k});
        if (auto* control = tile->GetComponent<StoreSpecialOfferOutfitUIControl>()) {
            control->index = k;
            control->packName = tag;
            control->tryClothesDatas = outfit;
            // The callbacks hold a reference to the popup and test it on each call, so a tile that
            // reports after the popup has gone does nothing.
            engine::Ref<GameStorePopup> self(this);
            control->onTileClosed = [self](int index) {
                if (GameStorePopup* store = self.get()) {
                    store->UpdateTopLeftUis(-1);
                    store->UpdateSpecialOfferPackUI(index);
                }
            };
            // Tab 1 is the gem section, so a player short of gems is taken to where they are sold.
            control->onGemsShort = [self] {
                if (GameStorePopup* store = self.get()) {
                    store->SelectTab(1);
                }
            };
        }
    }
    // Has to follow the loop, because the width is taken from the number of tiles recorded in it.
    SetOutfitParentWidth();
}

// Fixed widths for one, two and three tiles, a little more than 460 for each; an empty list gives
// 0, so the parent takes up no width.
float GameStorePopup::OutfitParentWidth(int count) {
    switch (count) {
    case 1:
        return 495.0f;
    case 2:
        return 960.0f;
    case 3:
        return 1415.0f;
    default:
        return 0.0f;
    }
}

void GameStorePopup::SetOutfitParentWidth() {
    // The width is set only when the parent is a RectTransform; with a plain Transform, or none,
    // the call has no effect. The height is kept.
    if (auto* parent = dynamic_cast<engine::RectTransform*>(specialOfferOutfitParent.get())) {
        engine::Vector2 size = parent->sizeDelta();
        size.x = OutfitParentWidth(static_cast<int>(specialOfferPopupList.size()));
        parent->set_sizeDelta(size);
    }
}

// Closes the gap after a tile is bought or closed. With tiles 1, 2, 3 and buyIndex 1, the first
// entry goes, 2 becomes 1 and moves to x 0, and 3 becomes 2 and moves to 460. Tiles before the
// removed one stay where they are.
void GameStorePopup::UpdateSpecialOfferPackUI(int buyIndex) {
    std::erase_if(specialOfferPopupList, [buyIndex](const OutfitTile& t) {
        // Entries whose tile is gone or about to be destroyed are dropped as well, so the loop
        // below can use t.tile without a test.
        return t.index_ == buyIndex || !t.tile || t.tile->IsDestroyPending();
    });
    for (OutfitTile& t : specialOfferPopupList) {
        if (t.index_ > buyIndex) {
            t.index_ -= 1;
            engine::Vector3 p = t.tile->transform()->localPosition();
            p.x = t.index_ * 460.0f - 460.0f;
            t.tile->transform()->set_localPosition(p);
        }
    }
    SetOutfitParentWidth();
}

void GameStorePopup::AddDailyDeals() {
    auto global = studio::MirraRoot::TryGetInstance<studio::MirraGlobalRecordModel>();
    // Daily deals are held back in the player's first session, and also when the session count
    // can't be read.
    if (!enableDailyDeal || !global || global->SessionNumber() <= 1) {
        return;
    }
    for (const char* path : {"StoreDailyDealUi", "StoreRvOfferCoin", "StoreRvOfferEnergy"}) {
        InstantiateNamed(path, dailyDealParent.get(), false);
    }
}

void GameStorePopup::UpdateSaleUi() {
    // Normal stands for no sale. It stays in place when no festival qualifies, and passing it on
    // resets the rows to their ordinary display.
    online::FestivalName found = online::FestivalName::Normal;
    if (online::FestivalControl* control = MirraRootData::FestivalControl()) {
        // The first match wins, so the order of FestivalSaleEventsNames decides which sale is
        // shown when several run at once.
        for (online::FestivalName name : online::FestivalCommonConfig::FestivalSaleEventsNames) {
            const online::EachFestivalData* data = control->GetFestivalMainData(name);
            if (data != nullptr && control->FestivalEnable(name) &&
                data->EventProgress == online::FestivalEventProgress::Begin) {
                found = name;
                break;
            }
        }
    }
    specialEnable() = found != online::FestivalName::Normal;
    UpdateFestivalDiscount(found);
}

void GameStorePopup::UpdateFestivalDiscount(online::FestivalName name) {
    if (m_StoreItemViewArray.empty()) {
        return;
    }
    online::FestivalControl* control = MirraRootData::FestivalControl();
    // A festival whose sale is disabled leaves the rows and shownSale untouched. Normal skips this
    // test, so a reset is never held back by it.
    if (control != nullptr && name != online::FestivalName::Normal && control->IsSaleDisable(name)) {
        return;
    }
    shownSale = name;
    for (const auto& ref : m_StoreItemViewArray) {
        if (GameStoreItemUIView* view = ref.get()) {
            view->UpdateDiscountText(name);
        }
    }
}

} // namespace game
