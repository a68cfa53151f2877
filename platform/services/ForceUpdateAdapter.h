#pragma once
// ForceUpdateAdapter: the game's side of the force-update checker: it shows the update prompt when
// the checker finds the installed version too old. Owned by the checker.

namespace platform {

class ForceUpdateAdapter {
public:
    static constexpr const char* TypeName = "ForceUpdateAdapter";
};

} // namespace platform
