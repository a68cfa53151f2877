/*
 * Rolls and saves a gem prize before the player pays for it, then pays and shows it once the
 * purchase is done. OnSpinWheel stores the rolled award and the wheel's origin in the game record
 * and starts the purchase; CompletePaidSpin turns that record into gems without needing a popup.
 * The buy signal separately leads an open popup through BuyPremiumWheel, the turning wheel,
 * OnComplete and CompleteEffect. Between the purchase and ReStart, isPurches blocks a second
 * purchase and the timed close. The slots come from the record's stored wheel, drawn from the
 * design table when that is empty.
 */
#include "game/store/wheels/GamePremiumWheelPopup.h"

#include "framework/data/LooseCommit.h"
#include "game/store/wheels/GameWheelItem.h"

#include "game/store/core/GameConnectivityManager.h"

#include "game/core/GameRecordStateModel.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/wheels/GameBuyPremiumWheelSignal.h"
#include "game/store/wheels/GameSpinWheelUIButtonControl.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <numeric>

namespace game {

namespace {
// Kept per world rather than in a popup, so the static CompletePaidSpin can read it when no popup
// is open.
struct PremiumWheelState {
    bool isZGroupOpen = false;
};
} // namespace

GamePremiumWheelPopup::GamePremiumWheelPopup(const GamePremiumWheelPopup&) = default;

bool GamePremiumWheelPopup::isZGroupOpen() {
    return studio::detail::World<PremiumWheelState>().isZGroupOpen;
}

void GamePremiumWheelPopup::set_isZGroupOpen(bool open) {
    studio::detail::World<PremiumWheelState>().isZGroupOpen = open;
}

// Call it once per completed purchase: the award stays in awardDataDic until the next OnSpinWheel
// replaces it.
GamePremiumWheelPopup::PaidSpinGrant GamePremiumWheelPopup::CompletePaidSpin(GameRecordStateModel& record) {
    PaidSpinGrant grant;
    GameRecordData& data = record.Record();
    // The origin kept with the roll counts; a roll stored before origins were kept has only the
    // popup's flag.
    grant.fromStore = record.HasKey(kFromStoreKey) ? record.GetBool(kFromStoreKey) : isZGroupOpen();
    // Summed in 64 bits and capped afterwards, so large awards cannot wrap to a negative grant:
    // 2,000,000,000 and 500,000,000 grant 2,147,483,647.
    long long gems = 0;
    for (const auto& [name, award] : data.awardDataDic) {
        engine::Debug::LogError("keyValue.Key:" + name);
        engine::Debug::LogError("keyValue.Value:" + std::to_string(award.First));
        if (award.First < 0) {
            engine::Debug::LogError("GamePremiumWheelPopup->CompletePaidSpin: the stored award [" + name +
                                    "] is negative; it grants nothing");
            continue;
        }
        gems += award.First;
        // Second holds the slot's position from 0, so a roll on position 3 is reported as slot 4.
        // Skipped negative awards add no slot number.
        grant.slotNumbers.push_back(award.Second + 1);
    }
    grant.gems = static_cast<int>(std::min<long long>(gems, INT_MAX));

    // The used spin, the cycle state and the gems are changed while saves are held, so they reach
    // storage together and never as gems without the spent spin.
    record.HoldSaves();
    data.isCanPremiumSPin = false;
    // With one spin left, a wheel opened elsewhere drops the count to 0 and the state below
    // becomes 2; a wheel opened from the store leaves the count at 1 and the state as it was.
    if (!grant.fromStore) {
        data.spinPremiumCount = std::max(0, data.spinPremiumCount - 1);
    }
    if (data.spinPremiumCount < 1) {
        data.intKeyValueDic[GameSpinWheelUIButtonControl::kStateKey] = 2;
    }
    // The addition is done in 64 bits, so a nearly full wallet stops at INT_MAX instead of
    // overflowing.
    record.set_diamond(static_cast<int>(std::min<long long>(static_cast<long long>(record.diamond()) + grant.gems,
                                                            INT_MAX)));
    // The origin belongs to this one roll and goes only after it was read above. OnSpinWheel
    // writes a new one with the next roll.
    record.RemoveData(kFromStoreKey);
    record.SaveState();
    if (!record.ReleaseSaves()) {
        engine::Debug::LogError("GamePremiumWheelPopup->CompletePaidSpin: the game record was not saved");
    }
    return grant;
}

void GamePremiumWheelPopup::Start() {
    isPremiumWheelPopup = true;
    GameWheelBasePopup::Start();
    gameObject()->AddComponent<GameConnectivityManager>();
    if (auto record = Record(); record && record->IsAutoOpenPremiumSPin()) {
        record->set_IsAutoOpenPremiumSPin(false);
    }
    // UpdatePrice keeps the old text when the store has none, so clearing first means a price
    // stays empty until the store can name one.
    price.clear();
    UpdatePrice();
    InitDataAndUI();
    online::FestivalControl* festivals = nullptr;
    if (auto festival = studio::MirraRoot::TryGetInstance<online::FestivalControl>()) {
        festivals = festival.get();
    }
    m_DDNAPopupName = festivals && festivals->IsInFestival(online::FestivalName::SpinDoubleReward) ? "GemWheelDouble"
                                                                                                 : "GemWheel";
}

base::OrderedMap<std::string, json::Tree>& GamePremiumWheelPopup::StoredWheel(GameRecordStateModel& record) {
    return record.PremiumSpinDataDic();
}

// A stored wheel takes precedence over the table, so reopening the popup shows the same slots.
// Variants change which wheel is used through StoredWheel and WheelRowIndex, not by repeating
// these steps.
void GamePremiumWheelPopup::InitDataAndUI() {
    auto record = Record();
    if (!record) {
        engine::Debug::LogError("GamePremiumWheelPopup: no game record; the wheel cannot spin");
        isCanClickSpin = false;
        return;
    }
    SpinWheelData wheel = FromRecord(StoredWheel(*record), "GamePremiumWheelPopup");
    if (wheel.empty()) {
        if (GameSpinDatasGLD* table = GameSpinDatasGLD::Instance()) {
            wheel = table->GetPremiumWheelData(record->level(), WheelRowIndex());
            const fw::LooseCommit drawn("a wheel's slots are drawn once and kept; they pay nothing");
            StoredWheel(*record) = ToRecord(wheel);
            record->SaveState();
        } else {
            engine::Debug::LogError("GamePremiumWheelPopup: the table [SpinDatas] is not loaded; no wheel");
        }
    }
    UpdateMaxIndex(wheel);
    InitUIs(wheel);
}

// Finds the positions of the two highest values, which CompleteEffect compares with itemNumber.
// The stable sort keeps equal values in wheel order: 50, 200, 10, 200 gives maxIndex 1 and
// secondIndex 3. An empty wheel gives 0 for both.
void GamePremiumWheelPopup::UpdateMaxIndex(const SpinWheelData& wheel) {
    std::vector<std::pair<int, int>> slots; // value, index
    int index = 0;
    for (const auto& [key, item] : wheel) {
        slots.emplace_back(item.Value, index++);
    }
    std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    maxIndex = slots.size() > 0 ? slots[0].second : 0;
    secondIndex = slots.size() > 1 ? slots[1].second : 0;
}

// Also runs on each store update signal; an empty answer leaves the last known price in place.
void GamePremiumWheelPopup::UpdatePrice() {
    MirraStoreControl* store = MirraStoreControl::Instance();
    const std::string text = store != nullptr ? store->GetPriceString(m_StoreID, useISOCurrencySymbol) : "";
    if (!text.empty()) {
        price = text;
    }
}

GameWheelItem* GamePremiumWheelPopup::CreateWheelItem(const SpinWheelItem& item, int index, engine::Transform* parent) {
    (void)index;
    GameWheelItem* view = GameWheelItem::CreatePremiunItem(parent);
    if (view != nullptr) {
        view->SetInfo(item.Value, item.name);
    }
    return view;
}

void GamePremiumWheelPopup::OnSpinWheel(int direction) {
    auto record = Record();
    if (isPurches || spinning || !record) {
        return;
    }
    if (datas.size() != GameSpinDatasGLD::kSlotCount) {
        // Nothing was paid or spun: the wheel stays ready.
        engine::Debug::LogError("GamePremiumWheelPopup->OnSpinWheel: the wheel shown has " +
                                std::to_string(datas.size()) + " slots, not 12; no spin");
        isCanClickSpin = true;
        return;
    }
    // The roll has to come before the slot is read, since itemNumber is the position looked up in
    // datas.
    GenrateRandomData();
    const SpinWheelItem& slot = std::next(datas.begin(), itemNumber)->second;
    // The roll and where the wheel was opened from are one save, before the purchase starts: the
    // grant reads them whenever the purchase completes.
    record->HoldSaves();
    GameRecordData& data = record->Record();
    data.awardDataDic.clear();
    // Stored as name, then value and position: a slot worth 80 at position 3 is later granted as
    // 80 gems for slot 4. Clearing the map first keeps an earlier roll out of this grant.
    data.awardDataDic.insert({slot.name, fw::Pair<int, int>(slot.Value, itemNumber)});
    data.boolKeyValueDic[kFromStoreKey] = isZGroupOpen();
    record->SaveState();
    record->ReleaseSaves();

    awardValue = slot.Value;
    // Every premium slot pays gems, whatever the slot is called.
    awardName = "Gem";
    targetDirection = direction;
    // Set before the purchase starts, so a result that arrives at once can still clear it.
    isPurches = true;
    // The callback holds a Ref because the popup may be gone by the time the store answers.
    engine::Ref<GamePremiumWheelPopup> self(this);
    MirraStoreControl::Instance()->Purchase(m_StoreID, [self](const std::optional<fw::BuyItemResult>& result) {
        GamePremiumWheelPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        // Only a failed purchase is undone here. On success isPurches stays set, because
        // BuyPremiumWheel refuses to spin without it.
        if (!result || !result->purchaseIAPResult || result->resultCode != fw::BuyItemResultCode::Success) {
            popup->isPurches = false;
            popup->isCanClickSpin = true;
        }
    });
}

void GamePremiumWheelPopup::BuyPremiumWheel() {
    if (!isPurches || spinning) {
        // Not this popup's purchase (or it spins already): the grant stands without a spin.
        return;
    }
    // Calls the base version by name: this class's own OnSpinWheel would return at once, as
    // isPurches is set. The texts are assigned after it so that these amounts are the ones that
    // stand.
    GameWheelBasePopup::OnSpinWheel(targetDirection);
    // Only what is granted shows: the slot's gems, no bonus on top.
    originText = std::to_string(awardValue);
    bonusText = "0";
    totalText = std::to_string(awardValue);
}

void GamePremiumWheelPopup::OnComplete() {
    StartCoroutine(CompleteEffect(), "CompleteEffect");
}

// Runs in two halves around the delay. The first plays for every stop; the second is skipped if
// spinning was cleared during the wait, which keeps the reward from being shown twice.
engine::Routine GamePremiumWheelPopup::CompleteEffect() {
    const bool best = itemNumber == maxIndex || itemNumber == secondIndex;
    PlayStopEffects(best ? kBestSlotState : kOtherSlotState);
    if (engine::GameObject* overlay = mask.get()) {
        overlay->SetActive(true);
    }
    co_yield engine::WaitForSeconds{kFireworksDelay};
    if (!spinning) {
        // Closed meanwhile: the close showed the reward already.
        co_return;
    }
    if (best) {
        studio::MirraAudio::PlaySound(kFireworksSound);
        if (engine::GameObject* effect = bigParticle.get()) {
            effect->SetActive(true);
        }
    }
    // The base's OnComplete is named explicitly; the override would start this coroutine again.
    GameWheelBasePopup::OnComplete();
}

// Clearing isPurches is what lets OnSpinWheel accept another purchase and OnUpdate resume its
// timed close.
void GamePremiumWheelPopup::ReStart() {
    isPurches = false;
    SetStarEffectShown(false);
    for (engine::GameObject* part : {bigParticle.get(), mask.get()}) {
        if (part != nullptr) {
            part->SetActive(false);
        }
    }
}

// Checks about ten times a second instead of every frame. With frames of 0.03 s the counter
// reaches 0.12 on the fourth, runs the check and starts again from 0.
void GamePremiumWheelPopup::OnUpdate() {
    timeCounter += engine::Time::deltaTime();
    if (timeCounter < 0.1f) {
        return;
    }
    timeCounter = 0.0f;
    // A wheel that is being paid for, is turning or was opened from the store must not be closed
    // by the daily timer.
    if (isPurches || spinning || isZGroupOpen()) {
        return;
    }
    SetSaleTime();
}

// Zero seconds left already counts as due. While handleBackEvent is off the popup stays open, and
// the next check tries again.
void GamePremiumWheelPopup::SetSaleTime() {
    auto record = Record();
    if (record && (record->NextDailySpinTime() - record->nowTime()).TotalSeconds() <= 0 && handleBackEvent) {
        CloseBtnClick();
    }
}

// The flag makes repeated calls harmless to the two signals: each gets one listener, and its id is
// kept for RemoveListeners.
void GamePremiumWheelPopup::AddListeners() {
    GameWheelBasePopup::AddListeners();
    if (_signalsListening) {
        return;
    }
    _signalsListening = true;
    engine::Ref<GamePremiumWheelPopup> self(this);
    if (auto update = studio::MirraRoot::TryGetInstance<studio::MirraStoreUpdateStateSignal>()) {
        _updateListener = update->AddListener([self] {
            if (GamePremiumWheelPopup* popup = self.get()) {
                popup->UpdatePrice();
            }
        });
    }
    if (auto buy = studio::MirraRoot::TryGetInstance<GameBuyPremiumWheelSignal>()) {
        _buyListener = buy->AddListener([self] {
            if (GamePremiumWheelPopup* popup = self.get()) {
                popup->BuyPremiumWheel();
            }
        });
    }
}

// The origin flag is cleared only by a popup that was listening. A purchase still pending at that
// moment keeps its origin, because OnSpinWheel copied it into the record.
void GamePremiumWheelPopup::RemoveListeners() {
    if (_signalsListening) {
        _signalsListening = false;
        if (auto update = studio::MirraRoot::TryGetInstance<studio::MirraStoreUpdateStateSignal>()) {
            update->RemoveListener(_updateListener);
        }
        if (auto buy = studio::MirraRoot::TryGetInstance<GameBuyPremiumWheelSignal>()) {
            buy->RemoveListener(_buyListener);
        }
        set_isZGroupOpen(false);
    }
    GameWheelBasePopup::RemoveListeners();
}

} // namespace game

HF_REGISTER_COMPONENT(game::GamePremiumWheelPopup)
