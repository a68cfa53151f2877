#pragma once
// BEModeTypeControl: which server mode the live-operations backend runs in. A tester's choice is
// stored under "BEModeType_Key" and takes effect at the next load; the debug settings' QA switch
// overrides it. State per engine world; main thread only.

#include "online/liveops/BEModeType.h"

namespace online {

class BEModeTypeControl {
public:
    static constexpr const char* kPrefsKey = "BEModeType_Key";

    // Stores the mode's name for the next load; the running mode is not changed.
    static void SaveBEModeType(BEModeType mode);
    // QA when the debug settings force it, else the stored mode, else Live. An unknown stored
    // name is logged and read as Live.
    static BEModeType LoadBEModeType();
    // The mode in force: QA before the first load.
    static BEModeType CurrentMode();
};

} // namespace online
