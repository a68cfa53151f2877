#pragma once
// MirraStartButton: the pulsing start button of the cover page. Shown, it pops up from nothing and
// then pulses until it is hidden or clicked; a click enters the map (no click sound, signal or
// event). Owned by the engine; it lives with its object.

#include "studio/ui/MirraUINormalButton.h"

namespace studio {

class MirraStartButton : public MirraUINormalButton {
    HF_COMPONENT(MirraStartButton, "studio::MirraStartButton")
    HF_INJECTABLE(MirraStartButton, MirraUINormalButton);

public:
    MirraStartButton() = default;
    MirraStartButton(const MirraStartButton&) = default;

    bool InShow = false;

    // Activates the button and starts the pulse; nothing while shown.
    void Show();
    // Stops the pulse and deactivates the button; nothing while hidden.
    void Hide();
    // From scale zero: a 0.8 s elastic pop to full size, then an endless pulse to 1.1 and back.
    virtual void PlayPingpong();
    // Full size, every tween of the object cancelled.
    virtual void StopPingpong();

    void OnClick() override;
};

} // namespace studio
