#pragma once
// HelpShiftService: the customer-support service; the game asks it to forget the user when the user
// asks for it through the privacy settings. One instance per engine world; main thread only.

#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class HelpShiftService : public studio::GeneralDefaultSingleton<HelpShiftService> {
public:
    void RequestForgetMe();
};

} // namespace platform
