/*
 * Carries one video request at a time from click to result. OnClick filters the click,
 * ProcessShowRv marks the request with isShowRv and dispatches it, and RvResultEvent accepts the
 * answer by key before ProcessRewerd closes the request. The result listener is added per request,
 * while the status listener is added along with the button's other listeners. Closing a request
 * dispatches the status signal, which leads listening buttons back to OnRvStateChange.
 */
#include "game/store/ads/GameComRvBtn.h"

#include "framework/services/platform/LpxSignals.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/store/ads/MirraAdsControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::GameComRvBtn)

namespace game {

GameComRvBtn::GameComRvBtn(const GameComRvBtn&) = default;

bool GameComRvBtn::isRvReady() {
    return MirraAdsControl::RVReady();
}

void GameComRvBtn::Start() {
    studio::MirraUINormalButton::Start();
    // The flag is false until this point, also in a clone, so clicks before Start are ignored.
    forceEnable_ = true;
    OnRvStateChange();
}

void GameComRvBtn::AddListeners() {
    studio::MirraUINormalButton::AddListeners();
    if (!requestRvSignal) {
        requestRvSignal = studio::MirraRoot::TryGetInstance<fw::RequestRewardedAdsSignal>();
    }
    if (!rvResultSignal) {
        rvResultSignal = studio::MirraRoot::TryGetInstance<fw::RewardedAdResultSignal>();
    }
    if (!updateRvStatusSignal) {
        updateRvStatusSignal = studio::MirraRoot::TryGetInstance<UpdateRvStatusSignal>();
    }
    if (updateRvStatusSignal) {
        updateRvStatusSignal->AddListener(this, &GameComRvBtn::OnRvStateChange);
    }
}

void GameComRvBtn::RemoveListeners() {
    if (rvResultSignal) {
        rvResultSignal->RemoveListener(this, &GameComRvBtn::RvResultEvent);
    }
    if (updateRvStatusSignal) {
        updateRvStatusSignal->RemoveListener(this, &GameComRvBtn::OnRvStateChange);
    }
    studio::MirraUINormalButton::RemoveListeners();
}

void GameComRvBtn::ShowLook(bool ready) {
    if (engine::GameObject* go = readyUi.get()) {
        go->SetActive(ready);
    }
    if (engine::GameObject* go = notReadyUi.get()) {
        go->SetActive(!ready);
    }
}

void GameComRvBtn::OnRvStateChange() {
    const bool ready = isRvReady();
    ShowLook(ready);
    if (ready) {
        if (auto* ddna = game::GameDDNAManager::Instance()) {
            ddna->SendRvImpressionDDNA(rvOrigin, rvName);
        }
    }
}

void GameComRvBtn::OnClick() {
    studio::MirraUINormalButton::OnClick();
    if (!forceEnable_ || IsCoolDown()) {
        return;
    }
    clickBtnEvent.Invoke();
    ProcessShowRv();
}

void GameComRvBtn::ProcessShowRv() {
    if (isShowRv || !isRvReady()) {
        return;
    }
    engine::Debug::Log("AAAAAA ProcessShowRv " + rvName);
    onShowRvAcion.Invoke();
    // The mark and the listener come before the dispatch, since a result delivered during the
    // dispatch would otherwise be missed.
    isShowRv = true;
    if (rvResultSignal) {
        rvResultSignal->AddListener(this, &GameComRvBtn::RvResultEvent);
    }
    if (requestRvSignal) {
        requestRvSignal->Dispatch(fw::GameElementData(fw::GameElementType::State, rvName, 0));
    }
}

void GameComRvBtn::RvResultEvent(bool pResult, const fw::GameElementData& pData) {
    if (pData.key != rvName) {
        return;
    }
    SetTimeCollDown(1.0f);
    engine::Debug::Log("AAAAAA RvResultEvent " + rvName);
    // The request still counts as running here, so an owner that calls ProcessShowRv from this
    // event gets no new video.
    onRvResultAction.Invoke(pResult);
    ProcessRewerd();
}

void GameComRvBtn::ProcessRewerd() {
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->SendRvWatchedDDNA(rvOrigin, rvName);
    }
    if (rvResultSignal) {
        rvResultSignal->RemoveListener(this, &GameComRvBtn::RvResultEvent);
    }
    ShowLook(isRvReady());
    // Cleared before the dispatch, so listeners to the status signal find the button free again.
    isShowRv = false;
    if (updateRvStatusSignal) {
        updateRvStatusSignal->Dispatch();
    }
}

void GameComRvBtn::SetTimeCollDown(float pSeconds) {
    timeCoolDown = engine::Time::unscaledTime() + pSeconds;
}

// A result at 20.0 s blocks clicks until 21.0 s, when they work again. Unscaled time keeps this
// running while the game is paused.
bool GameComRvBtn::IsCoolDown() const {
    return timeCoolDown > engine::Time::unscaledTime();
}

} // namespace game
