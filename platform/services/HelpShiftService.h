#pragma once
// HelpShiftService: the customer-support service. The map installs and logs it in the first time it
// starts in a process; the game asks it to forget the user when the user asks for it through the
// privacy settings. One instance per engine world; main thread only.

#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class HelpShiftService : public studio::GeneralDefaultSingleton<HelpShiftService> {
public:
    // Installs and logs in the support SDK once; later calls do nothing.
    void Initialize();
    void RequestForgetMe();

    bool initialized = false;
};

} // namespace platform
