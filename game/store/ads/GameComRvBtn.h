#pragma once
// GameComRvBtn: the common rewarded-video button. It shows its ready or not-ready look by the ads
// control's readiness, asks for the video named rvName on a click and hands the result to its
// owner through onRvResultAction (true when the video was watched). Between a request and its
// result further clicks do nothing, and for 1 s after a result clicks are ignored. Results for
// another button's video are not this button's. Owned by the engine; it lives in its screen.

#include "framework/data/GameElementData.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "studio/ui/MirraUINormalButton.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
namespace fw {
class RequestRewardedAdsSignal;
class RewardedAdResultSignal;
} // namespace fw

namespace game {

class UpdateRvStatusSignal;

// What a GameComRvBtn finds, is listened to by and does once it runs; a clone of its template starts
// without it.
struct GameComRvBtnRun {
    // Found in the game context when the button adds its listeners, unless set before.
    std::shared_ptr<fw::RequestRewardedAdsSignal> requestRvSignal;
    std::shared_ptr<fw::RewardedAdResultSignal> rvResultSignal;
    std::shared_ptr<UpdateRvStatusSignal> updateRvStatusSignal;

    base::Event<bool> onRvResultAction;
    base::Event<> onShowRvAcion;
    base::Event<> clickBtnEvent;

    bool isShowRv = false;
    float timeCoolDown = 0.0f; // unscaled time before which clicks are ignored
};

struct GameComRvBtnHeld {
    bool forceEnable_ = false;
};

class GameComRvBtn : public studio::MirraUINormalButton,
                     public base::FreshOnCopyFields<GameComRvBtnRun>,
                     private base::FreshOnCopyFields<GameComRvBtnHeld> {
    HF_COMPONENT(GameComRvBtn, "game::GameComRvBtn")
    HF_INJECTABLE(GameComRvBtn, studio::MirraUINormalButton);

public:
    GameComRvBtn() = default;
    GameComRvBtn(const GameComRvBtn& other);

    std::string rvOrigin; // analytics origin
    std::string rvName;   // the video's key
    engine::Ref<engine::GameObject> notReadyUi;
    engine::Ref<engine::GameObject> readyUi;

    bool forceEnable() const { return forceEnable_; }
    void set_forceEnable(bool enable) { forceEnable_ = enable; }
    static bool isRvReady();

    void OnClick() override;
    void ProcessShowRv();
    void RvResultEvent(bool pResult, const fw::GameElementData& pData);
    virtual void OnRvStateChange();
    void SetTimeCollDown(float pSeconds);
    bool IsCoolDown() const;

    void Start() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    virtual void ProcessRewerd();

private:
    void ShowLook(bool ready);
};

} // namespace game
