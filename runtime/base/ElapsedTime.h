#pragma once
// AfterElapsed: the moment a span of real time after another (a countdown's end, a refill, an
// offer's window). A local wall time plus a span is an hour off when the clocks change in between,
// so the span is added to the instant and the result converted back once, in the kind it came in.
// A local time in the repeated hour is read as the later of the two, as every local conversion
// reads it; where the start is "now", start from UtcNow instead. Calendar arithmetic (a time of
// day, N days later) stays with DateTime's own Add* forms. Throws std::out_of_range like Add.

#include "runtime/base/DateTime.h"
#include "runtime/base/TimeSpan.h"

namespace base {

inline DateTime AfterElapsed(const DateTime& from, TimeSpan span) {
    if (from.Kind() == DateTimeKind::Utc) {
        return from.Add(span);
    }
    return DateTime::SpecifyKind(from.ToUniversalTime().Add(span).ToLocalTime(), from.Kind());
}

} // namespace base
