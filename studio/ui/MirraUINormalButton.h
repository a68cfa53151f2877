#pragma once
// MirraUINormalButton: the studio's UI button, a view on a UI object and the base of every tappable
// control. It is identified either by an enumeration id (UseButtonID, ButtonID) or by a text key
// (ButtonKey). A press scales it up (a short tween on unscaled time) and may swap the main image's
// sprite; the click sound plays on the press or on a handled click. A handled click dispatches the
// shared MirraUIButtonClickSignal with the button and raises the button's own OnClickEvent; scenes
// and popups sort the clicks by id or key. A trigger click (MirraUIButtonTriggerClickSignal
// carrying this button's id) clicks it from code, whatever the touch flag. Presses and pointer
// clicks are dropped while the main controller's touch is off; clicks while handleClick is false.
// Owned by the engine; it lives with its object.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/ui/EventInterfaces.h"
#include "studio/ui/MirraOptionalFloatProperty.h"
#include "studio/ui/MirraOptionalSpriteProperty.h"
#include "studio/ui/MirraUIButtonAudioProperty.h"
#include "studio/ui/MirraUIButtonIDProperty.h"
#include "studio/ui/MirraUISignals.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Camera;
class Image;
class Sprite;
} // namespace engine

namespace studio {

class MirraUINormalButton;

// What a button finds, makes or is given once it runs; a clone of its template starts without it.
struct MirraUINormalButtonRun {
    // m_UniqueId while no press tween was started.
    static constexpr std::int32_t kNoTween = 2147483647;
    // The press tween running.
    std::int32_t m_UniqueId = kNoTween;
    // The shared signals, found when the button registers (none while they are not bound).
    std::shared_ptr<MirraUIButtonClickSignal> uiButtonClickSignal;
    std::shared_ptr<MirraUIButtonTriggerClickSignal> uiButtonTriggerClickSignal;
    // Per-button subscribers, each given the clicked button.
    base::Event<MirraUINormalButton*> OnClickEvent;
};

struct MirraUINormalButtonListening {
    inject::ListenerId m_TriggerListener = 0;
};

class MirraUINormalButton : public fw::GameView,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerClickHandler,
                            public base::FreshOnCopyFields<MirraUINormalButtonRun>,
                            private base::FreshOnCopyFields<MirraUINormalButtonListening> {
    HF_COMPONENT(MirraUINormalButton, "studio::MirraUINormalButton")
    HF_INJECTABLE(MirraUINormalButton, fw::GameView);

public:
    // When the click sound plays: on the press, or on a handled click.
    enum class AudioPlayType { PressDown = 0, Click = 1 };

    MirraUINormalButton() = default;
    MirraUINormalButton(const MirraUINormalButton&) = default;

    // The identity; scene data normally sets it. A button made at run time has none until one of
    // the writers below runs, and reads as id None, key "" and not using the id.
    std::optional<MirraUIButtonIDProperty> buttonId;
    MirraOptionalFloatProperty pressScale{1.1f};
    engine::Vector3 m_OriginalScale = engine::Vector3::one();
    MirraOptionalSpriteProperty pressSprite;
    // Set by scene data, else the first image of the button's hierarchy at registration.
    engine::Ref<engine::Image> m_MainImage;
    engine::Ref<engine::Sprite> m_OriginalSprite;
    // Clicks (pointer and trigger) are handled only while true.
    bool handleClick = true;
    MirraUIButtonAudioProperty clickAudio;
    AudioPlayType audioPlayType = AudioPlayType::PressDown;

    // Whether the enumeration id is in force. Writing only makes sure the button has an id property.
    bool UseButtonID() const { return buttonId.has_value() && buttonId->UseFirst(); }
    void set_UseButtonID(bool) { EnsureProperty(); }
    MirraUIButtonID ButtonID() const { return buttonId ? buttonId->ID() : MirraUIButtonID::None; }
    // Puts the id side in force, then stores the id.
    void set_ButtonID(MirraUIButtonID id);
    std::string ButtonKey() const { return buttonId ? buttonId->Key() : std::string(); }
    // Puts the key side in force, then stores the key.
    void set_ButtonKey(std::string key);
    const std::optional<MirraUIButtonIDProperty>& ButtonIDProperty() const { return buttonId; }

    engine::Image* MainImage() const;
    // The camera of the canvas that holds the main image; null without either.
    engine::Camera* uiCamera() const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Entry for a standard button's click event; the same rule as a pointer click.
    void OnButtonClick();
    // Plays the click sound once: by audio id or by sound name, whichever side is in force.
    void PlayTapSound();

    // The global touch flag of the main controller (true without one).
    virtual bool IsTouchEnabled() const;
    // Pressed look on (true) or off: a press is dropped while touch is off, a release never is.
    virtual void OnButtonPress(bool isPress);
    virtual void SwitchSpriteOnPress(bool isPress);
    // Sound (when it plays on click), the click signal, then the button's own event.
    virtual void OnClick();

protected:
    // Records the rest scale, the main image and its sprite (after the base registration).
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void EnsureProperty();
    void OnTriggerClick(const MirraUIButtonIDProperty& property);
    void CancelPressTween();
};


} // namespace studio
