/*
 * Moves two timed offers, the starter pack and then the special offer, through numbered steps that
 * the game record keeps together with the window's end. Opening a due offer starts its window,
 * closing it unbought leaves a map button with a countdown, and a purchase or the end of the time
 * finishes it. Steps -1 and 5, which make an offer due, are read here but not written. The static
 * methods work on the record and on per-world state without a live control, while the component
 * polls the same step to show the right button and time.
 */
#include "game/store/offers/SpecialOfferControl.h"

#include "framework/data/LooseCommit.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameIAPLinkedGLD.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/store/offers/SpecialOfferPopup.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/ui/ComPopupData.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/base/Format.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/LayoutElement.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

// Shared per world and not held by the component, so the poll time and the shown marks do not go
// with a control that is destroyed.
struct OfferControlState {
    engine::Ref<SpecialOfferControl> instance;
    float timeCounter = 0.0f;
    bool starterPackShowed = false;
    bool specialOfferPackShowed = false;
};

OfferControlState& OfferState() {
    return studio::detail::World<OfferControlState>();
}

std::shared_ptr<GameRecordStateModel> Record() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

// Both packs share this one context in SpecialOfferPopup, so the latest caller's values replace
// those of a popup that is still queued.
void StoreShopContext(const std::string& pEnterPop, const std::string& pBtn, const std::string& pShopOld,
                      const std::string& pBtnId) {
    SpecialOfferPopup::shopName() = pEnterPop;
    SpecialOfferPopup::shopSource() = pBtn;
    SpecialOfferPopup::shopOld() = pShopOld;
    SpecialOfferPopup::shopBtnId() = pBtnId;
}

void QueueOfferPopup(const char* popup) {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    if (!global) {
        engine::Debug::LogError(std::string("SpecialOfferControl: no global data; [") + popup +
                                "] is not queued");
        return;
    }
    ComPopupData data(popup, popup, "", 2);
    data.forceShow = true;
    global->AddPopupToDic(&data, false);
}

void RemoveQueued(const char* popup) {
    if (auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>()) {
        global->RemovePopupFromDic(popup);
    }
}

// Cell 2 (bundle) or 3 (discount) of an "IAPLinked" pack row; empty, logged, without the row.
std::string PackCell(const char* rowName, int column) {
    GameIAPLinkedGLD* table = GameAssetsControl::gameIAPLinkedGLD();
    if (table == nullptr || !table->isLoaded()) {
        engine::Debug::LogError(std::string("SpecialOfferControl: no \"IAPLinked\" table; [") + rowName +
                                "] reads empty");
        return {};
    }
    const int row = table->GetStartIndexByName(rowName);
    if (row < 0) {
        engine::Debug::LogError(std::string("SpecialOfferControl: \"IAPLinked\" has no [") + rowName +
                                "] row; the pack reads empty");
        return {};
    }
    return table->CellOrEmpty(row, column);
}

// Other store items have no pack row; the null makes their reward and discount text come out
// empty.
const char* RowOf(studio::MirraStoreID storeId) {
    switch (storeId) {
    case studio::MirraStoreID::StarterPack:
        return SpecialOfferControl::kStarterPackRow;
    case studio::MirraStoreID::SpecialOffer:
        return SpecialOfferControl::kSpecialOfferRow;
    default:
        return nullptr;
    }
}

// Writes the step; the record saves with it, also a window end set just before.
void WriteStep(GameRecordStateModel& record, int step) {
    record.SetData(SpecialOfferControl::specialOfferStepKey, step);
}

// Call it before WriteStep and not after: it only sets the end time, and the save comes with the
// step.
void NewWindow(GameRecordStateModel& record) {
    // Held at the calendar's end, which a clock near it reaches within the window.
    record.set_specialOfferTime(
        record.nowTimeAfter(base::SaturatedRealSpan(SpecialOfferControl::kWindowHours, base::SecondsPerHour)
                                .value_or(base::TimeSpan())));
}

} // namespace

SpecialOfferControl* SpecialOfferControl::Instance() {
    return OfferState().instance.get();
}
float& SpecialOfferControl::timeCounter() {
    return OfferState().timeCounter;
}
bool& SpecialOfferControl::starterPackShowed() {
    return OfferState().starterPackShowed;
}
bool& SpecialOfferControl::specialOfferPackShowed() {
    return OfferState().specialOfferPackShowed;
}

