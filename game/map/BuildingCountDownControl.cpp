/*
 * Shows how long one building's work timer still runs and lets the player end it with gems or
 * shorten it with a video. The timer is not kept here: State looks it up in the building state
 * manager for each use, so the texts follow whatever changed it last. ShowUI has to come first, as
 * it subscribes to the video button and turns on the input flag that Update and OnRushClick test.
 * The rush and the video skip both move CountDownEndTime, have the manager check and save its
 * states, and then refresh the texts.
 */
#include "game/map/BuildingCountDownControl.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/GameTruckRvButton.h"
#include "game/map/MainSceneBuildingBar.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::BuildingCountDownControl)

namespace game {

namespace {
// The record's clock comes first because a rush also sets the timer's end by it; the device clock
// serves only while no record is bound.
base::DateTime CountDownNow() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    return record ? record->nowTime() : base::DateTime::Now();
}
} // namespace

// Null when no manager is bound or it holds no state for the type, so callers test the result
// before use.
BuildingStateStruct* BuildingCountDownControl::State() const {
    auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    return manager ? manager->GetBuildingStateStruct(BuildingType_) : nullptr;
}

void BuildingCountDownControl::ShowUI(bool tween) {
    // A slide still running from an earlier call would keep moving the panel, also after the
    // direct placement below.
    tween::Tween::Kill(this);
    if (tween) {
        // The tween may run on after the transform is gone. The ref then reads as null, the getter
        // gives zero, the setter does nothing and the link ends the tween.
        engine::Ref<engine::Transform> t(transform());
        tween::Tween::To([t] { return t ? t->localPosition() : engine::Vector3::zero(); },
                         [t](engine::Vector3 p) {
                             if (t) {
                                 t->set_localPosition(p);
                             }
                         },
                         shownPosition, kShowTime)
            .SetUpdate(true)
            .SetTarget(this)
            .SetLink([t] { return t.IsAlive(); });
    } else {
        transform()->set_localPosition(shownPosition);
    }
    // Wired once however often the panel is shown, since a second subscription would skip twice
    // for one video. Without a button the flag stays false, and a later ShowUI can still wire it.
    if (GameTruckRvButton* button = rvButton.get(); button != nullptr && !rvWired_) {
        rvWired_ = true;
        rvSubscription_ =
            button->onRvResultAction.SubscribeScoped([this](bool watched) { OnRvResult(watched); });
    }
    Refresh();
    acceptsInput_ = true;
}

void BuildingCountDownControl::Refresh() {
    const BuildingStateStruct* state = State();
    const bool running = state != nullptr && state->NormalState.State == BuildingState::Status::Progress;
    // A timer that is not running counts as zero time left, and the time text and the rush price
    // are both worked out from that.
    const base::TimeSpan left =
        running ? state->NormalState.CountDownEndTime - CountDownNow() : base::TimeSpan();
    if (engine::Text* text = timeText.get()) {
        text->set_text(MainSceneBuildingBar::TimeText(left));
    }
    if (engine::Text* text = rushText.get()) {
        auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
        text->set_text(MainSceneBuildingBar::PriceText(MainSceneBuildingBar::RushPrice(left),
                                                       record ? record->diamond() : 0));
    }
}

void BuildingCountDownControl::Update() {
    if (acceptsInput_) {
        Refresh();
    }
}

void BuildingCountDownControl::OnDestroy() {
    tween::Tween::Kill(this);
    fw::GameView::OnDestroy();
}

bool BuildingCountDownControl::OnRushClick() {
    BuildingStateStruct* state = State();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    if (!acceptsInput_ || state == nullptr || !record || !manager ||
        state->NormalState.State != BuildingState::Status::Progress) {
        return false;
    }
    // Worked out at the click from the record's clock, not taken from the text, and then fixed for
    // the whole action.
    const int price =
        MainSceneBuildingBar::RushPrice(state->NormalState.CountDownEndTime - record->nowTime());
    // Holding exactly the price is enough: 5 gems pay a price of 5.
    if (record->diamond() < price) {
        return false;
    }
    // The gems and the ended timer reach the file together.
    PlayerAction action("rush countdown", record);
    manager->TakePartIn(action);
    const bool rushed = action.Commit([&] {
        // Payment goes first, so a refused one leaves the timer untouched.
        if (!action.Pay({PayCurrency::Diamond, price})) {
            return false;
        }
        // Looked up again inside the action, because restoring a record clears the map that
        // earlier pointers lead into.
        BuildingStateStruct* timer = manager->GetBuildingStateStruct(BuildingType_);
        if (timer == nullptr) {
            return false;
        }
        // The state stays Progress with its end at now, so the check that follows finds it run
        // out. Saving after the check stores its outcome as well.
        timer->NormalState.CountDownEndTime = record->nowTime();
        manager->DoCheckBuildingState();
        manager->SaveData();
        return true;
    });
    Refresh();
    return rushed;
}

void BuildingCountDownControl::OnRvResult(bool watched) {
    BuildingStateStruct* state = State();
    auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    GameGeneralGLD* general = GameAssetsControl::gameGeneralGLD();
    if (!watched || state == nullptr || !manager || general == nullptr || !general->isLoaded() ||
        state->NormalState.State != BuildingState::Status::Progress) {
        return;
    }
    auto skip = [&] {
        // Counted back from the timer's end, not from now: with a skip of 10 minutes an end at
        // 12:30 becomes 12:20. If that has already passed, the check below finds the timer run
        // out.
        state->NormalState.CountDownEndTime = base::AfterElapsedSaturated(
            state->NormalState.CountDownEndTime, -general->RvSpeedSkip(BuildingType_));
        manager->SaveData();
        manager->DoCheckBuildingState();
        return true;
    };
    // Without a record or its database there is no action to commit, and the skip is applied
    // directly.
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>(); record && record->_gameDB) {
        // The watched video's skip and what the ended timer completes reach the file in one commit.
        PlayerAction action("video skip countdown", record);
        manager->TakePartIn(action);
        action.Commit(skip);
    } else {
        skip();
    }
    Refresh();
}

} // namespace game
