/*
 * Runs the moving parts of the save popups. PopupProcessIndicator keeps its message and shown flag
 * apart from the fill tween, so Pause and Resume can stop and restart the visuals without losing
 * them; Show ties it to the enclosing popup, and Hide closes that popup. The sign button decides
 * its visibility once, at Start.
 */
#include "online/save/game/PopupParts.h"

#include "game/ui/ComPopupBase.h"
#include "game/ui/ComUiBarBase.h"
#include "online/save/BaaSSaveBridge.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(online::PopupProcessIndicator)
HF_REGISTER_COMPONENT(online::OneTimeRewardPanel)
HF_REGISTER_COMPONENT(online::PopupSignButton)

namespace online {

void PopupProcessIndicator::Show(const std::string& message) {
    _message = message;
    _popup = engine::Ref<game::ComPopupBase>(gameObject()->GetComponentInParent<game::ComPopupBase>());
    // Has to come before the text is set, because StopAnimation blanks it.
    StopAnimation();
    if (engine::Text* text = messageText.get()) {
        text->set_text(message);
    }
    _isShowed = true;
    if (game::ComPopupBase* popup = _popup.get()) {
        popup->forceHandleBackEvent = false;
        engine::Ref<PopupProcessIndicator> self(this);
        // Inside a popup the fill waits for onShowed, though the message is set already; without a
        // popup it starts at once.
        popup->onShowed.Subscribe([self](game::ComPopupBase*) {
            if (PopupProcessIndicator* indicator = self.get()) {
                indicator->StartAnimation();
            }
        });
    } else {
        StartAnimation();
    }
}

void PopupProcessIndicator::Hide() {
    _isShowed = false;
    StopAnimation();
    engine::Ref<game::ComPopupBase> popup = _popup;
    // Cleared before onWillClose is raised, so a handler that calls Hide again finds no popup to
    // close twice.
    _popup = engine::Ref<game::ComPopupBase>();
    if (game::ComPopupBase* p = popup.get()) {
        p->onWillClose.Invoke(p);
        p->CloseWithoutAnimation();
    }
}

void PopupProcessIndicator::Pause() {
    StopAnimation();
}

void PopupProcessIndicator::Resume() {
    if (engine::Text* text = messageText.get()) {
        text->set_text(_message);
    }
    if (_isShowed) {
        StartAnimation();
    }
}

void PopupProcessIndicator::OnDestroy() {
    // The tween loops without end, so it is killed here; text and image are left alone.
    _fill.Kill();
}

void PopupProcessIndicator::StopAnimation() {
    // Killed first, so that the tween cannot overwrite the fill amount reset below.
    _fill.Kill();
    if (engine::Image* image = indicatorImage.get()) {
        image->set_fillAmount(0.0f);
    }
    if (engine::Text* text = messageText.get()) {
        text->set_text("");
    }
}

void PopupProcessIndicator::StartAnimation() {
    if (engine::Text* text = messageText.get()) {
        text->set_text(_message);
    }
    engine::Ref<engine::Image> image = indicatorImage;
    if (!image) {
        return;
    }
    image->set_fillAmount(0.0f);
    // The lambdas hold the image's Ref, not this. The fill goes from 0 to 1 in indicatorTime
    // seconds, then starts over.
    _fill = tween::Tween::To([image] { return image ? image->fillAmount() : 0.0f; },
                             [image](float v) {
                                 if (engine::Image* i = image.get()) {
                                     i->set_fillAmount(v);
                                 }
                             },
                             1.0f, indicatorTime)
                .SetLoops(-1, tween::LoopType::Restart)
                .SetUpdate(true)
                .SetLink([image] { return static_cast<bool>(image); });
}

game::ComUiBarBase* OneTimeRewardPanel::DiamondControl() const {
    return diamondControl.get();
}

void PopupSignButton::Start() {
    gameObject()->SetActive(BaaSSaveBridge::IsSignModeLinkable(signMode));
}

} // namespace online
