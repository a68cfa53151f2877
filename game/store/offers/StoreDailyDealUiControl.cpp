/*
 * Turns a rewarded video into a timed store reward. The tile's whole state follows from one ready
 * time kept in the record: InitUiStatus compares it with the current time and shows either the
 * countdown or the playable button, and Update repeats that once a second. Start seeds the ready
 * time and subscribes to the video button, whose result reaches OnRvResult; that stores the next
 * ready time together with the reward and redraws the tile. OnUnRegister takes back the
 * subscriptions and the tip mark that Start set.
 */
#include "game/store/offers/StoreDailyDealUiControl.h"

#include "framework/data/LooseCommit.h"
#include "game/core/PlayerAction.h"

#include "game/core/analytics/GameDDNAShopClickData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGiftBoxesGLD.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/store/ads/GameComRvBtn.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "runtime/base/FormatException.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

// Prefers the injected model and otherwise asks MirraRoot. The result can still be null, so each
// caller tests it before use.
std::shared_ptr<GameRecordStateModel> StoreDailyDealUiControl::Record() {
    return recordStateModel ? recordStateModel : studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

void StoreDailyDealUiControl::Start() {
    fw::GameView::Start();
    auto record = Record();
    // Declared at function scope so that it is still alive for both record writes below: the first
    // ready time and the tip mark near the end.
    const fw::LooseCommit shown("a deal tile's first ready time and its tip mark; they pay nothing");
    // Only a missing key is seeded, so reopening the store does not reset a running lock. The
    // daily deal key takes over the record's dailyDealTime; another key starts 100 seconds in the
    // past, which makes that tile ready at once.
    if (record && !record->rvOfferTime().contains(rvOfferKey)) {
        record->rvOfferTime()[rvOfferKey] =
            rvOfferKey == kDailyDealKey ? record->dailyDealTime() : record->nowTime().AddSeconds(-100.0);
        record->SaveState();
    }
    // The cast gives null for a missing parent or one that is not a RectTransform, and the width
    // is then left alone. The height is passed back unchanged.
    if (auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent())) {
        parent->set_sizeDelta({kTileWidth, parent->sizeDelta().y});
    }
    // The rest scale has to be in place before InitUiStatus runs, because the pulse starts from
    // whatever scale the transform has at that moment.
    if (engine::Transform* animated = uiParent.get()) {
        animated->set_localScale(engine::Vector3(kRestScale, kRestScale, kRestScale));
    }
    InitUiStatus();
    // The flag keeps a repeated Start from subscribing twice, which would grant one video twice.
    // Both handlers hold a Ref instead of a bare this, so an event that arrives after the tile is
    // gone is dropped.
    if (GameComRvBtn* button = rvBtn.get(); button != nullptr && !_subscribed) {
        engine::Ref<StoreDailyDealUiControl> self(this);
        _resultToken = button->onRvResultAction.Subscribe([self](bool watched) {
            if (StoreDailyDealUiControl* tile = self.get()) {
                tile->OnRvResult(watched);
            }
        });
        _clickToken = button->clickBtnEvent.Subscribe([self] {
            if (StoreDailyDealUiControl* tile = self.get()) {
                tile->OnClickBtnEvent();
            }
        });
        _subscribed = true;
    }
    if (record) {
        record->SetData(dailyDealTipKey, 2);
    }
    // The tile was drawn just above, so the first refresh from Update is due a second from now.
    timeCounter = engine::Time::time() + 1.0f;
}

void StoreDailyDealUiControl::Update() {
    if (engine::Time::time() < timeCounter) {
        return;
    }
    // The next refresh is counted from the current time, not from the missed due time: a refresh
    // at 12.3 makes the next one due at 13.3, and a long frame causes one refresh, not a burst.
    timeCounter = engine::Time::time() + 1.0f;
    InitUiStatus();
}

