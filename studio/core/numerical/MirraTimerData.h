#pragma once
// MirraTimerData: a countdown kept in a studio record: an interval, a target time on the local
// clock while it runs, how often it finished, and the text of the notification announcing it.
// Plain value, owned by its record or caller.

#include "studio/core/numerical/IMirraTimerData.h"

namespace studio {

class MirraTimerData : public IMirraTimerData {
public:
    MirraTimerData() = default;
    MirraTimerData(base::TimeSpan interval, std::string notificationText)
        : m_IntervalTime(interval), m_NotificationText(std::move(notificationText)) {}

    bool IsTiming() const override { return m_IsTiming; }
    base::DateTime TargetTime() const override { return m_TargetTime; }
    base::TimeSpan IntervalTime() const override { return m_IntervalTime; }
    // True when not timing; otherwise whether now has reached the target.
    bool IsTargetReached() const override;
    std::int32_t FinishCount() const override { return m_FinishCount; }
    const std::string& NotificationText() const { return m_NotificationText; }

    // Runs from now for the interval; always true.
    bool StartTimer();
    void FinishTimer();
    void ReachTargetNow();
    void ChangeTarget(base::DateTime target) { m_TargetTime = target; }
    void ChangeTarget(base::TimeSpan span) { m_TargetTime = m_TargetTime + span; }
    // With changeTarget on a running timer the target moves by the difference of the intervals.
    void ChangeInterval(base::TimeSpan interval, bool changeTarget) override;
    void ChangeNotificationText(const std::string& text) override { m_NotificationText = text; }
    void ResetFinishCount() { m_FinishCount = 0; }

    // The interval as [-][d.]hh:mm:ss[.fffffff]; a text that does not parse is ignored.
    std::string IntervalString() const { return m_IntervalTime.ToString(); }
    void set_IntervalString(const std::string& text);

    // Same timing flag, interval and target; no finishes and no notification text.
    MirraTimerData Clone() const;

private:
    bool m_IsTiming = false;
    base::DateTime m_TargetTime;
    base::TimeSpan m_IntervalTime;
    std::int32_t m_FinishCount = 0;
    std::string m_NotificationText;
};

} // namespace studio
