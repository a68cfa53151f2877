#pragma once
// MirraFlurryEcho: whether the studio analytics facade echoes each event to the error log. Only a
// development build echoes, when the program's echo option (MirraFlurry::set_DebugLog) or the debug
// tools' switch is on; a store build never does, whatever either says. The switch is set once by the
// debug tools as the program starts (they sit above the facade) and asked at each event.

namespace analytics {

class MirraFlurryEcho {
public:
    using Switch = bool (*)();
    static void set_Switch(Switch isOn);
    static bool IsOn();
};

} // namespace analytics
