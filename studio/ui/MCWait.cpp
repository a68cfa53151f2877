/*
 * Turns the duration into an end time once, so a poll only compares clocks and alters nothing.
 */
#include "studio/ui/MCWait.h"

#include "runtime/engine/time/Time.h"

namespace studio {

MCWait::MCWait(float time) : m_end(engine::Time::realtimeSinceStartup() + time) {}

bool MCWait::MoveNext() {
    return Current();
}

bool MCWait::Current() const {
    return engine::Time::realtimeSinceStartup() < m_end;
}

void MCWait::Reset() {
    m_end = 0.0f;
}

} // namespace studio