// Redraws the tile from the record alone, so it can be called at any time and as often as needed;
// Start, Update and OnRvResult share it. Without a record the tile stays as it was.
void StoreDailyDealUiControl::InitUiStatus() {
    auto record = Record();
    if (!record) {
        return;
    }
    const base::DateTime* ready = record->rvOfferTime().get(rvOfferKey);
    // A key without an entry counts as no time left, so the deal is ready. A ready time of
    // 12:00:00 seen at 11:59:30 leaves 30 seconds and locks the tile; at exactly 12:00:00 nothing
    // is left and it opens.
    const base::TimeSpan left = ready != nullptr ? *ready - record->nowTime() : base::TimeSpan();
    GameComRvBtn* button = rvBtn.get();
    if (left.Ticks() > 0) {
        if (button != nullptr) {
            button->set_forceEnable(false);
        }
        if (engine::GameObject* icon = rvIconParent.get()) {
            icon->SetActive(false);
        }
        if (engine::GameObject* finished = finishedUi.get()) {
            finished->SetActive(true);
        }
        if (engine::Text* text = timeText.get()) {
            text->set_text(SpecialOfferControl::FormatRemaining(left, true));
        }
        // Only a running pulse needs stopping. In the initial state, -1, the tile already has the
        // rest scale from Start.
        if (animStatus == 1) {
            StopPulse();
        }
        return;
    }
    if (button != nullptr) {
        button->set_forceEnable(true);
    }
    if (engine::GameObject* finished = finishedUi.get()) {
        finished->SetActive(false);
    }
    if (engine::GameObject* icon = rvIconParent.get()) {
        icon->SetActive(true);
    }
    engine::Transform* animated = uiParent.get();
    // The status test matters because this branch runs again every second while the deal is ready;
    // without it each refresh would add another endless tween to the same transform.
    if (animStatus != 1 && animated != nullptr) {
        animStatus = 1;
        engine::Ref<engine::Transform> ref(animated);
        // Swings between the current scale, normally 0.9, and 0.95, one second each way, without
        // end. The target is what StopPulse kills the tween by, and the link ties its life to the
        // transform. The getter and setter check the reference as well, so neither touches a
        // destroyed transform.
        tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::one(); },
                         [ref](engine::Vector3 v) {
                             if (ref) {
                                 ref->set_localScale(v);
                             }
                         },
                         engine::Vector3(kPulseScale, kPulseScale, kPulseScale), 1.0f)
            .SetLoops(-1, tween::LoopType::Yoyo)
            .SetTarget(animated)
            .SetLink([ref] { return ref.IsAlive(); });
    } else if (animStatus != 1) {
        animStatus = 1;
    }
}

// The tween is killed before the scale is reset, or its next step would overwrite the rest scale.
// Status 0 lets InitUiStatus start a new pulse when the deal is ready again.
void StoreDailyDealUiControl::StopPulse() {
    animStatus = 0;
    if (engine::Transform* animated = uiParent.get()) {
        tween::Tween::Kill(animated);
        animated->set_localScale(engine::Vector3(kRestScale, kRestScale, kRestScale));
    }
}

base::TimeSpan StoreDailyDealUiControl::LockSpan() const {
    GameGiftBoxesGLD* table = GameAssetsControl::gameGiftBoxesGLD();
    // A missing table and a missing section both end up as -1 and share one error path.
    const int section = table != nullptr ? table->GetStartIndexByName(gldTimeDurationKey) : -1;
    if (section < 0) {
        engine::Debug::LogError("StoreDailyDealUiControl: no \"giftboxes\" section [" + gldTimeDurationKey +
                                "]; the deal locks for 0 minutes");
        return base::TimeSpan::Zero;
    }
    float minutes = 0.0f;
    try {
        // With the section's start at row 10, this reads cell 1 of row 11. The exception is caught
        // here because OnRvResult calls this method inside its commit, where a bad cell should
        // cost only the lock time and not the reward.
        minutes = GameAssetsControl::ParseToFloat(table->CellOrEmpty(section + 1, 1));
    } catch (const base::FormatException& e) {
        engine::Debug::LogError("StoreDailyDealUiControl: the minutes of [" + gldTimeDurationKey +
                                "] are not a number (" + e.what() + "); the deal locks for 0 minutes");
        return base::TimeSpan::Zero;
    }
    // A cell of 30 becomes a span of half an hour. An empty result stands for NaN, which the
    // parser can let through without throwing.
    const std::optional<base::TimeSpan> span = base::SaturatedRealSpan(minutes, base::SecondsPerMinute);
    if (!span) {
        engine::Debug::LogError("StoreDailyDealUiControl: the minutes of [" + gldTimeDurationKey +
                                "] are not a number (NaN); the deal locks for 0 minutes");
        return base::TimeSpan::Zero;
    }
    return *span;
}

