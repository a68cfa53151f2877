/*
 * Passes button taps on to an owner's callback and switches between a waiting and a ready look.
 * FCLoadMoreButton is wired when its owner calls Init, FCLoadingButton by its own Awake.
 */
#include "game/dress/FCOutfitButtons.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

HF_REGISTER_COMPONENT(game::FCLoadMoreButton)
HF_REGISTER_COMPONENT(game::FCLoadingButton)

namespace game {

void FCLoadMoreButton::Init() {
    // A second listener would run the action twice for one tap, so repeated calls, as on a reused
    // list item, stop here.
    if (m_Wired) {
        return;
    }
    m_Wired = true;
    if (engine::Button* button = m_Button.get()) {
        // The listener holds a Ref and checks it at each tap instead of capturing a bare pointer.
        engine::Ref<FCLoadMoreButton> self(this);
        button->onClick().AddListener([self] {
            if (FCLoadMoreButton* more = self.get()) {
                more->OnClick();
            }
        });
    }
}

void FCLoadMoreButton::SetLoading(bool loading) {
    if (m_Loading) {
        m_Loading->SetActive(loading);
    }
    if (m_Click) {
        m_Click->SetActive(!loading);
    }
}

void FCLoadMoreButton::OnClick() {
    if (OnClickAction) {
        OnClickAction(this);
    }
}

void FCLoadingButton::Awake() {
    if (m_Wired) {
        return;
    }
    m_Wired = true;
    if (engine::Button* button = m_Button.get()) {
        engine::Ref<FCLoadingButton> self(this);
        button->onClick().AddListener([self] {
            if (FCLoadingButton* loading = self.get()) {
                loading->OnClick();
            }
        });
    }
}

void FCLoadingButton::SetInLoading(bool loading) {
    // Stored apart from the looks, so OnClick refuses calls while waiting even if a look object
    // isn't assigned.
    m_InLoading = loading;
    if (m_Loading) {
        m_Loading->SetActive(loading);
    }
    if (engine::Button* button = m_Button.get()) {
        button->gameObject()->SetActive(!loading);
    }
}

void FCLoadingButton::OnClick() {
    if (!m_InLoading && OnClickAction) {
        OnClickAction();
    }
}

} // namespace game
