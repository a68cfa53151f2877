#pragma once
// MirraUIButtonAudioProperty: a button's click sound, either an audio id (MirraAudioID, the first
// side, looked up in the studio audio table) or a sound name (the second side). A plain value held
// by the button.

#include "studio/core/audio/MirraAudioID.h"
#include "studio/ui/MirraAlternativeProperty.h"

#include <string>

namespace studio {

class MirraUIButtonAudioProperty : public MirraAlternativeProperty<MirraAudioID, std::string> {
public:
    // The id side in force with the common click, Button_Click_01.
    MirraUIButtonAudioProperty() : MirraAlternativeProperty(MirraAudioID::Button_Click_01) {}
    explicit MirraUIButtonAudioProperty(MirraAudioID id) : MirraAlternativeProperty(id) {}
    explicit MirraUIButtonAudioProperty(std::string name) : MirraAlternativeProperty(std::move(name)) {}
};

} // namespace studio
