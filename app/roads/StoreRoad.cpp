/*
 * Tries three ways of spending or winning in one run: a gem purchase delivered twice, the daily
 * wheel, and a pack from the VIP store. Each part notes balances first, acts through
 * ScriptedPlayer, waits, and then logs or checks what changed in the game record. Popups are
 * closed between the parts, so that the next one opens over a clear screen. Run lends its record
 * to VipStoreStep and wraps that call in a temporary festival window, which is taken away again
 * however the step ends. In the first two parts a failed step ends the road.
 */
#include "app/roads/StoreRoad.h"
#include "app/ScriptedPlayer.h"

#include "framework/services/store/IAPLedgerStateModel.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/MirraRootData.h"
#include "game/store/offers/VipStoreItemPack.h"
#include "game/store/offers/VipStorePopup.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/store/wheels/GameSpinWheelUIButtonControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ScreenTouch.h"
#include "online/liveops/FestivalConfigData.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/base/Format.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/sdk/BillingSdk.h"
#include "studio/core/modules/MirraRoot.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

namespace {

void Log(const std::string& text) {
    engine::Debug::Log("StoreRoad: " + text);
}

// Counts the transactions in the purchase ledger; 0 when there is no ledger. Comparing two
// readings shows how many purchases were granted in between.
std::size_t GrantedPurchases() {
    auto ledger = studio::MirraRoot::TryGetInstance<fw::IAPLedgerStateModel>();
    return ledger ? ledger->GetState().transactionIds.size() : 0;
}

// Adds the units of all goods, so a prize in goods shows whatever its kind: 3 of one and 2 of
// another make 5.
int GoodsUnits() {
    int units = 0;
    if (game::GameGoodsControl* control = game::GameGoodsControl::Instance()) {
        for (const auto& [name, entry] : control->GetGoods()) {
            units += entry.count;
        }
    }
    return units;
}

} // namespace

