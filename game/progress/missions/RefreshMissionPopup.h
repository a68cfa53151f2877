#pragma once
// RefreshMissionPopup: asks the player to pay for replacing one daily mission, by a rewarded video
// when one is ready, else with gems. It reports through onRvResultAction whether the price was
// paid, and closes. The gems are paid in one commit with the replacement's writes, which the mission
// row that opened it hands over (replaceMission); a video's replacement is made by the row once the
// popup closed. Its close button reports nothing. Owned by the engine, on the popup stack.

#include "framework/data/GameElementData.h"
#include "game/ui/ComPopupBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine
namespace fw {
class RequestRewardedAdsSignal;
class RewardedAdResultSignal;
} // namespace fw

namespace game {

class GameRecordStateModel;
class UpdateRvStatusSignal;

// What the RefreshMissionPopup holds once it runs; a clone of its template starts without it.
struct RefreshMissionPopupRun {
    // Found in the game context when the popup adds its listeners, unless set before.
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    std::shared_ptr<fw::RequestRewardedAdsSignal> requestRvSignal;
    std::shared_ptr<fw::RewardedAdResultSignal> rvResultSignal;
    std::shared_ptr<UpdateRvStatusSignal> updateRvStatusSignal;
    base::Event<> onShowRvAcion;
    base::Event<> clickBtnEvent;
    base::Event<bool> onRvResultAction;
    bool forceEnable = false;
    bool isShowRv = false;
    float timeCoolDown = 0.0f;
};

struct RefreshMissionPopupHeld {
    int m_RvStateListener = -1;
    int m_RvResultListener = -1;
    int m_PriceListener = -1;
};

class RefreshMissionPopup : public ComPopupBase,
                            public base::FreshOnCopyFields<RefreshMissionPopupRun>,
                            private base::FreshOnCopyFields<RefreshMissionPopupHeld> {
    HF_COMPONENT(RefreshMissionPopup, "game::RefreshMissionPopup")
public:
    RefreshMissionPopup() = default;
    RefreshMissionPopup(const RefreshMissionPopup& other);

    std::string rvOrigin;
    std::string rvName;
    engine::Ref<engine::GameObject> gemButton;
    engine::Ref<engine::GameObject> rvButton;
    engine::Ref<engine::Text> gemText;
    int cost = 10;
    // The writes of what the gems buy, run inside the payment's commit; false when there is nothing
    // to buy, and then nothing is paid. Without them the gems are not taken.
    std::function<bool()> replaceMission;

    void OnButtonClick(const std::string& buttonName);
    void ClickChildBtn(const std::string& buttonName) override { OnButtonClick(buttonName); }
    void OnRvStateChange();
    void SetGemButtonState(bool isActive);
    void UpdatePriceEvent();
    void ProcessShowRv();
    void RvResultEvent(bool pResult, const fw::GameElementData& pData);
    void SetTimeCollDown(float pDuration);
    bool IsCoolDown() const;

    void Start() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void ProcessRewerd();
    void SetButtons(bool ready);
};

} // namespace game