void StoreDailyDealUiControl::OnRvResult(bool pRes) {
    if (!pRes) {
        return;
    }
    auto record = Record();
    GameGiftBoxesGLD* table = GameAssetsControl::gameGiftBoxesGLD();
    // Both are checked before anything is written, so a missing table cannot lock the deal without
    // a reward to go with it.
    if (!record || table == nullptr) {
        engine::Debug::LogError(
            "StoreDailyDealUiControl->OnRvResult: no record or \"giftboxes\"; nothing granted");
        return;
    }
    // Drawn once, before the commit. The same bundle is then stored, reported and shown; a second
    // draw could show the player something other than what was granted.
    const GameRewardData reward = table->GetRvDealReward(gldTimeDurationKey);
    GameGoodsControl* goods = GameGoodsControl::Instance();
    // The deal's lock and its reward are one commit.
    PlayerAction watched("daily deal video", record);
    // The new lock counts from now, not from the old ready time: a 30 minute deal watched at 10:00
    // opens again at 10:30. The result of SaveState decides whether the commit succeeds.
    const bool granted = watched.Commit([&] {
        // A huge lock holds the deal to the calendar's end; a huge negative one leaves it ready.
        record->rvOfferTime()[rvOfferKey] = record->nowTimeAfter(LockSpan());
        if (goods != nullptr) {
            goods->SaveRewardData(reward, false, false);
        } else {
            engine::Debug::LogError(
                "StoreDailyDealUiControl->OnRvResult: no goods control; the deal's reward is lost");
        }
        return record->SaveState();
    });
    // Analytics and the reward display come after this test, so a reward that was not stored is
    // neither reported nor shown.
    if (!granted) {
        engine::Debug::LogError("StoreDailyDealUiControl->OnRvResult: the deal's reward was not stored");
        InitUiStatus();
        return;
    }
    if (goods != nullptr) {
        goods->SendDDNAByRewardData(reward);
    }
    SpecialOfferControl::ShowGrantedReward(reward, GiftType::RvGift);
    // Switches the tile to its countdown at once instead of up to a second later.
    InitUiStatus();
}

// Reports the click only. The reward depends on the separate video result, so a click without a
// finished video still counts here.
void StoreDailyDealUiControl::OnClickBtnEvent() {
    game::GameDDNAShopClickData::LunchDDNA(ddnaClickName);
}

// Undoes what Start set up. The button may already be gone, in which case there is nothing to
// unsubscribe from, but the flag is lowered either way so that a later Start can subscribe again.
void StoreDailyDealUiControl::OnUnRegister() {
    if (_subscribed) {
        if (GameComRvBtn* button = rvBtn.get()) {
            button->onRvResultAction.Unsubscribe(_resultToken);
            button->clickBtnEvent.Unsubscribe(_clickToken);
        }
        _subscribed = false;
    }
    if (auto record = Record()) {
        const fw::LooseCommit tip("a deal tile's tip mark is cleared; it pays nothing");
        record->SetData(dailyDealTipKey, 0);
    }
    fw::GameView::OnUnRegister();
}

} // namespace game

HF_REGISTER_COMPONENT(game::StoreDailyDealUiControl)
