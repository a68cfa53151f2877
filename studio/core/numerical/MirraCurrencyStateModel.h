#pragma once
// MirraCurrencyStateModel: the state model of the studio's currencies ("mirraCurrencyState"), with
// the totals each currency earned and spent.

#include "studio/core/numerical/MirraCurrencyStateData.h"
#include "studio/core/numerical/MirraNumericalStateModel.h"

namespace studio {

class MirraCurrencyStateModel : public MirraNumericalStateModel<MirraCurrencyStateData, MirraCurrencyData> {
public:
    std::int32_t GetTotalIncome(const std::string& key) { return Entry(key).TotalIncome(); }
    std::int32_t GetTotalSpending(const std::string& key) { return Entry(key).TotalSpending(); }
};

} // namespace studio
