/*
 * Lets input through during play with no popup open, and resets the optional bar and hearts once
 * the base view has started.
 */
#include "game/care/ActivityBase.h"

#include "game/care/ActivityFillBar.h"
#include "game/care/ActivityHartUiControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/TimeCountDownPopup.h"
#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::ActivityBase)

namespace game {

bool ActivityBase::canOperate() const {
    if (curStatus != GameStatus::Play) {
        return false;
    }
    ComPopupManager* popups = ComPopupManager::Instance();
    // With no popup manager in the scene, the play state alone decides.
    return popups == nullptr || !popups->hasPopup();
}

void ActivityBase::Start() {
    fw::GameView::Start();
    if (ActivityFillBar* bar = fillBar.get()) {
        bar->InitUis();
    }
    if (ActivityHartUiControl* hearts = heartUiControl.get()) {
        hearts->InitUis();
    }
}

engine::Routine ActivityBase::PrepareStartGame() {
    // Makes the body a coroutine that ends without waiting a frame.
    co_return;
}

} // namespace game
