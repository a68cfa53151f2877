#include "studio/ui/MirraUINormalButton.h"

#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"

namespace studio {

void MirraUINormalButton::EnsureProperty() {
    if (!m_ButtonIDProperty) {
        m_ButtonIDProperty.emplace();
    }
}

void MirraUINormalButton::set_ButtonID(MirraUIButtonID id) {
    EnsureProperty();
    m_ButtonIDProperty->SetID(id);
}

void MirraUINormalButton::set_ButtonKey(std::string key) {
    EnsureProperty();
    m_ButtonIDProperty->SetKey(std::move(key));
}

void MirraUINormalButton::AddListeners() {
    fw::GameView::AddListeners();
    uiButtonClickSignal = MirraRoot::TryGetInstance<MirraUIButtonClickSignal>();
    uiButtonTriggerClickSignal = MirraRoot::TryGetInstance<MirraUIButtonTriggerClickSignal>();
    if (uiButtonTriggerClickSignal) {
        m_TriggerListener = uiButtonTriggerClickSignal->AddListener(
            [this](const MirraUIButtonIDProperty& property) { OnTriggerClick(property); });
    }
}

void MirraUINormalButton::RemoveListeners() {
    if (uiButtonTriggerClickSignal && m_TriggerListener != 0) {
        uiButtonTriggerClickSignal->RemoveListener(m_TriggerListener);
    }
    m_TriggerListener = 0;
    fw::GameView::RemoveListeners();
}

bool MirraUINormalButton::IsTouchEnabled() const {
    MirraMainController* main = MirraMainController::Instance();
    return main == nullptr || main->TouchEnable();
}

void MirraUINormalButton::OnPointerDown(engine::PointerEventData&) {
    if (IsTouchEnabled() && audioPlayType == AudioPlayType::PressDown) {
        PlayTapSound();
    }
}

void MirraUINormalButton::OnPointerClick(engine::PointerEventData&) {
    OnButtonClick();
}

void MirraUINormalButton::OnButtonClick() {
    if (IsTouchEnabled() && handleClick) {
        OnClick();
    }
}

void MirraUINormalButton::OnTriggerClick(const MirraUIButtonIDProperty& property) {
    // A trigger click does not consult the touch flag.
    if (handleClick && m_ButtonIDProperty && m_ButtonIDProperty->ValueIsEquals(property)) {
        OnClick();
    }
}

void MirraUINormalButton::PlayTapSound() {
    if (clickAudioName.empty()) {
        MirraAudio::PlaySoundById(clickAudioId, false);
    } else {
        MirraAudio::PlaySound(clickAudioName, false);
    }
}

void MirraUINormalButton::OnClick() {
    if (audioPlayType == AudioPlayType::Click) {
        PlayTapSound();
    }
    if (uiButtonClickSignal) {
        uiButtonClickSignal->Dispatch(this);
    }
    if (OnClickEvent.HasListeners()) {
        OnClickEvent.Invoke(this);
    }
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraUINormalButton)
