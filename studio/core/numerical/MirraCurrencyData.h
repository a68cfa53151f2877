#pragma once
// MirraCurrencyData: a studio counter that is a currency: besides its value it totals what was
// ever earned and spent (the applied amounts, so a capped increase adds only what fitted). Stored
// as the counter's members followed by "TotalSpending" and "TotalIncome".

#include "studio/core/numerical/MirraNumericalData.h"

namespace studio {

class MirraCurrencyData : public MirraNumericalData {
public:
    MirraCurrencyData() = default;
    explicit MirraCurrencyData(std::int32_t amount) : MirraNumericalData(amount) {}
    MirraCurrencyData(const MirraCurrencyData&) = default;
    MirraCurrencyData& operator=(const MirraCurrencyData&) = default;

    std::int32_t TotalSpending() const { return m_TotalSpending; }
    std::int32_t TotalIncome() const { return m_TotalIncome; }

    // Also resets both totals.
    void Init(std::int32_t amount, std::int32_t min, std::int32_t max) override;
    std::unique_ptr<MirraNumericalData> Create() const override;
    void CloneContent(const MirraNumericalData& source) override;

    using HfJsonRecordTag = void;
    template <class HfSelf = MirraCurrencyData> static auto JsonFields() {
        return std::tuple_cat(MirraNumericalData::JsonFields(),
                              std::make_tuple(::json::detail::MakeField("TotalSpending", &HfSelf::m_TotalSpending),
                                              ::json::detail::MakeField("TotalIncome", &HfSelf::m_TotalIncome)));
    }

protected:
    void OnIncreased(std::int32_t amount) override;
    void OnDecreased(std::int32_t amount) override;

private:
    std::int32_t m_TotalSpending = 0;
    std::int32_t m_TotalIncome = 0;
};

} // namespace studio
