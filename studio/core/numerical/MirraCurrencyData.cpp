/*
 * Keeps lifetime totals beside a bounded counter. The base class changes the value and then calls
 * the hooks here with the applied amount, which is added to the income or spending total.
 */
#include "studio/core/numerical/MirraCurrencyData.h"

#include <limits>

namespace studio {

namespace {
// Totals stop at the largest 32-bit value instead of wrapping.
std::int32_t AddCapped(std::int32_t total, std::int32_t amount) {
    // Summed in 64 bits because the 32-bit addition could overflow before the cap is tested.
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    return sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                           : static_cast<std::int32_t>(sum);
}
} // namespace

void MirraCurrencyData::Init(std::int32_t amount, std::int32_t min, std::int32_t max) {
    MirraNumericalData::Init(amount, min, max);
    m_TotalSpending = 0;
    m_TotalIncome = 0;
}

std::unique_ptr<MirraNumericalData> MirraCurrencyData::Create() const {
    return std::make_unique<MirraCurrencyData>();
}

void MirraCurrencyData::CloneContent(const MirraNumericalData& source) {
    MirraNumericalData::CloneContent(source);
    // A source that isn't a currency passes on its value and bounds only, and the totals here stay
    // as they were.
    if (const auto* currency = dynamic_cast<const MirraCurrencyData*>(&source)) {
        m_TotalSpending = currency->m_TotalSpending;
        m_TotalIncome = currency->m_TotalIncome;
    }
}

// An infinite counter passes the full requested amount, so its totals keep growing although its
// value stands still.
void MirraCurrencyData::OnIncreased(std::int32_t amount) {
    m_TotalIncome = AddCapped(m_TotalIncome, amount);
}

void MirraCurrencyData::OnDecreased(std::int32_t amount) {
    m_TotalSpending = AddCapped(m_TotalSpending, amount);
}

} // namespace studio
