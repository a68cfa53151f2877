/*
 * Turns a button id into its enumerator's name through a plain switch, with the number as the
 * fallback.
 */
#include "studio/ui/MirraUIButtonID.h"

namespace studio {

std::string ToString(MirraUIButtonID id) {
    switch (id) {
    case MirraUIButtonID::None:
        return "None";
    case MirraUIButtonID::Common_Back:
        return "Common_Back";
    case MirraUIButtonID::Common_Ok:
        return "Common_Ok";
    case MirraUIButtonID::Common_Complete:
        return "Common_Complete";
    case MirraUIButtonID::Common_Return:
        return "Common_Return";
    case MirraUIButtonID::Popup_Close:
        return "Popup_Close";
    case MirraUIButtonID::Popup_Save:
        return "Popup_Save";
    case MirraUIButtonID::Pause_Popup_Close:
        return "Pause_Popup_Close";
    case MirraUIButtonID::Pause_Play:
        return "Pause_Play";
    case MirraUIButtonID::Popup_StoreClose:
        return "Popup_StoreClose";
    case MirraUIButtonID::Popup_StoreDetail:
        return "Popup_StoreDetail";
    }
    // Reached by values without a case: 5 gives "5". An id added to the enumeration needs its own
    // case above, or it too appears as a number.
    return std::to_string(static_cast<int>(id));
}

} // namespace studio
