/*
 * Shows the games-service buttons that fit the platform and turns clicks on them into calls to the
 * service. Start settles visibility and subscribes to the click signal shared by the UI buttons;
 * OnButtonClick picks out its two keys; OnDestroy ends the subscription.
 */
#include "game/progress/profile/GameCenter.h"

#include "game/progress/profile/MirraGcGpgsService.h"
#include "game/ui/ObjectShow.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

namespace game {

namespace {
} // namespace

void GameCenter::Start() {
    fw::GameView::Start();
    // All three are hidden first, so a missing or disallowed service leaves none showing. Any
    // platform other than Android gets the iOS button.
    SetShown(GameCenterIOS, false);
    SetShown(GameCenterGP, false);
    SetShown(LeaderBoardGP, false);
    MirraGcGpgsService* service = MirraGcGpgsService::Instance();
    if (service != nullptr && service->IsGcGpgsAllowed()) {
        if (engine::Application::platform() == engine::RuntimePlatform::Android) {
            SetShown(GameCenterGP, true);
            SetShown(LeaderBoardGP, true);
        } else {
            SetShown(GameCenterIOS, true);
        }
    }
    uiButtonClickSignal_ = studio::MirraRoot::TryGetInstance<studio::MirraUIButtonClickSignal>();
    if (uiButtonClickSignal_) {
        clickListener_ = uiButtonClickSignal_->AddListener(this, &GameCenter::OnButtonClick);
    }
}

void GameCenter::OnDestroy() {
    if (uiButtonClickSignal_) {
        // The signal can outlive this view, so the listener must go before the view does, or a
        // later click would call a destroyed object.
        uiButtonClickSignal_->RemoveListener(clickListener_);
        uiButtonClickSignal_.reset();
    }
    fw::GameView::OnDestroy();
}

void GameCenter::OnButtonClick(studio::MirraUINormalButton* button) {
    // The signal also carries clicks from other buttons. Those identified by id are ignored, since
    // matching here is by key, and an inactive view does not react.
    if (button == nullptr || !gameObject()->activeInHierarchy() || button->UseButtonID()) {
        return;
    }
    MirraGcGpgsService* service = MirraGcGpgsService::Instance();
    if (service == nullptr) {
        return;
    }
    const std::string key = button->ButtonKey();
    if (key == kLeaderboardKey) {
        service->ShowLeaderboard();
    } else if (key == kAchievementKey) {
        service->ShowAchievements();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameCenter)