void SpecialOfferControl::ShowStarterPackPopup(const std::string& pEnterPop, const std::string& pBtn,
                                               const std::string& pShopOld, const std::string& pBtnId) {
    // Marked here as well, so a pack opened by a button is not brought up again by
    // CheckAutoPopups.
    starterPackShowed() = true;
    StoreShopContext(pEnterPop, pBtn, pShopOld, pBtnId);
    QueueOfferPopup(kStarterPackPopup);
}

// Only queues the popup. The step moves later, when OnOfferPopupStart runs, and the shown mark is
// set there or in CheckAutoPopups.
void SpecialOfferControl::ShowSpecialOfferPopup(const std::string& pEnterPop, const std::string& pBtn,
                                                const std::string& pShopOld, const std::string& pBtnId) {
    StoreShopContext(pEnterPop, pBtn, pShopOld, pBtnId);
    QueueOfferPopup(kSpecialOfferPopup);
}

void SpecialOfferControl::ForceShowStarterPackPop(const std::string& pEnterPop, const std::string& pBtn,
                                                  const std::string& pShopOld, const std::string& pBtnId) {
    starterPackShowed() = true;
    // The context is stored before the popup is shown, since the popup comes up at once here and
    // does not wait in the queue.
    StoreShopContext(pEnterPop, pBtn, pShopOld, pBtnId);
    ComPopupManager* manager = ComPopupManager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError("SpecialOfferControl->ForceShowStarterPackPop: no popup manager");
        return;
    }
    manager->ShowPopupWithBase(kStarterPackPopup, PrePopHideType::HideAll);
}

// Brings up at most one popup per call, and each pack once per world. The starter pack qualifies
// when due (-1), with its window open (1) or closed unbought (2); the special offer only when due
// (5). At step 7, for example, the player gets the map button but no popup.
void SpecialOfferControl::CheckAutoPopups() {
    const int step = CurrentStep();
    if ((step == -1 || step == 1 || step == 2) && !starterPackShowed()) {
        starterPackShowed() = true;
        ShowStarterPackPopup(kStarterPackRow, kAutoSource, kStarterPackRow, kStarterPackRow);
    } else if (step == 5 && !specialOfferPackShowed()) {
        specialOfferPackShowed() = true;
        ShowSpecialOfferPopup(kSpecialOfferRow, kAutoSource, kSpecialOfferRow, kSpecialOfferRow);
    }
}

// 0 covers both a missing record and a step not written yet. No branch in this control acts on 0,
// so nothing is offered then.
int SpecialOfferControl::CurrentStep() {
    auto record = Record();
    return record && record->HasKey(specialOfferStepKey) ? record->GetInt(specialOfferStepKey) : 0;
}

void SpecialOfferControl::CheckSpecialOfferStep(bool havePurchased) {
    auto record = Record();
    if (!record) {
        engine::Debug::LogError("SpecialOfferControl->CheckSpecialOfferStep: no game record; the step stays");
        return;
    }
    const int step = CurrentStep();
    // Closing without a purchase moves 1 to 2 and 6 to 7, which brings up the map button. Other
    // steps stay, so a second call changes nothing.
    if (!havePurchased) {
        const fw::LooseCommit closed("an offer window closed unbought moves its step; it pays nothing");
        if (step == 1) {
            WriteStep(*record, 2);
        } else if (step == 6) {
            WriteStep(*record, 7);
        }
        return;
    }
    switch (step) {
    case 1:
        // The first window's end stays the moment the special offer becomes due.
        WriteStep(*record, 4);
        RemoveQueued(kStarterPackPopup);
        break;
    // Bought from the map button or after the time ran out: a new window is started, so the
    // special offer becomes due a full window from now and not at the old end.
    case 2:
    case 3:
        NewWindow(*record);
        WriteStep(*record, 4);
        RemoveQueued(kStarterPackPopup);
        break;
    // Step 8 is included so that a purchase answered after the window ran out still completes the
    // offer.
    case 6:
    case 7:
    case 8:
        WriteStep(*record, 9);
        RemoveQueued(kSpecialOfferPopup);
        break;
    default:
        break;
    }
}

