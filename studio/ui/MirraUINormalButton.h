#pragma once
// MirraUINormalButton: the studio's UI button, a view on a UI object. It is identified either by
// an enumeration id (UseButtonID, ButtonID) or by a text key (ButtonKey). A handled click plays
// the click sound (when it plays on click), dispatches the shared MirraUIButtonClickSignal with the
// button and raises the button's own OnClickEvent; scenes and popups sort the clicks by id or key.
// A trigger click (MirraUIButtonTriggerClickSignal carrying this button's id) clicks it from code.
// Clicks are dropped while the main controller's touch is off or handleClick is false. Owned by
// the engine; it lives with its object.

#include "framework/kernel/injection/GameView.h"
#include "runtime/base/Event.h"
#include "runtime/engine/ui/EventInterfaces.h"
#include "studio/ui/MirraUIButtonIDProperty.h"
#include "studio/ui/MirraUISignals.h"

#include <memory>
#include <optional>
#include <string>

namespace studio {

class MirraUINormalButton : public fw::GameView,
                            public engine::IPointerDownHandler,
                            public engine::IPointerClickHandler {
    HF_COMPONENT(MirraUINormalButton, "studio::MirraUINormalButton")
    HF_INJECTABLE(MirraUINormalButton, fw::GameView);

public:
    // When the click sound plays: on the press, or on a handled click.
    enum class AudioPlayType { PressDown = 0, Click = 1 };

    MirraUINormalButton() = default;
    MirraUINormalButton(const MirraUINormalButton& other)
        : fw::GameView(other), handleClick(other.handleClick), clickAudioId(other.clickAudioId),
          clickAudioName(other.clickAudioName), audioPlayType(other.audioPlayType),
          m_ButtonIDProperty(other.m_ButtonIDProperty) {}

    // Whether the enumeration id is in force. Writing only makes sure the button has an id property.
    bool UseButtonID() const { return m_ButtonIDProperty.has_value() && m_ButtonIDProperty->UseFirst(); }
    void set_UseButtonID(bool) { EnsureProperty(); }
    MirraUIButtonID ButtonID() const {
        return m_ButtonIDProperty ? m_ButtonIDProperty->ID() : MirraUIButtonID::None;
    }
    void set_ButtonID(MirraUIButtonID id);
    std::string ButtonKey() const { return m_ButtonIDProperty ? m_ButtonIDProperty->Key() : std::string(); }
    void set_ButtonKey(std::string key);
    const std::optional<MirraUIButtonIDProperty>& ButtonIDProperty() const { return m_ButtonIDProperty; }

    // Per-button subscribers, each given the clicked button.
    base::Event<MirraUINormalButton*> OnClickEvent;

    // The shared signals, found when the button registers (none while they are not bound).
    std::shared_ptr<MirraUIButtonClickSignal> uiButtonClickSignal;
    std::shared_ptr<MirraUIButtonTriggerClickSignal> uiButtonTriggerClickSignal;

    // Clicks (pointer and trigger) are handled only while true.
    bool handleClick = true;
    // The click sound: by audio id ("Button_Click_01" is 1), or by clip name when one is set.
    int clickAudioId = 1;
    std::string clickAudioName;
    AudioPlayType audioPlayType = AudioPlayType::PressDown;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Entry for a standard button's click event; the same rule as a pointer click.
    void OnButtonClick();
    // Plays the click sound once.
    void PlayTapSound();

    // The global touch flag of the main controller (true without one).
    virtual bool IsTouchEnabled() const;
    // Sound (when it plays on click), the click signal, then the button's own event.
    virtual void OnClick();

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void EnsureProperty();
    void OnTriggerClick(const MirraUIButtonIDProperty& property);

    std::optional<MirraUIButtonIDProperty> m_ButtonIDProperty;
    inject::ListenerId m_TriggerListener = 0;
};

} // namespace studio
