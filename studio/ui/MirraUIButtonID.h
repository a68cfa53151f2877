#pragma once
// MirraUIButtonID: the ids of the studio's common buttons. A button identified by an id (rather
// than a text key) carries one of these; scenes and popups sort clicks by it (Common_Back enters
// the scene's back scene). Plain values, owned by whoever holds them.

#include <cstdint>
#include <string>

namespace studio {

enum class MirraUIButtonID : std::int32_t {
    None = 0,
    Common_Back = 1,
    Common_Ok = 2,
    Common_Complete = 3,
    Common_Return = 4,
    Popup_Close = 100,
    Popup_Save = 101,
    Pause_Popup_Close = 110,
    Pause_Play = 111,
    Popup_StoreClose = 120,
    Popup_StoreDetail = 121,
};

// The member name; the number for a value outside the enumeration.
std::string ToString(MirraUIButtonID id);

} // namespace studio
