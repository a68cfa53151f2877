/*
 * Runs the life of an outfit pack's sale window in the saved record: opens it when a cloth is
 * bought or tried, prices what is left, counts it down and ends it. BuyNewCloth is the way in; it
 * opens the window and hands over to CompletePack once the whole pack is owned. A view calls
 * TickWindow repeatedly, and that closes an expired window through CloseWindow. All of them reach
 * the record and the dress state through two accessors over one state per world, and each change
 * to the windows is followed by a save.
 */
#include "game/store/offers/SuitPackTool.h"

#include "framework/data/LooseCommit.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameDressStateModel.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <cmath>

namespace game {

namespace {

struct SuitPackState {
    std::shared_ptr<GameRecordStateModel> record;
    std::shared_ptr<GameDressStateModel> dress;
};

SuitPackState& SuitPackToolState() {
    return studio::detail::World<SuitPackState>();
}

} // namespace

void SuitPackTool::Init() {
    SuitPackToolState().record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    SuitPackToolState().dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
}

// While the pointer is empty each call asks the injection root again, so a call made before the
// model is registered does not fix a null in place. Once found, the model is kept. Callers still
// have to check for null.
std::shared_ptr<GameRecordStateModel> SuitPackTool::recordStateModel() {
    if (!SuitPackToolState().record) {
        SuitPackToolState().record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    }
    return SuitPackToolState().record;
}

std::shared_ptr<GameDressStateModel> SuitPackTool::dressStateModel() {
    if (!SuitPackToolState().dress) {
        SuitPackToolState().dress = studio::MirraRoot::TryGetInstance<GameDressStateModel>();
    }
    return SuitPackToolState().dress;
}

bool SuitPackTool::PackEnable(const std::string& pPack) {
    auto record = recordStateModel();
    if (!record) {
        return false;
    }
    const base::DateTime* end = record->suitPackTimes().get(pPack);
    // The comparison is strict: at the very instant of the end the pack is already off, which
    // agrees with TickWindow closing at zero ticks left.
    return end != nullptr && record->nowTime() < *end;
}

// Stops at the first cloth not owned. Without a dress state nothing counts as owned, but a pack
// with no clothes answers true because the loop never runs.
bool SuitPackTool::AllOwned(const std::string& tag) {
    auto dress = dressStateModel();
    for (const ClothesDataPtr& cloth : GameAssetsControl::GetSpecialOfferOutfit(tag)) {
        if (!dress || !dress->IsItemPurchased(cloth->id)) {
            return false;
        }
    }
    return true;
}

bool SuitPackTool::BuyNewCloth(const ClothesData& data, bool triggerSave) {
    const std::string& tag = data.specialOfferTag;
    if (tag.empty()) {
        return false;
    }
    auto record = recordStateModel();
    if (!record) {
        engine::Debug::LogError("SuitPackTool->BuyNewCloth: no game record; [" + tag + "] is not followed");
        return false;
    }
    SpecialOfferPackDataPtr pack = GameAssetsControl::GetSpecialOfferPackData(tag);
    if (!pack) {
        engine::Debug::LogError("SuitPackTool->BuyNewCloth: no \"SpecialOfferPack\" row for [" + tag +
                                "]; no offer opens");
        return false;
    }
    // Packs of other categories get no window here. Their completion is only noted, and the check
    // on the record keeps a finished pack from being added and saved again with later clothes.
    if (pack->triggerCategory != 1) {
        if (AllOwned(tag) && !record->IsSpecialOfferPackPurches(tag)) {
            record->AddPurchesedSpecialOfferPack(tag);
            record->SaveState();
        }
        return false;
    }
    bool result = false;
    // The flag outlives the window, since CloseWindow and CompletePack erase the times and leave
    // the flag, so a flagged pack gets no second window. A tried cloth opens a window without the
    // flag; the first purchase after it still enters here, keeps the end already set, and adds the
    // flag.
    if (!record->HasKey(tag)) {
        if (!record->suitPackTimes().contains(tag)) {
            // Hours of real time, counted on the instant and named in local time; a window past the
            // calendar's ends is held there, after the pack has been paid for.
            double hours = pack->timer;
            if (std::isnan(hours)) {
                engine::Debug::LogError("SuitPackTool->BuyNewCloth: the timer of [" + tag +
                                        "] is not a number; the window lasts 0 hours");
                hours = 0.0;
            }
            const auto window = [&](double h) {
                return record->nowTimeAfter(*base::SaturatedRealSpan(h, base::SecondsPerHour));
            };
            record->suitPackTimes()[tag] = window(hours);
            // With a timer of 24 the window ends 24 hours from now and the reminder falls due
            // after 23. A timer below 1 puts the reminder before the present moment.
            record->suitPackTimesNotifications()[tag] = window(hours - 1.0);
        }
        if (triggerSave) {
            // Saves the window with the flag.
            record->SetData(tag, true);
        } else {
            record->SaveState();
        }
        result = triggerSave;
    }
    if (!record->suitPackTimes().contains(tag) || !AllOwned(tag)) {
        return result;
    }
    // The purchase that completes the pack answers false even if it also opened the window,
    // because no cloth is left for the popup to sell.
    CompletePack(tag);
    return false;
}

int SuitPackTool::DiscountedPrice(int diamond, float discount) {
    // The saving, not the price, is cut to a whole number, so fractions go against the buyer: 99
    // gems at 30 percent save 29.7, cut to 29, and cost 70.
    const float saving = discount * static_cast<float>(diamond) / 100.0f;
    return diamond - static_cast<int>(saving);
}

SuitPackTool::PackPrice SuitPackTool::GetPackPrice(const std::string& tag) {
    PackPrice price;
    SpecialOfferPackDataPtr pack = GameAssetsControl::GetSpecialOfferPackData(tag);
    // Without a pack row the discount is 0, so the offer equals the full price.
    const float discount = pack ? pack->discount : 0.0f;
    for (const ClothesDataPtr& cloth : UnownedClothes(tag)) {
        price.full += cloth->diamond;
        // Rounding is done per cloth, so the total can differ from a discount on the sum: two
        // clothes of 99 at 30 percent cost 70 + 70 = 140, while 198 at once would cost 139.
        price.offer += DiscountedPrice(cloth->diamond, discount);
    }
    return price;
}

std::vector<ClothesDataPtr> SuitPackTool::UnownedClothes(const std::string& tag) {
    std::vector<ClothesDataPtr> clothes;
    // Without a dress state every cloth of the pack is listed as not owned, in line with AllOwned.
    auto dress = dressStateModel();
    for (const ClothesDataPtr& cloth : GameAssetsControl::GetSpecialOfferOutfit(tag)) {
        if (!dress || !dress->IsItemPurchased(cloth->id)) {
            clothes.push_back(cloth);
        }
    }
    return clothes;
}

void SuitPackTool::CloseWindow(const std::string& tag) {
    auto record = recordStateModel();
    if (!record) {
        return;
    }
    const fw::LooseCommit over("a suit pack's window ran out; it pays nothing");
    record->suitPackTimes().erase(tag);
    record->suitPackTimesNotifications().erase(tag);
    record->SaveState();
}

void SuitPackTool::CompletePack(const std::string& tag) {
    auto record = recordStateModel();
    if (!record) {
        return;
    }
    record->AddPurchesedSpecialOfferPack(tag);
    record->suitPackTimes().erase(tag);
    record->suitPackTimesNotifications().erase(tag);
    record->SaveState();
}

bool SuitPackTool::TickWindow(const std::string& tag, engine::Text* text) {
    auto record = recordStateModel();
    const base::DateTime* end = record ? record->suitPackTimes().get(tag) : nullptr;
    if (end == nullptr) {
        return false;
    }
    const base::TimeSpan remaining = *end - record->nowTime();
    if (remaining.Ticks() > 0) {
        if (text != nullptr) {
            text->set_text(SpecialOfferControl::FormatRemaining(remaining, true));
        }
        return true;
    }
    CloseWindow(tag);
    return false;
}

} // namespace game
