/*
 * Shows a panel with one button per sign-in mode, scales it in and out, and reports the chosen
 * mode or the close. ShowOptions picks the buttons and opens; HideOptions or the back button
 * closes. _isShowed is set when the opening tween ends and cleared when closing starts, so clicks
 * and closes are accepted only while the panel stands fully open. _handleBackButton spans both
 * tweens as well.
 */
#include "online/save/game/SignInOptionPanel.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(online::SignInOptionPanel)

namespace online {

SignInOptionPanel::~SignInOptionPanel() = default;

// A service set on the panel goes before the one found through the root.
std::shared_ptr<fw::IBackButtonService> SignInOptionPanel::Service() {
    if (BackButtonService) {
        return BackButtonService;
    }
    return studio::MirraRoot::TryGetInstance<fw::IBackButtonService>();
}

void SignInOptionPanel::AddListeners() {
    fw::GameView::AddListeners();
    SubscribeToBackButtonEvent();
}

void SignInOptionPanel::RemoveListeners() {
    UnSubscribeFromBackButtonEvent();
    fw::GameView::RemoveListeners();
}

void SignInOptionPanel::SubscribeToBackButtonEvent() {
    if (_listening) {
        return;
    }
    if (auto service = Service()) {
        service->AddListener(this);
        // Set only when a service was found, so a later AddListeners can try again.
        _listening = true;
    }
}

void SignInOptionPanel::UnSubscribeFromBackButtonEvent() {
    if (!_listening) {
        return;
    }
    // Cleared even when the service is gone, so the panel can subscribe anew.
    _listening = false;
    if (auto service = Service()) {
        service->RemoveListener(this);
    }
}

bool SignInOptionPanel::HandleBackButtonPress() {
    if (!_handleBackButton) {
        return false;
    }
    // During either tween this closes nothing, as Hide returns early, but the press is still
    // answered with true.
    HideOptions();
    return true;
}

void SignInOptionPanel::ShowOptions(const std::optional<std::set<SignMode>>& signModes) {
    if (!signModes || signModes->empty()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // Buttons whose mode is not in the set are switched off, which undoes an earlier call with
    // other modes.
    for (const OptionButton& option : optionButtons) {
        if (engine::GameObject* go = option.buttonGo.get()) {
            go->SetActive(signModes->count(option.signMode) > 0);
        }
    }
    Show();
}

void SignInOptionPanel::Show() {
    _handleBackButton = true;
    if (engine::GameObject* mask = bgMask.get()) {
        mask->SetActive(true);
    }
    // The tween may outlast the panel, so its callback goes through a Ref.
    engine::Ref<SignInOptionPanel> self(this);
    TweenScale(0.0f, 1.0f, tween::Ease::OutBack, [self] {
        if (SignInOptionPanel* panel = self.get()) {
            panel->_isShowed = true;
        }
    });
}

void SignInOptionPanel::HideOptions() {
    engine::Ref<SignInOptionPanel> self(this);
    Hide([self] {
        if (SignInOptionPanel* panel = self.get()) {
            // Switched off before the event, so listeners find the panel already inactive.
            panel->gameObject()->SetActive(false);
            panel->onClosed.Invoke();
        }
    });
}

void SignInOptionPanel::Hide(std::function<void()> endAction) {
    // A second call, or one during the opening tween, is dropped together with its endAction.
    if (!_isShowed) {
        return;
    }
    _isShowed = false;
    engine::Ref<SignInOptionPanel> self(this);
    TweenScale(1.0f, 0.0f, tween::Ease::InBack, [self, endAction] {
        SignInOptionPanel* panel = self.get();
        if (panel == nullptr) {
            return;
        }
        if (engine::GameObject* mask = panel->bgMask.get()) {
            mask->SetActive(false);
        }
        panel->_handleBackButton = false;
        if (endAction) {
            endAction();
        }
    });
}

void SignInOptionPanel::OnOptionClick(engine::GameObject* buttonGo) {
    // Without the null test, a null argument would match the first option whose buttonGo is unset
    // and report its mode.
    if (!_isShowed || buttonGo == nullptr) {
        return;
    }
    for (const OptionButton& option : optionButtons) {
        if (option.buttonGo.get() == buttonGo) {
            // Only reports the choice; the panel stays open until it is hidden.
            onSignIn.Invoke(option.signMode);
            return;
        }
    }
}

void SignInOptionPanel::TweenScale(float from, float to, tween::Ease ease, std::function<void()> endAction) {
    engine::GameObject* targetGo = scaleParent ? scaleParent.get() : gameObject();
    engine::Ref<engine::Transform> target(targetGo->transform());
    // Ends a tween still running on this transform, so that two do not write the same scale.
    tween::Tween::Kill(tween::TweenKey(target.get()));
    // Only x and y are scaled: opening runs from (0, 0, 1) to (1, 1, 1).
    target->set_localScale(engine::Vector3(from, from, 1.0f));
    tween::Tween::To([target] { return target ? target->localScale() : engine::Vector3::one(); },
                     [target](engine::Vector3 v) {
                         if (engine::Transform* t = target.get()) {
                             t->set_localScale(v);
                         }
                     },
                     engine::Vector3(to, to, 1.0f), TWEEN_TIME)
        .SetEase(ease)
        .SetTarget(target.get())
        .SetUpdate(true)
        .SetLink([target] { return static_cast<bool>(target); })
        .OnComplete([endAction] {
            if (endAction) {
                endAction();
            }
        });
}

} // namespace online
