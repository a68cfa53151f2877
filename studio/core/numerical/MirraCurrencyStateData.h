#pragma once
// MirraCurrencyStateData: the studio's currencies by key, stored in the state row
// "mirraCurrencyState". Owned by MirraCurrencyStateModel.

#include "runtime/json/JsonFields.h"
#include "studio/core/numerical/MirraCurrencyData.h"
#include "studio/core/numerical/MirraNumericalStateData.h"

namespace studio {

class MirraCurrencyStateData : public MirraNumericalStateData<MirraCurrencyStateData, MirraCurrencyData> {
public:
    std::string GetStateName() const override { return "mirraCurrencyState"; }

    HF_JSON_FIELDS(MirraCurrencyStateData, dataDic)
};

} // namespace studio