engine::Routine StoreRoad::Run() {
    co_yield engine::WaitForSeconds{0.5f};
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    if (!record) {
        Log("no game record: nothing to show");
        co_return;
    }
    auto& billing = sdk::BillingSdk::Current();
    // A store already initialised keeps its catalogue. Otherwise the catalogue goes in before
    // Initialise, so the products are known when the store comes up.
    if (!billing.IsInitialised()) {
        ScriptedPlayer::DirectCall("give the store stand-in its catalogue", "a real store answers with it");
        billing.LoadCatalogue(R"([{"id":"gems_small","price":"$0.99","currency":"USD","amount":0.99}])");
        billing.Initialise(0);
    }

    // The store on its gem tab, opened by the gem bar's plus; the first gem pack, delivered twice by
    // the store.
    {
        engine::Routine tap = ScriptedPlayer::TapInScenes("the gem bar's plus button", "Hud", "HudButtons/GemBar/AddBtn");
        co_yield std::move(tap);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    co_yield engine::WaitForSeconds{0.2f};
    // Held by reference: the store may close while the road waits.
    const engine::Ref<game::GameStorePopup> storeRef(game::GameStorePopup::Instance());
    if (!storeRef) {
        ScriptedPlayer::Fail("open the store by the gem bar's plus button", "the store did not open");
        co_return;
    }
    Log("the store opened on its gem tab (tab " +
        std::to_string(game::GameStorePopup::TabOfOpenType(storeRef->openType)) + ")");
    co_yield engine::WaitForSeconds{0.5f};
    const int gemsBefore = record->diamond();
    const std::size_t grantedBefore = GrantedPurchases();
    ScriptedPlayer::DirectCall("make the store stand-in deliver the next purchase twice",
                               "a real store sometimes does; the run checks it grants once");
    // Must be set before the tap, because it applies to the next purchase.
    billing.SetNextOutcome(sdk::BillingSdk::Outcome::Duplicate);
    Log("buying the first gem pack; the store will deliver the purchase twice");
    {
        // The row is found when it is needed and not kept. The callable gives null while the store
        // is gone, is not taking back events or has no content yet, so no half-open store is
        // searched.
        engine::Routine step = ScriptedPlayer::Tap("the store's row \"Gems-1\"", [storeRef]() -> engine::GameObject* {
            return storeRef && storeRef->handleBackEvent && storeRef->scrollContent
                       ? game::ScreenTouch::Find(storeRef->scrollContent.get(),
                                                 std::string(game::GameStorePopup::kGemsSection) + "/Gems-1")
                       : nullptr;
        });
        co_yield std::move(step);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    co_yield engine::WaitForSeconds{2.0f};
    // One grant for the two deliveries reads as, say, 3 -> 4 purchases; 3 -> 5 would mean that the
    // repeat was granted too. The figures are logged and do not fail the road.
    Log(base::Format("gems {0} -> {1}; purchases granted {2} -> {3}", gemsBefore, record->diamond(), grantedBefore,
                     GrantedPurchases()));
    // At most 20 rounds, so popups that keep coming cannot hold the run. The manager is fetched
    // again on each test because a wait lies between two rounds.
    for (int i = 0; i < 20 && game::ComPopupManager::Instance() != nullptr &&
                    game::ComPopupManager::Instance()->hasPopup();
         ++i) {
        // The newest first: the purchase's reward popup lies over the store.
        game::GameStorePopup* store = game::GameStorePopup::Instance();
        const std::vector<game::ComPopupBase*> open = game::ComPopupManager::Instance()->existPopupList();
        // The store has its own way of closing, used when it is the newest popup; while another
        // lies over it, that one is closed first.
        if (store != nullptr && !open.empty() && open.back() == store) {
            engine::Routine step = ScriptedPlayer::ClosePopup("the store", store);
            co_yield std::move(step);
        } else {
            engine::Routine step = ScriptedPlayer::CloseNewestPopup();
            co_yield std::move(step);
        }
        co_yield engine::WaitForSeconds{0.5f};
    }

    // The daily wheel, due now (a day has passed since the last spin), opened by its button.
    ScriptedPlayer::SetUpDirectly("make the daily wheel due", "a day passes on the device's clock", [&] {
        game::GameSpinWheelUIButtonControl::ResetSpinWheelState(*record);
        // One second in the past makes the spin due at once. It is written after the reset, so
        // this time stands whatever the reset sets.
        record->set_NextDailySpinTime(record->nowTime().AddSeconds(-1));
        record->SaveState();
    });
    {
        engine::Routine step = ScriptedPlayer::CloseOpenPopups();
        co_yield std::move(step);
    }
    game::ComPopupManager* popups = game::ComPopupManager::Instance();
    // The wheel's button on the map loads the wheel from its level's downloaded pack; the run ships
    // no level packs, so the wheel is opened from its template.
    ScriptedPlayer::DirectCall("open the daily wheel", "its button loads it from a level pack, and the run ships none");
    game::ComPopupBase* shown =
        popups != nullptr ? popups->ShowPopupWithBase(game::GameSpinWheelPopupControl::kTemplateName) : nullptr;
    // A null popup stays null through the cast, so the one check below covers a missing manager, a
    // popup that did not open and a popup of another type.
    const engine::Ref<game::GameSpinWheelPopupControl> wheelRef(
        dynamic_cast<game::GameSpinWheelPopupControl*>(shown));
    if (!wheelRef) {
        ScriptedPlayer::Fail("open the daily wheel", "it did not open");
        co_return;
    }
    co_yield engine::WaitForSeconds{0.5f};
    const int coins = record->coinNum();
    const int gems = record->diamond();
    const int energy = record->energy();
    const int goods = GoodsUnits();
    {
        engine::Routine step =
            ScriptedPlayer::Tap("the daily wheel's spin button", [wheelRef]() -> engine::GameObject* {
                return wheelRef && wheelRef->handleBackEvent ? game::ScreenTouch::Find(wheelRef->transform(), "SpinBtn")
                                                             : nullptr;
            });
        co_yield std::move(step);
    }
    if (ScriptedPlayer::Failed()) {
        co_return;
    }
    co_yield engine::WaitForSeconds{8.0f};
    // The wait to the next spin is rounded to whole hours, so 23.6 hours left shows as 24.
    Log(base::Format("the daily wheel spun: coins {0} -> {1}, gems {2} -> {3}, energy {4} -> {5}, goods {6} -> {7}; "
                     "next spin in {8:F0} hours",
                     coins, record->coinNum(), gems, record->diamond(), energy, record->energy(), goods, GoodsUnits(),
                     (record->NextDailySpinTime() - record->nowTime()).TotalHours()));
    {
        engine::Routine step = ScriptedPlayer::CloseOpenPopups();
        co_yield std::move(step);
    }

    // The VIP store: it sells only while its festival runs (it closes itself outside), and the shipped
    // calendar holds no VIP window, so the run adds one around now for this step and then puts the
    // shipped calendar back.
    online::FestivalControl* festivals = game::MirraRootData::FestivalControl();
    std::optional<online::FestivalConfigData> calendar = online::FestivalConfigData::Load();
    if (festivals == nullptr || !calendar) {
        ScriptedPlayer::Fail("open the VIP store", "no festival calendar to add its window to");
        co_return;
    }
    // Asks whether the clock can still move one minute (1 x 60 seconds) without passing the last
    // date that can be held; if not, a window around now could not stay open.
    if (!base::TryAdd(online::FestivalControl::GameNow(), base::SaturatedSpan(1, base::SecondsPerMinute))) {
        // The clock the earlier roads moved on is held at the calendar's last moment, where no
        // festival window has time left: the store would rightly close at once.
        Log("the game's clock is held at the calendar's last moment: no VIP window has time left, so "
            "the VIP store is not opened");
        co_return;
    }
    ScriptedPlayer::DirectCall("add a VIP store window around now to the festival calendar",
                               "no VIP festival in the shipped calendar");
    {
        online::FestivalConfigItem vip;
        vip.Name = online::FestivalName::VIPStore;
        online::EachFestivalData period;
        // Read once, so both ends of the window rest on the same moment. At 12:00 on the 5th it
        // runs from 11:00 that day to 12:00 on the 6th, so it is already open.
        const base::DateTime now = online::FestivalControl::GameNow();
        // Held at the calendar's ends, as the game's own windows are.
        period.TimeData.BeginTime = base::AddSaturated(now, base::SaturatedSpan(-1, base::SecondsPerHour));
        period.TimeData.EndTime = base::AddSaturated(now, base::SaturatedSpan(1, base::SecondsPerDay));
        vip.Datas.push_back(period);
        // Any VIP entry already in the loaded calendar is dropped, so the added window is the
        // single one.
        std::erase_if(calendar->festivals, [](const online::FestivalConfigItem& item) {
            return item.Name == online::FestivalName::VIPStore;
        });
        calendar->festivals.push_back(std::move(vip));
        festivals->InitData(*calendar);
        // Applies the new calendar before the store is opened; a store that finds no running
        // festival closes itself.
        festivals->ForceCheck();
    }
    {
        // No failure check follows this step, so the calendar is put back below on success and
        // failure alike.
        engine::Routine step = VipStoreStep(*record);
        co_yield std::move(step);
    }
    ScriptedPlayer::DirectCall("put the shipped festival calendar back",
                               "the VIP store window was the run's own");
    if (online::FestivalControl* control = game::MirraRootData::FestivalControl()) {
        control->InitData();
        control->ForceCheck();
    }
}

// One pack bought by a tap on its tile's buy button, then the store closed by its close button.
engine::Routine StoreRoad::VipStoreStep(game::GameRecordStateModel& record) {
    // `record` is a reference kept across waits; Run holds the owner until this step has ended.
    game::ComPopupManager* manager = game::ComPopupManager::Instance();
    if (manager == nullptr) {
        ScriptedPlayer::Fail("open the VIP store", "no popup manager");
        co_return;
    }
    ScriptedPlayer::DirectCall("open the VIP store", "the map shows no VIP store button");
    const engine::Ref<game::VipStorePopup> vip(
        dynamic_cast<game::VipStorePopup*>(manager->ShowPopupWithBase(game::VipStorePopup::kTemplatePath)));
    if (!vip) {
        ScriptedPlayer::Fail("open the VIP store", "it did not open");
        co_return;
    }
    co_yield engine::WaitForSeconds{1.0f};
    if (!vip || vip->isClosed()) {
        ScriptedPlayer::Fail("open the VIP store", "it closed by itself inside its festival window");
        co_return;
    }
    engine::Ref<game::VipStoreItemPack> tile;
    int packs = 0;
    for (game::VipStoreItemPack* pack : vip->Tiles()) {
        ++packs;
        // Takes the first pack that is unbought, costs gems and is affordable. With 120 gems and
        // prices 0, 200, 100 and 50 it is the one for 100. The loop runs on after the match
        // because `packs` counts all tiles.
        if (!tile && !pack->isPurches && pack->gem > 0 && pack->gem <= record.diamond()) {
            tile = engine::Ref<game::VipStoreItemPack>(pack);
        }
    }
    if (!tile) {
        Log(base::Format("the VIP store shows {0} packs, none left to buy for {1} gems", packs,
                         record.diamond()));
    } else {
        // Copied, because the tile may be gone after the purchase while the name is still needed.
        const std::string tag = tile->itemPackName;
        const int gemsBefore = record.diamond();
        Log(base::Format("buying the VIP pack {0} for {1} gems", tag, tile->gem));
        {
            engine::Routine step =
                ScriptedPlayer::Tap("the VIP pack's buy button", [tile]() -> engine::GameObject* {
                    return tile ? tile->buyButton.get() : nullptr;
                });
            co_yield std::move(step);
        }
        if (ScriptedPlayer::Failed()) {
            co_return;
        }
        co_yield engine::WaitForSeconds{1.0f};
        // The record's own purchase mark decides; the gem figures are just logged.
        if (!record.IsSpecialOfferPackPurches(tag)) {
            ScriptedPlayer::Fail("buy the VIP pack " + tag, "the tap bought nothing");
            co_return;
        }
        Log(base::Format("the VIP pack {0} is bought: gems {1} -> {2}", tag, gemsBefore, record.diamond()));
    }
    {
        engine::Routine step = ScriptedPlayer::CloseOpenPopups();
        co_yield std::move(step);
    }
}

} // namespace app
