#pragma once
// What studio code reads of a countdown record (MirraTimerData): whether it runs, its target and
// interval, whether the target is reached, how often it finished, and the two changes it allows.

#include "runtime/base/DateTime.h"
#include "runtime/base/TimeSpan.h"

#include <cstdint>
#include <string>

namespace studio {

class IMirraTimerData {
public:
    virtual ~IMirraTimerData() = default;
    virtual bool IsTiming() const = 0;
    virtual base::DateTime TargetTime() const = 0;
    virtual base::TimeSpan IntervalTime() const = 0;
    virtual bool IsTargetReached() const = 0;
    virtual std::int32_t FinishCount() const = 0;
    virtual void ChangeInterval(base::TimeSpan interval, bool changeTarget) = 0;
    virtual void ChangeNotificationText(const std::string& text) = 0;
};

} // namespace studio
