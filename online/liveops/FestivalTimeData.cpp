#include "online/liveops/FestivalTimeData.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/json/DateTimeConverter.h"

#include <algorithm>

namespace online {

FestivalEventProgress FestivalTimeData::ProgressAt(const base::DateTime& now) const {
    if (ReadyTime && now < *ReadyTime) {
        return FestivalEventProgress::NotReady;
    }
    if (now < BeginTime) {
        return FestivalEventProgress::Ready;
    }
    if (now < EndTime) {
        return FestivalEventProgress::Begin;
    }
    if (LaterHours > 0.0 && now < EndTime.AddHours(LaterHours)) {
        return FestivalEventProgress::Later;
    }
    return FestivalEventProgress::End;
}

bool FestivalTimeData::IsValid() const {
    return BeginTime < EndTime && (!ReadyTime || !(BeginTime < *ReadyTime)) && LaterHours >= 0.0 &&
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
