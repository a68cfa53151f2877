#pragma once
// The game's clock as the framework services read it: now, the stored claim and charge times read
// back, the start of a game day, and the server time saved when the application last went to the
// background. The server connection layer provides the real clock; LocalServerTime is the
// stand-alone one over the wall clock. Bound as a cross-context singleton.

#include "runtime/base/DateTime.h"

#include <optional>
#include <string>

namespace fw {

class IServerTime {
public:
    virtual ~IServerTime() = default;
    // Now on the game's clock, whole seconds.
    virtual base::DateTime GetLocalTime() = 0;
    // A stored date-time text read back, whole seconds; none when the text is unreadable.
    virtual std::optional<base::DateTime> ToLocal(const std::string& text) = 0;
    // A time on the game's clock as the UTC text stored with claims ("2015-01-01T00:00:00Z").
    virtual std::string ToServerString(const base::DateTime& time) = 0;
    // The calendar date of the time at the new-day hour.
    virtual base::DateTime GetDateStart(const base::DateTime& time) = 0;
    // Asks for the server time again.
    virtual void Refresh() = 0;
    // The server time saved when the application last went to the background; MinValue when none.
    virtual base::DateTime GetPersistedServerTime() = 0;
};

} // namespace fw
