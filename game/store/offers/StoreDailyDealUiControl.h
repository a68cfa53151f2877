#pragma once
// StoreDailyDealUiControl: the daily deal tile of the in-game store. A watched rewarded video
// grants a random bundle of the tile's "giftboxes" section and locks the deal for the section's
// minutes (the record's rvOfferTime under rvOfferKey); a cancelled or failed video changes
// nothing. While it shows, the record key "dailyDealTipKey" holds 2 (0 once it goes), which the
// map's store tip reads. Owned by the engine; it lives inside the store popup.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class GameComRvBtn;
class GameRecordStateModel;

// What a StoreDailyDealUiControl holds once it runs; a clone of its template starts without it.
struct StoreDailyDealUiControlRun {
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    // 1 while the ready pulse runs, 0 after it stopped.
    int animStatus = -1;
    float timeCounter = 0.0f;
};

struct StoreDailyDealUiControlHeld {
    base::EventToken _resultToken = 0;
    base::EventToken _clickToken = 0;
    bool _subscribed = false;
};

class StoreDailyDealUiControl : public fw::GameView,
                                public base::FreshOnCopyFields<StoreDailyDealUiControlRun>,
                                private base::FreshOnCopyFields<StoreDailyDealUiControlHeld> {
    HF_COMPONENT(StoreDailyDealUiControl, "game::StoreDailyDealUiControl")
    HF_INJECTABLE(StoreDailyDealUiControl, fw::GameView);

public:
    static constexpr const char* kDailyDealKey = "rvDailyDeal";
    static constexpr const char* dailyDealTipKey = "dailyDealTipKey";
    static constexpr float kTileWidth = 640.0f;
    static constexpr float kRestScale = 0.9f;
    static constexpr float kPulseScale = 0.95f;

    StoreDailyDealUiControl() = default;
    StoreDailyDealUiControl(const StoreDailyDealUiControl&) = default;

    HF_INJECT_HELD(std::shared_ptr<GameRecordStateModel>, recordStateModel);

    std::string rvOfferKey = kDailyDealKey;
    // The tile's section in "giftboxes".
    std::string gldTimeDurationKey;
    std::string ddnaClickName = "DailyDeal_rv";
    engine::Ref<GameComRvBtn> rvBtn;
    engine::Ref<engine::Transform> uiParent;
    engine::Ref<engine::GameObject> finishedUi;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> rvIconParent;

    void InitUiStatus();
    void OnRvResult(bool pRes);
    void OnClickBtnEvent();
    // How long the section locks the deal for (minutes in cell 1 of the row after the section's),
    // held at the span's ends; 0 (logged) without the section or a number there.
    base::TimeSpan LockSpan() const;

    void Start() override;
    void Update() override;

protected:
    void OnUnRegister() override;

private:
    std::shared_ptr<GameRecordStateModel> Record();
    void StopPulse();
};

} // namespace game
