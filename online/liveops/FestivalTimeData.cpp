#include "online/liveops/FestivalTimeData.h"

#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/json/DateTimeConverter.h"

#include <algorithm>

namespace online {

namespace {

// The calendar's dates are local wall times; compared as such, the hour the clocks go back would
// run twice. Each is read as one instant, a repeated hour by the zone's standard offset (the later
// of the two), as every local conversion here reads it.
struct PeriodInstants {
    std::optional<base::DateTime> ready;
    base::DateTime begin;
    base::DateTime end;
};

PeriodInstants Instants(const FestivalTimeData& period) {
    PeriodInstants instants;
    if (period.ReadyTime) {
        instants.ready = period.ReadyTime->ToUniversalTime();
    }
    instants.begin = period.BeginTime.ToUniversalTime();
    instants.end = period.EndTime.ToUniversalTime();
    return instants;
}

// The end of the later hours as an instant; the hours come from the festival settings, so a count
// past the calendar is held at its end rather than thrown.
base::DateTime LaterEnd(const base::DateTime& end, double hours) {
    const std::optional<base::TimeSpan> span = base::SaturatedRealSpan(hours, base::SecondsPerHour);
    return span ? base::AddSaturated(end, *span) : end;
}

} // namespace

FestivalEventProgress FestivalTimeData::ProgressAt(const base::DateTime& now) const {
    const PeriodInstants at = Instants(*this);
    const base::DateTime instant = now.ToUniversalTime();
    if (at.ready && instant < *at.ready) {
        return FestivalEventProgress::NotReady;
    }
    if (instant < at.begin) {
        return FestivalEventProgress::Ready;
    }
    if (instant < at.end) {
        return FestivalEventProgress::Begin;
    }
    // Hours of real time after the end; a count that passes the calendar ends with it.
    if (LaterHours > 0.0 && instant < LaterEnd(at.end, LaterHours)) {
        return FestivalEventProgress::Later;
    }
    return FestivalEventProgress::End;
}

bool FestivalTimeData::IsValid() const {
    const PeriodInstants at = Instants(*this);
    return at.begin < at.end && (!at.ready || !(at.begin < *at.ready)) && LaterHours >= 0.0 &&
           Notification_End_Hours >= 0.0;
}

std::vector<std::pair<base::DateTime, std::string>> FestivalTimeData::NotificationTimes() const {
    std::vector<std::pair<base::DateTime, std::string>> times;
    for (const auto& [when, key] : Notification_Dict) {
        base::Result<base::DateTime> read = json::ReadDateTimeText(when);
        if (!read.ok()) {
            engine::Debug::LogError("FestivalTimeData: notification date \"" + when +
                                    "\" does not read; left out");
            continue;
        }
        times.emplace_back(read.value(), key);
    }
    std::stable_sort(times.begin(), times.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return times;
}

} // namespace online
