/*
 * Runs a countdown against the local clock: starting sets a target one interval ahead, and
 * finishing stops it and counts.
 */
#include "studio/core/numerical/MirraTimerData.h"

namespace studio {

bool MirraTimerData::IsTargetReached() const {
    return !m_IsTiming || base::DateTime::Now() >= m_TargetTime;
}

bool MirraTimerData::StartTimer() {
    m_IsTiming = true;
    // Added in UTC, so a daylight saving switch in between does not stretch or shorten the wait.
    m_TargetTime = (base::DateTime::UtcNow() + m_IntervalTime).ToLocalTime();
    return true;
}

void MirraTimerData::FinishTimer() {
    m_IsTiming = false;
    m_TargetTime = base::DateTime::Now();
    ++m_FinishCount;
}

void MirraTimerData::ReachTargetNow() {
    m_TargetTime = base::DateTime::Now();
}

void MirraTimerData::ChangeInterval(base::TimeSpan interval, bool changeTarget) {
    if (changeTarget && m_IsTiming) {
        // Needs the old interval, so it precedes the assignment: 12:00 plus 1 h, cut to 30 min,
        // moves 13:00 to 12:30.
        m_TargetTime = m_TargetTime - m_IntervalTime + interval;
    }
    m_IntervalTime = interval;
}

void MirraTimerData::set_IntervalString(const std::string& text) {
    base::TimeSpan parsed;
    if (base::TimeSpan::TryParse(text, parsed)) {
        m_IntervalTime = parsed;
    }
}

MirraTimerData MirraTimerData::Clone() const {
    MirraTimerData copy(m_IntervalTime, "");
    copy.m_IsTiming = m_IsTiming;
    copy.m_TargetTime = m_TargetTime;
    return copy;
}

} // namespace studio
