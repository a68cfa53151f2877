/*
 * Turns pointer events and trigger signals into a pressed look, a tap sound and click
 * notifications. Registration records the rest scale and sprite, and later releases go back to
 * exactly those values. Pointer down and up both go through OnButtonPress; a pointer click passes
 * OnButtonClick, a trigger signal passes OnTriggerClick, and the two meet in OnClick. Subclasses
 * change the behaviour by overriding IsTouchEnabled, OnButtonPress, SwitchSpriteOnPress or
 * OnClick.
 */
#include "studio/ui/MirraUINormalButton.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/ui/MCAction.h"

namespace studio {

namespace {

constexpr float kPressTweenTime = 0.15f;

// Press tweens are told apart by an id unique within the engine world.
struct PressTweenIds {
    std::int32_t next = 0;
};

// Ids run from 1 to 2147483646 and then start again at 1, so the kNoTween value 2147483647 is
// never handed out.
std::int32_t NextPressTweenId() {
    PressTweenIds& ids = detail::World<PressTweenIds>();
    if (ids.next >= MirraUINormalButton::kNoTween - 1) {
        ids.next = 0;
    }
    return ++ids.next;
}

} // namespace

void MirraUINormalButton::EnsureProperty() {
    if (!buttonId) {
        buttonId.emplace();
    }
}

void MirraUINormalButton::set_ButtonID(MirraUIButtonID id) {
    if (!buttonId) {
        buttonId.emplace(id);
        return;
    }
    buttonId->SetID(id);
}

void MirraUINormalButton::set_ButtonKey(std::string key) {
    if (!buttonId) {
        buttonId.emplace(std::move(key));
        return;
    }
    buttonId->SetKey(std::move(key));
}

engine::Image* MirraUINormalButton::MainImage() const {
    return m_MainImage.get();
}

engine::Camera* MirraUINormalButton::uiCamera() const {
    engine::Image* image = MainImage();
    engine::Canvas* canvas = image ? image->canvas() : nullptr;
    return canvas ? canvas->worldCamera() : nullptr;
}

void MirraUINormalButton::OnRegister() {
    fw::GameView::OnRegister();
    // Press targets are computed from this recorded scale, not the current one, so quick repeated
    // presses do not compound: a rest scale of 1 with a press scale of 1.1 aims at 1.1 each time.
    m_OriginalScale = transform()->localScale();
    if (m_MainImage.get() == nullptr) {
        m_MainImage = engine::Ref<engine::Image>(GetComponentInChildren<engine::Image>(true));
    }
    engine::Image* image = MainImage();
    // A release puts this sprite back when a press sprite is in use, so code that later gives the
    // image another sprite must update m_OriginalSprite too.
    m_OriginalSprite = image ? image->sprite() : engine::Ref<engine::Sprite>();
}

void MirraUINormalButton::AddListeners() {
    fw::GameView::AddListeners();
    uiButtonClickSignal = MirraRoot::TryGetInstance<MirraUIButtonClickSignal>();
    uiButtonTriggerClickSignal = MirraRoot::TryGetInstance<MirraUIButtonTriggerClickSignal>();
    if (uiButtonTriggerClickSignal) {
        // The listener captures this, so RemoveListeners has to run before the button is gone. Id
        // 0 stands for not listening.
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
    OnButtonPress(true);
}

void MirraUINormalButton::OnPointerUp(engine::PointerEventData&) {
    OnButtonPress(false);
}

void MirraUINormalButton::OnPointerClick(engine::PointerEventData&) {
    OnButtonClick();
}

void MirraUINormalButton::OnButtonPress(bool isPress) {
    // Only the press is gated: if touch goes off while the finger is down, the release must still
    // bring back the scale and sprite.
    if (isPress && !IsTouchEnabled()) {
        return;
    }
    if (isPress && audioPlayType == AudioPlayType::PressDown) {
        PlayTapSound();
    }
    if (pressScale.Used()) {
        const engine::Vector3 target = isPress ? m_OriginalScale * pressScale.Value() : m_OriginalScale;
        // The earlier tween goes first, since a press and a release drive the same scale towards
        // different targets.
        CancelPressTween();
        m_UniqueId = NextPressTweenId();
        // Unscaled: a paused game still shows the press.
        MCAction::ScaleTo(gameObject(), target, kPressTweenTime).SetUpdate(true).SetId(m_UniqueId);
    }
    if (pressSprite.Used()) {
        SwitchSpriteOnPress(isPress);
    }
}

void MirraUINormalButton::CancelPressTween() {
    if (m_UniqueId == kNoTween) {
        return;
    }
    // Ids can repeat after the wrap, so a tween is killed only if it also targets this button's
    // object.
    const void* self = gameObject();
    for (tween::TweenHandle& running : tween::Tween::TweensById(m_UniqueId)) {
        if (running.get() && running.get()->target == self) {
            running.Kill();
        }
    }
}

void MirraUINormalButton::SwitchSpriteOnPress(bool isPress) {
    engine::Image* image = MainImage();
    if (image == nullptr) {
        return;
    }
    if (isPress) {
        image->set_sprite(pressSprite.Value());
    } else {
        image->set_sprite(m_OriginalSprite);
    }
}

void MirraUINormalButton::OnButtonClick() {
    if (IsTouchEnabled() && handleClick) {
        OnClick();
    }
}

void MirraUINormalButton::OnTriggerClick(const MirraUIButtonIDProperty& property) {
    // A trigger click does not consult the touch flag.
    if (handleClick && buttonId && buttonId->ValueIsEquals(property)) {
        OnClick();
    }
}

void MirraUINormalButton::PlayTapSound() {
    if (clickAudio.FirstUsed()) {
        MirraAudio::PlaySound(clickAudio.First(), false);
    } else {
        MirraAudio::PlaySound(clickAudio.Second(), false);
    }
}

// With PressDown the sound belongs to OnButtonPress, so a trigger click, which has no press, plays
// no tap sound here.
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