// Only the due steps start a window: -1 becomes 1 and 5 becomes 6. Opening the popup again at step
// 2 or 7 leaves the end time alone, so reopening does not extend the offer.
void SpecialOfferControl::OnOfferPopupStart(studio::MirraStoreID storeId) {
    auto record = Record();
    if (!record) {
        return;
    }
    const fw::LooseCommit opened("an offer window opened starts its time; it pays nothing");
    const int step = CurrentStep();
    if (storeId == studio::MirraStoreID::SpecialOffer) {
        specialOfferPackShowed() = true;
        if (step == 5) {
            NewWindow(*record);
            WriteStep(*record, 6);
        }
    } else if (storeId == studio::MirraStoreID::StarterPack && step == -1) {
        NewWindow(*record);
        WriteStep(*record, 1);
    }
}

// True only when a step has moved: 1 or 2 becomes 3, and 6 or 7 becomes 8. The next call finds 3
// or 8 and returns false, so the end of a window is reported once.
bool SpecialOfferControl::CheckWindowOver() {
    auto record = Record();
    if (!record || RemainingTime().Ticks() > 0) {
        return false;
    }
    const fw::LooseCommit over("an offer window's time ran out; it pays nothing");
    const int step = CurrentStep();
    if (step == 1 || step == 2) {
        WriteStep(*record, 3);
        return true;
    }
    if (step == 6 || step == 7) {
        WriteStep(*record, 8);
        return true;
    }
    return false;
}

// Goes negative once the end has passed, so callers test for more than zero. Without a record it
// is zero, which reads as no time left.
base::TimeSpan SpecialOfferControl::RemainingTime() {
    auto record = Record();
    return record ? record->specialOfferTime() - record->nowTime() : base::TimeSpan();
}

std::string SpecialOfferControl::FormatRemaining(base::TimeSpan remaining, bool padHours) {
    // Total hours and not the hours of the day, so days are folded in: 1 day, 2 hours, 5 minutes
    // and 9 seconds gives "26:05:09". With 3 hours left the padded form starts "03:" and the other
    // "3:".
    const int hours = static_cast<int>(remaining.TotalHours());
    return base::Format(padHours ? "{0:D2}:{1:D2}:{2:D2}" : "{0:D0}:{1:D2}:{2:D2}", hours,
                        remaining.Minutes(), remaining.Seconds());
}

GameRewardData SpecialOfferControl::GetStarterPackRewardData() {
    return GetRewardData(studio::MirraStoreID::StarterPack);
}

GameRewardData SpecialOfferControl::GetSpecialOfferRewardData() {
    return GetRewardData(studio::MirraStoreID::SpecialOffer);
}

GameRewardData SpecialOfferControl::GetRewardData(studio::MirraStoreID storeId) {
    GameRewardData reward;
    if (const char* row = RowOf(storeId)) {
        reward.SetRewerdContent(PackCell(row, 2), false);
    }
    return reward;
}

std::string SpecialOfferControl::GetDiscountText(studio::MirraStoreID storeId) {
    const char* row = RowOf(storeId);
    return row != nullptr ? PackCell(row, 3) : std::string();
}

void SpecialOfferControl::FlyPurchaseReward(studio::MirraStoreID pStoreId) {
    const GameRewardData reward = GetRewardData(pStoreId);
    GameGoodsControl* goods = GameGoodsControl::Instance();
    if (goods == nullptr) {
        engine::Debug::LogError("SpecialOfferControl->FlyPurchaseReward: no goods control; the bundle of " +
                                studio::ToString(pStoreId) + " is not granted");
        return;
    }
    // With a store or offer popup open their bars count up with the gift box instead.
    const bool updateValue =
        GameStorePopup::Instance() == nullptr && SpecialOfferPopup::Instance() == nullptr;
    // Saved before anything is shown, so the bundle is granted even when no gift box can be
    // opened.
    goods->SaveRewardData(reward, updateValue, false);
    goods->SendDDNAByRewardData(reward);
    ShowGrantedReward(reward, GiftType::Gift);
}

