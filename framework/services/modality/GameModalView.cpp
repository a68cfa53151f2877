/*
 * Links an animator to the AppModalView on the same object, in opposite directions for opening and
 * closing. The view's open completion sets the open trigger, whereas Close sets only the close
 * trigger and the view follows when the animation event arrives.
 */
#include "framework/services/modality/GameModalView.h"

#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/anim/AnimationEventHandlers.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/GameObject.h"

namespace fw {

namespace {
// Initialising this constant runs the lambda, which registers the handler without an explicit
// call. The string has to match the event name in the animation.
const bool kModalAnimationEvents = [] {
    engine::AnimationEventHandlers::Register<GameModalView>("OnCloseAnimationComplete",
                                                            &GameModalView::OnCloseAnimationComplete);
    return true;
}();
} // namespace

void GameModalView::Awake() {
    _appModalView = engine::Ref<AppModalView>(GetComponent<AppModalView>());
    _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (AppModalView* view = _appModalView.get()) {
        _closeToken = view->CloseCompleteEvent().Subscribe([this] { OnCloseComplete(); });
        _openToken = view->OpenCompleteEvent().Subscribe([this] { OnOpenComplete(); });
    }
    MainView::Awake();
}

void GameModalView::OnDestroy() {
    if (AppModalView* view = _appModalView.get()) {
        // The view may be gone before the panel; if it is not, the callbacks holding a bare this
        // must come off here.
        view->CloseCompleteEvent().Unsubscribe(_closeToken);
        view->OpenCompleteEvent().Unsubscribe(_openToken);
    }
    MainView::OnDestroy();
}

void GameModalView::OnOpenComplete() {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetTrigger(OPEN_TRIGGER);
    }
}

void GameModalView::Close() {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetTrigger(CLOSE_TRIGGER);
    }
}

void GameModalView::OnCloseAnimationComplete() {
    if (AppModalView* view = _appModalView.get()) {
        view->Close();
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::GameModalView)
