#pragma once
// What the debug panel asks of the server connection layer: the game clock with its debug time
// skip, the switch that fakes a missing network, and the current player with the player switch.
// The server time, network check and player services implement these and are bound under them;
// the panel looks them up when it needs them, so it works (showing "N/A", switching nothing) in a
// build that binds none of them.
#include "runtime/base/DateTime.h"
#include "runtime/base/TimeSpan.h"

#include <string>

namespace fw {

class IDebugTimeSkip {
public:
    virtual ~IDebugTimeSkip() = default;
    // Now on the game's clock, the debug skip included.
    virtual base::DateTime GetLocalTime() = 0;
    // Moves the game's clock forward by the span, at once.
    virtual void SkipTimeForDebug(base::TimeSpan span) = 0;
};

class IDebugNetworkSwitch {
public:
    virtual ~IDebugNetworkSwitch() = default;
    virtual bool FakeNoConnection() const = 0;
    // Refused (with a logged error) outside development builds.
    virtual void SetFakeNoConnection(bool fake) = 0;
};

class IDebugPlayerSwitch {
public:
    virtual ~IDebugPlayerSwitch() = default;
    virtual std::string PlayerId() const = 0;
    // Switches the game to the player of that id.
    virtual void SwitchUser(const std::string& playerId) = 0;
};

} // namespace fw
