#pragma once
// BaasMPTool: the descending time key of work ids and like-record keys: the whole seconds from now
// to the calendar's last date, at least 12 digits, so keys that begin with it sort newest first.

#include "runtime/base/DateTime.h"

#include <string>

namespace online {

class BaasMPTool {
public:
    // Of the local clock's now.
    static std::string GetTimeKey();
    static std::string GetTimeKey(const base::DateTime& now);
};

} // namespace online