// Only presents the reward; the granting is the caller's part. Returning early for want of a box
// therefore loses the display and not the goods.
void SpecialOfferControl::ShowGrantedReward(const GameRewardData& reward, GiftType giftType) {
    // Over the store, the store presents it (its counters follow the bundle).
    if (GameStorePopup::Instance() != nullptr) {
        GameStorePopup::ProcessFlyEffect(reward, giftType);
        return;
    }
    ComGiftRewardPopup* box = ComGiftRewardPopup::ShowGiftBox(giftType, false, PrePopHideType::HideAll);
    if (box == nullptr) {
        return;
    }
    // The box opens without its content and gets the reward here, after it has been shown.
    if (ComGiftRewardTool* tool = box->giftRewardTool.get()) {
        tool->rewardData = reward;
    }
}

// The map buttons show at steps 2 and 7, where OnOfferPopupStart has no window to start, so a
// press brings the popup back with the time still running.
void SpecialOfferControl::ClickChildBtn(const std::string& buttonName) {
    if (buttonName == kStarterPackButton) {
        ShowStarterPackPopup(kStarterPackRow, "map_starter_pack_btn", kStarterPackRow, kStarterPackRow);
    } else if (buttonName == kSpecialOfferButton) {
        ShowSpecialOfferPopup(kSpecialOfferRow, "map_special_offer_btn", kSpecialOfferRow, kSpecialOfferRow);
    }
}

void SpecialOfferControl::RefreshUi() {
    // Update picks the countdown text by this copy of the step, so it has to be refreshed before
    // the texts are written.
    curSpecialOfferStatus = CurrentStep();
    const bool starter = curSpecialOfferStatus == 2;
    const bool special = curSpecialOfferStatus == 7;
    if (engine::GameObject* ui = starterPackUi.get()) {
        ui->SetActive(starter);
    }
    if (engine::GameObject* ui = specialOfferUi.get()) {
        ui->SetActive(special);
    }
    if (engine::LayoutElement* row = _layoutElement.get()) {
        // With neither button shown the minimum height drops to 0, so the row reserves no space in
        // the layout.
        row->set_minHeight(starter || special ? kButtonsHeight : 0.0f);
    }
}

void SpecialOfferControl::OnRegister() {
    OfferControlState& state = OfferState();
    // A second control leaves before it sets _registered or takes the instance slot. Its Update
    // then does nothing, and its removal does not disturb the live control.
    if (SpecialOfferControl* live = state.instance.get(); live != nullptr && live != this) {
        engine::Debug::LogWarning("SpecialOfferControl: a control is live already; the new one goes");
        engine::Object::Destroy(gameObject());
        return;
    }
    state.instance = engine::Ref<SpecialOfferControl>(this);
    _registered = true;
    fw::GameView::OnRegister();
}

void SpecialOfferControl::OnUnRegister() {
    // Only the control that holds the slot empties it; a duplicate that was turned away must not
    // clear the live one.
    if (_registered && OfferState().instance.get() == this) {
        OfferState().instance = {};
    }
    _registered = false;
    fw::GameView::OnUnRegister();
}

void SpecialOfferControl::Start() {
    fw::GameView::Start();
    RefreshUi();
}

void SpecialOfferControl::Update() {
    if (!_registered) {
        return;
    }
    // A reference into the shared state, so the assignment below really moves the next poll. At
    // 0.1 s apart, a poll at 20.0 s is followed by one at 20.1 s or later.
    float& next = timeCounter();
    if (engine::Time::time() < next) {
        return;
    }
    next = engine::Time::time() + 0.1f;
    RefreshUi();
    const base::TimeSpan remaining = RemainingTime();
    if (remaining.Ticks() > 0) {
        if (curSpecialOfferStatus == 7) {
            if (engine::Text* text = specialOfferTimeText.get()) {
                text->set_text(FormatRemaining(remaining, true));
            }
        } else if (curSpecialOfferStatus == 2) {
            if (engine::Text* text = starterPackTimeText.get()) {
                text->set_text(FormatRemaining(remaining, false));
            }
        }
    } else if (CheckWindowOver()) {
        // The step has just become 3 or 8, so this second refresh hides the button now and not one
        // poll later.
        RefreshUi();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::SpecialOfferControl)
