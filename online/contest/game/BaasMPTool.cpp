/*
 * Subtracts the given time from the latest possible one: 90061.7 seconds left give "000000090061",
 * and a negative rest counts as 0.
 */
#include "online/contest/game/BaasMPTool.h"

#include "runtime/base/Format.h"

namespace online {

std::string BaasMPTool::GetTimeKey() { return GetTimeKey(base::DateTime::Now()); }

std::string BaasMPTool::GetTimeKey(const base::DateTime& now) {
    const double seconds = (base::DateTime::MaxValue - now).TotalSeconds();
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    return base::Format("{0:d12}", whole);
}

} // namespace online
