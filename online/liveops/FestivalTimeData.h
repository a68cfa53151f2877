#pragma once
// FestivalTimeData: the dates of one festival period as the festival settings give them (local
// time). Before ReadyTime the period is NotReady; until BeginTime it is Ready (announced); until
// EndTime it runs (Begin); for LaterHours after the end it is Later (ended, its leftovers still
// shown); then End. Without a ReadyTime a period is Ready from the first check until it begins.
// The notification fields serve the local notifications: Notification_End_Hours after the end
// the "ends" reminder, and each Notification_Dict entry (date-time text -> text key) one more.

#include "online/liveops/FestivalEventProgress.h"
#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace online {

struct FestivalTimeData {
    std::optional<base::DateTime> ReadyTime;
    base::DateTime BeginTime;
    base::DateTime EndTime;
    double LaterHours = 0.0;
    double Notification_End_Hours = 0.0;
    std::map<std::string, std::string> Notification_Dict;

    // The progress of the period at that moment. The dates and the moment are compared as instants
    // (pass a UTC moment: a local one is ambiguous in the hour the clocks go back).
    FestivalEventProgress ProgressAt(const base::DateTime& now) const;
    // True when the dates can make a period: it ends after it begins, the ready time (when given)
    // is not after the begin and the hours are not negative.
    bool IsValid() const;
    // The Notification_Dict entries whose date reads, in date order; the others are logged and left out.
    std::vector<std::pair<base::DateTime, std::string>> NotificationTimes() const;

    HF_JSON_FIELDS(FestivalTimeData, ReadyTime, BeginTime, EndTime, LaterHours, Notification_End_Hours,
                   Notification_Dict)
};

} // namespace online
