#pragma once
// MirraUIButtonIDProperty: how a studio button is identified, either by an enumeration id
// (MirraUIButtonID, the first side) or by a text key (the second side). The trigger-click signal
// carries one to name the button to click; a button compares it with its own through
// ValueIsEquals. A plain value.

#include "studio/ui/MirraAlternativeProperty.h"
#include "studio/ui/MirraUIButtonID.h"

#include <string>

namespace studio {

class MirraUIButtonIDProperty : public MirraAlternativeProperty<MirraUIButtonID, std::string> {
public:
    // The id side in force, id None.
    MirraUIButtonIDProperty() = default;
    explicit MirraUIButtonIDProperty(MirraUIButtonID id) : MirraAlternativeProperty(id) {}
    explicit MirraUIButtonIDProperty(std::string key) : MirraAlternativeProperty(std::move(key)) {}

    // The button family's shorthand: the side in force, the id (None while the key is in force)
    // and the key ("" while the id is in force).
    bool UseFirst() const { return FirstUsed(); }
    MirraUIButtonID ID() const { return First(); }
    std::string Key() const { return Second(); }
    // Switches to the side first, then writes it.
    void SetID(MirraUIButtonID id) {
        set_FirstUsed(true);
        set_First(id);
    }
    void SetKey(std::string key) {
        set_FirstUsed(false);
        set_Second(std::move(key));
    }
};

} // namespace studio
