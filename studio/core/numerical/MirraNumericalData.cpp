/*
 * Implements a counter held between two bounds. Increase and Decrease work out the room left,
 * apply what fits and then call a hook that derived kinds override. Clone pairs two virtual steps,
 * Create for the kind and CloneContent for the contents.
 */
#include "studio/core/numerical/MirraNumericalData.h"

#include <algorithm>

namespace studio {

void MirraNumericalData::Init(std::int32_t amount, std::int32_t min, std::int32_t max) {
    m_Min = min;
    m_Max = max;
    // A range given upside down clamps to its minimum rather than failing.
    m_Value = std::max(min, std::min(amount, max));
}

void MirraNumericalData::set_IsInfinity(bool infinity) {
    if (infinity) {
        m_Value = InfinityValue;
    }
}

// With value 95 and maximum 100, an increase of 10 has room 5, so the value becomes 100, the hook
// gets 5 and the result is true. An infinite value skips the bounds, stays put and reports the
// whole amount.
bool MirraNumericalData::Increase(std::int32_t amount) {
    if (amount < 1) {
        return false;
    }
    std::int32_t applied = amount;
    if (!IsInfinity()) {
        // The distance between two 32-bit values may not fit in 32 bits, hence the wider type.
        const std::int64_t room = static_cast<std::int64_t>(m_Max) - m_Value;
        if (room < 1) {
            return false;
        }
        applied = static_cast<std::int32_t>(std::min<std::int64_t>(amount, room));
        m_Value += applied;
    }
    OnIncreased(applied);
    return true;
}

bool MirraNumericalData::Decrease(std::int32_t amount) {
    if (amount < 1) {
        return false;
    }
    std::int32_t applied = amount;
    if (!IsInfinity()) {
        const std::int64_t room = static_cast<std::int64_t>(m_Value) - m_Min;
        if (room < 1) {
            return false;
        }
        applied = static_cast<std::int32_t>(std::min<std::int64_t>(amount, room));
        m_Value -= applied;
    }
    OnDecreased(applied);
    return true;
}

std::unique_ptr<MirraNumericalData> MirraNumericalData::Clone() const {
    std::unique_ptr<MirraNumericalData> copy = Create();
    copy->CloneContent(*this);
    return copy;
}

std::unique_ptr<MirraNumericalData> MirraNumericalData::Create() const {
    return std::make_unique<MirraNumericalData>();
}

void MirraNumericalData::CloneContent(const MirraNumericalData& source) {
    m_Value = source.m_Value;
    m_Min = source.m_Min;
    m_Max = source.m_Max;
}

void MirraNumericalData::OnIncreased(std::int32_t) {}
void MirraNumericalData::OnDecreased(std::int32_t) {}

} // namespace studio
